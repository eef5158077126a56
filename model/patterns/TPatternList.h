#pragma once
// TPatternList: the line patterns a document offers to its polylines, in menu order. The list
// owns its patterns; a polyline that chooses one stores its own copy (TPattern::Clone), so
// nothing outside the list keeps a pointer into it beyond the current operation.
//
// The document holds one TPatternList, fills it once with AddBuiltInPatterns when it is
// created, and answers TFigureHost::GetPatternCount and GetPattern from it.

#include "model/patterns/TPattern.h"

#include <QString>

#include <memory>
#include <vector>

namespace kredix {

class TPatternList {
public:
    // Names of the built-in patterns, as the polyline's pattern menu shows them.
    static inline const QString kZygZag = QStringLiteral("ZygZag");
    static inline const QString kKwiatek = QStringLiteral("Kwiatek");
    static inline const QString kSinus = QStringLiteral("Sinus");
    static inline const QString kPrzycisk = QStringLiteral("Przycisk");
    static inline const QString kKwadraty = QStringLiteral("Kwadraty");

    int GetCount() const { return static_cast<int>(FPatterns.size()); }
    // The pattern at index, or nullptr outside 0 .. count - 1.
    const TPattern* GetPattern(int index) const;
    // Index of the first pattern with exactly this name (how a polyline's copy is recognised in
    // the menu), or -1.
    int IndexOfName(const QString& name) const;

    void Add(std::unique_ptr<TPattern> pattern);
    // Appends the five built-in patterns: "ZygZag", "Kwiatek", "Sinus", "Przycisk", "Kwadraty".
    void AddBuiltInPatterns();

private:
    std::vector<std::unique_ptr<TPattern>> FPatterns;
};

} // namespace kredix

#pragma once
// The named parameters of a script component: ordered items with a name and an optional value
// that reads as text (an item without a value reads as an empty text).

#include "macro/value/TValue.h"

#include <QString>

#include <vector>

namespace kredix {

struct TParamItem {
    QString Name;
    TValue Value; // empty: no value
    // The value as text, numbers with the process decimal separator.
    QString AsString() const;
};

class TParamCollection {
public:
    qsizetype Count() const { return qsizetype(FItems.size()); }
    TParamItem& Item(qsizetype index) { return FItems[std::size_t(index)]; }
    const TParamItem& Item(qsizetype index) const { return FItems[std::size_t(index)]; }

    // The item of that name, compared without regard to case; nullptr when there is none.
    TParamItem* FindParam(const QString& name);
    const TParamItem* FindParam(const QString& name) const;
    // Whether an item has exactly that name.
    bool HasExactName(const QString& name) const;

    TParamItem& Add(const QString& name);
    void Delete(qsizetype index);
    // Copies the values of the items of other whose names match items here; names stay.
    void AssignValues(const TParamCollection& other);

private:
    std::vector<TParamItem> FItems;
};

} // namespace kredix

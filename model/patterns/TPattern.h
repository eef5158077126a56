#pragma once
// TPattern: a named line pattern that strokes a path instead of a pen style. Its motif (owned,
// optional) is drawn between X = 0 and X = Length along the path and Y across it; Gap is the free
// length after each copy, so the period is Length + Gap. A plain value: copying a pattern copies
// its motif. The document owns its list of patterns (TPatternList); a polyline owns its own copy.
//
// Pattern stream (the payload of a polyline record's pattern tag; little-endian):
//   marker 100 (32-bit), Gap (double), Length (double), Name (Windows-1250, NUL), the motif's
//   vector stream when there is a motif
// Older stream (the first 32-bit value is not 100; read again from the start):
//   Gap × 10 (double), one double ignored, Length × 10 (double), motif form (1 byte):
//   1 an older vector stream, 2 a figure record whose shapes become the motif
//
// Reading never trusts the stream: a motif that is cut short or claims more than the stream
// holds leaves the pattern without motif, and figure motifs nest at most kMaxMotifNesting deep
// (a figure motif may be a polyline with a figure motif of its own).

#include "model/geometry/TDoublePoint.h"
#include "model/patterns/TVector.h"

#include <QByteArrayView>
#include <QString>

#include <cstdint>
#include <memory>
#include <optional>

namespace kredix {

class TLMDrawEngine;
class TRecordReader;
class TRecordWriter;

class TPattern {
public:
    static constexpr std::int32_t kFormatMarker = 100;
    static constexpr std::uint8_t kOldMotifVector = 1;
    static constexpr std::uint8_t kOldMotifFigure = 2;
    // Deepest chain of figure motifs read; deeper ones leave their pattern without motif.
    static constexpr int kMaxMotifNesting = 8;
    // Length given to a figure motif whose pattern and figure both have no length.
    static constexpr double kDefaultFigureMotifLength = 10.0;

    TPattern() = default;
    // Stores a copy of motif (none for nullptr), gap and length; the name stays empty.
    TPattern(const TVector* motif, double gap, double length);

    std::unique_ptr<TPattern> Clone() const { return std::make_unique<TPattern>(*this); }

    const QString& GetName() const { return FName; }
    void SetName(const QString& name) { FName = name; }
    double GetGap() const { return FGap; }
    void SetGap(double gap) { FGap = gap; }
    double GetLength() const { return FLength; }
    void SetLength(double length) { FLength = length; }
    // The motif, or nullptr.
    const TVector* GetMotif() const { return FMotif ? &*FMotif : nullptr; }
    void SetMotif(const TVector* motif);
    double GetPeriod() const { return FLength + FGap; }

    // True when copies can be laid along a path: a motif, a finite Length above 0 (every copy is
    // stretched by its length divided by Length) and a finite period above 0. NaN fails.
    bool CanBeLaid() const;

    void SaveToStream(TRecordWriter& writer) const;
    // Replaces the whole pattern by the stream's (either format). False when the stream did not
    // read whole: it ended inside a value, held bytes after the motif, or a motif that did not
    // read (the pattern then has none).
    bool LoadFromStream(QByteArrayView stream);

    // The engine's pen to the path's first point shifted by the motif's StartY (no stretch, no
    // turn); nothing for an empty path or without motif.
    void MoveToStart(TLMDrawEngine& engine, const TDoublePointArr& path) const;
    // One copy of the motif's segment path or objects on the piece from start towards end.
    void DrawSegmentsOnPiece(TLMDrawEngine& engine, TDoublePoint start, double stretch, TDoublePoint end) const;
    void DrawObjectsOnPiece(TLMDrawEngine& engine, TDoublePoint start, double stretch, TDoublePoint end) const;

private:
    bool ReadCurrentFormat(TRecordReader& reader);
    bool ReadOldFormat(TRecordReader& reader);
    bool ReadFigureMotif(TRecordReader& reader);

    QString FName;
    double FGap = 0.0;
    double FLength = 0.0;
    std::optional<TVector> FMotif;
};

} // namespace kredix

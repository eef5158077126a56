#include "model/patterns/TPattern.h"

#include "model/engine/TLMDrawEngine.h"
#include "model/figures/TFigure.h"
#include "model/records/TRecordReader.h"
#include "model/records/TRecordWriter.h"

#include <cmath>

namespace kredix {

namespace {

// Depth of figure motifs being read right now (window thread only). Each nested figure record
// holds one more level for as long as it is read.
class TMotifNesting {
public:
    TMotifNesting() { ++Depth(); }
    ~TMotifNesting() { --Depth(); }
    TMotifNesting(const TMotifNesting&) = delete;
    TMotifNesting& operator=(const TMotifNesting&) = delete;

    bool TooDeep() const { return Depth() > TPattern::kMaxMotifNesting; }

private:
    static int& Depth()
    {
        static int depth = 0;
        return depth;
    }
};

// The corner of the figure's box that a figure motif is measured from: the right edge when the
// figure's horizontal zero corner is the right, the top when its vertical zero corner is the top.
TDoublePoint FigureMotifOrigin(const TFigure& figure, const TDoubleRect& box)
{
    return {figure.GetHorizontalZero() == 1 ? box.Right : box.Left,
            figure.GetVerticalZero() == 1 ? box.Bottom : box.Top};
}

} // namespace

TPattern::TPattern(const TVector* motif, double gap, double length) : FGap(gap), FLength(length)
{
    SetMotif(motif);
}

void TPattern::SetMotif(const TVector* motif)
{
    if (motif)
        FMotif = *motif;
    else
        FMotif.reset();
}

bool TPattern::CanBeLaid() const
{
    const double period = GetPeriod();
    return FMotif && std::isfinite(FLength) && FLength > 0.0 && std::isfinite(period) && period > 0.0;
}

// --- Streams -------------------------------------------------------------------------------------

void TPattern::SaveToStream(TRecordWriter& writer) const
{
    writer.WriteInt32(kFormatMarker);
    writer.WriteDouble(FGap);
    writer.WriteDouble(FLength);
    writer.WriteTagString(FName);
    if (FMotif)
        FMotif->SaveToStream(writer);
}

void TPattern::LoadFromStream(QByteArrayView stream)
{
    *this = TPattern();
    TRecordReader reader(stream);
    std::int32_t marker = 0;
    if (reader.ReadInt32(marker) && marker != kFormatMarker) {
        LoadOldFormat(stream);
        return;
    }
    if (!reader.ReadDouble(FGap) || !reader.ReadDouble(FLength) || !reader.ReadTagString(FName))
        return;
    TVector motif;
    if (!reader.Truncated() && motif.LoadFromStream(reader))
        FMotif = std::move(motif);
}

void TPattern::LoadOldFormat(QByteArrayView stream)
{
    TRecordReader reader(stream);
    double ignored = 0.0;
    std::uint8_t form = 0;
    if (!reader.ReadDouble(FGap) || !reader.ReadDouble(ignored) || !reader.ReadDouble(FLength))
        return;
    FGap /= 10.0;
    FLength /= 10.0;
    if (!reader.ReadByte(form))
        return;
    if (form == kOldMotifVector) {
        TVector motif;
        if (motif.LoadOldFormat(reader))
            FMotif = std::move(motif);
    } else if (form == kOldMotifFigure) {
        ReadFigureMotif(reader);
    }
}

// The figure record that follows becomes the motif: its shapes relative to a corner of its box.
void TPattern::ReadFigureMotif(TRecordReader& reader)
{
    const TMotifNesting nesting;
    if (nesting.TooDeep())
        return;
    const std::unique_ptr<TFigure> figure = CreateFigureFromStream(reader, nullptr, nullptr, 0);
    if (!figure)
        return;
    const TDoubleRect box = figure->GetBoundsRect();
    if (FLength == 0.0)
        FLength = box.Right - box.Left;
    if (FLength == 0.0)
        FLength = kDefaultFigureMotifLength;
    TVector motif;
    figure->GetVectors(motif, FigureMotifOrigin(*figure, box));
    FMotif = std::move(motif);
}

// --- Drawing -------------------------------------------------------------------------------------

void TPattern::MoveToStart(TLMDrawEngine& engine, const TDoublePointArr& path) const
{
    if (path.empty() || !FMotif)
        return;
    engine.WorldMoveTo(path.front().X, path.front().Y + FMotif->GetStartY());
}

void TPattern::DrawSegmentsOnPiece(TLMDrawEngine& engine, TDoublePoint start, double stretch, TDoublePoint end) const
{
    if (FMotif)
        FMotif->DrawSegments(engine, start, stretch, end);
}

void TPattern::DrawObjectsOnPiece(TLMDrawEngine& engine, TDoublePoint start, double stretch, TDoublePoint end) const
{
    if (FMotif)
        FMotif->DrawObjects(engine, start, stretch, end);
}

} // namespace kredix

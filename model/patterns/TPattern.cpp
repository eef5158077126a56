#include "model/patterns/TPattern.h"

#include "model/engine/TLMDrawEngine.h"
#include "model/figures/TFigure.h"
#include "model/records/TRecordReader.h"
#include "model/records/TRecordWriter.h"

#include <QtEndian>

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

bool TPattern::LoadFromStream(QByteArrayView stream)
{
    *this = TPattern();
    const bool current = stream.size() >= 4 && qFromLittleEndian<std::int32_t>(stream.data()) == kFormatMarker;
    return TRecordReader::ReadsExactly(
        stream, [&](TRecordReader& reader) { return current ? ReadCurrentFormat(reader) : ReadOldFormat(reader); });
}

bool TPattern::ReadCurrentFormat(TRecordReader& reader)
{
    std::int32_t marker = 0;
    if (!reader.ReadInt32(marker) || !reader.ReadDouble(FGap) || !reader.ReadDouble(FLength)
        || !reader.ReadTagString(FName))
        return false;
    if (reader.AtEnd())
        return true;
    TVector motif;
    if (!motif.LoadFromStream(reader))
        return false;
    FMotif = std::move(motif);
    return true;
}

bool TPattern::ReadOldFormat(TRecordReader& reader)
{
    double ignored = 0.0;
    std::uint8_t form = 0;
    if (!reader.ReadDouble(FGap) || !reader.ReadDouble(ignored) || !reader.ReadDouble(FLength))
        return false;
    FGap /= 10.0;
    FLength /= 10.0;
    if (!reader.ReadByte(form))
        return false;
    if (form == kOldMotifFigure)
        return ReadFigureMotif(reader);
    if (form != kOldMotifVector)
        return true;
    TVector motif;
    if (!motif.LoadOldFormat(reader))
        return false;
    FMotif = std::move(motif);
    return true;
}

// The figure record that follows becomes the motif: its shapes relative to a corner of its box.
// False when the record is of no class or did not read whole.
bool TPattern::ReadFigureMotif(TRecordReader& reader)
{
    const TMotifNesting nesting;
    if (nesting.TooDeep())
        return false;
    const std::unique_ptr<TFigure> figure = CreateFigureFromStream(reader, nullptr, nullptr, 0);
    if (!figure)
        return false;
    const TDoubleRect box = figure->GetBoundsRect();
    if (FLength == 0.0)
        FLength = box.Right - box.Left;
    if (FLength == 0.0)
        FLength = kDefaultFigureMotifLength;
    TVector motif;
    figure->GetVectors(motif, FigureMotifOrigin(*figure, box));
    FMotif = std::move(motif);
    return figure->ReadWhole();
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

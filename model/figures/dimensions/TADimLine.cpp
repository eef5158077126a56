// TADimLine. Its tags after the common ones: 93 flat (1 or 0), 94 text alignment, 95 end marks,
// 96 placement.

#include "model/figures/dimensions/TADimLine.h"

#include "model/engine/TLMDrawEngine.h"
#include "model/figures/basic/FigureSupport.h"
#include "model/figures/dimensions/DimensionTexts.h"
#include "model/geometry/Geometry.h"
#include "model/records/TRecordField.h"
#include "model/records/TRecordWriter.h"

namespace kredix {

namespace {

constexpr int kMenuTags = 16;

} // namespace

TDoublePoint CentredOnBisector(TDoublePoint p1, TDoublePoint p2, TDoublePoint candidate)
{
    CentreOnBisector(p1, p2, candidate.X, candidate.Y);
    return candidate;
}

const TFigureClass& TADimLine::Class()
{
    static const TDimLineClassOf<TADimLine> descriptor(QStringLiteral("TADimLine"));
    return descriptor;
}

double TADimLine::MeasuredLength() const
{
    return PointDistance(GetPoint(1), GetPoint(2));
}

void TADimLine::CentrePoint3(TDoublePoint candidate)
{
    SetBothPoints(*this, 3, CentredOnBisector(GetPoint(1), GetPoint(2), candidate));
}

void TADimLine::DrawDimension(TLMDrawEngine& engine, const TDimensionStyle& style, TRegion& region) const
{
    engine.DrawADimension(GetPoint(1), GetPoint(2), GetPoint(3), style, region);
}

void TADimLine::CompleteStyle(TDimensionStyle& style, bool) const
{
    style.Flat = FFlat;
}

void TADimLine::CopyKindFields(TDimLine& target) const
{
    TDimLine::CopyKindFields(target);
    static_cast<TADimLine&>(target).FFlat = FFlat;
}

void TADimLine::SaveKindTags(TRecordWriter& writer) const
{
    writer.WriteByteTag(kTagFlat, FFlat ? 1 : 0);
    SaveLinearTags(writer, kTagTextAlign);
}

void TADimLine::ReadKindTag(const TRecordField& field)
{
    if (field.Tag == kTagFlat)
        FFlat = field.AsByte() == 1;
    else
        ReadLinearTag(field, kTagTextAlign);
}

void TADimLine::FillPopupMenu(TMenuItem& menu, int& nextTag)
{
    const int end = GetEndStyle();
    const int align = GetTextAlign();
    const int place = GetPlacement();
    AddMenuEntries(menu, nextTag,
                   {
                       {0, texts::DimEndStyleMenu, kInMenu, false},
                       {1, texts::DimNoEnd, 0, end == 0},
                       {2, texts::DimArrows, 0, end == 1},
                       {3, texts::DimDots, 0, end == 2},
                       {4, texts::DimTicks, 0, end == 3},
                       {5, texts::DimShowCaption, kInMenu, !GetAutoValue()},
                       {6, texts::DimCaptionText, kInMenu, false},
                       {7, texts::DimLabelPosition, kInMenu, false},
                       {8, texts::DimOnLine, 7, align == 0},
                       {9, texts::DimOverLine, 7, align == 1},
                       {10, texts::DimBelowLine, 7, align == 2},
                       {11, texts::DimTextPosition, kInMenu, false},
                       {12, texts::DimInside, 11, place == 0},
                       {13, texts::DimLeft, 11, place == 1},
                       {14, texts::DimRight, 11, place == 2},
                       {15, texts::DimAlwaysHorizontal, kInMenu, FFlat},
                   },
                   kMenuTags);
}

void TADimLine::MenuCommand(int offset)
{
    if (LinearMenuCommand(offset))
        return;
    if (offset >= 12 && offset <= 14)
        SetPlacement(static_cast<std::uint8_t>(offset - 12));
    else if (offset == 15)
        FFlat = !FFlat;
}

} // namespace kredix

// TVDimLine. Its tags after the common ones: 93 text alignment, 94 end marks, 95 placement.

#include "model/figures/dimensions/TVDimLine.h"

#include "model/engine/TLMDrawEngine.h"
#include "model/figures/basic/FigureSupport.h"
#include "model/figures/dimensions/DimensionTexts.h"
#include "model/records/TRecordField.h"
#include "model/records/TRecordWriter.h"

#include <cmath>

namespace kredix {

namespace {

constexpr int kMenuTags = 19;

} // namespace

const TFigureClass& TVDimLine::Class()
{
    static const TDimLineClassOf<TVDimLine> descriptor(QStringLiteral("TVDimLine"));
    return descriptor;
}

double TVDimLine::MeasuredLength() const
{
    return std::abs(GetPoint(1).Y - GetPoint(2).Y);
}

void TVDimLine::CentrePoint3(TDoublePoint candidate)
{
    SetBothPoints(*this, 3, {candidate.X, (GetPoint(1).Y + GetPoint(2).Y) / 2});
}

void TVDimLine::AutoPlace()
{
    SetPlacement(MeasuredLength() >= kInsideHeight ? 0 : 1);
}

// Handle drags keep the placement the figure had; only the making places it.
void TVDimLine::MoveStep(int n, double x, double y)
{
    TDimLine::MoveStep(n, x, y);
    AutoPlace();
}

void TVDimLine::DrawDimension(TLMDrawEngine& engine, const TDimensionStyle& style, TRegion& region) const
{
    const TDoublePoint p1 = GetPoint(1);
    const TDoublePoint p2 = GetPoint(2);
    engine.DrawVDimension(p1, p2, {GetPoint(3).X, (p1.Y + p2.Y) / 2}, style, region);
}

void TVDimLine::SaveKindTags(TRecordWriter& writer) const
{
    SaveLinearTags(writer, kTagTextAlign);
}

void TVDimLine::ReadKindTag(const TRecordField& field)
{
    ReadLinearTag(field, kTagTextAlign);
}

void TVDimLine::FillPopupMenu(TMenuItem& menu, int& nextTag)
{
    const int end = GetEndStyle();
    const int align = GetTextAlign();
    const int place = GetPlacement();
    AddMenuEntries(menu, nextTag,
                   {
                       {0, texts::DimEndStyleMenu, kInMenu, false},
                       {1, texts::DimNoEnd, 0, end == 0},
                       {2, texts::DimArrow, 0, end == 1},
                       {3, texts::DimDot, 0, end == 2},
                       {4, texts::DimTick, 0, end == 3},
                       {5, texts::DimShowCaption, kInMenu, !GetAutoValue()},
                       {6, texts::DimCaptionText, kInMenu, false},
                       {7, texts::DimTextPosition, kInMenu, false},
                       {8, texts::DimOnLine, 7, align == 0},
                       {9, texts::DimAboveLine, 7, align == 1},
                       {10, texts::DimBelowLine, 7, align == 2},
                       {11, texts::DimLabelPosition, kInMenu, false},
                       {12, texts::DimInside, 11, place == 0},
                       {13, texts::DimTop, 11, place == 1},
                       {14, texts::DimBottom, 11, place == 2},
                       {15, texts::DimTopLeft, 11, place == 3},
                       {16, texts::DimTopRight, 11, place == 4},
                       {17, texts::DimBottomLeft, 11, place == 5},
                       {18, texts::DimBottomRight, 11, place == 6},
                   },
                   kMenuTags);
}

void TVDimLine::MenuCommand(int offset)
{
    if (!LinearMenuCommand(offset) && offset >= 12 && offset <= 18)
        SetPlacement(static_cast<std::uint8_t>(offset - 12));
}

} // namespace kredix

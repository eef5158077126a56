// THDimLine. Its tags after the common ones: 93 text alignment, 94 end marks, 95 placement.

#include "model/figures/dimensions/THDimLine.h"

#include "model/engine/TLMDrawEngine.h"
#include "model/figures/TModPoint.h"
#include "model/figures/basic/FigureSupport.h"
#include "model/figures/dimensions/DimensionTexts.h"
#include "model/records/TRecordField.h"
#include "model/records/TRecordWriter.h"

#include <cmath>

namespace kredix {

namespace {

constexpr int kMenuTags = 19;

} // namespace

const TFigureClass& THDimLine::Class()
{
    static const TDimLineClassOf<THDimLine> descriptor(QStringLiteral("THDimLine"));
    return descriptor;
}

double THDimLine::MeasuredLength() const
{
    return std::abs(GetPoint(1).X - GetPoint(2).X);
}

void THDimLine::CentrePoint3(TDoublePoint candidate)
{
    SetBothPoints(*this, 3, {(GetPoint(1).X + GetPoint(2).X) / 2, candidate.Y});
}

void THDimLine::AutoPlace()
{
    SetPlacement(MeasuredLength() >= kInsideWidth ? 0 : 2);
}

void THDimLine::MoveStep(int n, double x, double y)
{
    TDimLine::MoveStep(n, x, y);
    if (n == 1)
        AutoPlace();
}

bool THDimLine::DragHandleGhost(TFigureHost* drawing, TModPoint& handle, TFigure& ghost, double x, double y,
                                TShiftState shift)
{
    TDimLine::DragHandleGhost(drawing, handle, ghost, x, y, shift);
    if (handle.Index == 1 || handle.Index == 2)
        if (auto* dimension = dynamic_cast<TDimLine*>(&ghost))
            dimension->AutoPlace();
    return false;
}

void THDimLine::DrawDimension(TLMDrawEngine& engine, const TDimensionStyle& style, TRegion& region) const
{
    const TDoublePoint p1 = GetPoint(1);
    const TDoublePoint p2 = GetPoint(2);
    engine.DrawHDimension(p1, p2, {(p1.X + p2.X) / 2, GetPoint(3).Y}, style, region);
}

void THDimLine::SaveKindTags(TRecordWriter& writer) const
{
    SaveLinearTags(writer, kTagTextAlign);
}

void THDimLine::ReadKindTag(const TRecordField& field)
{
    ReadLinearTag(field, kTagTextAlign);
}

void THDimLine::FillPopupMenu(TMenuItem& menu, int& nextTag)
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
                       {11, texts::DimLineLabel, kInMenu, false},
                       {12, texts::DimInside, 11, place == 0},
                       {13, texts::DimLeft, 11, place == 1},
                       {14, texts::DimRight, 11, place == 2},
                       {15, texts::DimTopLeft, 11, place == 3},
                       {16, texts::DimBottomLeft, 11, place == 4},
                       {17, texts::DimTopRight, 11, place == 5},
                       {18, texts::DimBottomRight, 11, place == 6},
                   },
                   kMenuTags);
}

void THDimLine::MenuCommand(int offset)
{
    if (!LinearMenuCommand(offset) && offset >= 12 && offset <= 18)
        SetPlacement(static_cast<std::uint8_t>(offset - 12));
}

} // namespace kredix

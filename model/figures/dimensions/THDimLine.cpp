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
    AddLinearMenu(menu, nextTag, texts::DimLineLabel,
                  {&texts::DimInside, &texts::DimLeft, &texts::DimRight, &texts::DimTopLeft, &texts::DimBottomLeft,
                   &texts::DimTopRight, &texts::DimBottomRight});
}

void THDimLine::MenuCommand(int offset)
{
    if (!LinearMenuCommand(offset) && offset >= 12 && offset <= 18)
        SetPlacement(static_cast<std::uint8_t>(offset - 12));
}

} // namespace kredix

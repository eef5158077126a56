// TVDimLine. Its tags after the common ones: 93 text alignment, 94 end marks, 95 placement.

#include "model/figures/dimensions/TVDimLine.h"

#include "model/engine/TLMDrawEngine.h"
#include "model/figures/basic/FigureSupport.h"
#include "model/figures/dimensions/DimensionTexts.h"
#include "model/records/TRecordField.h"
#include "model/records/TRecordWriter.h"

#include <cmath>

namespace kredix {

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
    AddLinearMenu(menu, nextTag, texts::DimLabelPosition,
                  {&texts::DimInside, &texts::DimTop, &texts::DimBottom, &texts::DimTopLeft, &texts::DimTopRight,
                   &texts::DimBottomLeft, &texts::DimBottomRight});
}

void TVDimLine::MenuCommand(int offset)
{
    if (!LinearMenuCommand(offset) && offset >= 12 && offset <= 18)
        SetPlacement(static_cast<std::uint8_t>(offset - 12));
}

} // namespace kredix

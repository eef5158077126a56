#include "app/DemoDrawing.h"

#include "document/drawing/TDrawingDocument.h"
#include "model/figures/TFigureGrp.h"
#include "model/figures/basic/TArc.h"
#include "model/figures/basic/TCircle.h"
#include "model/figures/basic/TEllipse.h"
#include "model/figures/basic/TLine.h"
#include "model/figures/basic/TPolyline.h"
#include "model/figures/basic/TRectangle.h"
#include "model/figures/basic/TStar.h"
#include "model/figures/basic/TVertex.h"

namespace kdraw {

namespace {

using namespace kredix;

constexpr TFigurePen kThin{1, TPenStyle::psSolid, clBlack};
constexpr TFigureBrush kClear{TBrushStyle::bsClear, clNone};

void AddBaseFigures(TDrawingDocument& d, TLayer* layer)
{
    d.AddFigure(TLine::Create(layer, &d, 1, {20, 20}, {190, 20}, kThin, TRowStyle::rsNone));
    d.AddFigure(
        TLine::Create(layer, &d, 1, {20, 30}, {100, 60}, {2, TPenStyle::psDash, clBlue}, TRowStyle::rsRightSolid));
    d.AddFigure(
        TLine::Create(layer, &d, 1, {110, 60}, {190, 30}, {1, TPenStyle::psSolid, clRed}, TRowStyle::rsBothLight));
    d.AddFigure(TPolyline::Create(layer, &d, 1, {{20, 90}, {60, 75}, {90, 110}, {130, 80}, {180, 100}},
                                  {2, TPenStyle::psSolid, clGreen}, kClear, TRowStyle::rsRightSolid, false));
    d.AddFigure(TVertex::Create(layer, &d, 1, {105, 120}));
}

void AddOutlineFigures(TDrawingDocument& d, TLayer* layer)
{
    d.AddFigure(TCircle::Create(layer, &d, 1, {45, 150}, 20, {2, TPenStyle::psSolid, clNavy}, kClear));
    d.AddFigure(TEllipse::Create(layer, &d, 1, {105, 150}, 28, 14, 0.4, kThin, {TBrushStyle::bsDiagCross, clTeal}));
    d.AddFigure(TArc::Create(layer, &d, 1, {165, 150}, 20, 5.2, 0.9, {1, TPenStyle::psSolid, clMaroon},
                             {TBrushStyle::bsSolid, clYellow}, TArcKind::akPie));
}

// A box and a star together, moved and drawn as one figure.
void AddGroup(TDrawingDocument& d, TLayer* layer)
{
    auto group =
        std::shared_ptr<TFigureGrp>(static_cast<TFigureGrp*>(TFigureGrp::Class().Create(layer, 1, &d).release()));
    group->AddFigure(TRectangle::Create(layer, &d, 1, {30, 190}, {80, 230}, {2, TPenStyle::psSolid, clPurple},
                                        {TBrushStyle::bsSolid, clFuchsia}));
    group->AddFigure(TStar::Create(layer, &d, 1, {55, 210}, 15, kThin, {TBrushStyle::bsSolid, clYellow}));
    d.AddFigure(group);
}

} // namespace

void FillDemoDrawing(TDrawingDocument& drawing)
{
    const int outlines = drawing.NewLayer(QStringLiteral("Kontury"));
    const int hidden = drawing.NewLayer(QStringLiteral("Ukryta"));
    const int grayed = drawing.NewLayer(QStringLiteral("Szara"));
    AddBaseFigures(drawing, drawing.GetLayer(0));
    AddOutlineFigures(drawing, drawing.GetLayer(outlines));
    AddGroup(drawing, drawing.GetLayer(0));
    drawing.AddFigure(
        TStar::Create(drawing.GetLayer(hidden), &drawing, 1, {150, 210}, 20, kThin, {TBrushStyle::bsSolid, clRed}));
    drawing.AddFigure(TRectangle::Create(drawing.GetLayer(grayed), &drawing, 1, {110, 250}, {190, 280},
                                         {2, TPenStyle::psSolid, clBlue}, {TBrushStyle::bsHorizontal, clBlue}));
    drawing.AddFigure(
        TLine::Create(drawing.GetLayer(grayed), &drawing, 1, {20, 265}, {100, 265}, kThin, TRowStyle::rsBothSolid));
    drawing.GetLayer(hidden)->SetState(TLayerState::lsHidden);
    drawing.GetLayer(grayed)->SetState(TLayerState::lsGrayed);
    drawing.SetModified(false);
}

} // namespace kdraw

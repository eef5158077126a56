#include "app/DemoFigures.h"

#include "model/engine/TLMDrawEngine.h"

namespace kdraw {

namespace {

using namespace kredix;

void DrawLines(TLMDrawEngine& engine)
{
    engine.DrawLineEnds({20, 20}, {190, 20}, {clBlack, 1, TPenStyle::psSolid, TRowStyle::rsNone});
    engine.DrawLineEnds({20, 30}, {100, 60}, {clBlue, 2, TPenStyle::psDash, TRowStyle::rsRightSolid});
    engine.DrawLineEnds({110, 60}, {190, 30}, {clRed, 1, TPenStyle::psSolid, TRowStyle::rsBothLight});
}

void DrawPolylineWithArrows(TLMDrawEngine& engine)
{
    const TDoublePointArr vertices = {{20, 90}, {60, 75}, {90, 110}, {130, 80}, {180, 100}};
    TDoublePointArr pixels = vertices;
    engine.GetCanvas().SetPenColor(clGreen);
    engine.GetCanvas().SetPenWidth(2);
    engine.GetCanvas().SetPenStyle(TPenStyle::psSolid);
    engine.GetCanvas().SetBrushColor(clGreen);
    engine.GetCanvas().SetBrushStyle(TBrushStyle::bsSolid);
    engine.WorldPolyline(pixels);
    const std::size_t last = vertices.size() - 1;
    engine.DrawArrowHead(true, vertices[last - 1].X, vertices[last - 1].Y, vertices[last].X, vertices[last].Y);
    engine.DrawArrowHead(false, vertices[1].X, vertices[1].Y, vertices[0].X, vertices[0].Y);
}

void DrawBezierPath(TLMDrawEngine& engine)
{
    const TDoublePointArr path = {{20, 150}, {40, 120}, {70, 180}, {95, 150}, {120, 120}, {150, 180}, {190, 150}};
    TRegion region;
    engine.DrawPath(path, static_cast<int>(path.size()), {clNavy, 2, TPenStyle::psSolid},
                    {clNone, TBrushStyle::bsClear}, false, region);
}

void DrawArcs(TLMDrawEngine& engine)
{
    TRegion region;
    engine.DrawArc({45, 215}, 22, 0.3, 2.8, TArcKind::akArc, {clBlack, 2, TPenStyle::psSolid},
                   {clNone, TBrushStyle::bsClear}, region);
    region = {};
    engine.DrawArc({105, 215}, 22, 5.2, 0.9, TArcKind::akPie, {clMaroon, 1, TPenStyle::psSolid},
                   {clYellow, TBrushStyle::bsSolid}, region);
    region = {};
    engine.DrawArc({165, 215}, 22, 3.5, 0.6, TArcKind::akChord, {clTeal, 1, TPenStyle::psSolid},
                   {clAqua, TBrushStyle::bsDiagCross}, region);
}

void DrawPolygonFigure(TLMDrawEngine& engine)
{
    TDoublePointArr star = {{105, 245}, {113, 265}, {135, 265}, {118, 278}, {125, 292},
                            {105, 283}, {85, 292},  {92, 278},  {75, 265},  {97, 265}};
    TRegion region;
    engine.DrawPolygon(star, {clPurple, 1, TPenStyle::psSolid}, {clFuchsia, TBrushStyle::bsSolid}, region);
}

} // namespace

void DrawDemoFigures(TLMDrawEngine& engine)
{
    DrawLines(engine);
    DrawPolylineWithArrows(engine);
    DrawBezierPath(engine);
    DrawArcs(engine);
    DrawPolygonFigure(engine);
}

} // namespace kdraw

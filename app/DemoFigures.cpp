#include "app/DemoFigures.h"

#include "model/engine/TLMDrawEngine.h"

namespace kdraw {

namespace {

using namespace kredix;

void DrawLines(TLMDrawEngine& engine)
{
    engine.DrawLineEnds(clBlack, 1, 20, 20, 190, 20, 0, TRowStyle::rsNone);
    engine.DrawLineEnds(clBlue, 2, 20, 30, 100, 60, 1, TRowStyle::rsRightSolid);
    engine.DrawLineEnds(clRed, 1, 110, 60, 190, 30, 0, TRowStyle::rsBothLight);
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
    engine.DrawPath(path, static_cast<int>(path.size()), clNavy, 2, 0, clNone, TBrushStyle::bsClear, false, nullptr,
                    region);
}

void DrawArcs(TLMDrawEngine& engine)
{
    TRegion region;
    TDoublePoint start;
    TDoublePoint end;
    engine.DrawArc(clBlack, 2, 45, 215, 22, 0.3, 2.8, 0, clNone, TBrushStyle::bsClear, 0, region, start, end);
    region = {};
    engine.DrawArc(clMaroon, 1, 105, 215, 22, 5.2, 0.9, 0, clYellow, TBrushStyle::bsSolid, 1, region, start, end);
    region = {};
    engine.DrawArc(clTeal, 1, 165, 215, 22, 3.5, 0.6, 0, clAqua, TBrushStyle::bsDiagCross, 2, region, start, end);
}

void DrawPolygonFigure(TLMDrawEngine& engine)
{
    TDoublePointArr star = {{105, 245}, {113, 265}, {135, 265}, {118, 278}, {125, 292},
                            {105, 283}, {85, 292},  {92, 278},  {75, 265},  {97, 265}};
    TRegion region;
    engine.DrawPolygon(star, clPurple, 1, 0, clFuchsia, TBrushStyle::bsSolid, region);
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

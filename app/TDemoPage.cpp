// TDemoPage: draws the page and its figures once, then shows the image.

#include "app/TDemoPage.h"

#include "model/TLMDrawEngine.h"
#include "platform/TPainterCanvasBackend.h"
#include "platform/TRounding.h"

#include <QPainter>

namespace kdraw {

namespace {

using namespace kredix;

constexpr double kPageWidth = 210.0; // A4 portrait, millimetres
constexpr double kPageHeight = 297.0;
constexpr double kZoom = 3.0;        // pixels per millimetre
constexpr int kMargin = 24;          // desk around the page, pixels

int PagePixels(double millimetres)
{
    return RoundHalfEven(millimetres * kZoom);
}

// Millimetres on the page (origin at its top-left corner) to image pixels and back.
TDrawConverters PageConverters()
{
    return {
        [](double& x, double& y) { x = x * kZoom + kMargin; y = y * kZoom + kMargin; },
        [](double& length) { length *= kZoom; },
        [](double& x, double& y) { x = (x - kMargin) / kZoom; y = (y - kMargin) / kZoom; },
        [](double& length) { length /= kZoom; },
    };
}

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
    const TDoublePointArr path = {{20, 150}, {40, 120}, {70, 180}, {95, 150}, {120, 120},
                                  {150, 180}, {190, 150}};
    TRegion region;
    engine.DrawPath(path, static_cast<int>(path.size()), clNavy, 2, 0, clNone, TBrushStyle::bsClear, false, region);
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

TDemoPage::TDemoPage(QWidget* parent)
    : QWidget(parent),
      FImage(PagePixels(kPageWidth) + 2 * kMargin, PagePixels(kPageHeight) + 2 * kMargin, QImage::Format_RGB32)
{
    setWindowTitle(QStringLiteral("Kredix"));
    Render();
}

QSize TDemoPage::sizeHint() const
{
    return FImage.size();
}

void TDemoPage::Render()
{
    FImage.fill(QColor(128, 128, 128));
    TPainterCanvasBackend backend(&FImage);
    TCanvas canvas(&backend);
    canvas.SetPenColor(clBlack);
    canvas.SetBrushColor(clWhite);
    canvas.Rectangle(kMargin, kMargin, kMargin + PagePixels(kPageWidth), kMargin + PagePixels(kPageHeight));
    TLMDrawEngine engine;
    engine.SetCanvas(&canvas);
    engine.SetConverters(PageConverters());
    DrawLines(engine);
    DrawPolylineWithArrows(engine);
    DrawBezierPath(engine);
    DrawArcs(engine);
    DrawPolygonFigure(engine);
    engine.SetCanvas(nullptr);
}

void TDemoPage::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), QColor(128, 128, 128));
    painter.drawImage(0, 0, FImage);
}

} // namespace kdraw

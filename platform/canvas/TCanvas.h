#pragma once
// The drawing surface every figure and the draw engine paint through, in the window system's
// terms: integer device pixels, a pen, a brush and a font, a current position, path brackets,
// a world transform and a clip region. TCanvas holds that state and forwards each primitive to
// its back-end (not owned; it must outlive its use by the canvas). Without a back-end the
// canvas still keeps its state, current position and paths, and draws nothing.
//
// Conventions kept from the window system: Rectangle and Ellipse boxes exclude their right and
// bottom edge; LineTo leaves out the last pixel; text is anchored at its top-left corner; dashed
// styles only on 1-pixel pens; a solid brush makes the background opaque in its colour and any
// other brush makes it transparent (SetBkMode and SetBkColor change it afterwards).

#include "platform/canvas/TCanvasBackend.h"
#include "platform/canvas/TCanvasState.h"
#include "platform/canvas/TFontMetrics.h"
#include "platform/canvas/TRect.h"
#include "platform/canvas/TRegion.h"

#include <QImage>
#include <QPainterPath>
#include <QPoint>
#include <QSize>
#include <QString>
#include <QTransform>
#include <optional>
#include <span>

namespace kredix {

class TCanvas {
public:
    explicit TCanvas(TCanvasBackend* backend = nullptr);

    // Attaches a back-end (nullptr: none) and hands it the current transform and clip.
    void SetBackend(TCanvasBackend* backend);
    TCanvasBackend* Backend() const { return FBackend; }
    const TCanvasState& State() const { return FState; }

    const TPen& Pen() const { return FState.Pen; }
    void SetPen(const TPen& pen) { FState.Pen = pen; }
    void SetPenColor(TColor color) { FState.Pen.Color = color; }
    void SetPenWidth(int width) { FState.Pen.Width = width; }
    void SetPenStyle(TPenStyle style) { FState.Pen.Style = style; }
    void SetPenMode(TPenMode mode) { FState.Pen.Mode = mode; }

    const TBrush& Brush() const { return FState.Brush; }
    void SetBrush(const TBrush& brush);
    void SetBrushColor(TColor color);
    void SetBrushStyle(TBrushStyle style);

    const TFont& Font() const { return FState.Font; }
    void SetFont(const TFont& font) { FState.Font = font; }

    TBkMode BkMode() const { return FState.BkMode; }
    void SetBkMode(TBkMode mode) { FState.BkMode = mode; }
    TColor BkColor() const { return FState.BkColor; }
    void SetBkColor(TColor color) { FState.BkColor = color; }
    TFillMode PolyFillMode() const { return FState.PolyFillMode; }
    void SetPolyFillMode(TFillMode mode) { FState.PolyFillMode = mode; }
    int TextCharacterExtra() const { return FState.CharacterExtra; }
    void SetTextCharacterExtra(int extra) { FState.CharacterExtra = extra; }

    QPoint PenPos() const { return FState.PenPos; }
    void MoveTo(int x, int y);
    void LineTo(int x, int y);
    void Polyline(std::span<const QPoint> points);
    void Polygon(std::span<const QPoint> points);
    // 3n + 1 points (n >= 1): a start point, then two control points and an end point per piece.
    // Any other count draws nothing.
    void PolyBezier(std::span<const QPoint> points);
    // 3n points (n >= 1) continuing from the current position, which moves to the last point.
    void PolyBezierTo(std::span<const QPoint> points);
    void Rectangle(int x1, int y1, int x2, int y2);
    void Ellipse(int x1, int y1, int x2, int y2);
    // Arc, pie and chord of the ellipse in the box (x1, y1)-(x2, y2), counter-clockwise on the
    // screen from the radial towards (x3, y3) to the radial towards (x4, y4).
    void Arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4);
    void Pie(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4);
    void Chord(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4);

    // Text with the current font, its unrotated top-left corner at (x, y); colour Font().Color,
    // background by BkMode/BkColor. Text ignores the pen mode and is not collected into paths.
    void TextOut(int x, int y, const QString& text);
    QSize TextExtent(const QString& text) const;
    int TextWidth(const QString& text) const { return TextExtent(text).width(); }
    int TextHeight(const QString& text) const { return TextExtent(text).height(); }
    TTextMetrics GetTextMetrics() const { return TFontMetrics::Metrics(FState.Font); }

    // The image at its own size with its top-left corner at (x, y), or stretched into box.
    void Draw(int x, int y, const QImage& image);
    void StretchDraw(const TRect& box, const QImage& image);

    // Path bracket: primitives between BeginPath and EndPath build a path instead of drawing.
    // The Stroke/Fill calls and PathToRegion use the path of the last completed bracket and
    // discard it; without one they do nothing (PathToRegion gives no region).
    void BeginPath();
    void EndPath();
    void AbortPath();
    // Inside a bracket: closes the figure being built back to its start; the next line starts a
    // new figure. Outside a bracket it does nothing.
    void CloseFigure();
    void StrokePath();
    void FillPath();
    void StrokeAndFillPath();
    TRegion PathToRegion();
    // The same limited to the device pixels of within, however far the path reaches.
    TRegion PathToRegion(const QRect& within);
    bool InPath() const { return FInPath; }

    const QTransform& WorldTransform() const { return FWorld; }
    void SetWorldTransform(const QTransform& transform);
    void ResetWorldTransform() { SetWorldTransform(QTransform()); }

    // Limits drawing to the region's pixels; a region that is none removes the limit.
    const TRegion& ClipRegion() const { return FClip; }
    void SelectClipRegion(const TRegion& region);
    // The device pixels drawing can reach, when the back-end's device has such bounds.
    std::optional<QRect> DeviceBounds() const { return FBackend ? FBackend->DeviceBounds() : std::nullopt; }

private:
    void AddFigure(const QPainterPath& logical);
    void ContinueFigure();
    void ArcShape(TArcKind kind, const TRect& box, QPoint start, QPoint end);
    // The completed path, taken out of the canvas; empty when there is none.
    bool TakePath(QPainterPath& path);

    TCanvasBackend* FBackend = nullptr;
    TCanvasState FState;
    QTransform FWorld;
    TRegion FClip;
    bool FInPath = false;
    bool FPathReady = false;
    bool FFigureOpen = false;
    QPainterPath FPath;
};

} // namespace kredix

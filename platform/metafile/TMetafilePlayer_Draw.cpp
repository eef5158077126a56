// Drawing of TMetafilePlayer: the canvas brought to the metafile's context before each
// primitive, and the primitives with the window system's conventions the canvas lacks.

#include "platform/metafile/TMetafilePlayer.h"

#include "platform/system/TRounding.h"

#include <QtMath>
#include <climits>
#include <cmath>
#include <uemf.h>

namespace kredix {

namespace {

// A vector in the text's own frame (x along the baseline, y down) turned by the font's angle.
QPointF TurnByFont(QPointF v, int angleTenths)
{
    const double a = qDegreesToRadians(angleTenths / 10.0);
    const double c = std::cos(a);
    const double s = std::sin(a);
    return QPointF(v.x() * c + v.y() * s, -v.x() * s + v.y() * c);
}

// Text is drawn only where the mapping stretches one direction at most this many times more than
// the other: far beyond, glyphs would be a fraction of a pixel across and thousands of pixels
// long, which the font rasteriser cannot draw safely and which shows nothing legible anyway.
constexpr double kMaxTextStretch = 64;

// True when the mapping keeps glyphs drawable: not singular and not stretched beyond
// kMaxTextStretch (the ratio of its largest to its smallest scale).
bool IsTextMapping(const QTransform& mapping)
{
    const double a = mapping.m11(), b = mapping.m12(), c = mapping.m21(), d = mapping.m22();
    const double determinant = std::abs(a * d - b * c);
    const double squares = a * a + b * b + c * c + d * d;
    const double spread = std::sqrt(std::max(0.0, squares * squares - 4 * determinant * determinant));
    const double largestSquared = (squares + spread) / 2;
    return determinant > 0 && largestSquared <= kMaxTextStretch * determinant;
}

// A point moved by an offset, held within the int range.
QPoint Moved(QPoint point, QPointF offset)
{
    return RoundHalfEven(QPointF(point) + offset);
}

} // namespace

bool TMetafilePlayer::Prepare()
{
    const QTransform mapping = Mapping();
    if (!IsDrawable(mapping))
        return false;
    if (mapping != FAppliedWorld) {
        FCanvas.SetWorldTransform(mapping);
        FAppliedWorld = mapping;
    }
    if (FClipChanged) {
        FClipChanged = false;
        TRegion clip = FDc.Clip.IsNone()         ? FSnapshot.Clip
                       : FSnapshot.Clip.IsNone() ? FDc.Clip
                                                 : FSnapshot.Clip.Combined(FDc.Clip, TCombineMode::cmAnd);
        if (!(clip == FAppliedClip)) {
            FCanvas.SelectClipRegion(clip);
            FAppliedClip = std::move(clip);
        }
    }
    TPen pen = FDc.Pen;
    pen.Mode = FDc.Rop;
    FCanvas.SetPen(pen);
    FCanvas.SetBrush(FDc.Brush);
    FCanvas.SetBkMode(FDc.BkMode);
    FCanvas.SetBkColor(FDc.BkColor);
    TFont font = FDc.Font;
    font.Color = FDc.TextColor;
    FCanvas.SetFont(font);
    FCanvas.SetPolyFillMode(FDc.FillMode);
    FCanvas.SetTextCharacterExtra(FDc.CharacterExtra);
    return true;
}

void TMetafilePlayer::SyncPosition()
{
    if (FCanvas.PenPos() != FDc.Position)
        FCanvas.MoveTo(FDc.Position.x(), FDc.Position.y());
}

void TMetafilePlayer::MoveTo(QPoint point)
{
    FDc.Position = point;
    if (Prepare())
        FCanvas.MoveTo(point.x(), point.y());
}

void TMetafilePlayer::LineTo(QPoint point)
{
    if (Prepare()) {
        SyncPosition();
        FCanvas.LineTo(point.x(), point.y());
    }
    FDc.Position = point;
}

void TMetafilePlayer::DrawPolyline(std::span<const QPoint> points)
{
    if (Prepare())
        FCanvas.Polyline(points);
}

void TMetafilePlayer::DrawPolygon(std::span<const QPoint> points)
{
    if (Prepare())
        FCanvas.Polygon(points);
}

// Points beyond the last whole curve piece are dropped.
void TMetafilePlayer::DrawPolyBezier(std::span<const QPoint> points)
{
    if (points.size() >= 4 && Prepare())
        FCanvas.PolyBezier(points.first(points.size() - (points.size() - 1) % 3));
}

void TMetafilePlayer::DrawPolyBezierTo(std::span<const QPoint> points)
{
    const std::size_t whole = points.size() - points.size() % 3;
    if (whole == 0)
        return;
    if (Prepare()) {
        SyncPosition();
        FCanvas.PolyBezierTo(points.first(whole));
    }
    FDc.Position = points[whole - 1];
}

void TMetafilePlayer::DrawPolylineTo(std::span<const QPoint> points)
{
    if (points.empty())
        return;
    if (Prepare()) {
        SyncPosition();
        for (const QPoint& p : points)
            FCanvas.LineTo(p.x(), p.y());
    }
    FDc.Position = points.back();
}

// The figures of a poly-poly record: counts[i] points each, taken in turn from points; a count
// running past the points ends the list. Figures of fewer than two points draw nothing.
std::vector<std::span<const QPoint>> TMetafilePlayer::SplitFigures(const std::vector<QPoint>& points,
                                                                   const std::vector<std::uint32_t>& counts)
{
    std::vector<std::span<const QPoint>> figures;
    std::size_t used = 0;
    for (const std::uint32_t count : counts) {
        if (count > points.size() - used)
            break;
        if (count >= 2)
            figures.emplace_back(points.data() + used, count);
        used += count;
    }
    return figures;
}

// Closed figures are filled together (holes by the fill mode): as one path unless a path is
// being built already or there is only one.
void TMetafilePlayer::DrawPolyPolygon(const std::vector<std::span<const QPoint>>& figures, bool closed)
{
    if (figures.empty() || !Prepare())
        return;
    if (!closed) {
        for (const std::span<const QPoint>& figure : figures)
            FCanvas.Polyline(figure);
        return;
    }
    if (figures.size() == 1 || FCanvas.InPath()) {
        for (const std::span<const QPoint>& figure : figures)
            FCanvas.Polygon(figure);
        return;
    }
    FCanvas.BeginPath();
    for (const std::span<const QPoint>& figure : figures)
        FCanvas.Polygon(figure);
    FCanvas.EndPath();
    FCanvas.StrokeAndFillPath();
}

void TMetafilePlayer::DrawBox(bool ellipse, const TRect& box)
{
    if (!Prepare())
        return;
    if (ellipse)
        FCanvas.Ellipse(box.Left, box.Top, box.Right, box.Bottom);
    else
        FCanvas.Rectangle(box.Left, box.Top, box.Right, box.Bottom);
}

// Arcs run counter-clockwise on the device: where the metafile's mapping mirrors, the same arc
// runs from the other radial in logical units.
void TMetafilePlayer::DrawArc(TArcKind kind, const TRect& box, QPoint start, QPoint end)
{
    if (!Prepare())
        return;
    if (FlipsX() != FlipsY())
        std::swap(start, end);
    switch (kind) {
    case TArcKind::akArc:
        FCanvas.Arc(box.Left, box.Top, box.Right, box.Bottom, start.x(), start.y(), end.x(), end.y());
        break;
    case TArcKind::akPie:
        FCanvas.Pie(box.Left, box.Top, box.Right, box.Bottom, start.x(), start.y(), end.x(), end.y());
        break;
    case TArcKind::akChord:
        FCanvas.Chord(box.Left, box.Top, box.Right, box.Bottom, start.x(), start.y(), end.x(), end.y());
        break;
    }
}

// Fills box (right and bottom edge excluded) with the brush and no outline.
void TMetafilePlayer::FillBox(const TRect& box, const TBrush& brush)
{
    if (!Prepare())
        return;
    const TRect n = box.Normalized();
    FCanvas.SetPenStyle(TPenStyle::psClear);
    FCanvas.SetBrush(brush);
    // Without an outline a rectangle covers one pixel less on the right and at the bottom.
    const auto past = [](int edge) { return edge < INT_MAX ? edge + 1 : edge; };
    FCanvas.Rectangle(n.Left, n.Top, past(n.Right), past(n.Bottom));
}

// Text at the reference point placed by the text alignment (left, centre or right of the
// reference; top, baseline or bottom of the cell), turned with the font. A mapping that turns an
// axis round would mirror the glyphs: the text is then drawn mirrored about the reference point
// in logical units, so that it comes out upright. A mapping that stretches one direction far more
// than the other draws no text (see IsTextMapping).
void TMetafilePlayer::DrawText(QPoint reference, const QString& text, std::uint32_t options, const TRect* opaqueBox)
{
    if (opaqueBox && (options & U_ETO_OPAQUE))
        FillBox(*opaqueBox, {FDc.BkColor, TBrushStyle::bsSolid});
    if (text.isEmpty() || !Prepare() || !IsTextMapping(FAppliedWorld))
        return;
    const bool updatePosition = (FDc.TextAlign & U_TA_UPDATECP) != 0;
    const QPoint ref = updatePosition ? FDc.Position : reference;
    const QSize extent = FCanvas.TextExtent(text);
    const std::uint32_t horizontal = FDc.TextAlign & U_TA_CENTER;
    const std::uint32_t vertical = FDc.TextAlign & U_TA_BASELINE;
    const double ox = horizontal == U_TA_CENTER  ? -extent.width() / 2.0
                      : horizontal == U_TA_RIGHT ? -extent.width()
                                                 : 0;
    const double oy = vertical == U_TA_BASELINE ? -FCanvas.GetTextMetrics().Ascent
                      : vertical == U_TA_BOTTOM ? -extent.height()
                                                : 0;
    const int angle = FDc.Font.Angle;
    const QPoint topLeft = Moved(ref, TurnByFont(QPointF(ox, oy), angle));
    const double fx = FlipsX() ? -1 : 1;
    const double fy = FlipsY() ? -1 : 1;
    if (fx < 0 || fy < 0) {
        const QTransform upright = QTransform::fromTranslate(-double(ref.x()), -double(ref.y()))
                                   * QTransform::fromScale(fx, fy) * QTransform::fromTranslate(ref.x(), ref.y());
        FAppliedWorld = upright * FAppliedWorld;
        FCanvas.SetWorldTransform(FAppliedWorld);
    }
    FCanvas.TextOut(topLeft.x(), topLeft.y(), text);
    if (updatePosition) {
        const QPointF advance = TurnByFont(QPointF(extent.width(), 0), angle);
        FDc.Position = Moved(ref, QPointF(fx * advance.x(), fy * advance.y()));
    }
}

void TMetafilePlayer::DrawImage(const TRect& box, const QImage& image)
{
    if (!image.isNull() && Prepare())
        FCanvas.StretchDraw(box, image);
}

TRect TMetafilePlayer::DestinationBox(std::int64_t x, std::int64_t y, std::int64_t width, std::int64_t height)
{
    const auto clamp = [](std::int64_t v) { return ClampToInt(static_cast<double>(v)); };
    return {clamp(x), clamp(y), clamp(x + width), clamp(y + height)};
}

// The part (x, y, width, height) of the image drawn into box; y counts from the bottom row in a
// bottom-up bitmap. A part reaching outside the image is cut to it; an empty part draws nothing.
void TMetafilePlayer::DrawBitmap(const TRect& box, const QImage& image, std::int64_t x, std::int64_t y,
                                 std::int64_t width, std::int64_t height, bool bottomUp)
{
    if (image.isNull() || width <= 0 || height <= 0)
        return;
    const std::int64_t top = bottomUp ? image.height() - y - height : y;
    const std::int64_t left = std::max<std::int64_t>(x, 0);
    const std::int64_t right = std::min<std::int64_t>(x + width, image.width());
    const std::int64_t first = std::max<std::int64_t>(top, 0);
    const std::int64_t last = std::min<std::int64_t>(top + height, image.height());
    if (right <= left || last <= first)
        return;
    const QRect part(int(left), int(first), int(right - left), int(last - first));
    DrawImage(box, part == image.rect() ? image : image.copy(part));
}

// A block transfer without a source bitmap: fills with the brush, black or white.
void TMetafilePlayer::FillByRop(const TRect& box, std::uint32_t rop)
{
    if (rop == U_PATCOPY)
        FillBox(box, FDc.Brush);
    else if (rop == U_BLACKNESS)
        FillBox(box, {clBlack, TBrushStyle::bsSolid});
    else if (rop == U_WHITENESS)
        FillBox(box, {clWhite, TBrushStyle::bsSolid});
}

} // namespace kredix

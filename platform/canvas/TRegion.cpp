#include "platform/canvas/TRegion.h"

#include "platform/system/TRounding.h"

#include <QPolygon>
#include <QPolygonF>
#include <QTransform>
#include <algorithm>
#include <cmath>
#include <vector>

namespace kredix {

namespace {

constexpr int kLimit = TRegion::kRegionLimit;
// Qt turns a polygon more than 100,000 pixel rows tall into an empty region.
static_assert(2 * kLimit <= 100'000);

int ClampCoordinate(int value)
{
    return std::clamp(value, -kLimit, kLimit);
}

// One edge-clipping pass of a polygon against the half plane inside(p); the crossing point is
// computed by cross(a, b). Keeps the winding number of every point inside the half plane.
template <typename Inside, typename Cross>
QPolygonF ClipPass(const QPolygonF& polygon, Inside inside, Cross cross)
{
    QPolygonF out;
    const qsizetype n = polygon.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QPointF& a = polygon[i];
        const QPointF& b = polygon[(i + 1) % n];
        if (inside(a)) {
            out << a;
            if (!inside(b))
                out << cross(a, b);
        } else if (inside(b)) {
            out << cross(a, b);
        }
    }
    return out;
}

// The polygon cut to the rectangle.
QPolygonF ClipToRect(const QPolygonF& polygon, const QRectF& rect)
{
    auto atX = [](double x) {
        return
            [x](QPointF a, QPointF b) { return QPointF(x, a.y() + (b.y() - a.y()) * (x - a.x()) / (b.x() - a.x())); };
    };
    auto atY = [](double y) {
        return
            [y](QPointF a, QPointF b) { return QPointF(a.x() + (b.x() - a.x()) * (y - a.y()) / (b.y() - a.y()), y); };
    };
    QPolygonF p = ClipPass(
        polygon, [&](QPointF q) { return q.x() >= rect.left(); }, atX(rect.left()));
    p = ClipPass(
        p, [&](QPointF q) { return q.x() <= rect.right(); }, atX(rect.right()));
    p = ClipPass(
        p, [&](QPointF q) { return q.y() >= rect.top(); }, atY(rect.top()));
    return ClipPass(
        p, [&](QPointF q) { return q.y() <= rect.bottom(); }, atY(rect.bottom()));
}

QPolygon RoundPolygon(const QPolygonF& polygon)
{
    QPolygon out;
    out.reserve(polygon.size());
    for (const QPointF& p : polygon)
        out << RoundHalfEven(p);
    return out;
}

// All figures of a path as one polygon: each figure closed, the later ones reached from the
// first figure's start and left back to it, so the bridge edges cancel under both fill rules.
QPolygonF JoinFigures(const QList<QPolygonF>& figures)
{
    QPolygonF joined;
    for (const QPolygonF& figure : figures) {
        if (figure.isEmpty())
            continue;
        joined << figure;
        if (figure.first() != figure.last())
            joined << figure.first();
        if (joined.first() != figure.first())
            joined << joined.first();
    }
    return joined;
}

// The square of side 2 * kRegionLimit around the origin, which holds every region.
const QRect kLimitSquare(-kLimit, -kLimit, 2 * kLimit, 2 * kLimit);

// Rows of one band of a tall polygon's pixels. Qt's polygon fill takes time growing far faster
// than the rows it covers (seconds for 20,000 rows, minutes for the limit square's 65,536), so a
// tall polygon is filled a band at a time.
constexpr int kBandRows = 1024;

// The pixels of the polygon inside within (which lies in the limit square); the polygon is cut
// to it before its pixels are found, so the work follows within, not the polygon's extent. Cutting
// keeps the winding number of every point, so the bands fill as the whole polygon would.
QRegion PolygonPixels(const QPolygonF& polygon, TFillMode fillMode, const QRect& within = kLimitSquare)
{
    if (polygon.size() < 3 || within.isEmpty())
        return {};
    const QRectF area(within);
    const QPolygonF cut = area.contains(polygon.boundingRect()) ? polygon : ClipToRect(polygon, area);
    const QRectF box = cut.boundingRect();
    if (box.height() <= kBandRows)
        return QRegion(RoundPolygon(cut), ToFillRule(fillMode));
    QRegion pixels;
    for (double top = std::floor(box.top()); top < box.bottom(); top += kBandRows) {
        const QRectF band(area.left(), top, area.width(), kBandRows);
        pixels += QRegion(RoundPolygon(ClipToRect(cut, band)), ToFillRule(fillMode));
    }
    return pixels;
}

// The rows of the ellipse inscribed in box that can hold pixels: [first, last).
struct TEllipseRows {
    int First;
    int Last;
};

TEllipseRows RowsOf(const TRect& box)
{
    return {std::max(box.Top, -kLimit), std::min(box.Bottom, kLimit)};
}

// The pixels of row y of the ellipse inscribed in box (not empty) whose centres lie inside it:
// from left to right, both included; none when left > right.
struct TSpan {
    int Left;
    int Right;
};

TSpan EllipseSpan(const TRect& box, int y)
{
    const double cx = (double(box.Left) + box.Right) / 2;
    const double cy = (double(box.Top) + box.Bottom) / 2;
    const double rx = (double(box.Right) - box.Left) / 2;
    const double ry = (double(box.Bottom) - box.Top) / 2;
    const double dy = (y + 0.5 - cy) / ry;
    if (dy * dy > 1)
        return {1, 0};
    const double half = rx * std::sqrt(1 - dy * dy);
    return {std::max(-kLimit, ClampToInt(std::ceil(cx - half - 0.5))),
            std::min(kLimit, ClampToInt(std::floor(cx + half - 0.5)))};
}

// The pixels whose centres lie inside the ellipse inscribed in box, one span per row.
QRegion EllipsePixels(const TRect& box)
{
    const TEllipseRows rows = RowsOf(box);
    std::vector<QRect> spans;
    spans.reserve(std::size_t(std::max(0, rows.Last - rows.First)));
    for (int y = rows.First; y < rows.Last; ++y)
        if (const TSpan span = EllipseSpan(box, y); span.Left <= span.Right)
            spans.emplace_back(span.Left, y, span.Right - span.Left + 1, 1);
    QRegion pixels;
    pixels.setRects(spans.data(), int(spans.size()));
    return pixels;
}

// The smallest box holding the ellipse's pixels, all zero when it has none.
TRect EllipseBounds(const TRect& box)
{
    const TEllipseRows rows = RowsOf(box);
    TRect bounds{kLimit, kLimit, -kLimit, -kLimit};
    for (int y = rows.First; y < rows.Last; ++y) {
        const TSpan span = EllipseSpan(box, y);
        if (span.Left > span.Right)
            continue;
        bounds.Left = std::min(bounds.Left, span.Left);
        bounds.Right = std::max(bounds.Right, span.Right + 1);
        bounds.Top = std::min(bounds.Top, y);
        bounds.Bottom = y + 1;
    }
    return bounds.Left > bounds.Right ? TRect{} : bounds;
}

QRect ToQRect(const TRect& box)
{
    const TRect n = box.Normalized();
    const int left = ClampCoordinate(n.Left);
    const int top = ClampCoordinate(n.Top);
    return QRect(left, top, ClampCoordinate(n.Right) - left, ClampCoordinate(n.Bottom) - top);
}

} // namespace

TRegion::TRegion(TState state, QRegion pixels) : FState(state), FPixels(std::move(pixels)) {}

TRegion TRegion::Placeholder()
{
    return TRegion(TState::Placeholder, {});
}

TRegion TRegion::Rectangle(const TRect& box)
{
    return TRegion(TState::Real, QRegion(ToQRect(box)));
}

TRegion TRegion::Ellipse(const TRect& box)
{
    TRegion region(TState::Real, {});
    const TRect normalized = box.Normalized();
    if (!normalized.IsEmpty() && !EllipseBounds(normalized).IsEmpty()) {
        region.FIsEllipse = true;
        region.FEllipseBox = normalized;
    }
    return region;
}

TRegion TRegion::Polygon(std::span<const QPoint> points, TFillMode fillMode)
{
    QPolygonF polygon;
    polygon.reserve(qsizetype(points.size()));
    for (const QPoint& p : points)
        polygon << QPointF(p);
    return TRegion(TState::Real, PolygonPixels(polygon, fillMode));
}

TRegion TRegion::FromPath(const QPainterPath& path, TFillMode fillMode)
{
    return TRegion(TState::Real, PolygonPixels(JoinFigures(path.toSubpathPolygons()), fillMode));
}

TRegion TRegion::FromPath(const QPainterPath& path, TFillMode fillMode, const QRect& within)
{
    return TRegion(TState::Real,
                   PolygonPixels(JoinFigures(path.toSubpathPolygons()), fillMode, within.intersected(kLimitSquare)));
}

TRegion TRegion::FromPixels(const QRegion& pixels)
{
    return TRegion(TState::Real, pixels);
}

bool TRegion::IsEmpty() const
{
    return !FIsEllipse && FPixels.isEmpty();
}

bool TRegion::Contains(int x, int y) const
{
    if (!FIsEllipse)
        return FPixels.contains(QPoint(x, y));
    const TEllipseRows rows = RowsOf(FEllipseBox);
    if (y < rows.First || y >= rows.Last)
        return false;
    const TSpan span = EllipseSpan(FEllipseBox, y);
    return span.Left <= x && x <= span.Right;
}

QRegion TRegion::Pixels() const
{
    return FIsEllipse ? EllipsePixels(FEllipseBox) : FPixels;
}

TRect TRegion::Bounds() const
{
    if (FIsEllipse)
        return EllipseBounds(FEllipseBox);
    if (FPixels.isEmpty())
        return {};
    const QRect r = FPixels.boundingRect();
    return {r.left(), r.top(), r.left() + r.width(), r.top() + r.height()};
}

TRegion TRegion::Combined(const TRegion& other, TCombineMode mode) const
{
    TState state = TState::None;
    if (IsReal() || other.IsReal())
        state = TState::Real;
    else if (IsPlaceholder() || other.IsPlaceholder())
        state = TState::Placeholder;
    if (state != TState::Real)
        return TRegion(state, {});
    const QRegion mine = Pixels();
    const QRegion others = other.Pixels();
    switch (mode) {
    case TCombineMode::cmAnd: return TRegion(state, mine.intersected(others));
    case TCombineMode::cmOr: return TRegion(state, mine.united(others));
    case TCombineMode::cmXor: return TRegion(state, mine.xored(others));
    case TCombineMode::cmDiff: return TRegion(state, mine.subtracted(others));
    }
    return TRegion(state, {});
}

// An ellipse that reaches past the limit square lost the pixels beyond it: it moves as its pixels.
void TRegion::Offset(int dx, int dy)
{
    if (FIsEllipse
        && !kLimitSquare.contains(
            QRect(FEllipseBox.Left, FEllipseBox.Top, FEllipseBox.Width(), FEllipseBox.Height()))) {
        FPixels = Pixels();
        FIsEllipse = false;
    }
    if (IsEmpty())
        return;
    const TRect b = Bounds();
    const int safeDx = std::clamp(dx, -kLimit - b.Left, kLimit - (b.Right - 1));
    const int safeDy = std::clamp(dy, -kLimit - b.Top, kLimit - (b.Bottom - 1));
    if (!FIsEllipse) {
        FPixels.translate(safeDx, safeDy);
        return;
    }
    FEllipseBox = {FEllipseBox.Left + safeDx, FEllipseBox.Top + safeDy, FEllipseBox.Right + safeDx,
                   FEllipseBox.Bottom + safeDy};
}

void TRegion::Clear()
{
    FState = TState::None;
    FIsEllipse = false;
    FEllipseBox = {};
    FPixels = QRegion();
}

} // namespace kredix

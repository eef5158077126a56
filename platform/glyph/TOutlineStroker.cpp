#include "platform/glyph/TOutlineStroker.h"

#include "platform/system/TRounding.h"

namespace kredix::glyph {

TOutlineStroker::TPoint TOutlineStroker::PointOf(const FT_Vector& v)
{
    return {v.x / 64.0, v.y / 64.0};
}

TOutlineStroker::TKind TOutlineStroker::KindOf(char tag)
{
    switch (FT_CURVE_TAG(tag)) {
    case FT_CURVE_TAG_ON: return TKind::Line;
    case FT_CURVE_TAG_CUBIC: return TKind::Cubic;
    default: return TKind::Conic;
    }
}

TOutlineStroker::TPoint TOutlineStroker::MidPoint(TPoint a, TPoint b)
{
    return {(a.X + b.X) / 2.0, (a.Y + b.Y) / 2.0};
}

void TOutlineStroker::AddOutline(const FT_Outline& outline)
{
    int first = 0;
    for (int c = 0; c < outline.n_contours; ++c) {
        const int last = outline.contours[c];
        if (last < first || last >= outline.n_points)
            return;
        AddContour(outline, first, last);
        first = last + 1;
    }
}

// Walks the points after the start once round the contour; the point after the last one walked
// is the start itself. A control point that is not followed as its kind needs (a cubic pair
// then a point on the curve) ends the walk, and the contour is closed from where it got to.
void TOutlineStroker::AddContour(const FT_Outline& outline, int first, int last)
{
    const int n = last - first + 1;
    int startOffset = 0;
    while (startOffset < n && KindOf(outline.tags[first + startOffset]) != TKind::Line)
        ++startOffset;
    const bool onCurveStart = startOffset < n;
    const TPoint start = onCurveStart ? PointOf(outline.points[first + startOffset])
                                      : MidPoint(PointOf(outline.points[last]), PointOf(outline.points[first]));
    // Walked points: n - 1 after a start on the curve, all n after an implied one.
    const int count = onCurveStart ? n - 1 : n;
    const int skip = onCurveStart ? startOffset + 1 : 0;
    const auto pointAt = [&](int k) { return PointOf(outline.points[first + (skip + k) % n]); };
    const auto kindAt = [&](int k) { return k < count ? KindOf(outline.tags[first + (skip + k) % n]) : TKind::Line; };
    const auto pointOrStart = [&](int k) { return k < count ? pointAt(k) : start; };

    TPoint current = start;
    for (int k = 0; k < count;) {
        const TPoint p = pointAt(k);
        const TKind kind = kindAt(k);
        if (kind == TKind::Line) {
            current = AddLine(current, p);
            k += 1;
        } else if (kind == TKind::Conic && kindAt(k + 1) == TKind::Conic) {
            current = AddQuadratic(current, p, MidPoint(p, pointAt(k + 1)));
            k += 1;
        } else if (kind == TKind::Conic && kindAt(k + 1) == TKind::Line) {
            current = AddQuadratic(current, p, pointOrStart(k + 1));
            k += 2;
        } else if (kind == TKind::Cubic && kindAt(k + 1) == TKind::Cubic && kindAt(k + 2) == TKind::Line) {
            current = AddCubic(current, p, pointAt(k + 1), pointOrStart(k + 2));
            k += 3;
        } else {
            break;
        }
    }
    AddLine(current, start);
    ++FContour;
}

void TOutlineStroker::AddStroke(TPoint p, TPoint q)
{
    FStrokes.Add({FContour, RoundHalfEven(p.X) + FAdvance, RoundHalfEven(p.Y), RoundHalfEven(q.X) + FAdvance,
                  RoundHalfEven(q.Y)});
}

TOutlineStroker::TPoint TOutlineStroker::AddLine(TPoint from, TPoint to)
{
    if (!(to == from))
        AddStroke(from, to);
    return to;
}

// A(t) = a + t^2 (a - 2b + e) + t (2b - 2a), at t = k / Precision.
TOutlineStroker::TPoint TOutlineStroker::AddQuadratic(TPoint a, TPoint b, TPoint e)
{
    TPoint previous = a;
    for (int k = 1; k <= FPrecision; ++k) {
        const double t = static_cast<double>(k) / FPrecision;
        const TPoint p = k == FPrecision ? e
                                         : TPoint{a.X + t * t * (a.X - 2 * b.X + e.X) + t * (2 * b.X - 2 * a.X),
                                                  a.Y + t * t * (a.Y - 2 * b.Y + e.Y) + t * (2 * b.Y - 2 * a.Y)};
        previous = AddLine(previous, p);
    }
    return previous;
}

TOutlineStroker::TPoint TOutlineStroker::AddCubic(TPoint a, TPoint b, TPoint c, TPoint e)
{
    TPoint previous = a;
    for (int k = 1; k <= FPrecision; ++k) {
        const double t = static_cast<double>(k) / FPrecision;
        const double s = 1.0 - t;
        const double wa = s * s * s;
        const double wb = 3 * s * s * t;
        const double wc = 3 * s * t * t;
        const double we = t * t * t;
        const TPoint p = k == FPrecision ? e
                                         : TPoint{wa * a.X + wb * b.X + wc * c.X + we * e.X,
                                                  wa * a.Y + wb * b.Y + wc * c.Y + we * e.Y};
        previous = AddLine(previous, p);
    }
    return previous;
}

} // namespace kredix::glyph

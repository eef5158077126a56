#pragma once
// A set of device pixels used for hit tests and clipping, with value semantics: copies are
// independent and nothing needs freeing. A region is in one of three states:
//   none        - no region at all (the default);
//   real        - a region that exists, possibly without pixels;
//   placeholder - counts as present (so nobody builds a region in its place) but holds no pixels.
// Every shape covers pixels the window system's way: a pixel belongs to a polygon or ellipse when
// its centre lies inside, so the right and bottom box edges stay outside. An ellipse keeps only its
// box and finds its pixels row by row when asked: every figure drawn on screen keeps a region for
// its hit tests, and an ellipse's pixels take a span per row, kilobytes for a circle on screen. Coordinates are kept
// within +-kRegionLimit so that no input can make a region allocate without bound, and so that no
// polygon reaches the 100,000 pixel rows beyond which Qt turns a polygon into an empty region.

#include "platform/canvas/TCanvasState.h"
#include "platform/canvas/TRect.h"

#include <QPainterPath>
#include <QPoint>
#include <QRegion>
#include <cstdint>
#include <span>

namespace kredix {

enum class TCombineMode : std::uint8_t { cmAnd = 1, cmOr = 2, cmXor = 3, cmDiff = 4 };

class TRegion {
public:
    static constexpr int kRegionLimit = 1 << 15;

    TRegion() = default;

    static TRegion Placeholder();
    static TRegion Rectangle(const TRect& box);
    static TRegion Ellipse(const TRect& box);
    static TRegion Polygon(std::span<const QPoint> points, TFillMode fillMode);
    // The pixels inside a path given in device coordinates; open figures count as closed.
    static TRegion FromPath(const QPainterPath& path, TFillMode fillMode);
    // The same limited to the pixels of within: the path is cut to it before its pixels are
    // found, so a path far larger than within costs no more than within itself.
    static TRegion FromPath(const QPainterPath& path, TFillMode fillMode, const QRect& within);
    static TRegion FromPixels(const QRegion& pixels);

    bool IsNone() const { return FState == TState::None; }
    bool IsReal() const { return FState == TState::Real; }
    bool IsPlaceholder() const { return FState == TState::Placeholder; }
    bool IsPresent() const { return FState != TState::None; }
    bool IsEmpty() const;

    bool Contains(int x, int y) const;
    bool Contains(QPoint point) const { return Contains(point.x(), point.y()); }
    // Smallest box holding every pixel; all zero when there are none.
    TRect Bounds() const;
    QRegion Pixels() const;

    // Result of combining two regions. Absent and placeholder operands contribute no pixels;
    // the result is real when either operand is real, otherwise a placeholder when either is
    // one, otherwise none.
    TRegion Combined(const TRegion& other, TCombineMode mode) const;
    void Offset(int dx, int dy);
    void Clear();

    friend bool operator==(const TRegion& a, const TRegion& b)
    {
        return a.FState == b.FState && a.Pixels() == b.Pixels();
    }

private:
    enum class TState : std::uint8_t { None, Real, Placeholder };

    TRegion(TState state, QRegion pixels);

    TState FState = TState::None;
    bool FIsEllipse = false; // a real region whose pixels are those of the ellipse in FEllipseBox
    TRect FEllipseBox;       // normalized, not empty
    QRegion FPixels;         // the pixels of a real region that is no ellipse
};

} // namespace kredix

#pragma once
// A rectangle of whole device pixels as the window system gives it: Right and Bottom lie just
// outside the covered pixels, so Rectangle(0, 0, 10, 10) covers the pixels 0 to 9 on each axis.

namespace kredix {

struct TRect {
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;

    constexpr int Width() const { return Right - Left; }
    constexpr int Height() const { return Bottom - Top; }
    constexpr bool IsEmpty() const { return Right <= Left || Bottom <= Top; }

    // The same rectangle with Left <= Right and Top <= Bottom.
    constexpr TRect Normalized() const
    {
        return {Left < Right ? Left : Right, Top < Bottom ? Top : Bottom,
                Left < Right ? Right : Left, Top < Bottom ? Bottom : Top};
    }

    friend constexpr bool operator==(const TRect&, const TRect&) = default;
};

} // namespace kredix

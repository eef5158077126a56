#pragma once
// A rectangle of whole device pixels as the window system gives it: Right and Bottom lie just
// outside the covered pixels, so Rectangle(0, 0, 10, 10) covers the pixels 0 to 9 on each axis.

namespace kredix {

struct TRect {
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;

    // Width and height, held within the int range even for the rectangle of the whole plane.
    constexpr int Width() const { return Span(Left, Right); }
    constexpr int Height() const { return Span(Top, Bottom); }
    constexpr bool IsEmpty() const { return Right <= Left || Bottom <= Top; }

    // The same rectangle with Left <= Right and Top <= Bottom.
    constexpr TRect Normalized() const
    {
        return {Left < Right ? Left : Right, Top < Bottom ? Top : Bottom, Left < Right ? Right : Left,
                Top < Bottom ? Bottom : Top};
    }

    friend constexpr bool operator==(const TRect&, const TRect&) = default;

private:
    static constexpr int Span(int from, int to)
    {
        const long long span = static_cast<long long>(to) - from;
        constexpr long long lo = -2147483647LL - 1;
        constexpr long long hi = 2147483647LL;
        return static_cast<int>(span < lo ? lo : span > hi ? hi : span);
    }
};

} // namespace kredix

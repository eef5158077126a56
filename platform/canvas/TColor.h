#pragma once
// Colours are 32-bit values laid out as $00BBGGRR. Three values are not colours but choices:
// the layer's colour, the "More Colors" entry of a palette, and no colour at all.

#include <QColor>
#include <cstdint>

namespace kredix {

using TColor = std::int32_t;

constexpr TColor clLayerColor = -255;
constexpr TColor clMoreColors = -500;
constexpr TColor clNone = 0x1FFFFFFF;

constexpr TColor clBlack = 0x000000;
constexpr TColor clMaroon = 0x000080;
constexpr TColor clGreen = 0x008000;
constexpr TColor clOlive = 0x008080;
constexpr TColor clNavy = 0x800000;
constexpr TColor clPurple = 0x800080;
constexpr TColor clTeal = 0x808000;
constexpr TColor clGray = 0x808080;
constexpr TColor clSilver = 0xC0C0C0;
constexpr TColor clRed = 0x0000FF;
constexpr TColor clLime = 0x00FF00;
constexpr TColor clYellow = 0x00FFFF;
constexpr TColor clBlue = 0xFF0000;
constexpr TColor clFuchsia = 0xFF00FF;
constexpr TColor clAqua = 0xFFFF00;
constexpr TColor clWhite = 0xFFFFFF;

constexpr int GetRValue(TColor c)
{
    return c & 0xFF;
}
constexpr int GetGValue(TColor c)
{
    return (c >> 8) & 0xFF;
}
constexpr int GetBValue(TColor c)
{
    return (c >> 16) & 0xFF;
}
constexpr TColor RGB(int r, int g, int b)
{
    return (r & 0xFF) | ((g & 0xFF) << 8) | ((b & 0xFF) << 16);
}

// True for a value that names a real colour (not the layer colour, "More Colors" or none).
constexpr bool IsRealColor(TColor c)
{
    return c >= 0 && c <= 0xFFFFFF;
}

// The one conversion to Qt. Values that are not real colours convert to the low 24 bits, as
// the window system would; callers resolve the layer colour and "none" before painting.
inline QColor ToQColor(TColor c)
{
    return QColor(GetRValue(c), GetGValue(c), GetBValue(c));
}
inline TColor FromQColor(const QColor& c)
{
    return RGB(c.red(), c.green(), c.blue());
}

} // namespace kredix

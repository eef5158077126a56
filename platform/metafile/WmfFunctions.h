#pragma once
// Whole function numbers of the Windows metafile records that the reader checks and the player
// draws, as stored in a record (libUEMF names records by the low byte only).

#include <cstdint>

namespace kredix::wmf {

constexpr std::uint32_t Eof = 0x0000;
constexpr std::uint32_t SaveDc = 0x001E;
constexpr std::uint32_t SetBkMode = 0x0102;
constexpr std::uint32_t SetRop2 = 0x0104;
constexpr std::uint32_t SetRelAbs = 0x0105;
constexpr std::uint32_t SetPolyFillMode = 0x0106;
constexpr std::uint32_t SetTextCharExtra = 0x0108;
constexpr std::uint32_t RestoreDc = 0x0127;
constexpr std::uint32_t SelectObject = 0x012D;
constexpr std::uint32_t SetTextAlign = 0x012E;
constexpr std::uint32_t DibCreatePatternBrush = 0x0142;
constexpr std::uint32_t DeleteObject = 0x01F0;
constexpr std::uint32_t CreatePatternBrush = 0x01F9;
constexpr std::uint32_t CreatePalette = 0x00F7;
constexpr std::uint32_t SetBkColor = 0x0201;
constexpr std::uint32_t SetTextColor = 0x0209;
constexpr std::uint32_t SetWindowOrg = 0x020B;
constexpr std::uint32_t SetWindowExt = 0x020C;
constexpr std::uint32_t OffsetWindowOrg = 0x020F;
constexpr std::uint32_t LineTo = 0x0213;
constexpr std::uint32_t MoveTo = 0x0214;
constexpr std::uint32_t CreatePenIndirect = 0x02FA;
constexpr std::uint32_t CreateFontIndirect = 0x02FB;
constexpr std::uint32_t CreateBrushIndirect = 0x02FC;
constexpr std::uint32_t Polygon = 0x0324;
constexpr std::uint32_t Polyline = 0x0325;
constexpr std::uint32_t ScaleWindowExt = 0x0410;
constexpr std::uint32_t ExcludeClipRect = 0x0415;
constexpr std::uint32_t IntersectClipRect = 0x0416;
constexpr std::uint32_t Ellipse = 0x0418;
constexpr std::uint32_t Rectangle = 0x041B;
constexpr std::uint32_t TextOut = 0x0521;
constexpr std::uint32_t PolyPolygon = 0x0538;
constexpr std::uint32_t PatBlt = 0x061D;
constexpr std::uint32_t CreateRegion = 0x06FF;
constexpr std::uint32_t Arc = 0x0817;
constexpr std::uint32_t Pie = 0x081A;
constexpr std::uint32_t Chord = 0x0830;
constexpr std::uint32_t DibBitBlt = 0x0940;
constexpr std::uint32_t ExtTextOut = 0x0A32;
constexpr std::uint32_t SetDibToDev = 0x0D33;
constexpr std::uint32_t DibStretchBlt = 0x0B41;
constexpr std::uint32_t StretchDib = 0x0F43;

// ExtTextOut options that put a rectangle before the string.
constexpr std::uint32_t EtoOpaqueOrClipped = 0x0006;

} // namespace kredix::wmf

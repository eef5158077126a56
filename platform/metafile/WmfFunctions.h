#pragma once
// Whole function numbers of the Windows metafile records that the reader checks and the player
// draws, as stored in a record (libUEMF names records by the low byte only).

#include <cstdint>

namespace kredix::wmf {

constexpr std::uint32_t kEof = 0x0000;
constexpr std::uint32_t kSaveDc = 0x001E;
constexpr std::uint32_t kSetBkMode = 0x0102;
constexpr std::uint32_t kSetRop2 = 0x0104;
constexpr std::uint32_t kSetRelAbs = 0x0105;
constexpr std::uint32_t kSetPolyFillMode = 0x0106;
constexpr std::uint32_t kSetTextCharExtra = 0x0108;
constexpr std::uint32_t kRestoreDc = 0x0127;
constexpr std::uint32_t kSelectObject = 0x012D;
constexpr std::uint32_t kSetTextAlign = 0x012E;
constexpr std::uint32_t kDibCreatePatternBrush = 0x0142;
constexpr std::uint32_t kDeleteObject = 0x01F0;
constexpr std::uint32_t kCreatePatternBrush = 0x01F9;
constexpr std::uint32_t kCreatePalette = 0x00F7;
constexpr std::uint32_t kSetBkColor = 0x0201;
constexpr std::uint32_t kSetTextColor = 0x0209;
constexpr std::uint32_t kSetWindowOrg = 0x020B;
constexpr std::uint32_t kSetWindowExt = 0x020C;
constexpr std::uint32_t kOffsetWindowOrg = 0x020F;
constexpr std::uint32_t kLineTo = 0x0213;
constexpr std::uint32_t kMoveTo = 0x0214;
constexpr std::uint32_t kCreatePenIndirect = 0x02FA;
constexpr std::uint32_t kCreateFontIndirect = 0x02FB;
constexpr std::uint32_t kCreateBrushIndirect = 0x02FC;
constexpr std::uint32_t kPolygon = 0x0324;
constexpr std::uint32_t kPolyline = 0x0325;
constexpr std::uint32_t kScaleWindowExt = 0x0410;
constexpr std::uint32_t kExcludeClipRect = 0x0415;
constexpr std::uint32_t kIntersectClipRect = 0x0416;
constexpr std::uint32_t kEllipse = 0x0418;
constexpr std::uint32_t kRectangle = 0x041B;
constexpr std::uint32_t kTextOut = 0x0521;
constexpr std::uint32_t kPolyPolygon = 0x0538;
constexpr std::uint32_t kPatBlt = 0x061D;
constexpr std::uint32_t kCreateRegion = 0x06FF;
constexpr std::uint32_t kArc = 0x0817;
constexpr std::uint32_t kPie = 0x081A;
constexpr std::uint32_t kChord = 0x0830;
constexpr std::uint32_t kDibBitBlt = 0x0940;
constexpr std::uint32_t kExtTextOut = 0x0A32;
constexpr std::uint32_t kSetDibToDev = 0x0D33;
constexpr std::uint32_t kDibStretchBlt = 0x0B41;
constexpr std::uint32_t kStretchDib = 0x0F43;

// ExtTextOut options that put a rectangle before the string.
constexpr std::uint32_t kEtoOpaqueOrClipped = 0x0006;

} // namespace kredix::wmf

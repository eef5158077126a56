// Enhanced metafile records played by TMetafilePlayer.

#include "platform/canvas/DibImage.h"
#include "platform/metafile/MetafileRecordParts.h"
#include "platform/metafile/TMetafilePlayer.h"
#include "platform/system/TTextCodec.h"

#include <cmath>

namespace kredix {

namespace {

constexpr std::uint32_t StockObjectFlag = 0x80000000;
constexpr std::uint32_t FaceNameLength = 32;
// Offsets of the fields read below, from the start of the record.
constexpr std::uint64_t PolyCount = 24;
constexpr std::uint64_t PolyPolyFigures = 24;
constexpr std::uint64_t PolyPolyCounts = 32;
constexpr std::uint64_t TextReference = 36;

// The size below which a record of the type is not played: its fixed fields (the mapping
// records' own are checked by TMetafileMapping).
std::uint64_t MinimumSize(std::uint32_t type)
{
    switch (type) {
    case U_EMR_MOVETOEX:
    case U_EMR_LINETO:
    case U_EMR_EXTSELECTCLIPRGN: return 16;
    case U_EMR_RECTANGLE:
    case U_EMR_ELLIPSE:
    case U_EMR_INTERSECTCLIPRECT:
    case U_EMR_EXCLUDECLIPRECT:
    case U_EMR_CREATEBRUSHINDIRECT: return 24;
    case U_EMR_POLYLINE:
    case U_EMR_POLYGON:
    case U_EMR_POLYBEZIER:
    case U_EMR_POLYBEZIERTO:
    case U_EMR_POLYLINETO:
    case U_EMR_POLYLINE16:
    case U_EMR_POLYGON16:
    case U_EMR_POLYBEZIER16:
    case U_EMR_POLYBEZIERTO16:
    case U_EMR_POLYLINETO16:
    case U_EMR_CREATEPEN: return 28;
    case U_EMR_POLYPOLYLINE:
    case U_EMR_POLYPOLYGON:
    case U_EMR_POLYPOLYLINE16:
    case U_EMR_POLYPOLYGON16: return 32;
    case U_EMR_ARC:
    case U_EMR_CHORD:
    case U_EMR_PIE: return 40;
    case U_EMR_EXTCREATEPEN: return 52;
    case U_EMR_EXTTEXTOUTA:
    case U_EMR_EXTTEXTOUTW: return 60;
    case U_EMR_SETDIBITSTODEVICE: return 76;
    case U_EMR_STRETCHDIBITS: return 80;
    case U_EMR_BITBLT: return 100;
    case U_EMR_EXTCREATEFONTINDIRECTW: return 104;
    case U_EMR_STRETCHBLT: return 108;
    case U_EMR_BEGINPATH:
    case U_EMR_ENDPATH:
    case U_EMR_ABORTPATH:
    case U_EMR_CLOSEFIGURE:
    case U_EMR_STROKEPATH:
    case U_EMR_FILLPATH:
    case U_EMR_STROKEANDFILLPATH:
    case U_EMR_SAVEDC:
    case U_EMR_EOF: return 8;
    default: return 12;
    }
}

TRect RectL(const TMetafileRecordView& r, std::uint64_t offset)
{
    return {r.I32(offset), r.I32(offset + 4), r.I32(offset + 8), r.I32(offset + 12)};
}

bool IsWide(std::uint32_t type)
{
    return type < U_EMR_POLYBEZIER16 || type > U_EMR_POLYPOLYGON16;
}

TPen ReadPen(const TMetafileRecordView& r)
{
    return {FromColorRef(r.U32(24)), std::max(0, r.I32(16)), FromGdiPenStyle(r.U32(12)), TPenMode::pmCopy};
}

// An extended pen: a geometric pen has its width, a cosmetic one is one pixel wide; a pen
// painted with a null brush draws nothing.
TPen ReadExtPen(const TMetafileRecordView& r)
{
    const std::uint32_t style = r.U32(28);
    const int width = (style & U_PS_GEOMETRIC) ? static_cast<int>(std::min<std::uint32_t>(r.U32(32), INT32_MAX)) : 1;
    TPen pen{FromColorRef(r.U32(40)), width, FromGdiPenStyle(style), TPenMode::pmCopy};
    if (r.U32(36) == U_BS_NULL)
        pen.Style = TPenStyle::psClear;
    return pen;
}

TBrush ReadBrush(const TMetafileRecordView& r)
{
    return {FromColorRef(r.U32(16)), FromGdiBrushStyle(r.U32(12), r.U32(20))};
}

// The LOGFONTW after the object index; the face name may lack its terminating zero.
TFont ReadFont(const TMetafileRecordView& r)
{
    TFont font;
    font.Height = r.I32(12);
    font.Width = r.I32(16);
    font.Angle = r.I32(20);
    font.Weight = r.I32(28);
    font.Italic = r.U8(32) != 0;
    font.Underline = r.U8(33) != 0;
    font.StrikeOut = r.U8(34) != 0;
    font.Charset = r.U8(35);
    QString face = r.Utf16(40, FaceNameLength);
    if (const qsizetype end = face.indexOf(QChar(0)); end >= 0)
        face.truncate(end);
    if (!face.isEmpty())
        font.Name = face;
    return font;
}

std::vector<std::uint32_t> ReadCounts(const TMetafileRecordView& r, std::uint64_t offset, std::uint64_t count)
{
    std::vector<std::uint32_t> counts;
    counts.reserve(static_cast<std::size_t>(count));
    for (std::uint64_t i = 0; i < count; ++i)
        counts.push_back(r.U32(offset + 4 * i));
    return counts;
}

} // namespace

bool TMetafilePlayer::PlayEnhanced(std::uint32_t type, const TMetafileRecordView& r)
{
    if (r.Size() < MinimumSize(type))
        return true;
    switch (type) {
    case U_EMR_EOF: return false;
    case U_EMR_MOVETOEX: MoveTo(r.PointL(8)); break;
    case U_EMR_LINETO: LineTo(r.PointL(8)); break;
    case U_EMR_POLYLINE:
    case U_EMR_POLYLINE16: DrawPolyline(r.CountedPoints(PolyCount, IsWide(type))); break;
    case U_EMR_POLYGON:
    case U_EMR_POLYGON16: DrawPolygon(r.CountedPoints(PolyCount, IsWide(type))); break;
    case U_EMR_POLYBEZIER:
    case U_EMR_POLYBEZIER16: DrawPolyBezier(r.CountedPoints(PolyCount, IsWide(type))); break;
    case U_EMR_POLYBEZIERTO:
    case U_EMR_POLYBEZIERTO16: DrawPolyBezierTo(r.CountedPoints(PolyCount, IsWide(type))); break;
    case U_EMR_POLYLINETO:
    case U_EMR_POLYLINETO16: DrawPolylineTo(r.CountedPoints(PolyCount, IsWide(type))); break;
    case U_EMR_POLYPOLYLINE:
    case U_EMR_POLYPOLYLINE16: PlayEnhancedPolyPoly(r, IsWide(type), false); break;
    case U_EMR_POLYPOLYGON:
    case U_EMR_POLYPOLYGON16: PlayEnhancedPolyPoly(r, IsWide(type), true); break;
    case U_EMR_RECTANGLE: DrawBox(false, RectL(r, 8)); break;
    case U_EMR_ELLIPSE: DrawBox(true, RectL(r, 8)); break;
    case U_EMR_ARC: DrawArc(TArcKind::akArc, RectL(r, 8), r.PointL(24), r.PointL(32)); break;
    case U_EMR_CHORD: DrawArc(TArcKind::akChord, RectL(r, 8), r.PointL(24), r.PointL(32)); break;
    case U_EMR_PIE: DrawArc(TArcKind::akPie, RectL(r, 8), r.PointL(24), r.PointL(32)); break;
    case U_EMR_EXTTEXTOUTA: PlayEnhancedText(r, false); break;
    case U_EMR_EXTTEXTOUTW: PlayEnhancedText(r, true); break;
    case U_EMR_BITBLT:
    case U_EMR_STRETCHBLT: PlayEnhancedBlt(r, type == U_EMR_STRETCHBLT); break;
    case U_EMR_STRETCHDIBITS:
    case U_EMR_SETDIBITSTODEVICE: PlayEnhancedDib(r, type == U_EMR_STRETCHDIBITS); break;
    case U_EMR_BEGINPATH: FCanvas.BeginPath(); break;
    case U_EMR_ENDPATH: FCanvas.EndPath(); break;
    case U_EMR_ABORTPATH: FCanvas.AbortPath(); break;
    case U_EMR_CLOSEFIGURE: FCanvas.CloseFigure(); break;
    case U_EMR_STROKEPATH:
        if (Prepare())
            FCanvas.StrokePath();
        break;
    case U_EMR_FILLPATH:
        if (Prepare())
            FCanvas.FillPath();
        break;
    case U_EMR_STROKEANDFILLPATH:
        if (Prepare())
            FCanvas.StrokeAndFillPath();
        break;
    default:
        if (!FDc.Mapping.ApplyEnhanced(type, r))
            PlayEnhancedState(type, r);
        break;
    }
    return true;
}

// Records that change the device context, its objects or clip.
void TMetafilePlayer::PlayEnhancedState(std::uint32_t type, const TMetafileRecordView& r)
{
    switch (type) {
    case U_EMR_CREATEPEN: StorePen(r.U32(8), ReadPen(r)); break;
    case U_EMR_EXTCREATEPEN: StorePen(r.U32(8), ReadExtPen(r)); break;
    case U_EMR_CREATEBRUSHINDIRECT: StoreBrush(r.U32(8), ReadBrush(r)); break;
    case U_EMR_CREATEMONOBRUSH:
    case U_EMR_CREATEDIBPATTERNBRUSHPT: StoreBrush(r.U32(8), PatternBrush()); break;
    case U_EMR_EXTCREATEFONTINDIRECTW: StoreFont(r.U32(8), ReadFont(r)); break;
    case U_EMR_CREATEPALETTE:
    case U_EMR_CREATECOLORSPACE:
    case U_EMR_CREATECOLORSPACEW: StoreOther(r.U32(8)); break;
    case U_EMR_SELECTOBJECT:
        if (r.U32(8) & StockObjectFlag)
            SelectStockObject(r.U32(8));
        else
            SelectObject(r.U32(8));
        break;
    case U_EMR_DELETEOBJECT: DeleteObject(r.U32(8)); break;
    case U_EMR_SETBKMODE: SetBkMode(r.U32(8)); break;
    case U_EMR_SETBKCOLOR: FDc.BkColor = FromColorRef(r.U32(8)); break;
    case U_EMR_SETTEXTCOLOR: FDc.TextColor = FromColorRef(r.U32(8)); break;
    case U_EMR_SETTEXTALIGN: FDc.TextAlign = r.U32(8); break;
    case U_EMR_SETPOLYFILLMODE: SetPolyFillMode(r.U32(8)); break;
    case U_EMR_SETROP2: SetRop2(r.U32(8)); break;
    case U_EMR_SAVEDC: SaveContext(); break;
    case U_EMR_RESTOREDC: RestoreContext(r.I32(8)); break;
    case U_EMR_INTERSECTCLIPRECT: ClipToRect(RectL(r, 8), false); break;
    case U_EMR_EXCLUDECLIPRECT: ClipToRect(RectL(r, 8), true); break;
    case U_EMR_EXTSELECTCLIPRGN: PlayEnhancedClipRegion(r); break;
    case U_EMR_SELECTCLIPPATH: PlayEnhancedClipPath(r); break;
    default: break;
    }
}

// Figure count, total point count, the counts, then the points; a count running past the total
// ends the record.
void TMetafilePlayer::PlayEnhancedPolyPoly(const TMetafileRecordView& r, bool wide, bool closed)
{
    const std::uint64_t figureCount = r.U32(PolyPolyFigures);
    const std::uint64_t pointCount = r.U32(PolyPolyFigures + 4);
    if (!r.Fits(PolyPolyCounts, figureCount, 4))
        return;
    const std::vector<QPoint> points = r.Points(PolyPolyCounts + 4 * figureCount, pointCount, wide);
    if (points.size() != pointCount)
        return;
    DrawPolyPolygon(SplitFigures(points, ReadCounts(r, PolyPolyCounts, figureCount)), closed);
}

// Reference point, character count, string offset, options, the options' rectangle (absent
// with ETO_NO_RECT), then the characters at the string offset.
void TMetafilePlayer::PlayEnhancedText(const TMetafileRecordView& r, bool wide)
{
    const QPoint reference = r.PointL(TextReference);
    const std::uint64_t count = r.U32(TextReference + 8);
    const std::uint64_t offset = r.U32(TextReference + 12);
    const std::uint32_t options = r.U32(TextReference + 16);
    const bool hasBox = (options & U_ETO_NO_RECT) == 0;
    if (hasBox && r.Size() < TextReference + 40)
        return;
    const QString text = wide ? r.Utf16(offset, count) : FromCp1250(r.Bytes(offset, count));
    if (count > 0 && text.isEmpty())
        return;
    const TRect box = hasBox ? RectL(r, TextReference + 20) : TRect();
    DrawText(reference, text, options, hasBox ? &box : nullptr);
}

// Region data size and mode, then the region: a 32-byte header with the rectangle count, and
// the rectangles in the metafile's device units. No data with RGN_COPY removes the clip.
void TMetafilePlayer::PlayEnhancedClipRegion(const TMetafileRecordView& r)
{
    const std::uint64_t dataSize = r.U32(8);
    const std::uint32_t mode = r.U32(12);
    if (dataSize == 0) {
        if (mode == U_RGN_COPY) {
            FDc.Clip = TRegion();
            FClipChanged = true;
        }
        return;
    }
    constexpr std::uint64_t data = 16;
    constexpr std::uint64_t rects = data + 32;
    const std::uint64_t count = r.U32(data + 8);
    if (!r.Fits(data, dataSize, 1) || dataSize < 32 || (dataSize - 32) / 16 < count || !r.Fits(rects, count, 16))
        return;
    const QTransform toCanvas = FFrame * FSnapshot.World;
    QPainterPath path;
    for (std::uint64_t i = 0; i < count; ++i) {
        const TRect box = RectL(r, rects + 16 * i);
        path.addPolygon(toCanvas.map(QPolygonF(QRectF(QPointF(box.Left, box.Top), QPointF(box.Right, box.Bottom)))));
        path.closeSubpath();
    }
    CombineClip(count == 0 ? TRegion::FromPixels(QRegion()) : TRegion::FromPath(path, TFillMode::fmWinding, FClipPlane),
                mode);
}

void TMetafilePlayer::PlayEnhancedClipPath(const TMetafileRecordView& r)
{
    if (!Prepare())
        return;
    const TRegion region = FCanvas.PathToRegion(FClipPlane);
    if (region.IsPresent())
        CombineClip(region, r.U32(8));
}

// BitBlt and StretchBlt: destination, raster operation, source corner (and, stretched, source
// size), and a bitmap whose rows run top down in the source's coordinates. Without a bitmap the
// operation fills with the brush, black or white.
void TMetafilePlayer::PlayEnhancedBlt(const TMetafileRecordView& r, bool stretched)
{
    const TRect box = DestinationBox(r.I32(24), r.I32(28), r.I32(32), r.I32(36));
    const std::uint32_t rop = r.U32(40);
    const std::uint64_t infoSize = r.U32(88);
    if (infoSize == 0) {
        FillByRop(box, rop);
        return;
    }
    if (r.U32(80) != U_DIB_RGB_COLORS)
        return;
    const QImage image = DibToImage(r.Bytes(r.U32(84), infoSize), r.Bytes(r.U32(92), r.U32(96)));
    const std::int64_t width = stretched ? r.I32(100) : r.I32(32);
    const std::int64_t height = stretched ? r.I32(104) : r.I32(36);
    DrawBitmap(box, image, r.I32(44), r.I32(48), width, height, false);
}

// StretchDIBits and SetDIBitsToDevice: destination, source part, the bitmap's info and bits;
// SetDIBitsToDevice draws the part at its own size.
void TMetafilePlayer::PlayEnhancedDib(const TMetafileRecordView& r, bool stretched)
{
    if (r.U32(64) != U_DIB_RGB_COLORS)
        return;
    const QByteArrayView info = r.Bytes(r.U32(48), r.U32(52));
    const QImage image = DibToImage(info, r.Bytes(r.U32(56), r.U32(60)));
    const std::int64_t width = r.I32(40), height = r.I32(44);
    const TRect box = stretched ? DestinationBox(r.I32(24), r.I32(28), r.I32(72), r.I32(76))
                                : DestinationBox(r.I32(24), r.I32(28), width, height);
    const bool bottomUp = TMetafileRecordView(info).I32(8) > 0;
    DrawBitmap(box, image, r.I32(32), r.I32(36), width, height, bottomUp);
}

} // namespace kredix

// Windows metafile records played by TMetafilePlayer. Parameters start after the 6-byte record
// header and store points y first.

#include "platform/canvas/DibImage.h"
#include "platform/metafile/MetafileRecordParts.h"
#include "platform/metafile/TMetafilePlayer.h"
#include "platform/metafile/WmfFunctions.h"
#include "platform/system/TTextCodec.h"

namespace kredix {

namespace {

constexpr std::uint64_t Params = 6;
constexpr std::uint64_t FaceNameLength = 32;

// The size below which a record with the function is not played: its fixed parameters.
std::uint64_t MinimumSize(std::uint32_t function)
{
    switch (function) {
    case wmf::kSetBkColor:
    case wmf::kSetTextColor:
    case wmf::kSetWindowOrg:
    case wmf::kSetWindowExt:
    case wmf::kOffsetWindowOrg:
    case wmf::kLineTo:
    case wmf::kMoveTo: return Params + 4;
    case wmf::kRectangle:
    case wmf::kEllipse:
    case wmf::kIntersectClipRect:
    case wmf::kExcludeClipRect:
    case wmf::kScaleWindowExt:
    case wmf::kCreateBrushIndirect:
    case wmf::kExtTextOut: return Params + 8;
    case wmf::kCreatePenIndirect: return Params + 10;
    case wmf::kPatBlt: return Params + 12;
    case wmf::kArc:
    case wmf::kPie:
    case wmf::kChord:
    case wmf::kDibBitBlt: return Params + 16;
    case wmf::kCreateFontIndirect:
    case wmf::kDibStretchBlt: return Params + 18;
    case wmf::kStretchDib: return Params + 22;
    case wmf::kSaveDc:
    case wmf::kEof: return Params;
    default: return Params + 2;
    }
}

// A rectangle stored bottom, right, top, left.
TRect BoxBRTL(const TMetafileRecordView& r, std::uint64_t offset)
{
    return {r.I16(offset + 6), r.I16(offset + 4), r.I16(offset + 2), r.I16(offset)};
}

// A count, then that many 16-bit x, y points.
std::vector<QPoint> ReadPoints(const TMetafileRecordView& r)
{
    const std::uint64_t count = r.U16(Params);
    std::vector<QPoint> points;
    if (!r.Fits(Params + 2, count, 4))
        return points;
    points.reserve(count);
    for (std::uint64_t i = 0; i < count; ++i)
        points.push_back(r.Point16(Params + 2 + 4 * i));
    return points;
}

TPen ReadPen(const TMetafileRecordView& r)
{
    return {FromColorRef(r.U32(Params + 6)), std::max<int>(0, r.I16(Params + 2)), FromGdiPenStyle(r.U16(Params)),
            TPenMode::pmCopy};
}

TBrush ReadBrush(const TMetafileRecordView& r)
{
    return {FromColorRef(r.U32(Params + 2)), FromGdiBrushStyle(r.U16(Params), r.U16(Params + 6))};
}

// The 16-bit logical font; its face name is Windows-1250 and may lack its terminating zero or
// be cut short by the record's end.
TFont ReadFont(const TMetafileRecordView& r)
{
    TFont font;
    font.Height = r.I16(Params);
    font.Width = r.I16(Params + 2);
    font.Angle = r.I16(Params + 4);
    font.Weight = r.I16(Params + 8);
    font.Italic = r.U8(Params + 10) != 0;
    font.Underline = r.U8(Params + 11) != 0;
    font.StrikeOut = r.U8(Params + 12) != 0;
    font.Charset = r.U8(Params + 13);
    constexpr std::uint64_t faceAt = Params + 18;
    QByteArrayView face = r.Bytes(faceAt, std::min(FaceNameLength, r.Size() - faceAt));
    if (const qsizetype end = face.indexOf('\0'); end >= 0)
        face = face.first(end);
    if (!face.isEmpty())
        font.Name = FromCp1250(face);
    return font;
}

} // namespace

bool TMetafilePlayer::PlayWindows(std::uint32_t function, const TMetafileRecordView& r)
{
    if (r.Size() < MinimumSize(function))
        return true;
    switch (function) {
    case wmf::kEof: return false;
    case wmf::kMoveTo: MoveTo(r.Point16YX(Params)); break;
    case wmf::kLineTo: LineTo(r.Point16YX(Params)); break;
    case wmf::kPolyline: DrawPolyline(ReadPoints(r)); break;
    case wmf::kPolygon: DrawPolygon(ReadPoints(r)); break;
    case wmf::kPolyPolygon: PlayWindowsPolyPolygon(r); break;
    case wmf::kRectangle: DrawBox(false, BoxBRTL(r, Params)); break;
    case wmf::kEllipse: DrawBox(true, BoxBRTL(r, Params)); break;
    case wmf::kArc:
        DrawArc(TArcKind::akArc, BoxBRTL(r, Params + 8), r.Point16YX(Params + 4), r.Point16YX(Params));
        break;
    case wmf::kPie:
        DrawArc(TArcKind::akPie, BoxBRTL(r, Params + 8), r.Point16YX(Params + 4), r.Point16YX(Params));
        break;
    case wmf::kChord:
        DrawArc(TArcKind::akChord, BoxBRTL(r, Params + 8), r.Point16YX(Params + 4), r.Point16YX(Params));
        break;
    case wmf::kTextOut: PlayWindowsTextOut(r); break;
    case wmf::kExtTextOut: PlayWindowsExtTextOut(r); break;
    case wmf::kStretchDib:
    case wmf::kDibStretchBlt:
    case wmf::kDibBitBlt: PlayWindowsBitmap(function, r); break;
    case wmf::kPatBlt:
        FillByRop(DestinationBox(r.I16(Params + 10), r.I16(Params + 8), r.I16(Params + 6), r.I16(Params + 4)),
                  r.U32(Params));
        break;
    default: PlayWindowsState(function, r); break;
    }
    return true;
}

// Records that change the device context, its objects, window or clip. A created object takes
// the lowest free slot; regions are not decoded, so selecting one as the clip is ignored.
void TMetafilePlayer::PlayWindowsState(std::uint32_t function, const TMetafileRecordView& r)
{
    switch (function) {
    case wmf::kCreatePenIndirect: StorePen(NextWindowsSlot(), ReadPen(r)); break;
    case wmf::kCreateBrushIndirect: StoreBrush(NextWindowsSlot(), ReadBrush(r)); break;
    case wmf::kCreateFontIndirect: StoreFont(NextWindowsSlot(), ReadFont(r)); break;
    case wmf::kCreatePatternBrush:
    case wmf::kDibCreatePatternBrush: StoreBrush(NextWindowsSlot(), PatternBrush()); break;
    case wmf::kCreatePalette:
    case wmf::kCreateRegion: StoreOther(NextWindowsSlot()); break;
    case wmf::kSelectObject: SelectObject(r.U16(Params)); break;
    case wmf::kDeleteObject: DeleteObject(r.U16(Params)); break;
    case wmf::kSetBkMode: SetBkMode(r.U16(Params)); break;
    case wmf::kSetBkColor: FDc.BkColor = FromColorRef(r.U32(Params)); break;
    case wmf::kSetTextColor: FDc.TextColor = FromColorRef(r.U32(Params)); break;
    case wmf::kSetTextAlign: FDc.TextAlign = r.U16(Params); break;
    case wmf::kSetTextCharExtra: FDc.CharacterExtra = r.I16(Params); break;
    case wmf::kSetPolyFillMode: SetPolyFillMode(r.U16(Params)); break;
    case wmf::kSetRop2: SetRop2(r.U16(Params)); break;
    case wmf::kSaveDc: SaveContext(); break;
    case wmf::kRestoreDc: RestoreContext(r.I16(Params)); break;
    case wmf::kSetWindowOrg: FDc.Mapping.SetWindowOrg(r.Point16YX(Params)); break;
    case wmf::kOffsetWindowOrg: FDc.Mapping.OffsetWindowOrg(r.Point16YX(Params)); break;
    case wmf::kSetWindowExt: FDc.Mapping.SetWindowExt(QSizeF(r.I16(Params + 2), r.I16(Params))); break;
    case wmf::kScaleWindowExt:
        FDc.Mapping.ScaleWindowExt(r.I16(Params + 6), r.I16(Params + 4), r.I16(Params + 2), r.I16(Params));
        break;
    case wmf::kIntersectClipRect: ClipToRect(BoxBRTL(r, Params), false); break;
    case wmf::kExcludeClipRect: ClipToRect(BoxBRTL(r, Params), true); break;
    default: break;
    }
}

// A figure count, the counts, then all the points.
void TMetafilePlayer::PlayWindowsPolyPolygon(const TMetafileRecordView& r)
{
    const std::uint64_t figureCount = r.U16(Params);
    if (!r.Fits(Params + 2, figureCount, 2))
        return;
    std::vector<std::uint32_t> counts;
    std::uint64_t pointCount = 0;
    for (std::uint64_t i = 0; i < figureCount; ++i) {
        counts.push_back(r.U16(Params + 2 + 2 * i));
        pointCount += counts.back();
    }
    const std::uint64_t pointsAt = Params + 2 + 2 * figureCount;
    if (!r.Fits(pointsAt, pointCount, 4))
        return;
    std::vector<QPoint> points;
    points.reserve(pointCount);
    for (std::uint64_t i = 0; i < pointCount; ++i)
        points.push_back(r.Point16(pointsAt + 4 * i));
    DrawPolyPolygon(SplitFigures(points, counts), true);
}

// A length, the Windows-1250 string padded to whole words, then y and x.
void TMetafilePlayer::PlayWindowsTextOut(const TMetafileRecordView& r)
{
    const std::uint64_t length = r.U16(Params);
    const std::uint64_t padded = (length + 1) & ~std::uint64_t(1);
    if (!r.Fits(Params + 2 + padded, 2, 2))
        return;
    DrawText(r.Point16YX(Params + 2 + padded), FromCp1250(r.Bytes(Params + 2, length)), 0, nullptr);
}

// y, x, a length, options, a rectangle when the options ask for one, then the string.
void TMetafilePlayer::PlayWindowsExtTextOut(const TMetafileRecordView& r)
{
    const std::uint64_t length = r.U16(Params + 4);
    const std::uint32_t options = r.U16(Params + 6);
    const bool hasBox = (options & wmf::kEtoOpaqueOrClipped) != 0;
    const std::uint64_t textAt = Params + 8 + (hasBox ? 8 : 0);
    if (!r.Fits(textAt, length, 1))
        return;
    const TRect box{r.I16(Params + 8), r.I16(Params + 10), r.I16(Params + 12), r.I16(Params + 14)};
    DrawText(r.Point16YX(Params), FromCp1250(r.Bytes(textAt, length)), options, hasBox ? &box : nullptr);
}

// StretchDIB: raster operation, colour use, source size and corner, destination size and
// corner, then the packed bitmap (bottom-up source coordinates). DIBStretchBlt and DIBBitBlt:
// the same without the colour use (BitBlt with one size for both), top-down source coordinates;
// without a bitmap they carry one more word and fill with the brush, black or white.
void TMetafilePlayer::PlayWindowsBitmap(std::uint32_t function, const TMetafileRecordView& r)
{
    const std::uint32_t rop = r.U32(Params);
    if (function == wmf::kStretchDib) {
        const TRect box =
            DestinationBox(r.I16(Params + 20), r.I16(Params + 18), r.I16(Params + 16), r.I16(Params + 14));
        const QByteArrayView dib = r.Bytes(Params + 22, r.Size() - (Params + 22));
        if (r.U16(Params + 4) == U_DIB_RGB_COLORS)
            DrawBitmap(box, PackedDibToImage(dib), r.I16(Params + 12), r.I16(Params + 10), r.I16(Params + 8),
                       r.I16(Params + 6), TMetafileRecordView(dib).I32(8) > 0);
        return;
    }
    const bool stretched = function == wmf::kDibStretchBlt;
    const std::uint64_t plainSize = stretched ? Params + 22 : Params + 18;
    const std::uint64_t at = r.Size() <= plainSize ? Params + 6 : Params + 4;
    const std::uint64_t dest = stretched ? at + 8 : at + 4;
    const std::int64_t destWidth = r.I16(stretched ? dest + 2 : at + 6);
    const std::int64_t destHeight = r.I16(stretched ? dest : at + 4);
    const TRect box = DestinationBox(r.I16(dest + 6), r.I16(dest + 4), destWidth, destHeight);
    if (r.Size() <= plainSize) {
        FillByRop(box, rop);
        return;
    }
    const std::uint64_t dibAt = dest + 8;
    const QImage image = PackedDibToImage(r.Bytes(dibAt, r.Size() - std::min(r.Size(), dibAt)));
    const std::int64_t sourceWidth = stretched ? r.I16(at + 2) : destWidth;
    const std::int64_t sourceHeight = stretched ? r.I16(at) : destHeight;
    const std::uint64_t source = stretched ? at + 4 : at;
    DrawBitmap(box, image, r.I16(source + 2), r.I16(source), sourceWidth, sourceHeight, false);
}

} // namespace kredix

#include "platform/metafile/TWmfWriter.h"

#include "platform/metafile/MetafileRecordParts.h"
#include "platform/system/TTextCodec.h"

#include <algorithm>
#include <cstdlib>
#include <uwmf.h>
#include <vector>

namespace kredix {

namespace {

constexpr std::uint32_t kPlaceableKey = 0x9AC6CDD7;
constexpr int kPlaceableSize = 22;
constexpr int kHeaderSize = 18;

std::int16_t Clamp16(int value)
{
    return static_cast<std::int16_t>(std::clamp(value, -32768, 32767));
}

U_POINT16 ToPoint16(QPoint p)
{
    return point16_set(Clamp16(p.x()), Clamp16(p.y()));
}

U_RECT16 Box(int left, int top, int right, int bottom)
{
    return U_RECT16_set(point16_set(Clamp16(left), Clamp16(top)), point16_set(Clamp16(right), Clamp16(bottom)));
}

std::vector<U_POINT16> ToPoints16(const QList<QPoint>& points)
{
    std::vector<U_POINT16> result;
    result.reserve(points.size());
    for (const QPoint& p : points)
        result.push_back(ToPoint16(p));
    return result;
}

} // namespace

TWmfWriter::TWmfWriter(const QRect& bounds, int unitsPerInch)
{
    FBuffer.resize(kPlaceableSize + kHeaderSize, '\0');
    PutU32(FBuffer, 0, kPlaceableKey);
    PutU16(FBuffer, 6, static_cast<std::uint16_t>(Clamp16(bounds.left())));
    PutU16(FBuffer, 8, static_cast<std::uint16_t>(Clamp16(bounds.top())));
    PutU16(FBuffer, 10, static_cast<std::uint16_t>(Clamp16(bounds.right())));
    PutU16(FBuffer, 12, static_cast<std::uint16_t>(Clamp16(bounds.bottom())));
    PutU16(FBuffer, 14, static_cast<std::uint16_t>(std::clamp(unitsPerInch, 1, 65535)));
    PutU16(FBuffer, 20, PlaceableChecksum(FBuffer));
    PutU16(FBuffer, kPlaceableSize, 1);
    PutU16(FBuffer, kPlaceableSize + 2, 9);
    PutU16(FBuffer, kPlaceableSize + 4, 0x0300);
    Append(U_WMRSETWINDOWORG_set(ToPoint16(bounds.topLeft())));
    Append(U_WMRSETWINDOWEXT_set(point16_set(Clamp16(bounds.width()), Clamp16(bounds.height()))));
}

void TWmfWriter::Append(char* record)
{
    if (!record)
        return;
    const std::uint32_t bytes = U_wmr_size(reinterpret_cast<const U_METARECORD*>(record));
    FBuffer.append(record, bytes);
    FMaxRecordWords = std::max(FMaxRecordWords, bytes / 2);
    std::free(record);
}

int TWmfWriter::CreatePen(int style, int width, TColor color)
{
    Append(U_WMRCREATEPENINDIRECT_set(U_PEN_set(style, std::clamp(width, 0, 65535), ToColorRef(color))));
    return FSlots.Insert();
}

int TWmfWriter::CreateBrush(int style, TColor color, int hatch)
{
    Append(U_WMRCREATEBRUSHINDIRECT_set(U_WLOGBRUSH_set(style, ToColorRef(color), hatch)));
    return FSlots.Insert();
}

int TWmfWriter::CreateFont(const QString& faceName, int height, int width, int escapement, int weight, bool italic,
                           bool underline, bool strikeOut, int charset)
{
    QByteArray face = ToCp1250(faceName.left(31));
    U_FONT* font =
        U_FONT_set(Clamp16(height), Clamp16(width), Clamp16(escapement), Clamp16(escapement), Clamp16(weight), italic,
                   underline, strikeOut, static_cast<uint8_t>(charset), 0, 0, 0, 0, face.data());
    Append(U_WMRCREATEFONTINDIRECT_set(font));
    std::free(font);
    return FSlots.Insert();
}

void TWmfWriter::SelectObject(int index)
{
    Append(U_WMRSELECTOBJECT_set(static_cast<uint16_t>(index)));
}

void TWmfWriter::DeleteObject(int index)
{
    Append(U_WMRDELETEOBJECT_set(static_cast<uint16_t>(index)));
    FSlots.Remove(index);
}

void TWmfWriter::MoveTo(QPoint point)
{
    Append(U_WMRMOVETO_set(ToPoint16(point)));
}
void TWmfWriter::LineTo(QPoint point)
{
    Append(U_WMRLINETO_set(ToPoint16(point)));
}

void TWmfWriter::Polyline(const QList<QPoint>& points)
{
    if (!points.isEmpty())
        Append(U_WMRPOLYLINE_set(static_cast<uint16_t>(std::min<qsizetype>(points.size(), 65535)),
                                 ToPoints16(points).data()));
}

void TWmfWriter::Polygon(const QList<QPoint>& points)
{
    if (!points.isEmpty())
        Append(U_WMRPOLYGON_set(static_cast<uint16_t>(std::min<qsizetype>(points.size(), 65535)),
                                ToPoints16(points).data()));
}

void TWmfWriter::PolyPolygon(const QList<QList<QPoint>>& polygons)
{
    QList<QPoint> all;
    std::vector<uint16_t> counts;
    for (const QList<QPoint>& polygon : polygons) {
        all += polygon;
        counts.push_back(static_cast<uint16_t>(polygon.size()));
    }
    if (!all.isEmpty())
        Append(U_WMRPOLYPOLYGON_set(static_cast<uint16_t>(counts.size()), counts.data(), ToPoints16(all).data()));
}

void TWmfWriter::Rectangle(int left, int top, int right, int bottom)
{
    Append(U_WMRRECTANGLE_set(Box(left, top, right, bottom)));
}

void TWmfWriter::Ellipse(int left, int top, int right, int bottom)
{
    Append(U_WMRELLIPSE_set(Box(left, top, right, bottom)));
}

void TWmfWriter::Arc(int left, int top, int right, int bottom, QPoint start, QPoint end)
{
    Append(U_WMRARC_set(ToPoint16(start), ToPoint16(end), Box(left, top, right, bottom)));
}

void TWmfWriter::Pie(int left, int top, int right, int bottom, QPoint start, QPoint end)
{
    Append(U_WMRPIE_set(ToPoint16(start), ToPoint16(end), Box(left, top, right, bottom)));
}

void TWmfWriter::Chord(int left, int top, int right, int bottom, QPoint start, QPoint end)
{
    Append(U_WMRCHORD_set(ToPoint16(start), ToPoint16(end), Box(left, top, right, bottom)));
}

void TWmfWriter::TextOut(QPoint point, const QString& text)
{
    const QByteArray bytes = ToCp1250(text).left(32767);
    if (!bytes.isEmpty())
        Append(U_WMREXTTEXTOUT_set(ToPoint16(point), static_cast<int16_t>(bytes.size()), 0, bytes.constData(), nullptr,
                                   Box(0, 0, 0, 0)));
}

void TWmfWriter::SetTextColor(TColor color)
{
    Append(U_WMRSETTEXTCOLOR_set(ToColorRef(color)));
}
void TWmfWriter::SetTextAlign(int mode)
{
    Append(U_WMRSETTEXTALIGN_set(mode));
}
void TWmfWriter::SetBkColor(TColor color)
{
    Append(U_WMRSETBKCOLOR_set(ToColorRef(color)));
}
void TWmfWriter::SetBkMode(int mode)
{
    Append(U_WMRSETBKMODE_set(mode));
}
void TWmfWriter::SetTextCharacterExtra(int extra)
{
    Append(U_WMRSETTEXTCHAREXTRA_set(static_cast<uint16_t>(Clamp16(extra))));
}

void TWmfWriter::SetPolyFillMode(int mode)
{
    Append(U_WMRSETPOLYFILLMODE_set(mode));
}
void TWmfWriter::SetROP2(int mode)
{
    Append(U_WMRSETROP2_set(mode));
}

void TWmfWriter::IntersectClipRect(int left, int top, int right, int bottom)
{
    Append(U_WMRINTERSECTCLIPRECT_set(Box(left, top, right, bottom)));
}

void TWmfWriter::SaveDC()
{
    Append(U_WMRSAVEDC_set());
}
void TWmfWriter::RestoreDC(int relative)
{
    Append(U_WMRRESTOREDC_set(Clamp16(relative)));
}

void TWmfWriter::StretchDIBits(const QRect& dest, const QImage& image)
{
    if (image.isNull())
        return;
    TDibBits dib;
    MakeDibBits(image, dib);
    const QSize size = RectSize(dest);
    Append(U_WMRSTRETCHDIB_set(ToPoint16(dest.topLeft()), point16_set(Clamp16(size.width()), Clamp16(size.height())),
                               point16_set(0, 0), point16_set(Clamp16(image.width()), Clamp16(image.height())),
                               U_DIB_RGB_COLORS, U_SRCCOPY, dib.Info, dib.Pixels.size(), dib.Pixels.data()));
}

QByteArray TWmfWriter::Finish()
{
    Append(U_WMREOF_set());
    const auto words = static_cast<std::uint32_t>((FBuffer.size() - kPlaceableSize) / 2);
    PutU32(FBuffer, kPlaceableSize + 6, words);
    PutU16(FBuffer, kPlaceableSize + 10, static_cast<std::uint16_t>(FSlots.Peak()));
    PutU32(FBuffer, kPlaceableSize + 12, FMaxRecordWords);
    return std::move(FBuffer);
}

} // namespace kredix

#include "platform/metafile/TEmfWriter.h"

#include "platform/canvas/TFontMetrics.h"
#include "platform/metafile/MetafileRecordParts.h"
#include "platform/system/TRounding.h"

#include <QFontMetricsF>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace kredix {

namespace {

constexpr int FaceNameLength = 32;

U_POINTL ToPointL(QPoint p)
{
    return pointl_set(p.x(), p.y());
}

U_RECTL Box(int left, int top, int right, int bottom)
{
    return rectl_set(pointl_set(left, top), pointl_set(right, bottom));
}

std::vector<U_POINTL> ToPointsL(const QList<QPoint>& points)
{
    std::vector<U_POINTL> result;
    result.reserve(points.size());
    for (const QPoint& p : points)
        result.push_back(ToPointL(p));
    return result;
}

// The header's description: "application", a null, "title", a null; nothing when both are empty.
std::vector<uint16_t> Description(const QString& application, const QString& title)
{
    if (application.isEmpty() && title.isEmpty())
        return {};
    constexpr qsizetype MaxPart = 255;
    const QString text = application.left(MaxPart) + QChar(0) + title.left(MaxPart) + QChar(0);
    return std::vector<uint16_t>(text.utf16(), text.utf16() + text.size());
}

} // namespace

TEmfWriter::TEmfWriter(const QRect& bounds, double pixelsPerMm, const QString& application, const QString& title)
    : FBounds(bounds)
{
    const auto toFrame = [pixelsPerMm](int units) { return RoundHalfEven(units * 100.0 / pixelsPerMm); };
    const U_RECTL frame =
        Box(toFrame(bounds.left()), toFrame(bounds.top()), toFrame(bounds.right()), toFrame(bounds.bottom()));
    const int deviceUnits = RoundHalfEven(pixelsPerMm * 1000.0);
    std::vector<uint16_t> description = Description(application, title);
    Append(U_EMRHEADER_set(Box(bounds.left(), bounds.top(), bounds.right(), bounds.bottom()), frame, nullptr,
                           static_cast<U_CBSTR>(description.size()), description.empty() ? nullptr : description.data(),
                           sizel_set(deviceUnits, deviceUnits), sizel_set(1000, 1000), 0));
}

void TEmfWriter::Append(char* record)
{
    if (!record)
        return;
    const auto* header = reinterpret_cast<const U_EMR*>(record);
    FBuffer.append(record, header->nSize);
    ++FRecordCount;
    std::free(record);
}

int TEmfWriter::CreatePen(int style, int width, TColor color)
{
    const int index = FSlots.Insert();
    Append(U_EMRCREATEPEN_set(index, logpen_set(style, pointl_set(width, 0), ToColorRef(color))));
    return index;
}

int TEmfWriter::CreateBrush(int style, TColor color, int hatch)
{
    const int index = FSlots.Insert();
    Append(U_EMRCREATEBRUSHINDIRECT_set(index, logbrush_set(style, ToColorRef(color), hatch)));
    return index;
}

int TEmfWriter::CreateFont(const QString& faceName, int height, int width, int escapement, int weight, bool italic,
                           bool underline, bool strikeOut, int charset)
{
    uint16_t face[FaceNameLength] = {};
    const QString name = faceName.left(FaceNameLength - 1);
    std::memcpy(face, name.utf16(), sizeof(uint16_t) * name.size());
    const U_LOGFONT logFont = logfont_set(height, width, escapement, escapement, weight, italic, underline, strikeOut,
                                          static_cast<uint8_t>(charset), 0, 0, 0, 0, face);
    const int index = FSlots.Insert();
    Append(U_EMREXTCREATEFONTINDIRECTW_set(index, reinterpret_cast<const char*>(&logFont), nullptr));
    TFont font;
    font.Name = name;
    font.Height = height;
    font.Width = width;
    font.Weight = weight;
    font.Italic = italic;
    FFonts[index] = font;
    return index;
}

void TEmfWriter::SelectObject(int index)
{
    Append(U_EMRSELECTOBJECT_set(static_cast<uint32_t>(index)));
    if (const auto font = FFonts.find(index); font != FFonts.end())
        FCurrentFont = font->second;
}

void TEmfWriter::SelectStockObject(std::uint32_t stockObject)
{
    Append(U_EMRSELECTOBJECT_set(stockObject));
}

void TEmfWriter::DeleteObject(int index)
{
    Append(U_EMRDELETEOBJECT_set(static_cast<uint32_t>(index)));
    FSlots.Remove(index);
    FFonts.erase(index);
}

void TEmfWriter::MoveTo(QPoint point)
{
    Append(U_EMRMOVETOEX_set(ToPointL(point)));
}
void TEmfWriter::LineTo(QPoint point)
{
    Append(U_EMRLINETO_set(ToPointL(point)));
}

void TEmfWriter::Polyline(const QList<QPoint>& points)
{
    if (!points.isEmpty())
        Append(U_EMRPOLYLINE_set(PointBounds(points), points.size(), ToPointsL(points).data()));
}

void TEmfWriter::Polygon(const QList<QPoint>& points)
{
    if (!points.isEmpty())
        Append(U_EMRPOLYGON_set(PointBounds(points), points.size(), ToPointsL(points).data()));
}

void TEmfWriter::PolyPolygon(const QList<QList<QPoint>>& polygons)
{
    QList<QPoint> all;
    std::vector<uint32_t> counts;
    for (const QList<QPoint>& polygon : polygons) {
        all += polygon;
        counts.push_back(polygon.size());
    }
    if (!all.isEmpty())
        Append(U_EMRPOLYPOLYGON_set(PointBounds(all), counts.size(), counts.data(), all.size(), ToPointsL(all).data()));
}

void TEmfWriter::PolyBezier(const QList<QPoint>& points)
{
    if (!points.isEmpty())
        Append(U_EMRPOLYBEZIER_set(PointBounds(points), points.size(), ToPointsL(points).data()));
}

void TEmfWriter::PolyBezierTo(const QList<QPoint>& points)
{
    if (!points.isEmpty())
        Append(U_EMRPOLYBEZIERTO_set(PointBounds(points), points.size(), ToPointsL(points).data()));
}

void TEmfWriter::Rectangle(int left, int top, int right, int bottom)
{
    Append(U_EMRRECTANGLE_set(Box(left, top, right, bottom)));
}

void TEmfWriter::Ellipse(int left, int top, int right, int bottom)
{
    Append(U_EMRELLIPSE_set(Box(left, top, right, bottom)));
}

void TEmfWriter::Arc(int left, int top, int right, int bottom, QPoint start, QPoint end)
{
    Append(U_EMRARC_set(Box(left, top, right, bottom), ToPointL(start), ToPointL(end)));
}

void TEmfWriter::Pie(int left, int top, int right, int bottom, QPoint start, QPoint end)
{
    Append(U_EMRPIE_set(Box(left, top, right, bottom), ToPointL(start), ToPointL(end)));
}

void TEmfWriter::Chord(int left, int top, int right, int bottom, QPoint start, QPoint end)
{
    Append(U_EMRCHORD_set(Box(left, top, right, bottom), ToPointL(start), ToPointL(end)));
}

QList<std::uint32_t> TEmfWriter::Advances(const QString& text, int characterExtra) const
{
    const QFontMetricsF metrics(TFontMetrics::ToQFont(FCurrentFont));
    QList<std::uint32_t> advances;
    advances.reserve(text.size());
    for (const QChar c : text) {
        const int advance = RoundHalfEven(metrics.horizontalAdvance(c)) + characterExtra;
        advances.push_back(static_cast<std::uint32_t>(std::max(0, advance)));
    }
    return advances;
}

void TEmfWriter::TextOut(QPoint point, const QString& text, int characterExtra)
{
    if (text.isEmpty())
        return;
    QList<std::uint32_t> advances = Advances(text, characterExtra);
    char* emrText = emrtext_set(ToPointL(point), text.size(), 2,
                                const_cast<char16_t*>(reinterpret_cast<const char16_t*>(text.utf16())), 0,
                                Box(0, 0, -1, -1), advances.data());
    if (!emrText)
        return;
    Append(U_EMREXTTEXTOUTW_set(Box(0, 0, -1, -1), U_GM_COMPATIBLE, 1.0f, 1.0f, reinterpret_cast<PU_EMRTEXT>(emrText)));
    std::free(emrText);
}

void TEmfWriter::SetTextColor(TColor color)
{
    Append(U_EMRSETTEXTCOLOR_set(ToColorRef(color)));
}
void TEmfWriter::SetTextAlign(int mode)
{
    Append(U_EMRSETTEXTALIGN_set(mode));
}
void TEmfWriter::SetBkColor(TColor color)
{
    Append(U_EMRSETBKCOLOR_set(ToColorRef(color)));
}
void TEmfWriter::SetBkMode(int mode)
{
    Append(U_EMRSETBKMODE_set(mode));
}

void TEmfWriter::BeginPath()
{
    Append(U_EMRBEGINPATH_set());
}
void TEmfWriter::EndPath()
{
    Append(U_EMRENDPATH_set());
}
void TEmfWriter::AbortPath()
{
    Append(U_EMRABORTPATH_set());
}
void TEmfWriter::CloseFigure()
{
    Append(U_EMRCLOSEFIGURE_set());
}
void TEmfWriter::StrokePath()
{
    Append(U_EMRSTROKEPATH_set(Box(0, 0, -1, -1)));
}
void TEmfWriter::FillPath()
{
    Append(U_EMRFILLPATH_set(Box(0, 0, -1, -1)));
}
void TEmfWriter::StrokeAndFillPath()
{
    Append(U_EMRSTROKEANDFILLPATH_set(Box(0, 0, -1, -1)));
}

void TEmfWriter::SetPolyFillMode(int mode)
{
    Append(U_EMRSETPOLYFILLMODE_set(mode));
}
void TEmfWriter::SetROP2(int mode)
{
    Append(U_EMRSETROP2_set(mode));
}

void TEmfWriter::IntersectClipRect(int left, int top, int right, int bottom)
{
    Append(U_EMRINTERSECTCLIPRECT_set(Box(left, top, right, bottom)));
}

void TEmfWriter::SelectClipRegion(const QRegion& region)
{
    std::vector<U_RECTL> rects;
    rects.reserve(region.rectCount());
    for (const QRect& r : region)
        rects.push_back(Box(r.left(), r.top(), r.right() + 1, r.bottom() + 1));
    const QRect bounds = region.boundingRect();
    const U_RGNDATAHEADER header =
        rgndataheader_set(static_cast<U_NUM_RECTL>(rects.size()),
                          Box(bounds.left(), bounds.top(), bounds.right() + 1, bounds.bottom() + 1));
    PU_RGNDATA data = rgndata_set(header, rects.data());
    Append(U_EMREXTSELECTCLIPRGN_set(U_RGN_COPY, data));
    std::free(data);
}

// A clip selection without region data: the window system's way of removing the clip.
void TEmfWriter::RemoveClip()
{
    auto* record = static_cast<U_EMREXTSELECTCLIPRGN*>(std::calloc(1, sizeof(U_EMREXTSELECTCLIPRGN)));
    if (!record)
        return;
    record->emr.iType = U_EMR_EXTSELECTCLIPRGN;
    record->emr.nSize = U_SIZE_EMREXTSELECTCLIPRGN;
    record->iMode = U_RGN_COPY;
    Append(reinterpret_cast<char*>(record));
}

void TEmfWriter::SetWorldTransform(const QTransform& t)
{
    Append(U_EMRSETWORLDTRANSFORM_set(xform_set(t.m11(), t.m12(), t.m21(), t.m22(), t.dx(), t.dy())));
}

void TEmfWriter::SaveDC()
{
    Append(U_EMRSAVEDC_set());
}
void TEmfWriter::RestoreDC(int relative)
{
    Append(U_EMRRESTOREDC_set(relative));
}

void TEmfWriter::StretchDIBits(const QRect& dest, const QImage& image)
{
    if (image.isNull())
        return;
    TDibBits dib;
    MakeDibBits(image, dib);
    const QSize size = RectSize(dest);
    Append(U_EMRSTRETCHDIBITS_set(Box(dest.left(), dest.top(), dest.right(), dest.bottom()), ToPointL(dest.topLeft()),
                                  pointl_set(size.width(), size.height()), pointl_set(0, 0),
                                  pointl_set(image.width(), image.height()), U_DIB_RGB_COLORS, U_SRCCOPY, dib.Info,
                                  dib.Pixels.size(), dib.Pixels.data()));
}

QByteArray TEmfWriter::Finish()
{
    EMFTRACK track{};
    Append(U_EMREOF_set(0, nullptr, &track));
    PutU32(FBuffer, 48, static_cast<std::uint32_t>(FBuffer.size()));
    PutU32(FBuffer, 52, FRecordCount);
    PutU16(FBuffer, 56, static_cast<std::uint16_t>(FSlots.Peak()));
    return std::move(FBuffer);
}

} // namespace kredix

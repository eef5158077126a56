#pragma once
// Builds a placeable Windows metafile (WMF) record by record, in plain GDI terms: 16-bit integer
// logical coordinates, colours as TColor ($00BBGGRR), styles as the window system's values, text
// as Windows-1250 bytes. Records are made with libUEMF's record makers; the writer owns the byte
// buffer and the object table (lowest free slot first, as GDI numbers them). The picture starts
// with its window origin and extent set to the bounds. Windows metafiles have no paths, Bezier
// curves or world transforms: callers flatten those before writing. Finish() appends the end
// record, completes both headers and returns the file.

#include "platform/canvas/TColor.h"
#include "platform/metafile/TMetafileObjectSlots.h"

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QPoint>
#include <QRect>
#include <QString>

namespace kredix {

class TWmfWriter {
public:
    // bounds: the picture's extent in logical units (corners inclusive, within 16 bits);
    // unitsPerInch: the placeable header's scale.
    TWmfWriter(const QRect& bounds, int unitsPerInch);

    int CreatePen(int style, int width, TColor color);
    int CreateBrush(int style, TColor color, int hatch = 0);
    int CreateFont(const QString& faceName, int height, int width, int escapement, int weight, bool italic,
                   bool underline, bool strikeOut, int charset);
    void SelectObject(int index);
    void DeleteObject(int index);

    void MoveTo(QPoint point);
    void LineTo(QPoint point);
    void Polyline(const QList<QPoint>& points);
    void Polygon(const QList<QPoint>& points);
    void PolyPolygon(const QList<QList<QPoint>>& polygons);
    void Rectangle(int left, int top, int right, int bottom);
    void Ellipse(int left, int top, int right, int bottom);
    void Arc(int left, int top, int right, int bottom, QPoint start, QPoint end);
    void Pie(int left, int top, int right, int bottom, QPoint start, QPoint end);
    void Chord(int left, int top, int right, int bottom, QPoint start, QPoint end);

    // Text at the reference point; the text is stored as Windows-1250 bytes.
    void TextOut(QPoint point, const QString& text);
    void SetTextColor(TColor color);
    void SetTextAlign(int mode);
    void SetBkColor(TColor color);
    void SetBkMode(int mode);
    // Extra pixels after each character of text.
    void SetTextCharacterExtra(int extra);

    void SetPolyFillMode(int mode);
    void SetROP2(int mode);
    void IntersectClipRect(int left, int top, int right, int bottom);
    void SaveDC();
    void RestoreDC(int relative = -1);

    void StretchDIBits(const QRect& dest, const QImage& image);

    QByteArray Finish();

private:
    QByteArray FBuffer;
    std::uint32_t FMaxRecordWords = 0;
    TMetafileObjectSlots FSlots{0};

    void Append(char* record);
};

} // namespace kredix

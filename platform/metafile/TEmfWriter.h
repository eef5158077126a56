#pragma once
// Builds an enhanced metafile (EMF) record by record, in plain GDI terms: integer device
// coordinates, colours as TColor ($00BBGGRR), pen and brush styles as the window system's values.
// Records are made with libUEMF's record makers; the writer owns the growing byte buffer and the
// object table (created objects take the lowest free slot, as GDI numbers them). Finish() appends
// the end record, completes the header's size, record count and object count, and returns the file.

#include "platform/canvas/TColor.h"
#include "platform/canvas/TFont.h"
#include "platform/metafile/TMetafileObjectSlots.h"

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QPoint>
#include <QRect>
#include <QRegion>
#include <QString>
#include <QTransform>
#include <map>

namespace kredix {

class TEmfWriter {
public:
    // bounds: the picture's extent in device units (corners inclusive); pixelsPerMm: the device
    // resolution, which sets the header's frame in hundredths of a millimetre. The header's
    // description names the creating application and the picture's title (each cut to 255
    // characters); with both empty the header has none.
    TEmfWriter(const QRect& bounds, double pixelsPerMm, const QString& application = {}, const QString& title = {});

    // Objects. Each Create returns the object's index for SelectObject and DeleteObject.
    int CreatePen(int style, int width, TColor color);
    int CreateBrush(int style, TColor color, int hatch = 0);
    // height in device units as the window system takes it (negative: character height); width
    // the average character width (0: the face's own); escapement in tenths of a degree; weight
    // 400 normal, 700 bold.
    int CreateFont(const QString& faceName, int height, int width, int escapement, int weight, bool italic,
                   bool underline, bool strikeOut, int charset);
    void SelectObject(int index);
    // Selects one of the window system's stock objects (U_WHITE_BRUSH .. U_DC_PEN), so that
    // the objects created here can be deleted without being selected.
    void SelectStockObject(std::uint32_t stockObject);
    void DeleteObject(int index);

    // Lines and shapes.
    void MoveTo(QPoint point);
    void LineTo(QPoint point);
    void Polyline(const QList<QPoint>& points);
    void Polygon(const QList<QPoint>& points);
    void PolyPolygon(const QList<QList<QPoint>>& polygons);
    void PolyBezier(const QList<QPoint>& points);
    void PolyBezierTo(const QList<QPoint>& points);
    void Rectangle(int left, int top, int right, int bottom);
    void Ellipse(int left, int top, int right, int bottom);
    // The box and the two radial end points, counter-clockwise from start to end.
    void Arc(int left, int top, int right, int bottom, QPoint start, QPoint end);
    void Pie(int left, int top, int right, int bottom, QPoint start, QPoint end);
    void Chord(int left, int top, int right, int bottom, QPoint start, QPoint end);

    // Text (ExtTextOutW) at the reference point, in the selected font; the character advances
    // come from that font's metrics, each followed by characterExtra pixels.
    void TextOut(QPoint point, const QString& text, int characterExtra = 0);
    void SetTextColor(TColor color);
    void SetTextAlign(int mode);
    void SetBkColor(TColor color);
    void SetBkMode(int mode);

    // Paths.
    void BeginPath();
    void EndPath();
    void AbortPath();
    void CloseFigure();
    void StrokePath();
    void FillPath();
    void StrokeAndFillPath();

    // State.
    void SetPolyFillMode(int mode);
    void SetROP2(int mode);
    void IntersectClipRect(int left, int top, int right, int bottom);
    void SetWorldTransform(const QTransform& transform);
    // Clips to the region's pixels (device units); RemoveClip drops the clip region.
    void SelectClipRegion(const QRegion& region);
    void RemoveClip();
    void SaveDC();
    void RestoreDC(int relative = -1);

    // A bitmap stretched into dest (32-bit device-independent bits, copied as they are).
    void StretchDIBits(const QRect& dest, const QImage& image);

    // Appends the end record and returns the complete file. The writer is spent afterwards.
    QByteArray Finish();

private:
    QByteArray FBuffer;
    std::uint32_t FRecordCount = 0;
    TMetafileObjectSlots FSlots{1};
    std::map<int, TFont> FFonts;
    TFont FCurrentFont;
    QRect FBounds;

    void Append(char* record);
    QList<std::uint32_t> Advances(const QString& text, int characterExtra) const;
};

} // namespace kredix

#pragma once
// Turns the drawing records of a metafile into figures of a drawing: lines, polylines (straight
// and Bezier), rectangles, ellipses, arcs and texts, each made through the drawing's figure
// factories on one layer, selected, with the pen and brush the metafile had selected then. The
// outlines of a path (moves, lines and Bezier pieces between its begin and end records) become
// polylines when the path is stroked or filled: stroked with the pen, filled with the brush, as
// the record says. A Windows metafile is first turned into an enhanced one; the records are
// walked as the platform's reader checked them, and every count and offset a record gives is
// checked against the record.
//
// Coordinates go through the metafile's own mapping, as the picture figure plays them: the world
// transform, the window and viewport and the mapping mode take the records' logical units to the
// reference device, whose pixels per millimetre the header gives (a placeable Windows metafile's
// units per inch); the corner of the picture's frame lands on the page's top-left corner as the
// view shows it. So a picture from another program comes in at its size, and a picture drawn
// inside another (as the program's own export writes a picture figure) at the size it was shown.
// A pen's width and a font's height are scaled alike, a pen's width to pixels at the drawing
// box's base zoom, at the mapping in force when the figure is drawn. The program's own Windows
// metafiles, whose header can only say 102 units per inch, are read at the 4 pixels per
// millimetre they were written at. A rectangle or an ellipse that the mapping turns keeps its
// turn (a rectangle becomes a closed polyline). Under a mapping that would take points beyond
// the range of numbers an import takes nothing is drawn, as the picture figure draws nothing.
//
// What the picture figure would not show is cut off as it cuts it: everything to the picture's
// extent (its frame and bounds), and to the clip rectangles its records set (a clip region by
// its bounds). A filled outline keeps its area inside, a stroked one its pieces inside; a Bezier
// segment or an ellipse that the clip cuts becomes points along it; an arc stays whole while it
// meets the clip, a text while its reference point lies in it.
//
// An import lives for one conversion; it keeps the current pen, brush, point, mapping, font, clip,
// the path being recorded, the contexts a metafile saves (pen, brush, font, mapping, clip) and the
// objects the metafile created (by their index: a new object replaces a deleted one of the same
// index, however many the metafile makes). Window thread only.

#include "model/figures/TFigure.h"
#include "model/figures/basic/FigureSupport.h"
#include "model/geometry/TDoublePoint.h"
#include "platform/canvas/TArcKind.h"
#include "platform/metafile/TMetafile.h"
#include "platform/metafile/TMetafileMapping.h"
#include "platform/metafile/TSavedContexts.h"

#include <QPoint>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QTransform>

#include <cstdint>
#include <optional>
#include <unordered_map>
#include <variant>
#include <vector>

namespace kredix {

class TDrawingDocument;
class TFigure;
class TMetafileRecordView;
class TPolyline;

class TMetafileImport {
public:
    // devicePerMm: the metafile's reference device units per millimetre, across and down.
    TMetafileImport(TDrawingDocument& drawing, int layerIndex, QSizeF devicePerMm);

    // Makes the figures of every drawing record of an enhanced metafile up to the end record.
    void Convert(const TMetafile& metafile);

private:
    // One outline of a path or of a Bezier record: its vertices, the Bezier segments among them
    // (the segment from vertex Segment to the next, 1-based, with its control points), closed or not.
    struct TBezierPiece {
        int Segment = 0;
        TDoublePoint Control1;
        TDoublePoint Control2;
    };
    struct TOutline {
        TDoublePointArr Points;
        std::vector<TBezierPiece> Curves;
        bool Closed = false;
    };
    // A pen as the metafile made it: the figure pen and the width in logical units, which the
    // mapping scales when a figure is drawn; a cosmetic pen is one pixel wide under any mapping.
    struct TPenObject {
        TFigurePen Pen;
        double Width = 0.0;
        bool Cosmetic = false;
    };
    // What SaveDC keeps and RestoreDC brings back.
    struct TContext {
        TPenObject Pen;
        TFigureBrush Brush;
        QString FaceName;
        std::int32_t FontHeight = 0;
        TMetafileMapping Mapping;
        // The clip on the page; none: nothing is cut.
        std::optional<TDoubleRect> Clip;
    };

    bool Handle(std::uint32_t type, const TMetafileRecordView& r);
    void HandleState(std::uint32_t type, const TMetafileRecordView& r);
    bool HandlePath(std::uint32_t type);

    // Logical units to the page's millimetres; a logical vector's length in millimetres.
    TDoublePoint ToPage(QPointF p) const;
    TDoublePoint MillimetresToPage(QPointF mm) const;
    TDoubleRect DeviceRectOnPage(const QRectF& rect) const;
    double MappedLength(QPointF v) const;
    void MappingChanged();
    TFigurePen CurrentPen() const;
    void SaveContext();
    void RestoreContext(std::int64_t relative);

    void AddPolyline(const std::vector<QPoint>& points, bool closed);
    void AddPolyPolyline(const TMetafileRecordView& r, bool wide, bool closed);
    void AddBezier(const std::vector<QPoint>& points, bool sixteenBit);
    void AddPolylineTo(const std::vector<QPoint>& points);
    void AddBezierTo(const std::vector<QPoint>& points, bool sixteenBit);
    void AddEllipse(const TMetafileRecordView& r);
    void AddRectangle(const TMetafileRecordView& r);
    void AddArc(const TMetafileRecordView& r, TArcKind kind);
    void AddText(const TMetafileRecordView& r);
    void AddLine(TDoublePoint from, TDoublePoint to);
    void MoveTo(QPoint p);
    void LineTo(QPoint p);
    void CloseFigure();

    // The outline the next line or Bezier piece continues: the path's last one while it is open,
    // else a new one from the current point.
    TOutline& OpenOutline();
    void AddOutline(TOutline outline);
    // Makes the figure of an outline; the polyline made, or nullptr.
    TPolyline* MakeOutline(const TOutline& outline, const TFigurePen& pen, const TFigureBrush& brush, bool closed);
    TPolyline* MakeClippedOutline(const TDoublePointArr& points, const TFigurePen& pen, const TFigureBrush& brush,
                                  bool closed);
    static TDoubleRect OutlineBounds(const TOutline& outline);
    static TDoublePointArr Flattened(const TOutline& outline, bool closed);
    void DrawPath(bool stroke, bool fill);

    // The picture is cut where its clip rectangles cut it (a region by its bounds).
    void CombineClip(const TDoubleRect& rect);
    void IntersectClip(const TMetafileRecordView& r);
    void SelectClipRegion(const TMetafileRecordView& r);

    void StorePen(const TMetafileRecordView& r, bool extended);
    void StoreBrush(const TMetafileRecordView& r);
    void StoreFont(const TMetafileRecordView& r);
    void SelectObject(std::uint32_t index);

    TDrawingDocument& FDrawing;
    int FLayer;
    QSizeF FDevicePerMm;
    // Reference device units to millimetres from the frame's corner, and the records' logical
    // units to those millimetres under the current mapping.
    QTransform FDeviceToMillimetres;
    QTransform FLogicalToMillimetres;
    bool FMappingDrawable = true;
    TContext FDc;
    TSavedContexts<TContext> FSaved;
    TDoublePoint FCurrent;
    bool FPageRunsDown = false;
    bool FPageFromRight = false;
    double FWorkWidth = 0.0;
    double FWorkHeight = 0.0;
    std::unordered_map<std::uint32_t, std::variant<TPenObject, TFigureBrush>> FObjects;
    TFigureRef FLastBezier;
    // The path being recorded (FInPath) or recorded and not yet drawn, and whether its last
    // outline may be continued (not after a move or a close).
    bool FInPath = false;
    bool FPathOutlineOpen = false;
    std::vector<TOutline> FPath;
};

// Converts the metafile (enhanced, placeable or plain Windows) into figures on the layer (layer 0
// for an index outside the list) and groups them; the group stays where the conversion put it,
// selected, and is one undo step. The group's handle, or TDrawingDocument::kNoFigure when the
// metafile made no figure.
std::int32_t ImportMetafile(TDrawingDocument& drawing, int layerIndex, const TMetafile& metafile);
// Loads the metafile file (enhanced, placeable or plain Windows) and converts it; a file that
// cannot be read, or is no sound metafile, raises Exception with a message naming the file and
// the reader's fault, and changes nothing.
std::int32_t ImportWMF(TDrawingDocument& drawing, int layerIndex, const QString& fileName);

} // namespace kredix

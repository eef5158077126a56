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
// Coordinates are metafile device units at the metafile's own resolution: the reference
// device's pixels per millimetre that its header gives (as the picture figure maps its frame),
// a placeable Windows metafile's units per inch, so a picture from another program comes in at
// its size; a pen's width and a font's height are scaled alike, a pen's width to pixels at the
// drawing box's base zoom. The program's own Windows metafiles, whose header can only say 102
// units per inch, are read at the 4 pixels per millimetre they were written at. The vertical
// direction follows the mapping mode (and, for the isotropic and anisotropic modes, the sign of
// the extents) and is turned to the page's.
//
// An import lives for one conversion; it keeps the current pen, brush, point, mapping, font, the
// path being recorded and the objects the metafile created (by their index: a new object
// replaces a deleted one of the same index, however many the metafile makes). Window thread only.

#include "model/figures/TFigure.h"
#include "model/figures/basic/FigureSupport.h"
#include "model/geometry/TDoublePoint.h"
#include "platform/canvas/TArcKind.h"
#include "platform/metafile/TMetafile.h"

#include <QPoint>
#include <QPointF>
#include <QSizeF>
#include <QString>

#include <cstdint>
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
    // devicePerMm: the metafile's device units per millimetre, across and down.
    TMetafileImport(TDrawingDocument& drawing, int layerIndex, QSizeF devicePerMm);

    // Makes the figures of every drawing record up to the end record.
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

    bool Handle(std::uint32_t type, const TMetafileRecordView& r);
    void HandleState(std::uint32_t type, const TMetafileRecordView& r);
    bool HandlePath(std::uint32_t type);

    TDoublePoint ToPage(QPointF p) const;
    double LengthAcross(double units) const;
    double LengthDown(double units) const;
    int PenPixels(double units) const;
    bool MetafileRunsDown() const;

    void AddPolyline(const std::vector<QPoint>& points, bool closed);
    void AddPolyPolyline(const TMetafileRecordView& r, bool wide, bool closed);
    void AddBezier(const std::vector<QPoint>& points, bool sixteenBit);
    void AddPolylineTo(const std::vector<QPoint>& points);
    void AddBezierTo(const std::vector<QPoint>& points, bool sixteenBit);
    void AddEllipse(const TMetafileRecordView& r);
    void AddRectangle(const TMetafileRecordView& r);
    void AddArc(const TMetafileRecordView& r, TArcKind kind);
    void AddText(const TMetafileRecordView& r);
    void MoveTo(QPoint p);
    void LineTo(QPoint p);
    void CloseFigure();

    // The outline the next line or Bezier piece continues: the path's last one while it is open,
    // else a new one from the current point.
    TOutline& OpenOutline();
    void AddOutline(TOutline outline);
    // Makes the figure of an outline; the polyline made, or nullptr.
    TPolyline* MakeOutline(const TOutline& outline, const TFigurePen& pen, const TFigureBrush& brush, bool closed);
    void DrawPath(bool stroke, bool fill);

    void StorePen(const TMetafileRecordView& r, bool extended);
    void StoreBrush(const TMetafileRecordView& r);
    void StoreFont(const TMetafileRecordView& r);
    void SelectObject(std::uint32_t index);

    TDrawingDocument& FDrawing;
    int FLayer;
    double FMillimetresPerUnitX;
    double FMillimetresPerUnitY;
    TFigurePen FPen;
    TFigureBrush FBrush;
    TDoublePoint FCurrent;
    std::uint32_t FMapMode = 1;
    std::int32_t FWindowExtentY = 0;
    std::int32_t FViewportExtentY = 0;
    bool FPageRunsDown = false;
    bool FPageFromRight = false;
    double FWorkWidth = 0.0;
    double FWorkHeight = 0.0;
    std::unordered_map<std::uint32_t, std::variant<TFigurePen, TFigureBrush>> FObjects;
    QString FFaceName;
    std::int32_t FFontHeight = 0;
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

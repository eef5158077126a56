#pragma once
// Turns the drawing records of a metafile into figures of a drawing: lines, polylines (straight
// and Bezier), rectangles, ellipses, arcs and texts, each made through the drawing's figure
// factories on one layer, selected, with the pen and brush the metafile had selected then. A
// Windows metafile is first turned into an enhanced one; the records are walked as the platform's
// reader checked them, and every count and offset a record gives is checked against the record.
//
// Coordinates are metafile units read as pixels at the drawing box's base zoom (4 per
// millimetre), the resolution at which the program writes metafiles, so a metafile it wrote comes
// back at the same millimetre positions. The vertical direction follows the mapping mode (and,
// for the isotropic and anisotropic modes, the sign of the extents) and is turned to the page's.
//
// An import lives for one conversion; it keeps the current pen, brush, point, mapping, font and
// the objects the metafile created (by their index: a new object replaces a deleted one of the
// same index, however many the metafile makes). Window thread only.

#include "model/figures/TFigure.h"
#include "model/figures/basic/FigureSupport.h"
#include "model/geometry/TDoublePoint.h"
#include "platform/canvas/TArcKind.h"
#include "platform/metafile/TMetafile.h"

#include <QPoint>
#include <QPointF>
#include <QString>

#include <cstdint>
#include <unordered_map>
#include <variant>
#include <vector>

namespace kredix {

class TDrawingDocument;
class TFigure;
class TMetafileRecordView;

class TMetafileImport {
public:
    TMetafileImport(TDrawingDocument& drawing, int layerIndex);

    // Makes the figures of every drawing record up to the end record.
    void Convert(const TMetafile& metafile);

private:
    bool Handle(std::uint32_t type, const TMetafileRecordView& r);
    void HandleState(std::uint32_t type, const TMetafileRecordView& r);

    TDoublePoint ToPage(QPointF p) const;
    double ToMillimetres(double units) const;
    bool MetafileRunsDown() const;

    void AddPolyline(const std::vector<QPoint>& points, bool closed);
    void AddPolyPolyline(const TMetafileRecordView& r, bool wide, bool closed);
    void AddBezier(const std::vector<QPoint>& points, bool sixteenBit);
    void AddEllipse(const TMetafileRecordView& r);
    void AddRectangle(const TMetafileRecordView& r);
    void AddArc(const TMetafileRecordView& r, TArcKind kind);
    void AddText(const TMetafileRecordView& r);
    void LineTo(QPoint p);
    void CloseLastBezier();

    void StorePen(const TMetafileRecordView& r, bool extended);
    void StoreBrush(const TMetafileRecordView& r);
    void StoreFont(const TMetafileRecordView& r);
    void SelectObject(std::uint32_t index);

    TDrawingDocument& FDrawing;
    int FLayer;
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
};

// Converts the metafile into figures on the layer (layer 0 for an index outside the list) and
// groups them; the group stays where the conversion put it, selected, and is one undo step. The
// group's handle, or TDrawingDocument::kNoFigure when the metafile made no figure.
std::int32_t ImportMetafile(TDrawingDocument& drawing, int layerIndex, const TMetafile& metafile);
// Loads the metafile file (enhanced, placeable or plain Windows) and converts it; a file that
// cannot be read, or is no sound metafile, raises Exception with a message naming the file and
// the reader's fault, and changes nothing.
std::int32_t ImportWMF(TDrawingDocument& drawing, int layerIndex, const QString& fileName);

} // namespace kredix

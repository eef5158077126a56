#pragma once
// Small value types of the drawing document: what it reports of a layer, the page frame the
// figures are placed in, the counts of selected figures by class, and its event signatures.

#include <QString>

#include <cstdint>
#include <functional>

namespace kredix {

class TFigure;

// What the document reports of one layer.
struct TLayerInfo {
    QString Name;
    bool Visible = false; // visible or grayed
    bool Grayed = false;

    friend bool operator==(const TLayerInfo&, const TLayerInfo&) = default;
};

// The page the figures lie on: the origin corner (vertical 0 bottom, 1 top; horizontal 0 left,
// 1 right) and the page size in millimetres.
struct TPageFrame {
    std::int32_t VerticalZero = 0;
    std::int32_t HorizontalZero = 0;
    double WorkWidth = 100.0;
    double WorkHeight = 100.0;
};

// The selected figures counted by class; a figure counts under its own class and every ancestor.
struct TSelectionCounts {
    int Pictures = 0;   // TBMPObject
    int Lines = 0;      // TLine
    int Polylines = 0;  // TPolyline
    int Arcs = 0;       // TArc
    int Circles = 0;    // TCircle
    int Ellipses = 0;   // TEllipse
    int Vertices = 0;   // TVertex
    int Groups = 0;     // TFigureGrp
    int Rectangles = 0; // TRectangle
    int DimLines = 0;   // TDimLine

    friend bool operator==(const TSelectionCounts&, const TSelectionCounts&) = default;
};

// How TDrawingDocument::InsertFigures puts new figures into the drawing.
struct TInsertOptions {
    bool Select = false;    // each figure comes in selected
    bool RecordUndo = true; // one insert step names them all (while the drawing records undo)
    bool Announce = true;   // OnObjectInserted fires once
};

// Events of the document.
using TDrawingEvent = std::function<void()>;
using TFigureEvent = std::function<void(TFigure& figure)>;
using TMoveEvent = std::function<void(TFigure& figure, double dx, double dy)>;
// Asked to snap the point (x, y) to the figure; true when it moved the point.
using TSnapEvent = std::function<bool(TFigure& figure, double& x, double& y)>;

} // namespace kredix

#pragma once
// The commands of the colour palette and the transform bar, on the drawing document: what the
// main window's swatches and transform buttons do, without the window.

#include "model/geometry/TDoublePoint.h"
#include "platform/canvas/TBrush.h"
#include "platform/canvas/TColor.h"
#include "platform/canvas/TPen.h"

#include <QString>

#include <optional>

namespace kredix {
class TDrawingDocument;
}

namespace kdraw {

// The kinds of TDrawingDocument::ModifySelection the palette uses.
enum TStyleKind : int { skPenColor = 0, skPenWidth = 1, skBrushColor = 2, skPenStyle = 3, skBrushStyle = 4 };

// A swatch of colour c: the left button sets the fill (with the brush-style box's style, clear
// turned into solid), the right button the line (with the pen-style box's style, clear turned
// into solid); the selected figures take it, or the defaults when none is selected. One undo step.
void ApplySwatch(kredix::TDrawingDocument& drawing, Qt::MouseButton button, kredix::TColor color,
                 kredix::TBrushStyle brushBox, kredix::TPenStyle penBox);
// The no-colour picture: the fill (left) or the line (right) becomes invisible.
void ApplyNoColor(kredix::TDrawingDocument& drawing, Qt::MouseButton button);

// The factors that give a box the requested width and height; an axis on which the box has no
// size keeps factor 1, so the other selected figures are not stretched along it.
struct TScaleFactors {
    double X = 1.0;
    double Y = 1.0;
};
TScaleFactors ResizeFactors(const kredix::TDoubleRect& box, double width, double height);
kredix::TDoublePoint CentreOf(const kredix::TDoubleRect& box);

// The transform bar on the last selected figure; nothing without a selection.
void RotateAboutLast(kredix::TDrawingDocument& drawing, double degrees);
void MoveLastTo(kredix::TDrawingDocument& drawing, double x, double y);
void MoveSelectionBy(kredix::TDrawingDocument& drawing, double dx, double dy);

// One side of the custom page size typed by the user: nullopt for an empty text (the command
// ends); a text that is no number throws the conversion error, a number outside 10..25000 mm
// the range it must lie in, so the page keeps its size and the user is told why.
std::optional<double> CustomPageSide(const QString& text);

} // namespace kdraw

#pragma once

#include <QImage>

class QPainter;

namespace kredix {

// Draws bitmap with its top-left corner at (x, y): unchanged when enabled, otherwise embossed
// as disabled: the rectangle filled with the button face colour, then every pixel of the
// bitmap that is not white (nor transparent) drawn in the highlight colour one pixel down and
// to the right and in the shadow colour in place. Colours come from the application palette.
void DrawGlyph(QPainter& canvas, const QImage& bitmap, int x, bool enabled, int y);

} // namespace kredix

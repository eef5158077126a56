#pragma once
// Vector copy of the viewer for the clipboard: a small SVG document of the projected strokes in
// the entities' own colours, of the control's size in pixels, described as made by "CadDraw".

#include "converter/ViewerEngine.h"

#include <QByteArray>

namespace frezik {

inline constexpr char SvgMimeType[] = "image/svg+xml";

QByteArray ViewToSvg(const ViewerEngine& engine, TDrawSelection selection, int width, int height);

} // namespace frezik

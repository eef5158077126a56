#pragma once
// Vector copies of the viewer for the clipboard: the projected strokes of the selected entities
// in the entities' own colours and line types (the class colours apply on screen only), as an
// enhanced metafile (EMF) whose description names "CadDraw" as the creating application, and as
// a placeable Windows metafile (WMF). Both pictures are the control's size in pixels and hold
// one two-point polyline record per stroke, in the control's pixel coordinates.

#include "converter/core/ViewerEngine.h"
#include "platform/metafile/TMetafile.h"

#include <QByteArray>

namespace frezik {

using kredix::kEmfMimeType;
using kredix::kWmfMimeType;

// dotsPerInch: the control's resolution, which gives the pictures their size in millimetres.
QByteArray ViewToEmf(const ViewerEngine& engine, TDrawSelection selection, int width, int height, int dotsPerInch);
QByteArray ViewToWmf(const ViewerEngine& engine, TDrawSelection selection, int width, int height, int dotsPerInch);

} // namespace frezik

#pragma once
// TExportMapping: how a drawing's page maps onto a picture, a printer sheet, a tile or the
// backdrop of a transparent picture. It holds the export state of the drawing (the zooms in
// pixels per millimetre, the pixel offset, the tile corner and the backdrop box) and the page it
// is applied to, and makes the converters that bind the draw engine to such a canvas. None of
// them rounds: the engine rounds where it draws.
//
// Point converters first "flip" a page point so that both coordinates count from the page's
// top-left corner (y := WorkHeight - y for an origin at the bottom, x := WorkWidth - x for one at
// the right). The two screen-to-millimetre converters are NoConvert: drawing never uses them.
//
// A value type; each converter made from it keeps its own copy, so a binding never refers to a
// mapping that has gone.

#include "document/drawing/TDrawingTypes.h"
#include "model/engine/TLMDrawEngine.h"
#include "model/geometry/TDoublePoint.h"

namespace kredix {

struct TExportState {
    // Pixels per millimetre of the page exports, the thumbnail and printing.
    double ExportZoom = 4.0;
    // Pixels per millimetre of the backdrop of a transparent picture while printing.
    double BackdropZoom = 4.0;
    // Pixels per millimetre of the selection exports and of drawing at an offset.
    double OffsetZoom = 4.0;
    // The bounding box (millimetres) of the transparent picture being printed.
    TDoubleRect BackdropRect;
    // Pixel offsets of the selection exports and of drawing at an offset.
    int ExportOffsetX = 0;
    int ExportOffsetY = 0;
    // The page corner (millimetres, from the top-left) of the tile being printed.
    double TileOriginX = 0.0;
    double TileOriginY = 0.0;
};

class TExportMapping {
public:
    TExportMapping(const TPageFrame& page, const TExportState& state) : FPage(page), FState(state) {}

    // Flip, times ExportZoom.
    void PageToExport(double& x, double& y) const;
    void MMToExport(double& v) const { v *= FState.ExportZoom; }
    // Flip, times OffsetZoom, plus the pixel offsets.
    void PageToOffsetExport(double& x, double& y) const;
    void MMToOffsetExport(double& v) const { v *= FState.OffsetZoom; }
    // Flip, minus the tile's corner, times ExportZoom.
    void PageToTile(double& x, double& y) const;
    // From the backdrop box's smallest corner, flipped within the box, times BackdropZoom.
    void PageToBackdrop(double& x, double& y) const;
    void MMToBackdrop(double& v) const { v *= FState.BackdropZoom; }
    static void NoConvert(double&) {}
    static void NoConvert(double&, double&) {}

    // The engine's converters for each kind of canvas.
    TDrawConverters ExportConverters() const;
    TDrawConverters OffsetConverters() const;
    TDrawConverters TileConverters() const;
    TDrawConverters BackdropConverters() const;

private:
    void Flip(double& x, double& y) const;
    TDrawConverters Make(void (TExportMapping::*point)(double&, double&) const,
                         void (TExportMapping::*length)(double&) const) const;

    TPageFrame FPage;
    TExportState FState;
};

} // namespace kredix

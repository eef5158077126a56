#pragma once
// TRegionKeeper: keeps the hit regions of a drawing's figures across drawing passes onto other
// canvases. Figures build their hit region (and a clipped picture its clip region) in the pixels
// of the canvas they are drawn on; after an export, thumbnail or print those regions would be in
// the wrong pixels for hit tests on screen. While the keeper lives, every figure, group member and
// clip figure lends it its region and holds a placeholder instead, which the drawing primitives
// take as present, so no region is built for the other canvas; a clip figure, whose region is
// made afresh at each draw to clip its picture, and the picture's clip region are put back too.
//
// The figures are shared with the drawing for the keeper's life, so none can go away under it.

#include "model/figures/TFigure.h"
#include "model/state/TUndoAction.h"
#include "platform/canvas/TRegion.h"

#include <vector>

namespace kredix {

class TRegionKeeper {
public:
    explicit TRegionKeeper(const std::vector<TFigurePtr>& figures);
    ~TRegionKeeper();
    TRegionKeeper(const TRegionKeeper&) = delete;
    TRegionKeeper& operator=(const TRegionKeeper&) = delete;

private:
    struct TKept {
        TFigurePtr Figure;
        TRegion Region;
        TRegion ClipRegion; // of a picture
    };
    void Keep(const TFigurePtr& figure);

    std::vector<TKept> FKept;
};

} // namespace kredix

#pragma once
// TRegionKeeper: keeps the hit regions of a drawing's figures across drawing passes onto other
// canvases. Figures build their hit region (and a clipped picture its clip region) in the pixels
// of the canvas they are drawn on; after an export, thumbnail or print those regions would be in
// the wrong pixels for hit tests on screen. The keeper copies every region of the figures, their
// group members and clip figures when it is made and puts them back when it goes.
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

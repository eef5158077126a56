#pragma once
// Guards an import holds on the drawing for its length.
// - TImportUndo: the figures an import adds are one undo step. While it lives the drawing records
//   no steps (the factories' and the grouping's own); Commit records one insert step for the
//   figures that came on top of the drawing since the guard was made. The caller's setting of
//   undo recording comes back when the guard ends.
// - TRepaintHold: the drawing's refreshes do not repaint while it lives; the view's setting comes
//   back when it ends, whatever it was.
// Window thread only.

#include "document/drawing/TDrawingDocument.h"
#include "document/drawing/TDrawingView.h"

#include <cstddef>

namespace kredix {

class TImportUndo {
public:
    explicit TImportUndo(TDrawingDocument& drawing)
        : FDrawing(drawing), FRecord(drawing.GetRecordUndo()), FStart(drawing.Figures().size())
    {
        FDrawing.SetRecordUndo(false);
    }
    ~TImportUndo() { FDrawing.SetRecordUndo(FRecord); }
    TImportUndo(const TImportUndo&) = delete;
    TImportUndo& operator=(const TImportUndo&) = delete;

    void Commit()
    {
        FDrawing.SetRecordUndo(FRecord);
        const std::vector<TFigurePtr>& figures = FDrawing.Figures();
        if (figures.size() > FStart)
            FDrawing.RecordInsertUndo(
                std::vector<TFigurePtr>(figures.begin() + static_cast<std::ptrdiff_t>(FStart), figures.end()));
    }

private:
    TDrawingDocument& FDrawing;
    bool FRecord;
    std::size_t FStart;
};

class TRepaintHold {
public:
    explicit TRepaintHold(TDrawingDocument& drawing) : FView(drawing.View())
    {
        if (FView) {
            FEnabled = FView->RepaintEnabled();
            FView->SetRepaintEnabled(false);
        }
    }
    ~TRepaintHold()
    {
        if (FView)
            FView->SetRepaintEnabled(FEnabled);
    }
    TRepaintHold(const TRepaintHold&) = delete;
    TRepaintHold& operator=(const TRepaintHold&) = delete;

private:
    TDrawingView* FView;
    bool FEnabled = true;
};

} // namespace kredix

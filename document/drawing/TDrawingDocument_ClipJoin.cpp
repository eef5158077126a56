// TDrawingDocument: pictures clipped to a closed figure and released from it, and lines joined
// into one polyline.

#include "document/drawing/TDrawingDocument.h"

#include "document/drawing/TDrawingTexts.h"
#include "model/figures/basic/FigureSupport.h"
#include "model/figures/basic/TLine.h"
#include "model/figures/basic/TPolyline.h"
#include "model/figures/content/TBMPObject.h"
#include "platform/system/TPromptService.h"

namespace kredix {

// Exactly two figures of the selection list, a picture and a figure with a hit region (a closed
// figure, drawn since it last changed): the figure leaves the drawing and clips the picture.
bool TDrawingDocument::ClipSelBitmapToSelFigure()
{
    TFigurePtr picture, clip;
    if (Selection().size() == 2) {
        const bool firstIsPicture = dynamic_cast<TBMPObject*>(Selection()[0].get()) != nullptr;
        picture = Selection()[firstIsPicture ? 0 : 1];
        clip = Selection()[firstIsPicture ? 1 : 0];
        if (!dynamic_cast<TBMPObject*>(picture.get()) || !clip->GetRegion().IsPresent())
            picture.reset();
    }
    if (!picture) {
        Prompts().MessageDlg(texts::kSelectBitmapAndClosedFigure,
                             Selection().size() == 2 ? TMsgDlgType::mtError : TMsgDlgType::mtInformation, mbOKOnly);
        return false;
    }
    TClipUndo step{picture, {}};
    step.Clip.Add(clip, IndexOfFigure(clip.get()));
    RemoveFigures({clip});
    picture->SetClipFigure(clip);
    if (FRecordUndo)
        AddUndoAction(std::move(step));
    Refresh();
    MarkChangedWithUndo();
    return true;
}

// Every picture of the selection list with a clip figure lets it go: the figure comes back on
// top of the drawing, selected; one unclip step holds them all.
void TDrawingDocument::UnClipSelBitmaps()
{
    TUnclipUndo step;
    for (const TFigurePtr& picture : Selection()) {
        TFigurePtr clip = picture->GetClipFigure();
        if (!dynamic_cast<TBMPObject*>(picture.get()) || !clip)
            continue;
        picture->SetClipFigure(nullptr);
        step.Pictures.push_back(picture);
        step.Clips.Add(clip, static_cast<int>(FFigures.size()));
        FFigures.push_back(clip);
        clip->Select();
        MarkChangedWithUndo();
    }
    if (FRecordUndo && !step.Pictures.empty())
        AddUndoAction(std::move(step));
    Refresh();
}

// The selected lines in the selection list's order become one open polyline: the first line
// gives both its points and its layer and pen, each further one its start (unless it repeats the
// last point) and its end. The selection is removed (its own delete step) and the polyline is
// added on top, selected (an insert step). Without a line nothing happens and nothing is recorded.
THandle TDrawingDocument::MakeSelectedLinesPolyline()
{
    TDoublePointArr points;
    const TLine* first = nullptr;
    for (const TFigurePtr& figure : Selection()) {
        const auto* line = dynamic_cast<const TLine*>(figure.get());
        if (!line || !line->GetSelected())
            continue;
        if (!first) {
            first = line;
            points.push_back(line->GetPoint(1));
        } else if (line->GetPoint(1) != points.back()) {
            points.push_back(line->GetPoint(1));
        }
        points.push_back(line->GetPoint(2));
    }
    if (points.size() < 2)
        return 0;
    const TFigurePen pen = PenOf(*first);
    const std::optional<TRowStyle> rowStyle = first->GetRowStyle();
    TLayer* layer = first->GetLayer();
    RemoveSelection();
    TFigurePtr polyline = TPolyline::Create(layer, this, 1, points, pen, DefaultBrush(FDefaults), rowStyle, false);
    InsertFigure(polyline, {.Select = true});
    Refresh();
    return polyline->GetHandle();
}

} // namespace kredix

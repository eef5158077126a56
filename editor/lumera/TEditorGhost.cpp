#include "editor/lumera/TEditorGhost.h"

#include "document/drawing/TEngineBinding.h"
#include "document/drawing/TLMDrawing.h"
#include "platform/canvas/TImageCanvas.h"

namespace kredix {

void TEditorGhost::Replace(std::unique_ptr<TFigure> figure)
{
    Hide();
    FFigure = std::move(figure);
}

void TEditorGhost::Show(bool centreMark)
{
    if (!FFigure || FShown)
        return;
    FCentreMark = centreMark;
    Paint();
    FShown = true;
}

void TEditorGhost::Hide()
{
    if (!FFigure || !FShown)
        return;
    Paint();
    FShown = false;
}

void TEditorGhost::Repainted()
{
    if (FFigure && FShown)
        Paint();
}

void TEditorGhost::Paint()
{
    QImage& image = FDrawing.ScreenImage();
    if (image.isNull())
        return;
    {
        TImageCanvas paint(image);
        TEngineBinding binding(FDrawing.Document(), paint.Canvas);
        TLMDrawEngine& engine = FDrawing.Document().DrawEngine();
        if (FCentreMark)
            FFigure->DrawCenterMark(engine, false);
        else
            FFigure->Draw(engine, false);
    }
    FDrawing.Surface()->update();
}

} // namespace kredix

#include "document/drawing/TScriptRunStep.h"

#include "document/drawing/TDrawingDocument.h"
#include "document/drawing/TScriptComponent.h"

namespace kredix {

TScriptRunStep::TScriptRunStep() : FDrawing(ScriptDrawing())
{
    if (!FDrawing)
        return;
    FLife = FDrawing->LifeToken();
    FDrawing->BeginCommand();
}

TScriptRunStep::~TScriptRunStep()
{
    if (FDrawing && !FLife.expired())
        FDrawing->EndCommand();
}

} // namespace kredix

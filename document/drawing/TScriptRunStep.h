#pragma once
// TScriptRunStep: makes a run of macro text on the script drawing one undo step. It opens a user
// command on the drawing that is the macros' target when the run starts (none when there is
// none) and closes it when the run ends, however it ends. A drawing that dies during the run is
// left alone. Lives on the stack of the code that starts the run. Window thread only.

#include <memory>

namespace kredix {

class TDrawingDocument;

class TScriptRunStep {
public:
    TScriptRunStep();
    ~TScriptRunStep();
    TScriptRunStep(const TScriptRunStep&) = delete;
    TScriptRunStep& operator=(const TScriptRunStep&) = delete;

private:
    TDrawingDocument* FDrawing;
    std::weak_ptr<const void> FLife;
};

} // namespace kredix

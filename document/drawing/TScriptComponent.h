#pragma once
// The macro services the drawing uses. The macro layer, which comes after the document in the
// build order, fills them in at start-up:
// - TScriptComponent is the script component a drawing runs its macro text with. The drawing
//   makes one through the installed factory the first time it needs it; until a factory is
//   installed it gets a component that compiles nothing and says so when asked to run.
// - The script drawing (target of the macro drawing commands) and the active drawing (target of
//   the exported plug-in functions) are process-wide. A drawing that dies while it is a target
//   stops being one, so no later macro or plug-in call reaches it.
// Window thread only.

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

namespace kredix {

class TDrawingDocument;

class TScriptComponent {
public:
    virtual ~TScriptComponent() = default;

    // Replaces the script with these lines; the next Compile builds a new program.
    virtual void SetScript(const QStringList& lines) = 0;
    virtual const QStringList& Script() const = 0;
    // What the next runs are called in their run errors (the macro file, the text's first line).
    virtual void SetRunName(const QString&) {}
    // Prepares the program when the script changed, and makes this component known to the next
    // run under selfName.
    virtual void Compile(const QString& selfName) = 0;
    // Runs the program, compiling it first when needed. Compile and run errors are thrown
    // (Exception) to the caller.
    virtual void Run() = 0;
};

using TScriptComponentFactory = std::function<std::unique_ptr<TScriptComponent>()>;

// Installs the factory of the macro layer's component (an empty factory uninstalls it) and
// returns the previous one.
TScriptComponentFactory SetScriptComponentFactory(TScriptComponentFactory factory);
// A new component from the installed factory, or the stand-in that runs nothing.
std::unique_ptr<TScriptComponent> CreateScriptComponent();

void SetScriptDrawing(TDrawingDocument* drawing);
TDrawingDocument* ScriptDrawing();
void SetActiveDrawing(TDrawingDocument* drawing);
TDrawingDocument* ActiveDrawing();
// Clears both targets where they name drawing.
void ForgetDrawingTargets(const TDrawingDocument* drawing);

} // namespace kredix

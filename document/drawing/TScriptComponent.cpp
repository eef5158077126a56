#include "document/drawing/TScriptComponent.h"

#include "document/drawing/TDrawingTexts.h"
#include "platform/system/Exception.h"

#include <utility>

namespace kredix {

namespace {

// The component of a program without the macro language: it keeps its script and refuses to run.
class TNoScriptComponent : public TScriptComponent {
public:
    TNoScriptComponent() : FScript({QStringLiteral("begin"), QStringLiteral("end.")}) {}

    void SetScript(const QStringList& lines) override { FScript = lines; }
    const QStringList& Script() const override { return FScript; }
    void Compile(const QString&) override {}
    void Run() override { throw Exception(texts::kMacrosUnavailable); }

private:
    QStringList FScript;
};

struct TTargets {
    TScriptComponentFactory Factory;
    TDrawingDocument* ScriptDrawing = nullptr;
    TDrawingDocument* ActiveDrawing = nullptr;
};

TTargets& Targets()
{
    static TTargets targets;
    return targets;
}

} // namespace

TScriptComponentFactory SetScriptComponentFactory(TScriptComponentFactory factory)
{
    return std::exchange(Targets().Factory, std::move(factory));
}

std::unique_ptr<TScriptComponent> CreateScriptComponent()
{
    if (Targets().Factory)
        if (std::unique_ptr<TScriptComponent> component = Targets().Factory())
            return component;
    return std::make_unique<TNoScriptComponent>();
}

void SetScriptDrawing(TDrawingDocument* drawing)
{
    Targets().ScriptDrawing = drawing;
}

TDrawingDocument* ScriptDrawing()
{
    return Targets().ScriptDrawing;
}

void SetActiveDrawing(TDrawingDocument* drawing)
{
    Targets().ActiveDrawing = drawing;
}

TDrawingDocument* ActiveDrawing()
{
    return Targets().ActiveDrawing;
}

void ForgetDrawingTargets(const TDrawingDocument* drawing)
{
    if (Targets().ScriptDrawing == drawing)
        Targets().ScriptDrawing = nullptr;
    if (Targets().ActiveDrawing == drawing)
        Targets().ActiveDrawing = nullptr;
}

} // namespace kredix

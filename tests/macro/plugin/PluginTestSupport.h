#pragma once
// What the plug-in export tests share: a script component over the macro layer's TLMComp for
// the drawing's macros, and a host routine that macros use to leave a mark in the drawing.

#include "document/drawing/TDrawingDocument.h"
#include "document/drawing/TScriptComponent.h"
#include "macro/component/TLMComp.h"
#include "macro/registry/TScriptRegistry.h"
#include "macro/value/TValueOps.h"

#include <array>

namespace kredix::test {

class TMacroScript : public TScriptComponent {
public:
    void SetScript(const QStringList& lines) override
    {
        FLines = lines;
        TLineList list;
        list.Assign(lines);
        FComp.SetScript(list);
    }
    const QStringList& Script() const override { return FLines; }
    void Compile(const QString& selfName) override { FComp.Compile(selfName, &FComp); }
    void Run() override { FComp.Run(); }

private:
    QStringList FLines;
    TLMComp FComp;
};

// Installs TMacroScript as the drawing's script component and registers
// PluginTestVertex(x, y), which adds a vertex to the script drawing, for the length of a test.
class TMacroLayer {
public:
    TMacroLayer()
    {
        static bool registered = false;
        if (!registered) {
            static constexpr std::array<std::uint8_t, 2> values{0, 0};
            RegisterScriptProc(
                "PluginTestVertex",
                [](QObject*, TScriptArgs args, TValue&) {
                    if (TDrawingDocument* drawing = ScriptDrawing())
                        drawing->Vertex(0, TDoublePoint{ValueOps::ToDouble(args[0]), ValueOps::ToDouble(args[1])},
                                        false);
                },
                values);
            registered = true;
        }
        FPrevious = SetScriptComponentFactory([] { return std::make_unique<TMacroScript>(); });
    }
    ~TMacroLayer() { SetScriptComponentFactory(FPrevious); }
    TMacroLayer(const TMacroLayer&) = delete;
    TMacroLayer& operator=(const TMacroLayer&) = delete;

private:
    TScriptComponentFactory FPrevious;
};

} // namespace kredix::test

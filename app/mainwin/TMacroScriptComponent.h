#pragma once
// TMacroScriptComponent: the script component a drawing runs its macro text with, made of the
// macro language's TLMComp. "Self" in the text names that TLMComp, as it does in every macro
// the drawing runs. kdraw installs its factory at start, so the macro pane, the command line and
// ".cmf" files compile and run Makrolin.
//
// Owns its TLMComp. Window thread only.

#include "document/drawing/TScriptComponent.h"
#include "macro/component/TLMComp.h"

namespace kdraw {

class TMacroScriptComponent : public kredix::TScriptComponent {
public:
    void SetScript(const QStringList& lines) override;
    const QStringList& Script() const override { return FComp.Script().Lines(); }
    void Compile(const QString& selfName) override { FComp.Compile(selfName, &FComp); }
    void Run() override { FComp.Run(); }

    // Installs the factory of these components for every drawing.
    static void Install();

private:
    kredix::TLMComp FComp;
};

} // namespace kdraw

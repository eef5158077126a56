#pragma once
// The script component a drawing runs its macros with: a TLMComp that the drawing owns, known
// to its macros as "Self". Each run opens a run scope of the drawing command set, so the style
// commands can tell the figures the run made from those the user selected.

#include "document/drawing/TScriptComponent.h"
#include "macro/component/TLMComp.h"

namespace kredix {

class TDrawingScript : public TScriptComponent {
public:
    void SetScript(const QStringList& lines) override;
    const QStringList& Script() const override { return FComp.Script().Lines(); }
    void SetRunName(const QString& name) override;
    void Compile(const QString& selfName) override;
    void Run() override;

    TLMComp& Component() { return FComp; }

private:
    TLMComp FComp;
};

} // namespace kredix

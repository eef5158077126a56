#pragma once
// TLMToggleCommand: switches an editor setting on or off (CommandToggle). Running it flips its
// own state, sends it and shows it on every button and menu item, whatever the editor does with
// the code; a notification sets it from the broadcaster's state (1 = on).

#include "editor/gui/commands/TVantraCommand.h"

namespace kredix {

class TLMToggleCommand : public TVantraCommand {
public:
    TGuiCommandClass CommandClass() const override { return TGuiCommandClass::ccToggleCommand; }

    bool Checked() const { return FChecked; }
    void SetChecked(bool checked) { FChecked = checked; }

    void UpdateInstances() override;
    void Execute(QWidget* sender) override;
    QWidget* CreateControl(QWidget* owner, TCommandInstance& instance) override;
    QAction* CreateMenuItem(QObject* owner, TCommandInstance& instance) override;

protected:
    void ApplyState(int state, double) override { FChecked = state == 1; }

private:
    bool FChecked = false;
};

} // namespace kredix

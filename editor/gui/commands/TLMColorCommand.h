#pragma once
// TLMColorCommand: gives the editor a colour (CommandColor) chosen from the colour palette: a
// TColorPopUp opened under its button, or the colour grid of its menu item. A notification sets
// the colour from the broadcaster's state.
//
// Ownership: the palette popup is made on first use and owned by the command.

#include "editor/gui/commands/TVantraCommand.h"
#include "platform/canvas/TColor.h"

namespace kredix {

class TColorPopUp;

class TLMColorCommand : public TVantraCommand {
public:
    TLMColorCommand();
    ~TLMColorCommand() override;

    TGuiCommandClass CommandClass() const override { return TGuiCommandClass::ccColorCommand; }

    TColor Color() const { return FColor; }
    void SetColor(TColor color) { FColor = color; }
    // The palette popup; nullptr until the command first ran.
    TColorPopUp* PopUp() const { return FPopUp; }

    // A colour was picked: it becomes the command's, is sent with the code and shown.
    void ColorPicked(TColor color);

    void UpdateInstances() override;
    // Opens the palette popup (popup(), no nested loop) at the sender's top-left corner.
    void Execute(QWidget* sender) override;
    QWidget* CreateControl(QWidget* owner, TCommandInstance& instance) override;
    QAction* CreateMenuItem(QObject* owner, TCommandInstance& instance) override;

protected:
    void ApplyState(int state, double) override { FColor = state; }

private:
    TColor FColor = clLayerColor;
    TColorPopUp* FPopUp = nullptr;
};

} // namespace kredix

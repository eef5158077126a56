#pragma once
// TLMTextSizeCommand: gives the editor a text height (CommandNumber) typed or chosen in an
// editable combo box of sizes. A text that is not a number is refused with the conversion
// error and nothing is sent. A notification sets the size from the broadcaster's number.

#include "editor/gui/commands/TVantraCommand.h"

namespace kredix {

class TLMTextSizeCommand : public TVantraCommand {
public:
    TGuiCommandClass CommandClass() const override { return TGuiCommandClass::ccTextSizeCommand; }

    double Size() const { return FSize; }
    void SetSize(double size) { FSize = size; }

    // The combo's text was chosen or entered; throws Exception when it is not a number.
    void ComboChanged(const QString& text);

    void UpdateInstances() override;
    QWidget* CreateControl(QWidget* owner, TCommandInstance& instance) override;

protected:
    void ApplyState(int, double value) override { FSize = value; }

private:
    double FSize = 0.0;
};

} // namespace kredix

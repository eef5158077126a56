#pragma once
// TStyleCommand and its four classes: give the editor a style index (CommandIndex) chosen in a
// style combo box (brush style, pen style, row style, pen width). The combo shows the selected
// index; a notification takes only the enabled flag. TStyleCommand itself is not registered for
// the GUI file: only the four classes are.

#include "editor/gui/commands/TVantraCommand.h"

#include <cstdint>

class QComboBox;

namespace kredix {

class TStyleCommand : public TVantraCommand {
public:
    std::uint8_t ItemIndex() const { return FItemIndex; }
    void SetItemIndex(std::uint8_t index) { FItemIndex = index; }

    // The user chose entry index of a combo: it is sent with the code and shown.
    void ComboChanged(int index);

    void UpdateInstances() override;
    QWidget* CreateControl(QWidget* owner, TCommandInstance& instance) override;

protected:
    // A new combo of the class's kind.
    virtual QComboBox* MakeCombo(QWidget* owner) const = 0;

private:
    std::uint8_t FItemIndex = 0;
};

class TLMBrushStyleCommand : public TStyleCommand {
public:
    TGuiCommandClass CommandClass() const override { return TGuiCommandClass::ccBrushStyleCommand; }

protected:
    QComboBox* MakeCombo(QWidget* owner) const override;
};

class TLMPenStyleCommand : public TStyleCommand {
public:
    TGuiCommandClass CommandClass() const override { return TGuiCommandClass::ccPenStyleCommand; }

protected:
    QComboBox* MakeCombo(QWidget* owner) const override;
};

class TLMRowStyleCommand : public TStyleCommand {
public:
    TGuiCommandClass CommandClass() const override { return TGuiCommandClass::ccRowStyleCommand; }

protected:
    QComboBox* MakeCombo(QWidget* owner) const override;
};

class TLMPenWidthCommand : public TStyleCommand {
public:
    TGuiCommandClass CommandClass() const override { return TGuiCommandClass::ccPenWidthCommand; }

protected:
    QComboBox* MakeCombo(QWidget* owner) const override;
};

} // namespace kredix

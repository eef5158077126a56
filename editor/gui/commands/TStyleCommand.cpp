#include "editor/gui/commands/TStyleCommand.h"

#include "editor/gui/bars/BarGeometry.h"
#include "editor/gui/bars/TCommandCombos.h"
#include "editor/gui/commands/TCommandInstance.h"
#include "editor/lumera/TLumera.h"

#include <QSignalBlocker>

#include <limits>

namespace kredix {

void TStyleCommand::ComboChanged(int index)
{
    if (index < 0 || index > std::numeric_limits<std::uint8_t>::max())
        return;
    FItemIndex = static_cast<std::uint8_t>(index);
    if (Editor() != nullptr)
        Editor()->CommandParameters().Index = FItemIndex;
    if (!RunCode())
        return;
    UpdateInstances();
}

void TStyleCommand::UpdateInstances()
{
    TVantraCommand::UpdateInstances();
    for (TCommandInstance* instance : Instances()) {
        if (auto* combo = qobject_cast<QComboBox*>(instance->Control())) {
            const QSignalBlocker quiet(combo);
            combo->setCurrentIndex(FItemIndex);
        }
    }
}

QWidget* TStyleCommand::CreateControl(QWidget* owner, TCommandInstance& instance)
{
    if (instance.Control() != nullptr)
        return instance.Control();
    QComboBox* combo = MakeCombo(owner);
    combo->setFont(CommandControlFont());
    combo->setToolTip(instance.Caption);
    combo->setFixedWidth(kStyleComboWidth);
    combo->setCurrentIndex(FItemIndex);
    combo->setEnabled(Enabled());
    QObject::connect(combo, &QComboBox::activated, combo, WhileAlive([this](int index) { ComboChanged(index); }));
    combo->setVisible(true);
    return combo;
}

QComboBox* TLMBrushStyleCommand::MakeCombo(QWidget* owner) const
{
    return new TBSCommandCombo(owner);
}

QComboBox* TLMPenStyleCommand::MakeCombo(QWidget* owner) const
{
    return new TPSCommandCombo(owner);
}

QComboBox* TLMRowStyleCommand::MakeCombo(QWidget* owner) const
{
    return new TRSCommandCombo(owner);
}

QComboBox* TLMPenWidthCommand::MakeCombo(QWidget* owner) const
{
    return new TPWCommandCombo(owner);
}

} // namespace kredix

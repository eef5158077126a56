#include "editor/gui/commands/TLMToggleCommand.h"

#include "editor/gui/bars/BarGeometry.h"
#include "editor/gui/bars/TCommandButton.h"
#include "editor/gui/commands/TCommandInstance.h"
#include "editor/lumera/TLumera.h"

#include <QAction>

namespace kredix {

void TLMToggleCommand::UpdateInstances()
{
    TVantraCommand::UpdateInstances();
    for (TCommandInstance* instance : Instances()) {
        SetControlDown(instance->Control(), FChecked);
        for (QAction* item : instance->MenuItems())
            item->setChecked(FChecked);
    }
}

void TLMToggleCommand::Execute(QWidget*)
{
    FChecked = !FChecked;
    if (Editor() != nullptr)
        Editor()->CommandParameters().Toggle = FChecked;
    if (!RunCode())
        return;
    UpdateInstances();
}

QWidget* TLMToggleCommand::CreateControl(QWidget* owner, TCommandInstance& instance)
{
    auto* button = ButtonOf<TCommandButton>(owner, instance, true);
    button->SetGlyph(instance.Glyph);
    button->SetCaption(instance.Caption);
    button->setCheckable(true);
    button->setChecked(FChecked);
    button->setFixedSize(ToggleButtonSize(!instance.Glyph.isNull(), CaptionWidth(instance.Caption)));
    button->setEnabled(Enabled());
    button->setVisible(true);
    return button;
}

QAction* TLMToggleCommand::CreateMenuItem(QObject* owner, TCommandInstance& instance)
{
    QAction* item = TVantraCommand::CreateMenuItem(owner, instance);
    item->setCheckable(true);
    item->setChecked(FChecked);
    return item;
}

} // namespace kredix

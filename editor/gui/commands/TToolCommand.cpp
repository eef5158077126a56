#include "editor/gui/commands/TToolCommand.h"

#include "editor/gui/TCadInterface.h"
#include "editor/gui/bars/TCommandButton.h"
#include "editor/gui/commands/TCommandInstance.h"
#include "editor/lumera/TLumera.h"

#include <QAction>

namespace kredix {

void TToolCommand::UpdateInstances()
{
    TVantraCommand::UpdateInstances();
    for (TCommandInstance* instance : Instances()) {
        SetControlDown(instance->Control(), FDown);
        for (QAction* item : instance->MenuItems())
            item->setChecked(FDown);
    }
}

void TToolCommand::Execute(QWidget*)
{
    TLumera* editor = Editor();
    if (editor != nullptr && !Silenced([&] { editor->SetTool(static_cast<TToolKind>(FToolKind), FToolArgument); }))
        return;
    if (Definition() != nullptr)
        Definition()->SyncToolCommands();
}

QWidget* TToolCommand::CreateControl(QWidget* owner, TCommandInstance& instance)
{
    QWidget* control = TVantraCommand::CreateControl(owner, instance);
    auto* button = static_cast<TCommandButton*>(control);
    button->setCheckable(true);
    button->setChecked(FDown);
    return control;
}

QAction* TToolCommand::CreateMenuItem(QObject* owner, TCommandInstance& instance)
{
    QAction* item = TVantraCommand::CreateMenuItem(owner, instance);
    item->setCheckable(true);
    item->setChecked(FDown);
    return item;
}

void TToolCommand::SaveFields(TGuiCommand& record) const
{
    TVantraCommand::SaveFields(record);
    record.Tool.ToolKind = FToolKind;
    record.Tool.Down = FDown;
    record.Tool.ToolArgument = FToolArgument;
}

void TToolCommand::LoadFields(const TGuiCommand& record)
{
    TVantraCommand::LoadFields(record);
    FToolKind = record.Tool.ToolKind;
    FDown = record.Tool.Down;
    FToolArgument = record.Tool.ToolArgument;
}

} // namespace kredix

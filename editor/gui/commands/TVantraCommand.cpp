#include "editor/gui/commands/TVantraCommand.h"

#include "editor/gui/TCadInterface.h"
#include "editor/gui/bars/BarGeometry.h"
#include "editor/gui/bars/TCommandButton.h"
#include "editor/gui/bars/TCommandMenuItems.h"
#include "editor/gui/commands/TCommandInstance.h"
#include "editor/gui/commands/TGroupList.h"
#include "editor/lumera/TLumera.h"

#include <QAbstractButton>
#include <QAction>

namespace kredix {

TVantraCommand::TVantraCommand() = default;

TVantraCommand::~TVantraCommand()
{
    StopListening();
    if (FGroup != nullptr)
        FGroup->RemoveMember(this);
    // Instances belong to toolbars and lists, which free them before the command; any left over
    // lose their widgets now, so nothing can reach this command any more.
    const std::vector<TCommandInstance*> left = FInstances;
    for (TCommandInstance* instance : left)
        instance->Orphan();
}

void TVantraCommand::SetEnabled(bool enabled)
{
    FEnabled = enabled;
    UpdateInstances();
}

void TVantraCommand::Bind(TCadInterface* definition, TLumera* editor)
{
    FDefinition = definition;
    if (FEditor != editor) {
        StopListening();
        FEditor = editor;
    }
}

void TVantraCommand::UnregisterInstance(TCommandInstance* instance)
{
    std::erase(FInstances, instance);
}

void TVantraCommand::Listen(int eventId)
{
    StopListening();
    FEventId = eventId;
    if (eventId == 0 || FEditor == nullptr)
        return;
    TCadInterface* definition = FDefinition;
    FListener = FEditor->AddEventListener(
        eventId, this, [this, definition](int id, int state, const QString&, double value, std::uint8_t flag) {
            if (id == kToolChangedBroadcaster) {
                if (definition != nullptr)
                    definition->SyncToolCommands();
                return;
            }
            StateNotified(state, value, flag != 0);
        });
}

void TVantraCommand::StopListening()
{
    if (FListener != nullptr && FEditor != nullptr)
        FEditor->RemoveEventListener(FEventId, FListener);
    FListener = nullptr;
}

void TVantraCommand::StateNotified(int state, double value, bool enabled)
{
    if (!FListening)
        return;
    FEnabled = enabled;
    ApplyState(state, value);
    UpdateInstances();
}

void TVantraCommand::ShowEnabled()
{
    for (TCommandInstance* instance : FInstances) {
        if (instance->Control() != nullptr)
            instance->Control()->setEnabled(FEnabled);
        for (QAction* item : instance->MenuItems())
            item->setEnabled(FEnabled);
    }
}

void TVantraCommand::UpdateInstances()
{
    ShowEnabled();
}

bool TVantraCommand::RunCode()
{
    TLumera* editor = FEditor;
    if (editor == nullptr)
        return true;
    const std::weak_ptr<int> alive = AliveToken();
    if (FCode == -1)
        editor->CustomCommand(FName);
    else
        editor->DoCommand(static_cast<TDrawCommand>(FCode));
    return !alive.expired();
}

void TVantraCommand::Execute(QWidget*)
{
    if (FEditor != nullptr)
        FEditor->CommandParameters().Number = FNumber;
    if (!RunCode())
        return;
    if (FGroup != nullptr)
        GroupRadioClick();
}

void TVantraCommand::SetControlDown(QWidget* control, bool down)
{
    if (auto* button = qobject_cast<QAbstractButton*>(control); button != nullptr && button->isCheckable())
        button->setChecked(down);
}

void TVantraCommand::GroupRadioClick()
{
    for (TVantraCommand* member : FGroup->Members())
        for (TCommandInstance* instance : member->FInstances)
            if (instance->Control() != nullptr)
                SetControlDown(instance->Control(), member == this);
}

void TVantraCommand::MouseEnter(QWidget* sender)
{
    if (sender != nullptr && sender->parentWidget() != nullptr)
        sender->parentWidget()->setFocus();
}

std::unique_ptr<TCommandInstance> TVantraCommand::CreateInstance()
{
    auto instance = std::make_unique<TCommandInstance>(*this, FGlyph);
    instance->Caption = FName;
    UpdateInstances();
    return instance;
}

void TVantraCommand::ConfigureButton(TCommandButton* button, TCommandInstance& instance, bool showHint)
{
    if (showHint)
        button->setToolTip(instance.Caption);
    QObject::connect(button, &QAbstractButton::clicked, button, WhileAlive([this, button] { Execute(button); }));
    QObject::connect(button, &TCommandButton::Entered, button, WhileAlive([this, button] { MouseEnter(button); }));
    QObject::connect(button, &TCommandButton::Left, button, WhileAlive([this, button] { MouseLeave(button); }));
}

QWidget* TVantraCommand::CreateControl(QWidget* owner, TCommandInstance& instance)
{
    auto* button = ButtonOf<TCommandButton>(owner, instance, true);
    button->SetGlyph(instance.Glyph);
    button->SetCaption(instance.Caption);
    button->setCheckable(FGroup != nullptr);
    button->setFixedSize(PlainButtonSize(!instance.Glyph.isNull(), CaptionWidth(instance.Caption)));
    button->setEnabled(FEnabled);
    button->setVisible(true);
    return button;
}

void TVantraCommand::BindMenuItem(QAction* item)
{
    QObject::connect(item, &QAction::triggered, item, WhileAlive([this] { Execute(nullptr); }));
}

QAction* TVantraCommand::CreateMenuItem(QObject* owner, TCommandInstance& instance)
{
    auto* item = new TCommandmenuItem(instance.Caption, instance.Glyph, owner);
    BindMenuItem(item);
    item->setEnabled(FEnabled);
    instance.AddMenuItem(item);
    return item;
}

void TVantraCommand::SaveFields(TGuiCommand& record) const
{
    record.Class = CommandClass();
    record.Name = FName;
    record.Code = FCode;
    record.Category = FCategory;
    record.EventId = FEventId;
    record.Glyph = FGlyph;
}

void TVantraCommand::LoadFields(const TGuiCommand& record)
{
    FName = record.Name;
    FCode = record.Code;
    FCategory = record.Category;
    FGlyph = record.Glyph;
}

} // namespace kredix

#include "editor/gui/commands/TLMOptionsCommand.h"

#include "editor/gui/bars/BarGeometry.h"
#include "editor/gui/bars/TCommandButton.h"
#include "editor/gui/bars/TCommandMenuItems.h"
#include "editor/gui/bars/TOptionsPopUp.h"
#include "editor/gui/commands/TCommandInstance.h"
#include "editor/lumera/TLumera.h"

#include <QCursor>

#include <limits>

namespace kredix {

TLMOptionsCommand::TLMOptionsCommand() = default;

TLMOptionsCommand::~TLMOptionsCommand()
{
    delete FPopUp;
}

void TLMOptionsCommand::SetOptions(const std::vector<QImage>& pictures, const QStringList& texts)
{
    FPictures = pictures;
    FTexts = texts;
    FPictureWidth = pictures.empty() ? 16 : pictures.back().width();
}

void TLMOptionsCommand::ApplyState(int state, double)
{
    if (state >= 0 && state <= std::numeric_limits<std::uint8_t>::max())
        FItemIndex = static_cast<std::uint8_t>(state);
}

void TLMOptionsCommand::OptionChosen(int index)
{
    if (index < 0 || index > std::numeric_limits<std::uint8_t>::max())
        return;
    FItemIndex = static_cast<std::uint8_t>(index);
    TLumera* editor = Editor();
    if (editor != nullptr && !Silenced([&] {
            editor->CommandParameters().Index = FItemIndex;
            RunCode();
        }))
        return;
    UpdateInstances();
}

void TLMOptionsCommand::UpdateInstances()
{
    TVantraCommand::UpdateInstances();
    for (TCommandInstance* instance : Instances()) {
        if (auto* button = qobject_cast<TOptionsCommandButton*>(instance->Control()))
            button->ShowOption(FItemIndex, FPictures);
        for (QAction* item : instance->MenuItems())
            if (auto* optionsItem = qobject_cast<TOptionsMenuItem*>(item))
                optionsItem->SetItemIndex(FItemIndex);
    }
}

void TLMOptionsCommand::Execute(QWidget* sender)
{
    if (FPopUp == nullptr) {
        FPopUp = new TOptionsPopUp(FPictures, FTexts, FShowText);
        FPopUp->SetOnSelect(WhileAlive([this](int index) { OptionChosen(index); }));
    }
    FPopUp->SetItemIndex(FItemIndex);
    FPopUp->popup(sender != nullptr ? sender->mapToGlobal(QPoint(0, 0)) : QCursor::pos());
}

QWidget* TLMOptionsCommand::CreateControl(QWidget* owner, TCommandInstance& instance)
{
    auto* button = qobject_cast<TOptionsCommandButton*>(instance.Control());
    if (button != nullptr)
        return button;
    button = new TOptionsCommandButton(owner);
    ConfigureButton(button, instance, true);
    button->SetCaption(QString());
    button->ShowOption(FItemIndex, FPictures);
    button->setFixedSize(OptionsButtonSize(FPictureWidth));
    button->setEnabled(Enabled());
    button->setVisible(true);
    return button;
}

QAction* TLMOptionsCommand::CreateMenuItem(QObject* owner, TCommandInstance& instance)
{
    auto* item = new TOptionsMenuItem(instance.Caption, instance.Glyph, FPictures, FTexts, FShowText, owner);
    item->SetItemIndex(FItemIndex);
    item->SetOnSelect(WhileAlive([this](int index) { OptionChosen(index); }));
    item->setEnabled(Enabled());
    instance.AddMenuItem(item);
    return item;
}

void TLMOptionsCommand::SaveFields(TGuiCommand& record) const
{
    TVantraCommand::SaveFields(record);
    record.Options.Texts = FTexts;
    record.Options.ShowText = FShowText;
    record.Options.Pictures = FPictures;
}

void TLMOptionsCommand::LoadFields(const TGuiCommand& record)
{
    TVantraCommand::LoadFields(record);
    SetOptions(record.Options.Pictures, record.Options.Texts);
    FShowText = record.Options.ShowText;
}

} // namespace kredix

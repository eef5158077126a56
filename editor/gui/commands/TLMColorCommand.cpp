#include "editor/gui/commands/TLMColorCommand.h"

#include "editor/TColorPopUp.h"
#include "editor/gui/bars/BarGeometry.h"
#include "editor/gui/bars/TCommandButton.h"
#include "editor/gui/bars/TCommandMenuItems.h"
#include "editor/gui/commands/TCommandInstance.h"
#include "editor/lumera/TLumera.h"

#include <QCursor>

namespace kredix {

TLMColorCommand::TLMColorCommand() = default;

TLMColorCommand::~TLMColorCommand()
{
    delete FPopUp;
}

void TLMColorCommand::ColorPicked(TColor color)
{
    FColor = color;
    if (Editor() != nullptr)
        Editor()->CommandParameters().Color = color;
    if (!RunCode())
        return;
    UpdateInstances();
}

void TLMColorCommand::UpdateInstances()
{
    TVantraCommand::UpdateInstances();
    for (TCommandInstance* instance : Instances()) {
        if (auto* button = qobject_cast<TColorCommandButton*>(instance->Control()))
            button->SetColor(FColor);
        for (QAction* item : instance->MenuItems())
            if (auto* colorItem = qobject_cast<TColorMnItem*>(item))
                colorItem->SetColor(FColor);
    }
}

void TLMColorCommand::Execute(QWidget* sender)
{
    if (FPopUp == nullptr) {
        FPopUp = new TColorPopUp;
        FPopUp->SetOnSelectColor(WhileAlive([this](QAction*, TColor color) { ColorPicked(color); }));
    }
    FPopUp->SetColor(FColor);
    FPopUp->popup(sender != nullptr ? sender->mapToGlobal(QPoint(0, 0)) : QCursor::pos());
}

QWidget* TLMColorCommand::CreateControl(QWidget* owner, TCommandInstance& instance)
{
    auto* button = ButtonOf<TColorCommandButton>(owner, instance, true);
    const bool glyph = !instance.Glyph.isNull();
    button->SetGlyph(instance.Glyph);
    button->SetCaption(instance.Caption);
    button->SetTextX(ColorTextX(glyph));
    button->SetColor(FColor);
    button->setFixedSize(ColorButtonSize(glyph, CaptionWidth(instance.Caption)));
    button->setEnabled(Enabled());
    button->setVisible(true);
    return button;
}

QAction* TLMColorCommand::CreateMenuItem(QObject* owner, TCommandInstance& instance)
{
    auto* item = new TColorMnItem(instance.Caption, instance.Glyph, owner);
    item->SetColor(FColor);
    item->SetOnSelectColor(WhileAlive([this](TColor color) { ColorPicked(color); }));
    item->setEnabled(Enabled());
    instance.AddMenuItem(item);
    return item;
}

} // namespace kredix

#include "editor/gui/commands/TCommandList.h"

#include "editor/gui/bars/BarGeometry.h"
#include "editor/gui/bars/TBarBase.h"
#include "editor/gui/bars/TCommandButton.h"
#include "editor/gui/bars/TCommandMenuItems.h"
#include "editor/gui/bars/TCommandMenuStyle.h"
#include "editor/gui/commands/TCommandInstance.h"

#include <QCursor>
#include <QMenu>

#include <algorithm>

namespace kredix {

TCommandList::~TCommandList()
{
    FItems.clear();
    TCommandInstance::Dispose(FPopupMenu.data());
}

bool TCommandList::Reaches(const TCommandList* list) const
{
    std::vector<const TCommandList*> pending{this};
    std::vector<const TCommandList*> seen{this};
    while (!pending.empty()) {
        const TCommandList* current = pending.back();
        pending.pop_back();
        if (current == list)
            return true;
        for (TVantraCommand* member : current->FMembers) {
            const auto* inner = dynamic_cast<const TCommandList*>(member);
            if (inner == nullptr || std::find(seen.begin(), seen.end(), inner) != seen.end())
                continue;
            seen.push_back(inner);
            pending.push_back(inner);
        }
    }
    return false;
}

TCommandInstance* TCommandList::AddItem(TVantraCommand* command, bool beginGroup)
{
    if (command == nullptr)
        return nullptr;
    if (const auto* list = dynamic_cast<const TCommandList*>(command); list != nullptr && list->Reaches(this))
        return nullptr;
    FMembers.push_back(command);
    std::unique_ptr<TCommandInstance> item = command->CreateInstance();
    item->BeginGroup = beginGroup;
    FItems.push_back(std::move(item));
    return FItems.back().get();
}

bool TCommandList::RemoveMember(TVantraCommand* command)
{
    const auto at = std::find(FMembers.begin(), FMembers.end(), command);
    if (at == FMembers.end())
        return false;
    const auto index = at - FMembers.begin();
    FMembers.erase(at);
    if (index < static_cast<std::ptrdiff_t>(FItems.size()))
        FItems.erase(FItems.begin() + index);
    return true;
}

void TCommandList::FillItems()
{
    for (TVantraCommand* member : FMembers)
        FItems.push_back(member->CreateInstance());
}

std::unique_ptr<TCommandInstance> TCommandList::CreateInstance()
{
    std::unique_ptr<TCommandInstance> instance = TVantraCommand::CreateInstance();
    if (FItems.empty())
        FillItems();
    return instance;
}

void TCommandList::Execute(QWidget* sender)
{
    if (FPopupMenu == nullptr)
        return;
    FPopupMenu->popup(sender != nullptr ? sender->mapToGlobal(QPoint(0, 0)) : QCursor::pos());
}

void TCommandList::RefreshMenus()
{
    if (FPopupMenu != nullptr)
        FillMenu(FPopupMenu);
    for (TCommandInstance* instance : Instances())
        for (QAction* item : instance->MenuItems())
            if (item->menu() != nullptr)
                FillMenu(item->menu());
}

// The old entries go as disposed entries do: the one being clicked may be among them.
void TCommandList::FillMenu(QMenu* menu)
{
    for (QAction* old : menu->actions())
        TCommandInstance::Dispose(old);
    for (const std::unique_ptr<TCommandInstance>& item : FItems) {
        if (item->Command() == nullptr)
            continue;
        if (item->BeginGroup)
            menu->addSeparator();
        menu->addAction(item->Command()->CreateMenuItem(menu, *item));
    }
}

QWidget* TCommandList::CreateControl(QWidget* owner, TCommandInstance& instance)
{
    auto* button = ButtonOf<TListCommandButton>(owner, instance, false);
    const auto* bar = qobject_cast<const TBarBase*>(owner);
    const bool firstToolbar = bar != nullptr && bar->Tag() == 0;
    const bool showsGlyph = !firstToolbar && !instance.Glyph.isNull();
    button->SetMenuBarLook(firstToolbar);
    button->SetGlyph(showsGlyph ? instance.Glyph : QImage());
    button->SetCaption(instance.Caption);
    button->SetTextX(firstToolbar ? kMenuBarTextX : 0);
    button->setFixedSize(ListButtonSize(firstToolbar, showsGlyph, CaptionWidth(instance.Caption)));
    button->setEnabled(Enabled());
    button->setVisible(true);
    if (FPopupMenu == nullptr) {
        FPopupMenu = new QMenu(owner);
        UseCommandMenuStyle(FPopupMenu);
    }
    FillMenu(FPopupMenu);
    return button;
}

QAction* TCommandList::CreateMenuItem(QObject* owner, TCommandInstance& instance)
{
    auto* item = new TCommandmenuItem(instance.Caption, instance.Glyph, owner);
    auto* submenu = new QMenu(qobject_cast<QWidget*>(owner));
    UseCommandMenuStyle(submenu);
    QObject::connect(item, &QObject::destroyed, submenu, [submenu] { TCommandInstance::Dispose(submenu); });
    FillMenu(submenu);
    item->setMenu(submenu);
    item->setEnabled(Enabled());
    instance.AddMenuItem(item);
    return item;
}

} // namespace kredix

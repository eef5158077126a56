#pragma once
// TCommandList: a command that opens a menu of other commands, its members. Each member has an
// item (an instance of the member, with its own caption, glyph and separator flag) in member
// order. Its button opens the list as a popup menu and its menu item as a submenu. A list never
// holds itself, directly or through the lists it holds: AddItem refuses such a member.
//
// Ownership: the list owns its item instances (and so their menu items), not its members; the
// popup menu belongs to the widget that holds the list's first button.

#include "editor/gui/commands/TCommandInstance.h"
#include "editor/gui/commands/TVantraCommand.h"

#include <QMenu>
#include <QPointer>

#include <memory>
#include <vector>

namespace kredix {

class TCommandList : public TVantraCommand {
public:
    ~TCommandList() override;

    TGuiCommandClass CommandClass() const override { return TGuiCommandClass::ccCommandList; }

    const std::vector<TVantraCommand*>& Members() const { return FMembers; }
    const std::vector<std::unique_ptr<TCommandInstance>>& Items() const { return FItems; }
    // Appends command as a member with a new instance of it (given the separator flag); nullptr,
    // changing nothing, for no command or for a command list that is this list or holds it.
    // Menus already made show the new item after RefreshMenus (or the next build).
    TCommandInstance* AddItem(TVantraCommand* command, bool beginGroup);
    // Removes the first appearance of command and frees its item (and so its menu items); false
    // when it is no member.
    bool RemoveMember(TVantraCommand* command);
    // True when list is this list or one that this list holds, directly or through others.
    bool Reaches(const TCommandList* list) const;
    // The popup menu of its buttons; nullptr until the first button was made.
    QMenu* PopupMenu() const { return FPopupMenu; }
    // Fills the popup menu and the submenus of its menu items again from the items.
    void RefreshMenus();

    // Opens the popup menu at the sender's top-left corner (popup(), no nested loop); nothing
    // while no button of the list has been made.
    void Execute(QWidget* sender) override;
    // The list's own instance; the first also gets an item per member when there are none yet.
    std::unique_ptr<TCommandInstance> CreateInstance() override;
    QWidget* CreateControl(QWidget* owner, TCommandInstance& instance) override;
    QAction* CreateMenuItem(QObject* owner, TCommandInstance& instance) override;

private:
    void FillItems();
    // menu's entries: a separator before each item that begins a group, then the item's own
    // menu item made by its command.
    void FillMenu(QMenu* menu);

    std::vector<TVantraCommand*> FMembers;
    std::vector<std::unique_ptr<TCommandInstance>> FItems;
    QPointer<QMenu> FPopupMenu;
};

} // namespace kredix

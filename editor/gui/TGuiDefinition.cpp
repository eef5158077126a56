#include "editor/gui/TGuiDefinition.h"

namespace kredix {

void TGuiDefinition::SetEnabled(bool enabled)
{
    Enabled = enabled;
    if (enabled)
        return;
    Clear();
    Customizable = false;
}

void TGuiDefinition::Clear()
{
    Categories.clear();
    Groups.clear();
    Commands.clear();
    Toolbars.clear();
}

int TGuiDefinition::FindCommand(const QString& name) const
{
    for (std::size_t i = 0; i < Commands.size(); ++i)
        if (Commands[i].Name == name)
            return static_cast<int>(i);
    return -1;
}

int TGuiDefinition::FindGroup(const QString& name) const
{
    for (std::size_t i = 0; i < Groups.size(); ++i)
        if (Groups[i].Name == name)
            return static_cast<int>(i);
    return -1;
}

bool TGuiDefinition::IsListIndex(int index) const
{
    return index >= 0 && static_cast<std::size_t>(index) < Commands.size()
           && Commands[index].Class == TGuiCommandClass::ccCommandList;
}

// True when list is from itself or is held by the command list from, directly or through the
// lists it holds. Walks each list once.
bool TGuiDefinition::Reaches(int from, int list) const
{
    std::vector<bool> seen(Commands.size(), false);
    std::vector<int> pending{from};
    seen[from] = true;
    while (!pending.empty()) {
        const int current = pending.back();
        pending.pop_back();
        if (current == list)
            return true;
        for (const TGuiItem& item : Commands[current].Items) {
            if (!IsListIndex(item.Command) || seen[item.Command])
                continue;
            seen[item.Command] = true;
            pending.push_back(item.Command);
        }
    }
    return false;
}

bool TGuiDefinition::CanAddItem(int list, int command) const
{
    if (!IsListIndex(list) || command < 0 || static_cast<std::size_t>(command) >= Commands.size())
        return false;
    return !IsListIndex(command) || !Reaches(command, list);
}

bool TGuiDefinition::AddItem(int list, int command, bool beginGroup)
{
    if (!CanAddItem(list, command))
        return false;
    TGuiItem item;
    item.Command = command;
    item.Caption = Commands[command].Name;
    item.BeginGroup = beginGroup;
    Commands[list].Items.push_back(std::move(item));
    return true;
}

// A depth-first walk over the lists; an item leading back to a list still on the walk's path
// closes a ring. Iterative, so a long chain of lists cannot exhaust the stack.
std::optional<TGuiListItemRef> TGuiDefinition::FindListCycle() const
{
    enum TMark : std::uint8_t { mkNew, mkOnPath, mkDone };
    std::vector<TMark> marks(Commands.size(), mkNew);
    std::vector<TGuiListItemRef> path;
    for (std::size_t start = 0; start < Commands.size(); ++start) {
        if (!IsListIndex(static_cast<int>(start)) || marks[start] != mkNew)
            continue;
        marks[start] = mkOnPath;
        path.push_back({static_cast<int>(start), 0});
        while (!path.empty()) {
            TGuiListItemRef& top = path.back();
            const std::vector<TGuiItem>& items = Commands[top.List].Items;
            if (static_cast<std::size_t>(top.Item) == items.size()) {
                marks[top.List] = mkDone;
                path.pop_back();
                continue;
            }
            const int target = items[top.Item++].Command;
            if (!IsListIndex(target) || marks[target] == mkDone)
                continue;
            if (marks[target] == mkOnPath)
                return TGuiListItemRef{top.List, top.Item - 1};
            marks[target] = mkOnPath;
            path.push_back({target, 0});
        }
    }
    return std::nullopt;
}

std::vector<TGuiListener> TGuiDefinition::Listeners() const
{
    std::vector<TGuiListener> listeners;
    for (std::size_t i = 0; i < Groups.size(); ++i)
        if (Groups[i].EventId != 0)
            listeners.push_back({Groups[i].EventId, TGuiListener::TKind::lkGroup, static_cast<int>(i)});
    for (std::size_t i = 0; i < Commands.size(); ++i)
        if (Commands[i].EventId != 0)
            listeners.push_back({Commands[i].EventId, TGuiListener::TKind::lkCommand, static_cast<int>(i)});
    return listeners;
}

} // namespace kredix

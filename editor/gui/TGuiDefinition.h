#pragma once
// A GUI definition as plain values: the categories, radio groups, commands and toolbars that a
// GUI definition file holds, with every reference by name resolved to an index. No editor and no
// widgets: whoever binds a definition to an editor builds the command objects, attaches their
// listeners (after the whole file is read, see Listeners) and builds menus and toolbars from it.
//
// The definition owns its values. Invariants that the reader and AddItem keep, and that the
// writer checks again: every item's command and every command's group is an index into this
// definition, only command lists hold items, and no command list holds itself, directly or
// through the lists it holds.

#include "editor/gui/TGuiCommandClass.h"

#include <QImage>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>
#include <vector>

namespace kredix {

// The broadcaster that reports a change of the editor's tool; its listeners synchronise the tool
// commands, which must therefore all be present before it is attached.
constexpr std::int32_t kToolChangedBroadcaster = 128;

// One appearance of a command on a toolbar or in a command list.
struct TGuiItem {
    int Command = -1; // index into TGuiDefinition::Commands
    QString Caption;
    bool BeginGroup = false; // a separator precedes it
    // Set: the item's own Glyph, or no glyph when it has none, replaces the command's glyph.
    bool CustomGlyph = false;
    QImage Glyph; // the glyph stored with the item; null for none
};

// A radio group; its members are the commands whose Group is its index.
struct TGuiGroup {
    QString Name;
    std::int32_t EventId = 0; // the broadcaster it listens to; 0 for none
};

// Stored by tool commands only.
struct TGuiToolFields {
    std::uint8_t ToolKind = 0;
    bool Down = false;
    QString ToolArgument;
};

// Stored by options commands only: one picture per option text.
struct TGuiOptionsFields {
    QStringList Texts;
    bool ShowText = false;
    std::vector<QImage> Pictures;
};

// One command. Only the fields of its class are stored: Tool for a tool command, Options for an
// options command, Items for a command list; the others keep their initial values.
struct TGuiCommand {
    TGuiCommandClass Class = TGuiCommandClass::ccVantraCommand;
    QString Name;
    std::int32_t Code = 0; // -1: a custom command given by its name
    std::int32_t Category = 0;
    std::int32_t EventId = 0; // the broadcaster it listens to; 0 for none
    int Group = -1;           // index into TGuiDefinition::Groups; -1 for none
    QImage Glyph;             // null for none
    TGuiToolFields Tool;
    TGuiOptionsFields Options;
    std::vector<TGuiItem> Items; // a command list's members, in order
};

// One toolbar or menu; its index in TGuiDefinition::Toolbars is its number.
struct TGuiToolbar {
    QString Name;
    bool Visible = true;
    bool MainMenu = false;
    bool EmbedLeft = false;
    bool EmbedRight = false;
    std::vector<TGuiItem> Items;
};

// An item of a command list: Commands[List].Items[Item].
struct TGuiListItemRef {
    int List = 0;
    int Item = 0;

    bool operator==(const TGuiListItemRef&) const = default;
};

// One listener to attach once the definition is complete: a group (Index into Groups) or a
// command (Index into Commands) and the broadcaster it listens to.
struct TGuiListener {
    enum class TKind : std::uint8_t { lkGroup, lkCommand };
    std::int32_t EventId = 0;
    TKind Kind = TKind::lkGroup;
    int Index = 0;

    bool operator==(const TGuiListener&) const = default;
};

class TGuiDefinition {
public:
    bool Enabled = false;
    bool Customizable = false;
    QStringList Categories;
    std::vector<TGuiGroup> Groups;
    std::vector<TGuiCommand> Commands;
    std::vector<TGuiToolbar> Toolbars;

    // Switching off empties the definition and clears Customizable; switching on only sets the flag.
    void SetEnabled(bool enabled);
    // Empties categories, groups, commands and toolbars.
    void Clear();

    // The first command or group with exactly this name (case matters); -1 when there is none.
    int FindCommand(const QString& name) const;
    int FindGroup(const QString& name) const;

    // True when command may become an item of list: both exist, list is a command list, and
    // command is neither list itself nor a command list that holds list, directly or through
    // the lists it holds.
    bool CanAddItem(int list, int command) const;
    // Appends command to list's items, captioned with the command's name; false, changing
    // nothing, when CanAddItem refuses.
    bool AddItem(int list, int command, bool beginGroup);

    // The first item found, walking the command lists in order, that closes a ring of lists
    // holding each other; none when there is no such ring.
    std::optional<TGuiListItemRef> FindListCycle() const;

    // Every group, then every command, that listens to a broadcaster, in that order: the order
    // in which a complete load attaches their listeners.
    std::vector<TGuiListener> Listeners() const;

private:
    bool IsListIndex(int index) const;
    bool Reaches(int from, int list) const;
};

} // namespace kredix

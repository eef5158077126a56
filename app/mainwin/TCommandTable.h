#pragma once
// The one table that binds the main window's menu items, toolbar buttons and shortcuts to what
// they do: a command of the editor, a drawing tool, or a handler of the window. The
// window builds its menus, toolbars and shortcuts from it; tests walk it.
//
// A row is one command. Its menu item and its toolbar twin share one action, so both show the
// same state.

#include "document/drawing/TDrawCommands.h"

#include <QString>

#include <cstdint>
#include <span>

namespace kdraw {

class TForm1;

enum class TBindKind : std::uint8_t {
    bkCode,              // the editor's command Code
    bkCodeWithSelection, // the same, only while figures are selected
    bkTool,              // the figure tool of the class ToolClass
    bkCall,              // the window's handler Call with Arg
};

// Radio groups of toolbar buttons: at most one down, all may be up (tools), or exactly one
// down (guide traces).
enum class TBindGroup : std::uint8_t { bgNone, bgTools, bgTransforms, bgTraces, bgToggle };

struct TCommandBinding {
    const char* Name;    // the action's (and menu item's) control name
    const char* Menu;    // menu path ("Narzędzia/Powiększenie"; a "/" of a caption as "\/"), nullptr: toolbar only
    const char* Caption; // menu caption, or the button's text
    const char* Toolbar; // the toolbar of the twin, nullptr: menu only
    const char* Button;  // the twin's control name
    const char* Hint;    // the twin's hint
    const char* Keys;    // shortcut, nullptr: none
    TBindKind Kind;
    kredix::TDrawCommand Code;
    const char* ToolClass;
    void (TForm1::*Call)(int);
    int Arg;
    TBindGroup Group;
};

// One of the eighteen toolbars.
struct TToolbarEntry {
    const char* Name;
    const char* Caption;
    Qt::ToolBarArea Area;
    bool Floating;
};

std::span<const TCommandBinding> CommandTable();
std::span<const TToolbarEntry> ToolbarTable();
// The top-level menus in their order.
std::span<const char* const> MainMenuTable();

} // namespace kdraw

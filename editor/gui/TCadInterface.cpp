// TCadInterface: links, the lists of groups, commands and toolbars, and the tool commands' sync.
// Files: TCadInterface_File.cpp; folder rebuilds: TCadInterface_Folders.cpp; bars:
// TCadInterface_Build.cpp.

#include "editor/gui/TCadInterface.h"

#include "editor/gui/bars/TResizeWatcher.h"
#include "editor/gui/commands/CommandFactory.h"
#include "editor/gui/commands/TCommandInstance.h"
#include "editor/gui/commands/TCommandList.h"
#include "editor/gui/commands/TGroupList.h"
#include "editor/gui/commands/TToolCommand.h"
#include "editor/lumera/TLumera.h"

#include <QMainWindow>
#include <QToolBar>

#include <algorithm>

namespace kredix {

TToolbarDef::~TToolbarDef()
{
    Items.clear();
    if (!MadeComponent || Component == nullptr)
        return;
    if (auto* bar = qobject_cast<QToolBar*>(Component.data()))
        if (auto* host = qobject_cast<QMainWindow*>(bar->parentWidget()))
            host->removeToolBar(bar);
    TCommandInstance::Dispose(Component.data());
}

TCadInterface::TCadInterface() = default;

TCadInterface::~TCadInterface()
{
    Clear();
    if (FEditor != nullptr && FEditor->GetGUI() == this)
        FEditor->SetGUI(nullptr);
}

void TCadInterface::SetEditor(TLumera* editor)
{
    if (FEditor != nullptr && FEditor->GetGUI() == this)
        FEditor->SetGUI(nullptr);
    FEditor = editor;
    if (editor != nullptr) {
        editor->SetGUI(this);
        FContentFileName = editor->GUIFile();
    }
    for (const std::unique_ptr<TGroupList>& group : FGroups)
        group->SetEditor(editor);
    for (const std::unique_ptr<TVantraCommand>& command : FCommands) {
        command->Bind(this, editor);
        command->Listen(command->EventId());
    }
}

void TCadInterface::SetEnabled(bool enabled)
{
    FEnabled = enabled;
    if (enabled)
        return;
    Clear();
    FCustomizable = false;
}

void TCadInterface::Clear()
{
    FCategories.clear();
    ClearToolbars();
    ClearCommands();
    ClearGroups();
}

TGroupList* TCadInterface::AddGroup(const QString& name)
{
    FGroups.push_back(std::make_unique<TGroupList>(name, this, FEditor));
    return FGroups.back().get();
}

TGroupList* TCadInterface::FindGroup(const QString& name) const
{
    for (const std::unique_ptr<TGroupList>& group : FGroups)
        if (group->Name() == name)
            return group.get();
    return nullptr;
}

void TCadInterface::ClearGroups()
{
    FGroups.clear();
}

void TCadInterface::JoinGroup(TGroupList* group, TVantraCommand* command)
{
    if (group == nullptr || command == nullptr)
        return;
    if (command->Group() != nullptr)
        command->Group()->RemoveMember(command);
    group->AddMember(command);
    command->SetGroup(group);
}

TVantraCommand* TCadInterface::AddCommand(std::unique_ptr<TVantraCommand> command)
{
    command->Bind(this, FEditor);
    FCommands.push_back(std::move(command));
    return FCommands.back().get();
}

TVantraCommand* TCadInterface::NewCommand(const QString& name, int code, const QImage& glyph, int category)
{
    return NewCommandOfClass(name, code, TGuiCommandClass::ccVantraCommand, glyph, category);
}

TVantraCommand* TCadInterface::NewCommandOfClass(const QString& name, int code, TGuiCommandClass commandClass,
                                                 const QImage& glyph, int category)
{
    std::unique_ptr<TVantraCommand> command = CreateCommandOfClass(commandClass);
    command->SetName(name);
    command->SetCode(code);
    command->SetGlyph(glyph);
    command->SetCategory(category);
    return AddCommand(std::move(command));
}

TVantraCommand* TCadInterface::FindCommand(const QString& name) const
{
    for (const std::unique_ptr<TVantraCommand>& command : FCommands)
        if (command->Name() == name)
            return command.get();
    return nullptr;
}

void TCadInterface::CommandsWithCode(int code, std::vector<TVantraCommand*>& list) const
{
    for (const std::unique_ptr<TVantraCommand>& command : FCommands)
        if (command->Code() == code)
            list.push_back(command.get());
}

void TCadInterface::RemoveFromLists(TVantraCommand* command)
{
    for (const std::unique_ptr<TVantraCommand>& other : FCommands) {
        auto* list = dynamic_cast<TCommandList*>(other.get());
        if (list == nullptr || !list->RemoveMember(command))
            continue;
        while (list->RemoveMember(command)) {
        }
        list->RefreshMenus();
    }
}

void TCadInterface::RemoveCommand(TVantraCommand* command)
{
    const int index = IndexOf(command);
    if (index < 0)
        return;
    RemoveFromLists(command);
    for (const std::unique_ptr<TToolbarDef>& toolbar : FToolbars)
        std::erase_if(toolbar->Items,
                      [command](const std::unique_ptr<TCommandInstance>& i) { return i->Command() == command; });
    if (command->Group() != nullptr) {
        command->Group()->RemoveMember(command);
        command->SetGroup(nullptr);
    }
    // Out of the list first, so that nothing finds the command while it is being freed.
    const std::unique_ptr<TVantraCommand> owned = std::move(FCommands[std::size_t(index)]);
    FCommands.erase(FCommands.begin() + index);
}

// As RemoveCommand for every command from the last to the first, at once: no command stays
// on a toolbar, and every list's items go with the list or with their command.
void TCadInterface::ClearCommands()
{
    ClearGroups();
    for (const std::unique_ptr<TToolbarDef>& toolbar : FToolbars)
        toolbar->Items.clear();
    while (!FCommands.empty()) {
        const std::unique_ptr<TVantraCommand> owned = std::move(FCommands.back());
        FCommands.pop_back();
    }
}

TToolbarDef* TCadInterface::AddToolbar(const QString& name)
{
    FToolbars.push_back(std::make_unique<TToolbarDef>());
    FToolbars.back()->Name = name;
    return FToolbars.back().get();
}

TCommandInstance* TCadInterface::AddInstance(int toolbar, TVantraCommand* command, bool beginGroup)
{
    if (toolbar < 0 || static_cast<std::size_t>(toolbar) >= FToolbars.size() || command == nullptr)
        return nullptr;
    std::unique_ptr<TCommandInstance> instance = command->CreateInstance();
    instance->BeginGroup = beginGroup;
    FToolbars[std::size_t(toolbar)]->Items.push_back(std::move(instance));
    return FToolbars[std::size_t(toolbar)]->Items.back().get();
}

void TCadInterface::RemoveInstance(int toolbar, TCommandInstance* instance)
{
    if (toolbar < 0 || static_cast<std::size_t>(toolbar) >= FToolbars.size())
        return;
    std::erase_if(FToolbars[std::size_t(toolbar)]->Items,
                  [instance](const std::unique_ptr<TCommandInstance>& i) { return i.get() == instance; });
}

void TCadInterface::ClearToolbars()
{
    FToolbars.clear();
}

QImage TCadInterface::IconFromStrip(int column, int row) const
{
    if (FIconStrip.isNull())
        return {};
    return FIconStrip.copy((column - 1) * 16, (row - 1) * 16, 16, 16);
}

void TCadInterface::SyncToolCommands()
{
    if (FEditor == nullptr)
        return;
    const auto kind = static_cast<std::uint8_t>(FEditor->ToolKind());
    const QString& name = FEditor->ToolName();
    for (const std::unique_ptr<TVantraCommand>& command : FCommands) {
        if (auto* tool = dynamic_cast<TToolCommand*>(command.get())) {
            tool->SetDown(tool->ToolKind() == kind && tool->ToolArgument() == name);
            tool->UpdateInstances();
        }
    }
}

int TCadInterface::IndexOf(const TVantraCommand* command) const
{
    for (std::size_t i = 0; i < FCommands.size(); ++i)
        if (FCommands[i].get() == command)
            return static_cast<int>(i);
    return -1;
}

int TCadInterface::IndexOf(const TGroupList* group) const
{
    for (std::size_t i = 0; i < FGroups.size(); ++i)
        if (FGroups[i].get() == group)
            return static_cast<int>(i);
    return -1;
}

} // namespace kredix

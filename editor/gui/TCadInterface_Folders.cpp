// TCadInterface: the commands of the editor's block, macro and plug-in folders.

#include "document/drawing/TDrawCommands.h"
#include "editor/gui/TCadInterface.h"
#include "editor/gui/commands/TCommandList.h"
#include "editor/gui/commands/TLMFileNameCommand.h"
#include "editor/gui/commands/TToolCommand.h"
#include "editor/lumera/TLumera.h"

#include <QFileInfo>
#include <QRegularExpression>

namespace kredix {

namespace {

constexpr int kBlockCategory = 11;
constexpr int kMacroCategory = 10;
constexpr int kPluginCategory = 12;
constexpr int kPluginListCode = 162;
// A block command's code: stored with it, never sent (a tool command sets the tool instead).
constexpr int kBlockToolCode = 128;
// A plug-in's verbs are numbered 1001 + verb + 1000 * plug-in: only the first 999 verbs of a
// plug-in have numbers of their own (the next would name the following plug-in's verbs).
constexpr int kMaxPluginVerbs = 999;

QStringList VerbLines(const QString& verbs)
{
    QStringList lines = verbs.split(QRegularExpression(QStringLiteral("\r?\n")));
    if (!lines.isEmpty() && lines.back().isEmpty())
        lines.removeLast();
    if (lines.size() > kMaxPluginVerbs)
        lines.resize(kMaxPluginVerbs);
    return lines;
}

TVantraCommand* MemberNamed(const TCommandList& list, const QString& name)
{
    for (TVantraCommand* member : list.Members())
        if (member->Name() == name)
            return member;
    return nullptr;
}

} // namespace

void TCadInterface::RebuildBlockCommands()
{
    if (FEditor == nullptr)
        return;
    QStringList files;
    FEditor->Document().ListBlockFiles(&files);
    for (const QString& path : files) {
        const QString name = QFileInfo(path).fileName();
        TVantraCommand* command = FindCommand(name);
        if (command == nullptr)
            command = NewCommandOfClass(name, kBlockToolCode, TGuiCommandClass::ccToolCommand, IconFromStrip(6, 7),
                                        kBlockCategory);
        if (auto* tool = dynamic_cast<TToolCommand*>(command)) {
            tool->SetToolKind(static_cast<std::uint8_t>(TToolKind::tkInsertBlockFile));
            tool->SetToolArgument(path);
        }
    }
}

void TCadInterface::RebuildMacroCommands()
{
    if (FEditor == nullptr)
        return;
    QStringList files;
    FEditor->Document().ListMacroFiles(&files);
    for (const QString& path : files) {
        const QString name = QFileInfo(path).fileName();
        TVantraCommand* command = FindCommand(name);
        if (command == nullptr)
            command = NewCommandOfClass(name, dcRunMacroFile, TGuiCommandClass::ccFileNameCommand, IconFromStrip(10, 8),
                                        kMacroCategory);
        if (auto* macro = dynamic_cast<TLMFileNameCommand*>(command))
            macro->SetFileName(path);
    }
}

// The list goes with every member it holds.
void TCadInterface::RemovePluginList(TVantraCommand* list)
{
    if (auto* commandList = dynamic_cast<TCommandList*>(list))
        while (!commandList->Members().empty())
            RemoveCommand(commandList->Members().front());
    RemoveCommand(list);
}

// A plug-in's verbs are looked up in its own list only: a verb named like another plug-in's is
// a command of its own with its own plug-in's number.
void TCadInterface::SyncPluginList(int plugin, const QString& name, const QStringList& verbs)
{
    auto* list = dynamic_cast<TCommandList*>(FindCommand(name));
    if (list != nullptr) {
        const std::vector<TVantraCommand*> members = list->Members();
        for (TVantraCommand* member : members)
            if (!verbs.contains(member->Name()))
                RemoveCommand(member);
    } else {
        list = static_cast<TCommandList*>(
            NewCommandOfClass(name, kPluginListCode, TGuiCommandClass::ccCommandList, QImage(), kPluginCategory));
    }
    list->SetNumber(0);
    for (int verb = 0; verb < verbs.size(); ++verb) {
        TVantraCommand* command = MemberNamed(*list, verbs[verb]);
        if (command == nullptr) {
            command = NewCommand(verbs[verb], dcPluginVerb, IconFromStrip(10, 8), kPluginCategory);
            list->AddItem(command, false);
        }
        command->SetNumber(1001 + verb + 1000 * plugin);
    }
    list->RefreshMenus();
}

void TCadInterface::RebuildPluginCommands()
{
    if (FEditor == nullptr)
        return;
    QStringList names;
    FEditor->Document().GetPluginNames(&names);
    std::vector<TVantraCommand*> lists;
    CommandsWithCode(kPluginListCode, lists);
    for (TVantraCommand* list : lists)
        if (!names.contains(list->Name()))
            RemovePluginList(list);
    for (int plugin = 0; plugin < names.size(); ++plugin) {
        QString verbs;
        FEditor->Document().GetPluginVerbs(plugin, verbs);
        SyncPluginList(plugin, names[plugin], VerbLines(verbs));
    }
}

} // namespace kredix

// TCadInterface: the definition to and from plain values, the GUI file's bytes and the content
// file.

#include "editor/gui/GuiDefinitionFile.h"
#include "editor/gui/TCadInterface.h"
#include "editor/gui/TGuiDefinitionReader.h"
#include "editor/gui/TGuiDefinitionWriter.h"
#include "editor/gui/commands/CommandFactory.h"
#include "editor/gui/commands/TCommandInstance.h"
#include "editor/gui/commands/TCommandList.h"
#include "editor/gui/commands/TGroupList.h"

#include <QPainter>

namespace kredix {

namespace {

// The glyph an item stored with CustomGlyph gives its instance: the stored glyph drawn at the
// top-left of a 16 x 16 glyph, or none when none was stored.
QImage CustomGlyphOf(const TGuiItem& item, const QImage& current)
{
    if (item.Glyph.isNull())
        return {};
    QImage glyph = current.isNull() ? QImage(16, 16, QImage::Format_RGB32) : current;
    if (current.isNull())
        glyph.fill(Qt::white);
    QPainter painter(&glyph);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(0, 0, item.Glyph);
    return glyph;
}

// A list item's stored glyph is drawn onto the instance's glyph; a toolbar item's replaces it.
enum class TGlyphUse : std::uint8_t { guDrawOver, guReplace };

void TakeItemLook(TCommandInstance& instance, const TGuiItem& item, TGlyphUse use)
{
    instance.Caption = item.Caption;
    instance.CustomGlyph = item.CustomGlyph;
    if (item.CustomGlyph)
        instance.Glyph = use == TGlyphUse::guReplace ? item.Glyph : CustomGlyphOf(item, instance.Glyph);
}

} // namespace

void TCadInterface::SetContentFileName(const QString& fileName)
{
    FContentFileName = fileName;
}

QString TCadInterface::ContentFilePath() const
{
    return GuiDefinitionPath(FContentFileName);
}

TGuiItem TCadInterface::SaveItem(const TCommandInstance& instance) const
{
    TGuiItem item;
    item.Command = IndexOf(instance.Command());
    item.Caption = instance.Caption;
    item.BeginGroup = instance.BeginGroup;
    item.CustomGlyph = instance.CustomGlyph;
    if (instance.CustomGlyph)
        item.Glyph = instance.Glyph;
    return item;
}

TGuiDefinition TCadInterface::SaveDefinition() const
{
    TGuiDefinition definition;
    definition.Enabled = FEnabled;
    definition.Customizable = FCustomizable;
    definition.Categories = FCategories;
    for (const std::unique_ptr<TGroupList>& group : FGroups)
        definition.Groups.push_back({group->Name(), group->EventId()});
    for (const std::unique_ptr<TVantraCommand>& command : FCommands) {
        TGuiCommand record;
        command->SaveFields(record);
        record.Group = command->Group() != nullptr ? IndexOf(command->Group()) : -1;
        if (const auto* list = dynamic_cast<const TCommandList*>(command.get()))
            for (const std::unique_ptr<TCommandInstance>& item : list->Items())
                record.Items.push_back(SaveItem(*item));
        definition.Commands.push_back(std::move(record));
    }
    for (const std::unique_ptr<TToolbarDef>& toolbar : FToolbars) {
        TGuiToolbar record{toolbar->Name,      toolbar->Visible,    toolbar->MainMenu,
                           toolbar->EmbedLeft, toolbar->EmbedRight, {}};
        for (const std::unique_ptr<TCommandInstance>& item : toolbar->Items)
            record.Items.push_back(SaveItem(*item));
        definition.Toolbars.push_back(std::move(record));
    }
    return definition;
}

void TCadInterface::MakeCommands(const TGuiDefinition& definition)
{
    for (const TGuiCommand& record : definition.Commands) {
        std::unique_ptr<TVantraCommand> command = CreateCommandOfClass(record.Class);
        command->LoadFields(record);
        TVantraCommand* added = AddCommand(std::move(command));
        if (record.Group >= 0 && static_cast<std::size_t>(record.Group) < FGroups.size())
            JoinGroup(FGroups[std::size_t(record.Group)].get(), added);
    }
}

// Every list's items once all commands exist, so that a list may name a later command. The
// reader refused rings of lists, and AddItem refuses them again.
void TCadInterface::ResolveListItems(const TGuiDefinition& definition)
{
    for (std::size_t i = 0; i < definition.Commands.size(); ++i) {
        auto* list = dynamic_cast<TCommandList*>(FCommands[i].get());
        if (list == nullptr)
            continue;
        for (const TGuiItem& item : definition.Commands[i].Items) {
            if (item.Command < 0 || static_cast<std::size_t>(item.Command) >= FCommands.size())
                continue;
            if (TCommandInstance* instance = list->AddItem(FCommands[std::size_t(item.Command)].get(), item.BeginGroup))
                TakeItemLook(*instance, item, TGlyphUse::guDrawOver);
        }
    }
}

void TCadInterface::MakeToolbars(const TGuiDefinition& definition)
{
    for (const TGuiToolbar& record : definition.Toolbars) {
        TToolbarDef* toolbar = AddToolbar(record.Name);
        toolbar->Visible = record.Visible;
        toolbar->MainMenu = record.MainMenu;
        toolbar->EmbedLeft = record.EmbedLeft;
        toolbar->EmbedRight = record.EmbedRight;
        const int number = static_cast<int>(FToolbars.size()) - 1;
        for (const TGuiItem& item : record.Items) {
            if (item.Command < 0 || static_cast<std::size_t>(item.Command) >= FCommands.size())
                continue;
            if (TCommandInstance* instance =
                    AddInstance(number, FCommands[std::size_t(item.Command)].get(), item.BeginGroup))
                TakeItemLook(*instance, item, TGlyphUse::guReplace);
        }
    }
}

// Groups, then commands: every listener is attached once the whole definition exists, so the
// first call (made at once) finds every command, the tool commands among them.
void TCadInterface::AttachListeners(const TGuiDefinition& definition)
{
    for (const TGuiListener& listener : definition.Listeners()) {
        if (listener.Kind == TGuiListener::TKind::lkGroup)
            FGroups[std::size_t(listener.Index)]->Listen(listener.EventId);
        else
            FCommands[std::size_t(listener.Index)]->Listen(listener.EventId);
    }
}

void TCadInterface::LoadDefinition(const TGuiDefinition& definition)
{
    Clear();
    SetEnabled(definition.Enabled);
    if (!definition.Enabled)
        return;
    FCustomizable = definition.Customizable;
    FCategories = definition.Categories;
    for (const TGuiGroup& group : definition.Groups)
        AddGroup(group.Name);
    MakeCommands(definition);
    ResolveListItems(definition);
    MakeToolbars(definition);
    AttachListeners(definition);
    BuildInterface();
}

QByteArray TCadInterface::SaveToStream() const
{
    return WriteGuiDefinition(SaveDefinition());
}

void TCadInterface::LoadFromStream(QByteArrayView bytes)
{
    LoadDefinition(ReadGuiDefinition(bytes));
}

bool TCadInterface::ReadContentFile(const QString& fileName)
{
    FContentFileName = fileName;
    TGuiDefinition definition;
    if (!LoadGuiDefinitionFile(ContentFilePath(), definition))
        return false;
    LoadDefinition(definition);
    return true;
}

QString TCadInterface::WriteContentFile() const
{
    SaveGuiDefinitionFile(ContentFilePath(), SaveDefinition());
    return FContentFileName;
}

} // namespace kredix

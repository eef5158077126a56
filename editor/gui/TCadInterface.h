#pragma once
// TCadInterface: a GUI definition bound to one editor (TLumera): the commands a user can give,
// grouped into categories and radio groups, and the toolbars and menus that show them, built into
// a host window (a QMainWindow: main menu and docked toolbars) and an optional container for
// embedded rows of controls. It keeps the commands of the editor's block, macro and plug-in
// folders in step with those folders.
//
// Use: make one, SetEditor (which also makes it the editor's GUI), SetHostForm, optionally
// SetEmbedContainer and SetIconStrip; then ReadContentFile loads a GUI definition file and builds
// the bars, or the lists are filled by hand and BuildInterface builds them. WriteContentFile
// saves the definition.
//
// Loading parses the whole file into plain values first (TGuiDefinition); only a file read to the
// end replaces the definition. Then the commands are made, the command lists resolved, the
// listeners attached (groups, then commands: every command has its definition by then) and the
// interface built. A file that cannot be read leaves definition and bars as they were.
//
// Ownership: the definition owns its groups, commands and toolbar definitions; each toolbar
// definition owns its instances (and they their controls and menu items). The bars and the main
// menu that the build makes belong to the host window; a toolbar definition frees the bar it made
// when it goes, so a reload leaves no empty bars behind. Editor, host window and container are
// checked links: any of them may be destroyed first. Window thread only.

#include "editor/gui/TGuiDefinition.h"
#include "editor/gui/commands/TCommandInstance.h"
#include "editor/lumera/TLumera.h"
#include "editor/lumera/TLumeraGui.h"

#include <QByteArray>
#include <QImage>
#include <QMainWindow>
#include <QMenuBar>
#include <QPointer>
#include <QStringList>

#include <memory>
#include <vector>

namespace kredix {

class TGroupList;
class TResizeWatcher;
class TVantraCommand;

// One toolbar or menu of a definition; its index in the definition's list is its number.
struct TToolbarDef {
    TToolbarDef() = default;
    TToolbarDef(const TToolbarDef&) = delete;
    TToolbarDef& operator=(const TToolbarDef&) = delete;
    ~TToolbarDef();

    QString Name;
    std::vector<std::unique_ptr<TCommandInstance>> Items;
    bool Visible = true;
    bool MainMenu = false;
    bool EmbedLeft = false;
    bool EmbedRight = false;
    // The built main menu, toolbar or embed container (not owned by the definition).
    QPointer<QWidget> Component;
    // Set when the build made Component (a docked bar): it is freed with the toolbar definition.
    bool MadeComponent = false;

    bool Embedded() const { return EmbedLeft || EmbedRight; }
};

class TCadInterface : public TLumeraGui {
public:
    TCadInterface();
    TCadInterface(const TCadInterface&) = delete;
    TCadInterface& operator=(const TCadInterface&) = delete;
    ~TCadInterface() override;

    // --- Links -----------------------------------------------------------------------------------
    TLumera* Editor() const { return FEditor; }
    // Binds the definition to editor: becomes its GUI (leaving the previous editor), takes its
    // GUIFile as the content file name; commands and groups follow the new editor.
    void SetEditor(TLumera* editor);
    QMainWindow* HostForm() const { return FHostForm; }
    void SetHostForm(QMainWindow* hostForm) { FHostForm = hostForm; }
    // The host window's toolbar area that receives the docked bars (the top by default).
    Qt::ToolBarArea ToolbarDock() const { return FToolbarDock; }
    void SetToolbarDock(Qt::ToolBarArea area) { FToolbarDock = area; }
    QWidget* EmbedContainer() const { return FEmbedContainer; }
    void SetEmbedContainer(QWidget* container) { FEmbedContainer = container; }
    // A strip of 16 x 16 icons from which the folder rebuilds cut default glyphs.
    const QImage& IconStrip() const { return FIconStrip; }
    void SetIconStrip(const QImage& strip) { FIconStrip = strip; }

    // --- Content ---------------------------------------------------------------------------------
    bool Enabled() const { return FEnabled; }
    // False also clears toolbars, commands, groups and categories and Customizable; True only
    // sets the flag.
    void SetEnabled(bool enabled);
    bool Customizable() const { return FCustomizable; }
    void SetCustomizable(bool customizable) { FCustomizable = customizable; }
    QStringList& Categories() { return FCategories; }
    const std::vector<std::unique_ptr<TGroupList>>& Groups() const { return FGroups; }
    const std::vector<std::unique_ptr<TVantraCommand>>& Commands() const { return FCommands; }
    const std::vector<std::unique_ptr<TToolbarDef>>& Toolbars() const { return FToolbars; }

    void Clear();
    TGroupList* AddGroup(const QString& name);
    TGroupList* FindGroup(const QString& name) const;
    void ClearGroups();
    void JoinGroup(TGroupList* group, TVantraCommand* command);
    // Appends the command, giving it this definition and its editor.
    TVantraCommand* AddCommand(std::unique_ptr<TVantraCommand> command);
    TVantraCommand* NewCommand(const QString& name, int code, const QImage& glyph, int category);
    TVantraCommand* NewCommandOfClass(const QString& name, int code, TGuiCommandClass commandClass, const QImage& glyph,
                                      int category);
    // The first command with exactly this name; nullptr when none has it.
    TVantraCommand* FindCommand(const QString& name) const;
    void CommandsWithCode(int code, std::vector<TVantraCommand*>& list) const;
    // Takes the command out of the command list, its radio group, every command list (freeing the
    // item that shows it there) and every toolbar (freeing its instances), then frees it.
    void RemoveCommand(TVantraCommand* command);
    void ClearCommands();
    TToolbarDef* AddToolbar(const QString& name);
    // A new instance of command on toolbar number; nullptr, changing nothing, past the last one.
    TCommandInstance* AddInstance(int toolbar, TVantraCommand* command, bool beginGroup);
    void RemoveInstance(int toolbar, TCommandInstance* instance);
    void ClearToolbars();
    // The 16 x 16 icon at column and row (from 1) of the icon strip.
    QImage IconFromStrip(int column, int row) const;
    // Every tool command is down exactly when its kind and argument are the editor's tool.
    void SyncToolCommands();

    // --- Folders (the editor calls these when a folder changes) --------------------------------
    void RebuildBlockCommands() override;
    void RebuildMacroCommands() override;
    void RebuildPluginCommands() override;

    // --- File --------------------------------------------------------------------------------------
    const QString& ContentFileName() const { return FContentFileName; }
    void SetContentFileName(const QString& fileName) override;
    // The definition as plain values, and the definition replaced by plain values (then built).
    TGuiDefinition SaveDefinition() const;
    void LoadDefinition(const TGuiDefinition& definition);
    // The GUI file's bytes of the definition; throws EGuiDefinitionError for a definition the
    // file cannot hold.
    QByteArray SaveToStream() const;
    // Reads a whole file's bytes; throws EGuiDefinitionError leaving everything as it was.
    void LoadFromStream(QByteArrayView bytes);
    // fileName becomes the content file name; the file is loaded when it exists. True when it
    // was loaded. A relative name is taken from the program folder.
    bool ReadContentFile(const QString& fileName);
    // Saves the definition to the content file through a temporary file (an old file stays as
    // it was when saving fails, which throws); returns the content file name.
    QString WriteContentFile() const;
    // The content file name as a path.
    QString ContentFilePath() const;

    // --- Building ----------------------------------------------------------------------------------
    // Builds every toolbar definition: the main menu or a toolbar.
    void BuildInterface();
    void BuildMainMenu(TToolbarDef& definition, int index);
    void BuildToolbar(TToolbarDef& definition, int index);

private:
    void MakeCommands(const TGuiDefinition& definition);
    void ResolveListItems(const TGuiDefinition& definition);
    void MakeToolbars(const TGuiDefinition& definition);
    void AttachListeners(const TGuiDefinition& definition);
    int IndexOf(const TVantraCommand* command) const;
    int IndexOf(const TGroupList* group) const;
    TGuiItem SaveItem(const TCommandInstance& instance) const;
    void RemoveFromLists(TVantraCommand* command);
    void RemovePluginList(TVantraCommand* list);
    void SyncPluginList(int plugin, const QString& name, const QStringList& verbs);

    QMenuBar* MainMenuBar(TToolbarDef& definition);
    QWidget* DockedBar(TToolbarDef& definition, int index);
    void PlaceOnBar(QWidget* bar, TCommandInstance& instance, int& position);
    void PlaceInContainer(QWidget* container, TCommandInstance& instance);
    void LayOutEmbedded(const TToolbarDef& definition);
    // Lays the embedded rows out again whenever the container is resized.
    void WatchContainer(QWidget* container);

    bool FEnabled = false;
    bool FCustomizable = false;
    QStringList FCategories;
    std::vector<std::unique_ptr<TGroupList>> FGroups;
    std::vector<std::unique_ptr<TVantraCommand>> FCommands;
    std::vector<std::unique_ptr<TToolbarDef>> FToolbars;
    QImage FIconStrip;
    QString FContentFileName;
    QPointer<TLumera> FEditor;
    QPointer<QMainWindow> FHostForm;
    Qt::ToolBarArea FToolbarDock = Qt::TopToolBarArea;
    QPointer<QWidget> FEmbedContainer;
    std::unique_ptr<TResizeWatcher> FContainerWatcher;
    QPointer<QMenuBar> FMenuBar; // the main menu a build made in the host window; later builds reuse it
};

} // namespace kredix

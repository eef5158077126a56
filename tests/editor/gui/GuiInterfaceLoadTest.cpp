// Loading a GUI definition into an editor's interface: files load, build and save back to the
// same bytes; a file that cannot be read leaves definition and bars as they were; a reload or
// disabling leaves no bar, button or menu item behind that could run a freed command; listeners
// attach once the whole definition exists; editor and host window may die first.

#include "tests/editor/gui/GuiTestSupport.h"

#include "editor/gui/EGuiDefinitionError.h"
#include "editor/gui/GuiDefinitionFile.h"
#include "editor/gui/TGuiDefinitionWriter.h"
#include "editor/gui/bars/TBarBase.h"
#include "editor/gui/commands/TLMOptionsCommand.h"
#include "editor/gui/commands/TToolCommand.h"
#include "tests/TestSupport.h"
#include "tests/editor/gui/GuiFileBytes.h"

#include <QAbstractButton>
#include <QMenu>
#include <QMenuBar>
#include <QTemporaryDir>

namespace kredix::test {
namespace {

class Loading : public GuiEditors {
public:
    Loading()
    {
        Container.resize(400, 24);
        Gui.SetEmbedContainer(&Container);
    }

    QList<TBarBase*> Bars() const { return Host.findChildren<TBarBase*>(); }
    QWidget Container;
};

// Tool commands of the given kinds and names, one group listening to nothing and one command
// listening to the tool broadcaster standing before them in the file.
QByteArray ToolFile(bool listenerFirst)
{
    TGuiDefinition definition;
    definition.Enabled = true;
    TGuiCommand listener;
    listener.Name = QStringLiteral("Słuchacz");
    listener.Code = 1;
    listener.EventId = kToolChangedBroadcaster;
    TGuiCommand select;
    select.Class = TGuiCommandClass::ccToolCommand;
    select.Name = QStringLiteral("Wskaźnik");
    select.Tool = {0, false, QString()};
    TGuiCommand line = select;
    line.Name = QStringLiteral("Linia");
    line.Tool = {4, true, QStringLiteral("TLine")};
    definition.Commands = listenerFirst ? std::vector{listener, select, line} : std::vector{select, line, listener};
    return WriteGuiDefinition(definition);
}

// The file's tool command is down for the tool "TLine"; with the editor on another tool the
// group listening to tool changes would set it up at once, and the saved byte would differ.
TEST_F(Loading, EveryClassLoadsBuildsAndSavesBackTheSameBytes)
{
    E.SetTool(TToolKind::tkFigure, QStringLiteral("TLine"));
    const QByteArray bytes = ReadFixture(QStringLiteral("gui/all-classes.gui"));
    ASSERT_FALSE(bytes.isEmpty());
    Gui.LoadFromStream(ExactRecord(bytes).View());
    EXPECT_EQ(Gui.SaveToStream(), bytes);
}

TEST_F(Loading, DroppedItemsAndUnknownGroupsSaveAsTheyLoaded)
{
    Gui.LoadFromStream(ReadFixture(QStringLiteral("gui/missing-command.gui")));
    EXPECT_EQ(Gui.SaveToStream(), ReadFixture(QStringLiteral("gui/missing-command.saved.gui")));
}

TEST_F(Loading, TheFileBuildsAMainMenuDockedBarsAndEmbeddedRows)
{
    Gui.LoadFromStream(ReadFixture(QStringLiteral("gui/all-classes.gui")));
    int docked = 0;
    for (const std::unique_ptr<TToolbarDef>& toolbar : Gui.Toolbars()) {
        if (toolbar->MainMenu) {
            auto* bar = qobject_cast<QMenuBar*>(toolbar->Component.data());
            ASSERT_NE(bar, nullptr);
            EXPECT_EQ(Host.menuBar(), bar);
            EXPECT_EQ(bar->actions().size(), static_cast<qsizetype>(toolbar->Items.size()));
        } else if (toolbar->Embedded()) {
            EXPECT_EQ(toolbar->Component, &Container);
            for (const std::unique_ptr<TCommandInstance>& item : toolbar->Items)
                EXPECT_EQ(item->Control()->parentWidget(), &Container);
        } else {
            ++docked;
            auto* bar = qobject_cast<TBarBase*>(toolbar->Component.data());
            ASSERT_NE(bar, nullptr);
            EXPECT_EQ(bar->windowTitle(), toolbar->Name);
            EXPECT_EQ(Host.toolBarArea(bar), Qt::TopToolBarArea);
        }
    }
    EXPECT_EQ(Bars().size(), docked);
    EXPECT_TRUE(Host.isVisible());
}

TEST_F(Loading, AFileThatCannotBeReadLeavesDefinitionAndBarsAsTheyWere)
{
    const QByteArray bytes = ReadFixture(QStringLiteral("gui/all-classes.gui"));
    Gui.LoadFromStream(bytes);
    const QList<TBarBase*> bars = Bars();
    TVantraCommand* first = Gui.Commands().front().get();
    const QByteArray saved = Gui.SaveToStream();

    EXPECT_THROW(Gui.LoadFromStream(bytes.left(bytes.size() / 2)), EGuiDefinitionError);
    TGuiBytes unknown;
    unknown.Head().Command("TStyleCommand", QStringLiteral("Styl"));
    EXPECT_THROW(Gui.LoadFromStream(unknown.Bytes()), EGuiDefinitionError);
    FlushDeletions();

    EXPECT_EQ(Gui.Commands().front().get(), first);
    EXPECT_EQ(Bars(), bars);
    for (TBarBase* bar : bars)
        EXPECT_FALSE(bar->actions().isEmpty());
    EXPECT_EQ(Gui.SaveToStream(), saved);
}

TEST_F(Loading, AReloadReplacesTheBarsInsteadOfLeavingEmptyOnes)
{
    const QByteArray bytes = ReadFixture(QStringLiteral("gui/all-classes.gui"));
    Gui.LoadFromStream(bytes);
    const QList<TBarBase*> first = Bars();
    std::vector<QPointer<TBarBase>> old(first.begin(), first.end());
    Gui.LoadFromStream(bytes);
    FlushDeletions();

    for (const QPointer<TBarBase>& bar : old)
        EXPECT_EQ(bar, nullptr);
    EXPECT_EQ(Bars().size(), first.size());
    for (TBarBase* bar : Bars())
        EXPECT_FALSE(bar->actions().isEmpty());
}

// After the commands went, every menu item and button that showed them is gone, or, while it
// waits for the event loop to delete it, out of every menu and bar, and a click on it runs nothing.
void ExpectNothingLeft(const std::vector<QPointer<QAction>>& items, const std::vector<QPointer<QWidget>>& controls,
                       const int& customCommands)
{
    for (const QPointer<QAction>& item : items) {
        if (item == nullptr)
            continue;
        EXPECT_TRUE(item->associatedObjects().isEmpty());
        item->trigger();
    }
    for (const QPointer<QWidget>& control : controls) {
        if (control == nullptr)
            continue;
        EXPECT_FALSE(control->isVisible());
        if (auto* button = qobject_cast<QAbstractButton*>(control.data()))
            button->click();
    }
    EXPECT_EQ(customCommands, 0);
    FlushDeletions();
    for (const QPointer<QAction>& item : items)
        EXPECT_EQ(item, nullptr);
    for (const QPointer<QWidget>& control : controls)
        EXPECT_EQ(control, nullptr);
}

// The ways a command goes: removed, the definition disabled or reloaded, and disabled by the
// command's own click (its button is then the sender of the signal being handled).
TEST_F(Loading, NoMenuItemOrButtonOfAFreedCommandStaysBehind)
{
    for (int way = 0; way < 4; ++way) {
        SCOPED_TRACE(way);
        int customCommands = 0;
        bool disableOnClick = way == 3;
        E.OnCustomCommand = [&](QObject*, const QString&) {
            if (!disableOnClick) {
                ++customCommands;
                return;
            }
            disableOnClick = false;
            Gui.SetEnabled(false);
        };
        TVantraCommand* custom = Make(TGuiCommandClass::ccVantraCommand, QStringLiteral("Własne"), -1);
        InMenu(custom);
        auto* list = Make<TCommandList>(TGuiCommandClass::ccCommandList, QStringLiteral("Lista"), 0);
        list->AddItem(custom, true);
        OnBar(list);
        TCommandInstance* button = OnBar(custom);
        Build();
        std::vector<QPointer<QAction>> items;
        std::vector<QPointer<QWidget>> controls;
        for (TCommandInstance* instance : custom->Instances()) {
            for (QAction* item : instance->MenuItems())
                items.emplace_back(item);
            if (instance->Control() != nullptr)
                controls.emplace_back(instance->Control());
        }
        ASSERT_EQ(items.size(), 2u) << "the main menu's list and the bar's list popup";
        ASSERT_EQ(controls.size(), 1u);

        if (way == 0)
            Gui.RemoveCommand(custom);
        else if (way == 1)
            Gui.SetEnabled(false);
        else if (way == 2)
            Gui.LoadFromStream(ReadFixture(QStringLiteral("gui/missing-command.gui")));
        else
            QTest::mouseClick(button->Control(), Qt::LeftButton);
        if (way == 3) {
            EXPECT_NE(controls.front(), nullptr) << "the clicked button is deleted only by the event loop";
        }
        ExpectNothingLeft(items, controls, customCommands);
        Gui.Clear();
        Gui.SetEnabled(true);
    }
}

TEST_F(Loading, ListenersAttachOnceEveryCommandExists)
{
    for (bool listenerFirst : {true, false}) {
        SCOPED_TRACE(listenerFirst);
        E.SetTool(TToolKind::tkSelect, QString());
        Gui.LoadFromStream(ToolFile(listenerFirst));
        auto* select = dynamic_cast<TToolCommand*>(Gui.FindCommand(QStringLiteral("Wskaźnik")));
        auto* line = dynamic_cast<TToolCommand*>(Gui.FindCommand(QStringLiteral("Linia")));
        ASSERT_TRUE(select && line);
        EXPECT_TRUE(Gui.FindCommand(QStringLiteral("Słuchacz"))->HasListener());
        EXPECT_EQ(select->Definition(), &Gui);
        // The listener's first call, made as it attached, already saw both tool commands.
        EXPECT_TRUE(select->Down());
        EXPECT_FALSE(line->Down());

        E.SetTool(TToolKind::tkFigure, QStringLiteral("TLine"));
        EXPECT_FALSE(select->Down());
        EXPECT_TRUE(line->Down());
    }
}

TEST_F(Loading, TheContentFileIsReadAndWrittenInTheProgramFolderByDefault)
{
    TLumera fresh;
    EXPECT_EQ(fresh.GUIFile(), kDefaultGuiFileName);
    TCadInterface gui;
    gui.SetEditor(&fresh);
    EXPECT_EQ(gui.ContentFilePath(), GuiDefinitionPath(QStringLiteral("GUI.Dat")));
    EXPECT_EQ(fresh.GetGUI(), &gui);
    fresh.SetGUIFile(QStringLiteral("inny.dat"));
    EXPECT_EQ(gui.ContentFileName(), QStringLiteral("inny.dat"));

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("gui.dat"));
    EXPECT_FALSE(Gui.ReadContentFile(path));
    EXPECT_TRUE(Gui.Commands().empty());
    Gui.LoadFromStream(ReadFixture(QStringLiteral("gui/all-classes.gui")));
    EXPECT_EQ(Gui.WriteContentFile(), path);

    TCadInterface other;
    Twin.SetTool(TToolKind::tkFigure, QStringLiteral("TLine"));
    other.SetEditor(&Twin);
    EXPECT_TRUE(other.ReadContentFile(path));
    EXPECT_EQ(other.SaveToStream(), ReadFixture(QStringLiteral("gui/all-classes.gui")));
    EXPECT_EQ(Twin.GetGUI(), &other);
}

TEST_F(Loading, EditorOrHostWindowMayDieFirst)
{
    auto editor = std::make_unique<TTestLumera>();
    auto host = std::make_unique<QMainWindow>();
    {
        TCadInterface gui;
        gui.SetEditor(editor.get());
        gui.SetHostForm(host.get());
        gui.LoadFromStream(ReadFixture(QStringLiteral("gui/all-classes.gui")));
        ASSERT_FALSE(host->findChildren<TBarBase*>().isEmpty());
        editor.reset();
        gui.FindCommand(QStringLiteral("Linia"))->Execute(nullptr);
        host.reset();
        gui.LoadFromStream(ReadFixture(QStringLiteral("gui/all-classes.gui")));
        EXPECT_EQ(gui.Editor(), nullptr);
    }
    auto second = std::make_unique<TTestLumera>();
    {
        TCadInterface gui;
        gui.SetEditor(second.get());
        gui.LoadFromStream(ReadFixture(QStringLiteral("gui/all-classes.gui")));
    }
    EXPECT_EQ(second->GetGUI(), nullptr);
    second->SetBlockDirectory(QStringLiteral("/nie/ma/"));
}

TEST_F(Loading, ACommandListNeverHoldsItself)
{
    auto* a = Make<TCommandList>(TGuiCommandClass::ccCommandList, QStringLiteral("A"), 0);
    auto* b = Make<TCommandList>(TGuiCommandClass::ccCommandList, QStringLiteral("B"), 0);
    auto* c = Make<TCommandList>(TGuiCommandClass::ccCommandList, QStringLiteral("C"), 0);
    ASSERT_NE(a->AddItem(b, false), nullptr);
    ASSERT_NE(b->AddItem(c, false), nullptr);
    EXPECT_EQ(a->AddItem(a, false), nullptr);
    EXPECT_EQ(c->AddItem(a, false), nullptr);
    EXPECT_EQ(c->AddItem(b, false), nullptr);
    EXPECT_EQ(c->Members().size(), 0u);
    EXPECT_NE(a->AddItem(c, false), nullptr) << "a list may appear twice where it makes no ring";
    OnBar(a);
    InMenu(a);
    Build();
    EXPECT_EQ(Gui.SaveDefinition().FindListCycle(), std::nullopt);

    TGuiBytes ring;
    ring.Head().U16(1);
    ring.Str(QStringLiteral("TCommandList")).Str(QStringLiteral("R")).I32(0).I32(0).I32(0).Str(QString()).Flag(false);
    ring.U32(1).Item(QStringLiteral("R")).Byte(0);
    const QByteArray before = Gui.SaveToStream();
    try {
        Gui.LoadFromStream(ring.Bytes());
        FAIL() << "a list holding itself was loaded";
    } catch (const EGuiDefinitionError& error) {
        EXPECT_EQ(error.Fault(), TGuiFault::gfListCycle);
    }
    EXPECT_EQ(Gui.SaveToStream(), before);
}

} // namespace
} // namespace kredix::test

namespace kredix::test {
namespace {

TEST_F(Loading, ADefinitionTheFileCannotHoldIsNotSavedAndTheOldFileStays)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("gui.dat"));
    Gui.LoadFromStream(ReadFixture(QStringLiteral("gui/all-classes.gui")));
    Gui.SetContentFileName(path);
    Gui.WriteContentFile();
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray old = file.readAll();
    file.close();

    for (int i = 0; i < 256; ++i)
        Gui.AddToolbar(QStringLiteral("Pasek"));
    try {
        Gui.WriteContentFile();
        FAIL() << "256 toolbars were saved";
    } catch (const EGuiDefinitionError& error) {
        EXPECT_EQ(error.Fault(), TGuiFault::gfTooMany);
    }
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), old);
}

TEST_F(Loading, AnOptionsCommandMissingPicturesIsSavedWithBlankOnes)
{
    auto* options = Make<TLMOptionsCommand>(TGuiCommandClass::ccOptionsCommand, QStringLiteral("Opcje"), dcArcStyle);
    QImage picture(24, 16, QImage::Format_RGB32);
    picture.fill(Qt::red);
    options->SetOptions({picture}, {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")});
    OnBar(options);

    Gui.LoadFromStream(Gui.SaveToStream());

    auto* loaded = dynamic_cast<TLMOptionsCommand*>(Gui.FindCommand(QStringLiteral("Opcje")));
    ASSERT_NE(loaded, nullptr);
    ASSERT_EQ(loaded->Pictures().size(), 3u);
    EXPECT_EQ(loaded->Pictures()[2].size(), QSize(24, 16));
    EXPECT_EQ(loaded->Texts().size(), 3);
    ASSERT_EQ(Gui.Toolbars().size(), 1u);
    EXPECT_EQ(Gui.Toolbars()[0]->Items.size(), 1u);
}

} // namespace
} // namespace kredix::test

namespace kredix::test {
namespace {

TEST_F(Loading, ADisabledFileEmptiesTheDefinitionAndBuildsNothing)
{
    Gui.LoadFromStream(ReadFixture(QStringLiteral("gui/all-classes.gui")));
    ASSERT_FALSE(Bars().isEmpty());

    Gui.LoadFromStream(QByteArray(1, '\0'));
    FlushDeletions();

    EXPECT_FALSE(Gui.Enabled());
    EXPECT_FALSE(Gui.Customizable());
    EXPECT_TRUE(Gui.Commands().empty());
    EXPECT_TRUE(Gui.Toolbars().empty());
    EXPECT_TRUE(Bars().isEmpty());
    EXPECT_TRUE(Host.menuBar()->actions().isEmpty());
    EXPECT_TRUE(Container.findChildren<QWidget*>(Qt::FindDirectChildrenOnly).isEmpty());
    EXPECT_EQ(Gui.SaveToStream(), WriteGuiDefinition(TGuiDefinition{}));
}

} // namespace
} // namespace kredix::test

#pragma once
// Test support for GUI definitions bound to a real editor: two editors shown on the offscreen
// platform, configured alike and holding the same two lines (E, which the definition drives, and
// Twin, which the test drives by hand through the parameter fields and DoCommand), a host window
// and a definition attached to E. Snapshot gives what a command may change in an editor, so the
// two can be compared after the same command.

#include "document/drawing/TDrawingStateIds.h"
#include "editor/gui/TCadInterface.h"
#include "editor/gui/commands/TCommandList.h"
#include "editor/gui/commands/TGroupList.h"
#include "model/figures/basic/TLine.h"
#include "model/state/TEventEngine.h"
#include "tests/editor/lumera/EditorTestSupport.h"

#include <QMainWindow>

#include <tuple>

namespace kredix::test {

// What the commands may change: the figures (records without names), the selection, every
// state broadcaster, the tool and the command parameter fields.
struct TEditorSnapshot {
    std::vector<QByteArray> Figures;
    std::vector<int> Selected;
    std::vector<std::tuple<int, int, QString, double>> Broadcasters;
    int ToolKind = 0;
    QString ToolName;
    std::tuple<TColor, int, QString, bool, QString, double> Parameters;

    bool operator==(const TEditorSnapshot&) const = default;
};

inline TEditorSnapshot Snapshot(TLumera& editor)
{
    TEditorSnapshot snapshot;
    const std::vector<TFigurePtr>& figures = editor.Figures();
    for (std::size_t i = 0; i < figures.size(); ++i) {
        snapshot.Figures.push_back(RecordOf(*figures[i]));
        for (const TFigurePtr& selected : editor.Document().Selection())
            if (selected == figures[i])
                snapshot.Selected.push_back(static_cast<int>(i));
    }
    for (int id = 1; id <= 256; ++id)
        if (const TEventEngine* engine = editor.FindEventEngine(id))
            snapshot.Broadcasters.emplace_back(id, engine->State(), engine->Text(), engine->Value());
    snapshot.ToolKind = static_cast<int>(editor.ToolKind());
    snapshot.ToolName = editor.ToolName();
    const TCommandParameters& p = editor.CommandParameters();
    snapshot.Parameters = {p.Color, p.Index, p.Text, p.Toggle, p.File, p.Number};
    return snapshot;
}

inline void PrepareEditor(TTestLumera& editor)
{
    editor.resize(700, 500);
    editor.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&editor));
    QApplication::processEvents();
    editor.SetGrids(false);
    editor.SetWorkWidth(200);
    editor.SetWorkHeight(150);
    editor.SetScale(100);
    TDrawingDocument& doc = editor.Document();
    for (double y : {20.0, 40.0})
        doc.AddFigure(TLine::Create(doc.GetLayer(0), &doc, 1, {20, y}, {50, y}, TFigurePen{}, TRowStyle::rsNone));
    editor.Refresh();
    editor.SetModified(false);
}

// Deletes what the definition disposed of (deferred deletions), as the event loop would.
inline void FlushDeletions()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

class GuiEditors : public ::testing::Test {
public:
    GuiEditors()
    {
        PrepareEditor(E);
        PrepareEditor(Twin);
        Host.resize(800, 300);
        Gui.SetEditor(&E);
        Gui.SetHostForm(&Host);
        Gui.SetEnabled(true);
    }

    // A command of the class added to the definition.
    template <typename T = TVantraCommand>
    T* Make(TGuiCommandClass commandClass, const QString& name, int code)
    {
        return dynamic_cast<T*>(Gui.NewCommandOfClass(name, code, commandClass, QImage(), 0));
    }
    // An instance of command on the docked toolbar "Pasek" (made on first use).
    TCommandInstance* OnBar(TVantraCommand* command, bool beginGroup = false)
    {
        return Gui.AddInstance(ToolbarNumber(QStringLiteral("Pasek"), false), command, beginGroup);
    }
    // An item of command in the list "Menu" that the main menu shows; its menu item is the one
    // the user clicks.
    TCommandInstance* InMenu(TVantraCommand* command)
    {
        auto* menu = dynamic_cast<TCommandList*>(Gui.FindCommand(QStringLiteral("Menu")));
        if (menu == nullptr) {
            menu = Make<TCommandList>(TGuiCommandClass::ccCommandList, QStringLiteral("Menu"), 0);
            Gui.AddInstance(ToolbarNumber(QStringLiteral("Główne"), true), menu, false);
        }
        return menu->AddItem(command, false);
    }
    int ToolbarNumber(const QString& name, bool mainMenu)
    {
        for (std::size_t i = 0; i < Gui.Toolbars().size(); ++i)
            if (Gui.Toolbars()[i]->Name == name)
                return static_cast<int>(i);
        Gui.AddToolbar(name)->MainMenu = mainMenu;
        return static_cast<int>(Gui.Toolbars().size()) - 1;
    }
    void Build()
    {
        Gui.BuildInterface();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&Host));
    }

    TTestLumera E;
    TTestLumera Twin;
    QMainWindow Host;
    TCadInterface Gui;
};

} // namespace kredix::test

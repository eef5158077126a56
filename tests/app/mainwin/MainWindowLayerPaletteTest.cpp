// The layer palette beside kdraw's window follows the drawing it shows, whatever replaces or
// changes the drawing: "Nowy", "Otwórz", a template, a macro's load, and undo and redo of a layer
// deletion. The user keeps the palette open and never has to click it to see the layers.

#include "tests/app/mainwin/MainWindowSupport.h"

#include "document/drawing/TDrawingDocument.h"
#include "editor/dialogs/TLMLayerDlg.h"
#include "editor/dialogs/TLayerD.h"
#include "macro/StartMacroLanguage.h"
#include "platform/system/TScriptedPromptService.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QTableWidget>

#include <gtest/gtest.h>

namespace kdraw::test {
namespace {

using kredix::TLayerD;
using kredix::TLMLayerDlg;
using kredix::TModalResult;

class MainWindowLayerPaletteTest : public ::testing::Test {
protected:
    MainWindowLayerPaletteTest()
    {
        kredix::StartMacroLanguage();
        FWindow.Window->FormActivate();
        FWindow.Window->Action(QStringLiteral("ToolbarButton9721"))->trigger();
    }
    ~MainWindowLayerPaletteTest() override
    {
        TLMLayerDlg::Shared().Hide();
        TLMLayerDlg::Shared().SetCadControl(nullptr);
    }
    void TearDown() override { EXPECT_TRUE(FPrompts.AllAnswered()) << FPrompts.Failures().join("; ").toStdString(); }

    static TLayerD& Palette() { return *TLMLayerDlg::Shared().Form(); }
    // The layer names the palette lists, and the active one after a colon.
    static std::string Shown()
    {
        QStringList names;
        QTableWidget* grid = Palette().Grid();
        for (int row = 0; row < grid->rowCount(); ++row)
            names << (grid->item(row, 0) ? grid->item(row, 0)->text().trimmed() : QStringLiteral("?"));
        return (names.join(QLatin1Char('/')) + QStringLiteral(": ") + Palette().ActiveLabel()->text()).toStdString();
    }
    // "Nowa warstwa" from the palette's menu, named as the user types it.
    void AddLayer(const QString& name)
    {
        FPrompts.AnswerText(name);
        Palette().MenuItem(TLayerD::kNewLayer)->trigger();
    }
    kredix::TDrawingDocument& Drawing() { return FWindow.Editor->Document(); }
    // A drawing file with the layers "Tło" and "Cięcie", the second active when saved.
    QString DrawingWithTwoLayers()
    {
        kredix::TDrawingDocument other;
        other.NewLayer(QStringLiteral("Tło"));
        other.NewLayer(QStringLiteral("Cięcie"));
        const QString path = FWindow.Folder.filePath(QStringLiteral("rysunki/warstwy.lmd"));
        EXPECT_TRUE(other.SaveToFile(path));
        return path;
    }

    kredix::TScriptedPromptService FPrompts;
    kredix::TPromptServiceScope FScope{FPrompts};
    TMainWindowFixture FWindow{false};
};

TEST_F(MainWindowLayerPaletteTest, NewShowsTheNewDrawingsLayersAtOnce)
{
    ASSERT_TRUE(TLMLayerDlg::Shared().GetVisible());
    AddLayer(QStringLiteral("Napisy"));
    ASSERT_EQ(Shown(), "Warstwa bazowa/Napisy: Warstwa bazowa");
    // "Czy chcesz rysować od początku?" Yes, then no save of the changed drawing.
    FPrompts.AnswerMessage(TModalResult::mrYes).AnswerMessage(TModalResult::mrNo);
    FWindow.Window->Action(QStringLiteral("Nowyrysunek1"))->trigger();
    ASSERT_EQ(Drawing().GetLayerCount(), 1);
    EXPECT_TRUE(TLMLayerDlg::Shared().GetVisible());
    EXPECT_EQ(Shown(), "Warstwa bazowa: Warstwa bazowa");
}

// A macro that loads a drawing file replaces the layers while the palette stays open.
TEST_F(MainWindowLayerPaletteTest, AMacrosLoadShowsTheLoadedLayers)
{
    const QString path = DrawingWithTwoLayers();
    AddLayer(QStringLiteral("Stara"));
    Drawing().RunMacro(
        {QStringLiteral("begin"), QStringLiteral("WczytajRysunek('%1');").arg(path), QStringLiteral("end.")});
    EXPECT_EQ(Shown(), "Warstwa bazowa/Tło/Cięcie: Warstwa bazowa");
}

// Open hides the palette; shown again it lists the opened drawing's layers, and a template
// inserted on the active layer leaves the list as it is.
TEST_F(MainWindowLayerPaletteTest, OpenThenATemplate)
{
    const QString path = DrawingWithTwoLayers();
    AddLayer(QStringLiteral("Stara"));
    FPrompts.AnswerMessage(TModalResult::mrNo).AnswerFile(path);
    FWindow.Window->Action(QStringLiteral("Otwrz1"))->trigger();
    EXPECT_FALSE(TLMLayerDlg::Shared().GetVisible());
    FWindow.Window->Action(QStringLiteral("ToolbarButton9721"))->trigger();
    EXPECT_EQ(Shown(), "Warstwa bazowa/Tło/Cięcie: Warstwa bazowa");

    Palette().Grid()->cellClicked(2, 0);
    Drawing().Line(0, {0, 0}, {10, 10}, kredix::TFigurePen{}, std::nullopt, true);
    Drawing().Refresh();
    Drawing().MakeSelectionBlock(FWindow.Folder.filePath(QStringLiteral("ramka.lmb")));
    FPrompts.AnswerFile(FWindow.Folder.filePath(QStringLiteral("ramka.lmb")));
    FWindow.Window->Action(QStringLiteral("Wczytajszablon1"))->trigger();
    EXPECT_EQ(Shown(), "Warstwa bazowa/Tło/Cięcie: Cięcie");
}

// Undo brings a deleted layer back into the list and redo takes it away again, from the menu of
// the window as from a key.
TEST_F(MainWindowLayerPaletteTest, UndoAndRedoOfALayerDeletion)
{
    AddLayer(QStringLiteral("Napisy"));
    Palette().Grid()->cellClicked(1, 0);
    ASSERT_EQ(Shown(), "Warstwa bazowa/Napisy: Napisy");
    FPrompts.AnswerMessage(TModalResult::mrYes);
    Palette().MenuItem(TLayerD::kDeleteLayer)->trigger();
    ASSERT_EQ(Shown(), "Warstwa bazowa: Warstwa bazowa");
    FWindow.Window->Action(QStringLiteral("Cofnij1"))->trigger();
    EXPECT_EQ(Shown(), "Warstwa bazowa/Napisy: Napisy");
    Drawing().Redo();
    EXPECT_EQ(Shown(), "Warstwa bazowa: Warstwa bazowa");
    Drawing().Undo();
    EXPECT_EQ(Shown(), "Warstwa bazowa/Napisy: Napisy");
}

} // namespace
} // namespace kdraw::test

// The layer dialog driven through its form on the offscreen platform: the grid and the active
// layer's label follow the drawing; the menu creates, deletes (after the question), merges, grays
// and hides layers; the cells choose the active layer and switch visibility and graying.

#include "tests/RealBoxKeys.h"
#include "tests/editor/dialogs/PalettePromptSupport.h"

#include "editor/dialogs/DialogTexts.h"
#include "editor/dialogs/TLMLayerDlg.h"
#include "editor/dialogs/TLayerD.h"
#include "editor/lumera/TLumera.h"
#include "platform/system/TScriptedPromptService.h"
#include "platform/ui/TQtPromptService.h"

#include <QApplication>
#include <QInputDialog>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QScrollBar>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <gtest/gtest.h>

namespace kredix {
namespace {

class LayerDialog : public ::testing::Test {
protected:
    LayerDialog()
    {
        Editor.resize(600, 400);
        Editor.ShowLayerDialog();
        QApplication::processEvents();
    }
    ~LayerDialog() override
    {
        Dialog().Hide();
        Dialog().SetCadControl(nullptr);
    }

    static TLMLayerDlg& Dialog() { return TLMLayerDlg::Shared(); }
    static TLayerD& Form() { return *Dialog().Form(); }
    TDrawingDocument& Doc() { return Editor.Document(); }

    // The grid as rows of its three texts.
    static QStringList Rows()
    {
        QStringList rows;
        QTableWidget* grid = Form().Grid();
        for (int row = 0; row < grid->rowCount(); ++row) {
            QStringList cells;
            for (int column = 0; column < 3; ++column)
                cells << (grid->item(row, column) ? grid->item(row, column)->text() : QStringLiteral("?"));
            rows << cells.join(QLatin1Char('|'));
        }
        return rows;
    }
    // A click on a cell of the grid, as the user makes it.
    static void ClickCell(int row, int column)
    {
        QTableWidget* grid = Form().Grid();
        const QRect cell = grid->visualItemRect(grid->item(row, column));
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
    }
    static void Choose(int kind) { Form().MenuItem(kind)->trigger(); }

    TLumera Editor;
};

TEST_F(LayerDialog, ShowsTheDrawingsLayers)
{
    EXPECT_TRUE(Dialog().GetVisible());
    EXPECT_EQ(Form().windowTitle(), QStringLiteral("Warstwy"));
    EXPECT_EQ(Rows(), QStringList{QStringLiteral(" Warstwa bazowa| V|")});
    EXPECT_EQ(Form().ActiveLabel()->text(), QStringLiteral("Warstwa bazowa"));
    QStringList captions;
    for (QAction* action : Form().pMenu()->actions())
        captions << (action->isSeparator() ? QStringLiteral("-") : action->text());
    EXPECT_EQ(captions.join(QLatin1Char('/')), QStringLiteral("Nowa warstwa/Usuń warstwę/-/Złącz warstwy widoczne/"
                                                              "Połącz wszystkie warstwy/-/Warstwy nieaktywne "
                                                              "wyszarzone/Schowaj warstwy nieaktywne/Pokaż wszystkie "
                                                              "warstwy"));
}

TEST_F(LayerDialog, NewLayersComeFromTheQuestionAndAnEmptyNameIsAName)
{
    TScriptedPromptService prompts;
    prompts.AnswerText(QStringLiteral("Osie")).CancelQuery(TPromptKind::pkText).AnswerText(QString());
    TPromptServiceScope scope(prompts);
    for (int i = 0; i < 3; ++i)
        Choose(TLayerD::kNewLayer);
    EXPECT_TRUE(prompts.AllAnswered());
    EXPECT_EQ(prompts.Requests()[0].Caption, QStringLiteral("Nowa warstwa"));
    EXPECT_EQ(prompts.Requests()[0].Text, QStringLiteral("Podaj nazwę nowej warstwy:"));
    EXPECT_EQ(Rows(), (QStringList{QStringLiteral(" Warstwa bazowa| V|"), QStringLiteral(" Osie| V|"),
                                   QStringLiteral(" | V|")}));
}

// As the block palette's prompt (BlockDialog): the layer palette is a tool window of the drawing's
// window, and the new layer's prompt, asked from the palette, stands on it and takes the typed name.
TEST_F(LayerDialog, TheNewLayersPromptStandsOnThePaletteAndThePaletteOnTheDrawingsWindow)
{
    Editor.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&Editor));
    Editor.ShowLayerDialog();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&Form()));
    ClickCell(0, 0);
    TQtPromptService service;
    TPromptServiceScope scope(service);
    const QWindow* promptOwner = nullptr;
    test::AnswerNextTextPrompt(QStringLiteral("Osie"), promptOwner);
    Choose(TLayerD::kNewLayer);
    EXPECT_EQ(promptOwner, Form().windowHandle());
    EXPECT_EQ(Form().windowHandle()->transientParent(), Editor.windowHandle())
        << "the palette is a tool window of the drawing's window";
    EXPECT_EQ(Rows(), (QStringList{QStringLiteral(" Warstwa bazowa| V|"), QStringLiteral(" Osie| V|")}));
    Editor.hide();
}

TEST_F(LayerDialog, CellsChooseTheActiveLayerAndSwitchVisibilityAndGraying)
{
    Doc().NewLayer(QStringLiteral("A"));
    Doc().NewLayer(QStringLiteral("B"));
    Dialog().RefreshGrid();
    ClickCell(2, 0);
    EXPECT_EQ(Doc().ActiveLayer(), 2);
    EXPECT_EQ(Form().ActiveLabel()->text(), QStringLiteral("B"));

    ClickCell(1, 2); // gray A
    EXPECT_EQ(Rows()[1], QStringLiteral(" A| V| F"));
    ClickCell(1, 1); // a grayed layer's V hides it
    EXPECT_EQ(Rows()[1], QStringLiteral(" A||"));
    ClickCell(1, 2); // the F of a hidden layer changes nothing
    EXPECT_EQ(Rows()[1], QStringLiteral(" A||"));
    EXPECT_TRUE(Doc().GetLayer(1)->IsHidden());
    ClickCell(1, 1); // shown again, not grayed
    EXPECT_EQ(Rows()[1], QStringLiteral(" A| V|"));

    // Indexes past the layers do nothing.
    for (int kind : {TLayerD::kSetActive, TLayerD::kToggleVisible, TLayerD::kToggleGrayed})
        Dialog().LayerCommand(kind, QString(), 7);
    EXPECT_EQ(Doc().ActiveLayer(), 2);
    EXPECT_EQ(Rows().size(), 3);
}

// At its own width and wider, with a few layers and with more than fit (a vertical scroll bar),
// the grid fits the window: no sideways scrolling, and a click on a mark leaves the names in view.
TEST_F(LayerDialog, TheGridFitsTheWindowAndAClickOnAMarkKeepsTheNamesInView)
{
    QTableWidget* grid = Form().Grid();
    const int ownWidth = Form().width();
    for (int layers : {1, 30}) {
        while (Doc().GetLayerCount() < layers)
            Doc().NewLayer(QStringLiteral("Warstwa o dość długiej nazwie %1").arg(Doc().GetLayerCount()));
        Dialog().RefreshGrid();
        for (int width : {ownWidth, ownWidth + 150}) {
            Form().resize(width, Form().height());
            QApplication::processEvents();
            const QString where = QStringLiteral("%1 layers, width %2").arg(layers).arg(width);
            EXPECT_EQ(grid->horizontalScrollBar()->maximum(), 0) << qPrintable(where);
            EXPECT_LE(grid->columnViewportPosition(2) + grid->columnWidth(2), grid->viewport()->width())
                << qPrintable(where);
            EXPECT_EQ(grid->columnWidth(1), TLayerD::kMarkColumnWidth) << qPrintable(where);
            EXPECT_GE(grid->columnWidth(0), width / 2) << qPrintable(where);
            ClickCell(layers - 1, 2);
            ClickCell(layers - 1, 1);
            ClickCell(layers - 1, 1);
            EXPECT_EQ(grid->horizontalScrollBar()->value(), 0) << qPrintable(where);
            EXPECT_EQ(grid->columnViewportPosition(0), 0) << qPrintable(where);
        }
    }
    EXPECT_TRUE(grid->verticalScrollBar()->isVisible()) << "thirty layers need the vertical scroll bar";
}

TEST_F(LayerDialog, GrayHideShowAndMergeInactiveLayers)
{
    Doc().NewLayer(QStringLiteral("A"));
    Doc().NewLayer(QStringLiteral("B"));
    Doc().SetActiveLayer(1);
    Dialog().RefreshGrid();
    Choose(TLayerD::kHideInactive);
    EXPECT_EQ(Rows(),
              (QStringList{QStringLiteral(" Warstwa bazowa||"), QStringLiteral(" A| V|"), QStringLiteral(" B||")}));
    Choose(TLayerD::kShowAll);
    Choose(TLayerD::kGrayInactive);
    EXPECT_EQ(Rows(), (QStringList{QStringLiteral(" Warstwa bazowa| V| F"), QStringLiteral(" A| V|"),
                                   QStringLiteral(" B| V| F")}));
    Choose(TLayerD::kShowAll);
    EXPECT_EQ(Rows(),
              (QStringList{QStringLiteral(" Warstwa bazowa| V|"), QStringLiteral(" A| V|"), QStringLiteral(" B| V|")}));
    Doc().HideLayer(2);
    Choose(TLayerD::kMergeVisible);
    EXPECT_EQ(Rows(), (QStringList{QStringLiteral(" Warstwa bazowa| V|"), QStringLiteral(" B||")}));
    Choose(TLayerD::kMergeAll);
    EXPECT_EQ(Rows(), QStringList{QStringLiteral(" Warstwa bazowa| V|")});
    EXPECT_EQ(Form().ActiveLabel()->text(), QStringLiteral("Warstwa bazowa"));
}

TEST_F(LayerDialog, DeletingAsksFirstAndRefreshesAfterEitherAnswer)
{
    Doc().NewLayer(QStringLiteral("A"));
    Doc().SetActiveLayer(1);
    TScriptedPromptService prompts;
    prompts.AnswerMessage(TModalResult::mrNo).AnswerMessage(TModalResult::mrYes);
    TPromptServiceScope scope(prompts);
    Choose(TLayerD::kDeleteLayer);
    EXPECT_EQ(Rows().size(), 2); // refreshed from the drawing, which still has both
    EXPECT_EQ(prompts.Requests()[0].Text, QStringLiteral("Usunąć wybraną warstwę wraz z jej zawartością?"));
    EXPECT_TRUE(prompts.Requests()[0].Buttons == mbYesNo);
    Choose(TLayerD::kDeleteLayer);
    EXPECT_EQ(Rows(), QStringList{QStringLiteral(" Warstwa bazowa| V|")});
    EXPECT_EQ(Doc().ActiveLayer(), 0);
    EXPECT_TRUE(prompts.AllAnswered());
}

// On the real question Escape and Enter keep the layer with its figure; only "Tak" (Alt+T) deletes it.
TEST_F(LayerDialog, EscapeAndEnterOnTheRealDeleteQuestionKeepTheLayer)
{
    Doc().NewLayer(QStringLiteral("A"));
    Doc().SetActiveLayer(1);
    Doc().Line(1, {0, 0}, {10, 0}, TFigurePen{}, std::nullopt, false);
    TQtPromptService boxes;
    TPromptServiceScope scope(boxes);
    for (const Qt::Key key : {Qt::Key_Escape, Qt::Key_Return}) {
        test::TKeyOnBoxes press(key);
        Choose(TLayerD::kDeleteLayer);
        EXPECT_EQ(press.Texts, QStringList{texts::kDeleteLayerQuestion});
        EXPECT_EQ(Doc().GetLayerCount(), 2) << QKeySequence(key).toString().toStdString();
        EXPECT_EQ(Doc().Figures().size(), 1u);
    }
    test::TKeyOnBoxes tak(Qt::Key_T, Qt::AltModifier);
    Choose(TLayerD::kDeleteLayer);
    EXPECT_EQ(Doc().GetLayerCount(), 1);
    EXPECT_TRUE(Doc().Figures().empty());
}

// The deletion is one undo step: the editor's Undo brings the layer back at its place with its
// name, state and figure, the grid shows it again, and the step recorded before still undoes.
TEST_F(LayerDialog, DeletingIsUndoneByOneUndoThatKeepsTheStepsBefore)
{
    Doc().NewLayer(QStringLiteral("A"));
    Doc().NewLayer(QStringLiteral("B"));
    Doc().GrayLayer(1);
    Doc().SetActiveLayer(1);
    const THandle onA = Doc().Line(1, {0, 0}, {10, 0}, TFigurePen{}, std::nullopt, false);
    const THandle onBase = Doc().Line(0, {0, 5}, {10, 5}, TFigurePen{}, std::nullopt, false);
    Dialog().RefreshGrid();
    TScriptedPromptService prompts;
    prompts.AnswerMessage(TModalResult::mrYes);
    TPromptServiceScope scope(prompts);
    Choose(TLayerD::kDeleteLayer);
    ASSERT_EQ(Rows().size(), 2);
    ASSERT_EQ(Doc().Figures().size(), 1u);

    Editor.DoCommand(dcUndo);
    EXPECT_EQ(Rows(), (QStringList{QStringLiteral(" Warstwa bazowa| V|"), QStringLiteral(" A| V| F"),
                                   QStringLiteral(" B| V|")}));
    EXPECT_EQ(Form().ActiveLabel()->text(), QStringLiteral("A"));
    ASSERT_EQ(Doc().Figures().size(), 2u);
    EXPECT_EQ(Doc().Figures()[0]->GetHandle(), onA);
    EXPECT_EQ(Doc().Figures()[0]->GetLayer(), Doc().GetLayer(1));

    Editor.DoCommand(dcUndo);
    ASSERT_EQ(Doc().Figures().size(), 1u);
    EXPECT_NE(Doc().Figures()[0]->GetHandle(), onBase);
    EXPECT_TRUE(prompts.AllAnswered());
}

// Without an editor the form's commands go nowhere; an editor that goes away leaves none.
TEST_F(LayerDialog, CommandsNeedAnEditor)
{
    {
        TLumera other;
        Dialog().SetCadControl(&other);
    }
    EXPECT_EQ(Dialog().CadControl(), nullptr);
    Choose(TLayerD::kMergeAll);
    Dialog().RefreshGrid();
    Dialog().LayerCommand(TLayerD::kNewLayer, QStringLiteral("X"), 0);
    EXPECT_EQ(Doc().GetLayerCount(), 1);
}

TEST_F(LayerDialog, RefreshFollowsTheDrawingOnlyWhileShown)
{
    Dialog().Hide();
    Doc().NewLayer(QStringLiteral("A"));
    Dialog().Refresh();
    EXPECT_EQ(Rows().size(), 1);
    EXPECT_TRUE(Editor.SetLayerDialogVisible(true));
    EXPECT_EQ(Rows().size(), 2);
    Editor.SetLayerDialogPos(40, 50);
    EXPECT_EQ(Form().pos(), QPoint(40, 50));
}

} // namespace
} // namespace kredix

// The main window on a temporary program folder: start-up with and without settings, hostile
// settings, the recent items, the command table walked row by row (each item, button and
// shortcut gives its editor command, tool or handler), the autosave at close, the palette, the
// selection buttons, the hover text, the page commands and the autosave period dialog.

#include "tests/app/mainwin/MainWindowSupport.h"

#include "app/mainwin/MainWindowTexts.h"
#include "app/mainwin/TAutoSave.h"
#include "platform/system/TPlatformTexts.h"
#include "platform/system/TScriptedPromptService.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFile>
#include <QMenu>
#include <QRegularExpression>
#include <QScreen>
#include <QSet>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

#include <gtest/gtest.h>

#include <functional>

namespace kdraw {
namespace {

using kdraw::test::TMainWindowFixture;
using kredix::TModalResult;
using enum kredix::TDrawCommand;

void WriteFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

class MainWindowTest : public ::testing::Test {
protected:
    void TearDown() override { EXPECT_TRUE(FPrompts.AllAnswered()) << FPrompts.Failures().join("; ").toStdString(); }

    kredix::TScriptedPromptService FPrompts;
    kredix::TPromptServiceScope FScope{FPrompts};
};

TEST_F(MainWindowTest, StartsWithoutSettingsOnTheDefaults)
{
    TMainWindowFixture f;
    for (const char* name : {"tekstury", "bloki", "rysunki", "makra"})
        EXPECT_TRUE(QDir(f.Folder.filePath(name)).exists()) << name << " is made on creation";
    EXPECT_FALSE(f.Window->FormActivateDone());
    f.Window->FormActivate();
    EXPECT_TRUE(f.Window->FormActivateDone());
    EXPECT_EQ(f.Canvas->WorkWidth(), 297.0);
    EXPECT_EQ(f.Canvas->WorkHeight(), 210.0);
    EXPECT_TRUE(f.Canvas->RulerVisible());
    EXPECT_EQ(f.Window->windowTitle(), QStringLiteral("Kredix 2.8 wersja CNC"));
    EXPECT_EQ(f.Window->TitlePrefix(), QStringLiteral("Kredix 2.8 wersja CNC"));
    EXPECT_FALSE(f.Canvas->Modified());
    EXPECT_EQ(f.Canvas->Codes, std::vector<kredix::TDrawCommand>{dcFitToWindow}) << "the page is fitted";
    EXPECT_EQ(f.Canvas->Document().GetMapScale(), 100);
    EXPECT_EQ(f.Canvas->Document().GetUndoCount(), 99);
    EXPECT_EQ(f.Canvas->Document().BlockDirectory(), f.Folder.filePath("bloki/"));
    EXPECT_EQ(f.Canvas->Document().MacroDirectory(), f.Folder.filePath("makra/"));
    f.Window->FormActivate();
    EXPECT_EQ(f.Canvas->Codes.size(), 1u) << "a second activation does nothing";
}

TEST_F(MainWindowTest, FirstActivationRunsTheStartUpOnce)
{
    TMainWindowFixture f;
    f.Window->show();
    QApplication::setActiveWindow(f.Window.get());
    EXPECT_TRUE(QTest::qWaitFor([&] { return f.Window->FormActivateDone(); }, 10000));
    EXPECT_EQ(f.Window->windowTitle(), QStringLiteral("Kredix 2.8 wersja CNC"));
}

struct TWidthRow {
    const char* Ini;
    double Width;
    bool Rulers;
};

class StartPageTest : public MainWindowTest, public ::testing::WithParamInterface<TWidthRow> {};

TEST_P(StartPageTest, PageSizeAndRulers)
{
    TMainWindowFixture f;
    WriteFile(f.Folder.filePath("Kredix.ini"), GetParam().Ini);
    f.Window->FormActivate();
    EXPECT_EQ(f.Canvas->WorkWidth(), GetParam().Width);
    EXPECT_EQ(f.Canvas->RulerVisible(), GetParam().Rulers);
    QAction* rulers = f.Window->Action("ToolbarButton9720");
    EXPECT_EQ(rulers->isEnabled(), GetParam().Rulers);
    EXPECT_EQ(rulers->isChecked(), GetParam().Rulers);
}

INSTANTIATE_TEST_SUITE_P(Table, StartPageTest,
                         ::testing::Values(TWidthRow{"[SETUP]\r\nW=3500\r\nH=1000\r\n", 3500, false},
                                           TWidthRow{"[SETUP]\r\nW=3000\r\nH=1000\r\n", 3000, true},
                                           TWidthRow{"[SETUP]\r\nW=0\r\nH=-1\r\n", 297, true},
                                           TWidthRow{"[SETUP]\r\nW=1e308\r\nH=nan\r\n", 297, true}));

TEST_F(MainWindowTest, HostileFolderListStartsOnTheDefaults)
{
    TMainWindowFixture f;
    WriteFile(f.Folder.filePath("kredix.cfg"), "/x/bloki/\r\n");
    f.Window->FormActivate();
    EXPECT_EQ(f.Canvas->Document().BlockDirectory(), "/x/bloki/");
    EXPECT_EQ(f.Canvas->Document().PluginDirectory(), f.Folder.filePath("addons/"));
    EXPECT_EQ(f.Canvas->Document().MacroDirectory(), f.Folder.filePath("makra/"));
}

TEST_F(MainWindowTest, RecentItemsGoBeforeTheExitWithASeparator)
{
    TMainWindowFixture f;
    WriteFile(f.Folder.filePath("Kredix.ini"), "[Pliki]\r\nPlik3=/rys/c.lmd\r\n");
    f.Window->FormActivate();
    ASSERT_EQ(f.Window->RecentItems().size(), 1);
    QAction* item = f.Window->RecentItems()[0];
    EXPECT_EQ(item->text(), "/rys/c.lmd");
    EXPECT_EQ(item->data().toInt(), 43);
    const QList<QAction*> menu = f.Window->Menu("Pliki")->actions();
    const qsizetype exit = menu.indexOf(f.Window->Action("Zakocz1"));
    ASSERT_GE(exit, 2);
    EXPECT_EQ(menu[exit - 2], item);
    EXPECT_TRUE(menu[exit - 1]->isSeparator());
}

TEST_F(MainWindowTest, EmptyRecentListStillGetsTheSeparator)
{
    TMainWindowFixture f;
    f.Window->FormActivate();
    const QList<QAction*> menu = f.Window->Menu("Pliki")->actions();
    const qsizetype exit = menu.indexOf(f.Window->Action("Zakocz1"));
    EXPECT_TRUE(menu[exit - 1]->isSeparator());
    EXPECT_TRUE(f.Window->RecentItems().isEmpty());
}

// --- The command table --------------------------------------------------------------------------------

TEST(CommandTable, EveryRowHasOneUniqueNameAndShortcut)
{
    QSet<QString> names;
    QSet<QString> keys;
    for (const TCommandBinding& row : CommandTable()) {
        EXPECT_FALSE(names.contains(row.Name)) << row.Name;
        names.insert(row.Name);
        if (row.Keys) {
            EXPECT_FALSE(keys.contains(row.Keys)) << row.Keys;
            keys.insert(row.Keys);
        }
        EXPECT_TRUE(row.Kind != TBindKind::bkCall || row.Call) << row.Name << " is bound";
        EXPECT_EQ(row.Toolbar == nullptr, row.Button == nullptr) << row.Name;
    }
    EXPECT_EQ(ToolbarTable().size(), 18u);
}

TEST_F(MainWindowTest, TableBuildsMenusButtonsAndShortcuts)
{
    TMainWindowFixture f;
    for (const TCommandBinding& row : CommandTable()) {
        QAction* action = f.Window->Action(row.Name);
        ASSERT_NE(action, nullptr) << row.Name;
        if (row.Menu) {
            EXPECT_TRUE(f.Window->Menu(QString::fromUtf8(row.Menu))->actions().contains(action)) << row.Name;
        }
        if (row.Toolbar) {
            QWidget* button = f.Window->Toolbar(row.Toolbar)->widgetForAction(action);
            ASSERT_NE(button, nullptr) << row.Name;
            EXPECT_EQ(button->objectName(), row.Button);
            EXPECT_EQ(action->toolTip(), QString::fromUtf8(row.Hint));
        }
        EXPECT_EQ(action->shortcut(), row.Keys ? QKeySequence(row.Keys) : QKeySequence()) << row.Name;
    }
    EXPECT_EQ(f.Window->Action("Rysujploterem1")->shortcut(), QKeySequence("Ctrl+B"));
    EXPECT_TRUE(f.Window->Action("Naspd1")->shortcut().isEmpty());
}

// Over the screen's width the top toolbars wrap into rows: each that fits the width shows every
// button it holds, none hides any behind its overflow arrow.
TEST_F(MainWindowTest, TopToolbarsWrapIntoRowsShowingAllTheirButtons)
{
    TMainWindowFixture f;
    const QSize screen = f.Window->screen()->availableGeometry().size();
    f.Window->resize(screen);
    f.Window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(f.Window.get()));
    QSet<int> rows;
    for (const TToolbarEntry& entry : ToolbarTable()) {
        QToolBar* bar = f.Window->Toolbar(entry.Name);
        if (f.Window->toolBarArea(bar) != Qt::TopToolBarArea || !bar->isVisible())
            continue;
        if (bar->sizeHint().width() <= screen.width()) {
            EXPECT_GE(bar->width(), bar->sizeHint().width()) << entry.Name;
        }
        rows.insert(bar->y());
    }
    EXPECT_GT(rows.size(), 1);
}

// Each editor command row gives its code; a selection row only with figures selected.
TEST_F(MainWindowTest, EveryCodeRowGivesItsCode)
{
    TMainWindowFixture f;
    for (const TCommandBinding& row : CommandTable()) {
        if (row.Kind != TBindKind::bkCode && row.Kind != TBindKind::bkCodeWithSelection)
            continue;
        f.Canvas->Codes.clear();
        QAction* action = f.Window->Action(row.Name);
        EXPECT_TRUE(action->isEnabled()) << row.Name;
        action->trigger();
        if (row.Kind == TBindKind::bkCode) {
            EXPECT_EQ(f.Canvas->Codes, std::vector<kredix::TDrawCommand>{row.Code}) << row.Name;
        } else {
            EXPECT_TRUE(f.Canvas->Codes.empty()) << row.Name << " acts only on a selection";
        }
    }
    f.Canvas->Document().SelectFigure(f.Canvas->AddLine({0, 0}, {10, 0}));
    for (const TCommandBinding& row : CommandTable()) {
        if (row.Kind != TBindKind::bkCodeWithSelection)
            continue;
        f.Canvas->Codes.clear();
        f.Window->Action(row.Name)->trigger();
        EXPECT_EQ(f.Canvas->Codes, std::vector<kredix::TDrawCommand>{row.Code}) << row.Name;
    }
}

// Choosing a tool changes nothing in the drawing, so it stays unmodified.
TEST_F(MainWindowTest, EveryToolRowSetsItsToolAndLeavesTheDrawingUnmodified)
{
    TMainWindowFixture f;
    for (const TCommandBinding& row : CommandTable()) {
        if (row.Kind != TBindKind::bkTool)
            continue;
        f.Canvas->SetModified(false);
        f.Window->Action(row.Name)->trigger();
        EXPECT_EQ(f.Canvas->ToolKind(), kredix::TToolKind::tkFigure) << row.Name;
        EXPECT_EQ(f.Canvas->ToolName(), QString::fromUtf8(row.ToolClass));
        EXPECT_FALSE(f.Canvas->Modified()) << row.Name;
        EXPECT_TRUE(f.Window->Action(row.Name)->isChecked()) << row.Name;
    }
    f.Window->Action("Selektor1")->trigger();
    EXPECT_EQ(f.Canvas->ToolKind(), kredix::TToolKind::tkSelect);
}

// The dimension items named horizontal and vertical, and the toolbar buttons whose hints say so,
// choose the dimension they name.
TEST_F(MainWindowTest, DimensionItemsAndButtonsChooseTheDimensionTheyName)
{
    TMainWindowFixture f;
    struct TRow {
        const char* Caption;
        const char* Hint;
        const char* Tool;
    };
    for (const TRow row :
         {TRow{"Poziome", "Wymiarowanie poziome", "THdimLine"}, TRow{"Pionowe", "Wymiarowanie pionowe", "TVdimLine"}}) {
        int found = 0;
        for (QAction* item : f.Window->Menu("Narzędzia/Wymiarowanie")->actions()) {
            if (item->text() != QString::fromUtf8(row.Caption))
                continue;
            f.Window->Action("Selektor1")->trigger();
            item->trigger();
            EXPECT_EQ(f.Canvas->ToolName(), row.Tool) << "menu item " << row.Caption;
            ++found;
        }
        for (QToolButton* button : f.Window->Toolbar("Toolbar972")->findChildren<QToolButton*>()) {
            if (!button->defaultAction() || button->defaultAction()->toolTip() != QString::fromUtf8(row.Hint))
                continue;
            f.Window->Action("Selektor1")->trigger();
            button->click();
            EXPECT_EQ(f.Canvas->ToolName(), row.Tool) << "button " << row.Hint;
            ++found;
        }
        EXPECT_EQ(found, 2) << "one menu item and one button for " << row.Caption;
    }
}

// A caption may hold "/": the conversion options are one submenu of "Zmiany", split nowhere.
TEST_F(MainWindowTest, ACaptionWithASlashIsOneMenu)
{
    TMainWindowFixture f;
    QMenu* options = nullptr;
    for (QAction* item : f.Window->Menu("Zmiany")->actions()) {
        if (item->text() == QStringLiteral("Opcje konwersji PLT/ESSI"))
            options = item->menu();
    }
    ASSERT_NE(options, nullptr);
    int rows = 0;
    for (const TCommandBinding& row : CommandTable()) {
        if (row.Menu && QString::fromUtf8(row.Menu) == QStringLiteral("Zmiany/Opcje konwersji PLT\\/ESSI")) {
            EXPECT_TRUE(options->actions().contains(f.Window->Action(row.Name))) << row.Name;
            ++rows;
        }
    }
    EXPECT_GT(rows, 0);
    for (const QMenu* menu : f.Window->findChildren<QMenu*>())
        EXPECT_NE(menu->title(), QStringLiteral("ESSI"));
}

TEST_F(MainWindowTest, ASeparatorFollowsTheThreeHelpPages)
{
    TMainWindowFixture f;
    QStringList shown;
    for (const QAction* item : f.Window->Menu("Pomoc")->actions())
        shown << (item->isSeparator() ? QStringLiteral("|") : item->objectName());
    EXPECT_EQ(shown, (QStringList{"Opisprogramu1", "Uyciejzykaskryptowego1", "KonwerterFrezik1", "|",
                                  "StronadomowaOrvelSFT1", "Oprogramie1"}));
}

TEST_F(MainWindowTest, ShortcutCtrlF7ChoosesTheRectangle)
{
    TMainWindowFixture f;
    f.Window->show();
    QApplication::setActiveWindow(f.Window.get());
    QTest::keyClick(f.Window.get(), Qt::Key_F7, Qt::ControlModifier);
    EXPECT_EQ(f.Canvas->ToolName(), "TRectangle");
    QTest::keyClick(f.Window.get(), Qt::Key_F3, Qt::ControlModifier);
    EXPECT_EQ(f.Canvas->ToolName(), "TLine");
    QTest::keyClick(f.Window.get(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(f.Canvas->Codes.back(), dcUndo);
}

TEST_F(MainWindowTest, ToolsAreOneGroupWhereAllMayBeUp)
{
    TMainWindowFixture f;
    f.Window->Action("Linia1")->trigger();
    f.Window->Action("Prostokt1")->trigger();
    EXPECT_FALSE(f.Window->Action("Linia1")->isChecked());
    EXPECT_TRUE(f.Window->Action("Prostokt1")->isChecked());
    f.Window->Action("Rczne1")->trigger();
    EXPECT_FALSE(f.Window->Action("Prostokt1")->isChecked()) << "the zoom tool releases every tool";
    EXPECT_EQ(f.Canvas->Codes.back(), dcZoomAreaTool);
    EXPECT_TRUE(f.Window->Action("ToolbarButton973")->isChecked()) << "no trace lines at start";
    f.Window->Action("ToolbarButton977")->trigger();
    EXPECT_EQ(f.Canvas->GuideTrace(), kredix::TGuideTraces::gtFortyFive);
    EXPECT_FALSE(f.Window->Action("ToolbarButton973")->isChecked());
}

TEST_F(MainWindowTest, EveryRowIsEnabledButTheToolsThatWaitForASelection)
{
    TMainWindowFixture f;
    for (const TCommandBinding& row : CommandTable())
        EXPECT_EQ(f.Window->Action(row.Name)->isEnabled(), row.Group != TBindGroup::bgTransforms) << row.Name;
}

TEST_F(MainWindowTest, ZoomCommandsShowTheScale)
{
    TMainWindowFixture f;
    f.Window->Action("N150")->trigger();
    EXPECT_EQ(f.Canvas->Codes.back(), dcZoom150);
    EXPECT_EQ(f.Window->InfoText(), QStringLiteral("Skala=%1%").arg(f.Canvas->Scale()));
    f.Canvas->SetScale(120);
    EXPECT_EQ(f.Window->InfoText(), QStringLiteral("Skala=120%")) << "every change of scale";
}

TEST_F(MainWindowTest, ScreenOptionsToggleAndShowTheirState)
{
    TMainWindowFixture f;
    f.Window->Action("ToolbarButton9733")->trigger();
    EXPECT_TRUE(f.Canvas->Grids());
    EXPECT_TRUE(f.Window->Action("ToolbarButton9733")->isChecked());
    f.Window->Action("ToolbarButton9720")->trigger();
    EXPECT_FALSE(f.Canvas->RulerVisible());
    EXPECT_FALSE(f.Window->Action("ToolbarButton9720")->isChecked());
    f.Window->Action("SnapToObject")->trigger();
    EXPECT_TRUE(f.Canvas->SnapToNearPoint());
}

TEST_F(MainWindowTest, DeleteAllAsksFirst)
{
    TMainWindowFixture f;
    FPrompts.AnswerMessage(TModalResult::mrNo).AnswerMessage(TModalResult::mrYes);
    f.Window->Action("Usuwszystko1")->trigger();
    EXPECT_TRUE(f.Canvas->Codes.empty());
    f.Window->Action("Usuwszystko1")->trigger();
    EXPECT_EQ(f.Canvas->Codes, std::vector<kredix::TDrawCommand>{dcClear});
    EXPECT_EQ(FPrompts.Requests()[0].Text, texts::kDeleteEverything);
}

TEST_F(MainWindowTest, NewAsksAndClearsOnlyWhenTheEditorEmptiedTheDrawing)
{
    TMainWindowFixture f;
    f.Window->FormActivate();
    f.Canvas->AddLine({0, 0}, {1, 1});
    FPrompts.AnswerMessage(TModalResult::mrYes);
    f.Window->Action("Nowyrysunek1")->trigger();
    EXPECT_EQ(f.Canvas->Codes.back(), dcNew);
    EXPECT_EQ(f.Window->windowTitle(), QStringLiteral("Kredix 2.8 wersja CNC")) << "the spy emptied nothing";
}

TEST_F(MainWindowTest, TopMostCutsAndPastesTheSelection)
{
    TMainWindowFixture f;
    f.Window->Action("TopMost")->trigger();
    EXPECT_TRUE(f.Canvas->Codes.empty());
    f.Canvas->Document().SelectFigure(f.Canvas->AddLine({0, 0}, {1, 1}));
    f.Window->Action("TopMost")->trigger();
    EXPECT_EQ(f.Canvas->Codes, (std::vector<kredix::TDrawCommand>{dcCut, dcPaste}));
}

// --- Autosave on the window --------------------------------------------------------------------------------

TEST_F(MainWindowTest, AutosaveLeavesTheDrawingModifiedAndCloseWaitsForIt)
{
    TMainWindowFixture f;
    f.Canvas->AddLine({0, 0}, {1, 1});
    const QByteArray bytes(8 * 1024 * 1024, 'a');
    f.Window->AutoSave().SetSource({[&] { return !f.Canvas->Figures().empty(); }, [&] { return bytes; }});
    f.Canvas->SetModified(true);
    f.Window->AutoSave().Timer1Timer();
    EXPECT_TRUE(f.Canvas->Modified());
    FPrompts.AnswerMessage(TModalResult::mrNo);
    EXPECT_TRUE(f.Window->close());
    EXPECT_EQ(f.Window->AutoSave().AutoSaveThread(), nullptr);
    QFile backup(f.Folder.filePath("autosave.tmp"));
    ASSERT_TRUE(backup.open(QIODevice::ReadOnly));
    EXPECT_EQ(backup.size(), bytes.size());
}

TEST_F(MainWindowTest, DestroyingTheWindowWaitsForTheAutosave)
{
    QByteArray bytes(16 * 1024 * 1024, 'z');
    QString backupPath;
    {
        TMainWindowFixture f;
        backupPath = f.Folder.filePath("autosave.tmp");
        f.Canvas->AddLine({0, 0}, {1, 1});
        f.Window->AutoSave().SetSource({[] { return true; }, [&] { return bytes; }});
        f.Window->AutoSave().Timer1Timer();
        f.Window.reset();
        QFile backup(backupPath);
        ASSERT_TRUE(backup.open(QIODevice::ReadOnly));
        EXPECT_EQ(backup.size(), bytes.size());
    }
}

TEST_F(MainWindowTest, CloseStaysOpenWhenTheAskedSaveDoesNotHappen)
{
    TMainWindowFixture f;
    f.Canvas->SetModified(true);
    FPrompts.AnswerMessage(TModalResult::mrYes).AnswerFile(QString());
    f.Window->show();
    EXPECT_FALSE(f.Window->close());
    EXPECT_TRUE(f.Window->isVisible());
}

struct TPeriodAnswer {
    int Minutes;
    const char* Caption;
    bool Checked;
    bool Refused;
};

class AutozapisMenuTest : public MainWindowTest, public ::testing::WithParamInterface<TPeriodAnswer> {};

TEST_P(AutozapisMenuTest, PeriodDialogSetsCaptionAndCheck)
{
    TMainWindowFixture f;
    QAction* item = f.Window->Action("Autozapis1");
    EXPECT_EQ(item->text(), texts::kAutoSaveDesigned);
    EXPECT_TRUE(item->isChecked());
    FPrompts.AnswerInteger(GetParam().Minutes);
    if (GetParam().Refused)
        FPrompts.AnswerMessage(TModalResult::mrOk);
    item->trigger();
    EXPECT_EQ(FPrompts.Requests()[0].Caption, texts::kAutoSaveCaption);
    EXPECT_EQ(FPrompts.Requests()[0].Text, texts::kAutoSavePrompt);
    EXPECT_EQ(item->text(), QString::fromUtf8(GetParam().Caption));
    EXPECT_EQ(item->isChecked(), GetParam().Checked);
}

INSTANTIATE_TEST_SUITE_P(Table, AutozapisMenuTest,
                         ::testing::Values(TPeriodAnswer{0, "Autozapis nieaktywny", false, false},
                                           TPeriodAnswer{5, "Autozapis [5] min.", true, false},
                                           TPeriodAnswer{-3, "Autozapis [3] min.", true, false},
                                           TPeriodAnswer{50000, "Autozapis [10 min]", true, true}));

TEST_F(MainWindowTest, CancelledPeriodDialogChangesNothing)
{
    TMainWindowFixture f;
    FPrompts.CancelQuery(kredix::TPromptKind::pkInteger);
    f.Window->Action("Autozapis1")->trigger();
    EXPECT_TRUE(f.Window->Action("Autozapis1")->isChecked());
    EXPECT_EQ(f.Window->AutoSave().PeriodMinutes(), 10);
}

// --- Canvas events, palette, transform bar -----------------------------------------------------------------

TEST_F(MainWindowTest, HoverDescribesTheFigureOnTheActiveLayerAndClearsOverNothing)
{
    TMainWindowFixture f;
    f.Canvas->AddLine({0, 0}, {30, 0});
    f.Window->Lumera1SurfaceTrace(15, 0);
    EXPECT_EQ(f.Window->InfoText(), QStringLiteral("Linia(0;0;30;0) długość: 30 [mm]"));
    f.Window->Lumera1SurfaceTrace(150, 100);
    EXPECT_EQ(f.Window->InfoText(), QString());
}

// The transform bar and the transform buttons follow the selection through the notice that each
// way of selecting everything or nothing sends, with no repaint asked for by hand.
TEST_F(MainWindowTest, SelectionButtonsFollowTheSelection)
{
    const QStringList names{"RotateButton", "PolyArrayButton",        "DuplicateButton",
                            "MirrorButton", "RectangularArrayButton", "MoveButton",
                            "ChangeButton", "MoveToButton",           "MoveOButton"};
    using TWay = std::function<void(TMainWindowFixture&)>;
    const auto menu = [](const char* action) {
        return [=](TMainWindowFixture& f) { f.Window->Action(action)->trigger(); };
    };
    const auto macro = [](const char* command) {
        return [=](TMainWindowFixture& f) {
            f.Window->RunMacroLines({"begin", QLatin1String(command) + QLatin1Char(';'), "end."});
        };
    };
    const TWay keys = [](TMainWindowFixture& f) { QTest::keyClick(f.Window.get(), Qt::Key_A, Qt::ControlModifier); };
    const struct {
        const char* Name;
        TWay Select;
        TWay DeSelect;
    } rows[] = {
        {"menu", menu("Zaznaczwszystko1"), menu("Odznaczwszystko1")},
        {"Ctrl+A", keys, menu("Odznaczwszystko1")},
        {"macro", macro("SelectAll"), macro("DeSelectAll")},
    };
    for (const auto& row : rows) {
        TMainWindowFixture f(false);
        for (const QString& name : names.mid(0, 6))
            EXPECT_FALSE(f.Window->Action(name)->isEnabled()) << name.toStdString() << " starts disabled";
        for (const QString& name : names.mid(6))
            EXPECT_TRUE(f.Window->Action(name)->isEnabled()) << name.toStdString() << " starts enabled";
        f.Window->show();
        QApplication::setActiveWindow(f.Window.get());
        kredix::TDrawingDocument& drawing = f.Editor->Document();
        drawing.AddFigure(kredix::TLine::Create(drawing.GetLayer(0), &drawing, 1, {0, 0}, {30, 0},
                                                kredix::TFigurePen{1, kredix::TPenStyle::psSolid, kredix::clBlack},
                                                std::nullopt));
        f.Editor->PaintSurface(); // the new line is on the screen, as a drawn one would be
        row.Select(f);
        ASSERT_TRUE(drawing.HasSelection()) << row.Name;
        for (const QString& name : names)
            EXPECT_TRUE(f.Window->Action(name)->isEnabled()) << row.Name << " " << name.toStdString();
        row.DeSelect(f);
        ASSERT_FALSE(drawing.HasSelection()) << row.Name;
        for (const QString& name : names)
            EXPECT_FALSE(f.Window->Action(name)->isEnabled()) << row.Name << " " << name.toStdString();
    }
}

TEST_F(MainWindowTest, SwatchClicksColourFillAndLine)
{
    TMainWindowFixture f;
    f.Window->show();
    QWidget* red = f.Window->findChild<QWidget*>("Shape16");
    ASSERT_NE(red, nullptr);
    QTest::mouseClick(red, Qt::LeftButton);
    EXPECT_EQ(f.Canvas->Document().GetDefaults().BrushColor, kredix::clRed);
    EXPECT_EQ(f.Canvas->Document().GetDefaults().BrushStyle, kredix::TBrushStyle::bsSolid);
    QTest::mouseClick(red, Qt::RightButton);
    EXPECT_EQ(f.Canvas->Document().GetDefaults().PenColor, kredix::clRed);
    QTest::mouseClick(f.Window->findChild<QWidget*>("Image1"), Qt::RightButton);
    EXPECT_EQ(f.Canvas->Document().GetDefaults().PenStyle, kredix::TPenStyle::psClear);
    EXPECT_EQ(f.Window->findChildren<QWidget*>(QRegularExpression("^Shape\\d+$")).size(), 35);
}

// The right button on a swatch (the line colour) brings up no menu of toolbars: such a menu would
// take the next click meant for the drawing.
TEST_F(MainWindowTest, RightClickOnSwatchOpensNoMenu)
{
    TMainWindowFixture f;
    f.Window->show();
    for (const char* name : {"Shape16", "Image1", "DK2"}) {
        QWidget* swatch = f.Window->findChild<QWidget*>(name);
        ASSERT_NE(swatch, nullptr) << name;
        bool popupShown = false;
        QTimer::singleShot(0, [&] {
            if (QWidget* popup = QApplication::activePopupWidget()) {
                popupShown = true;
                popup->close();
            }
        });
        const QPoint centre = swatch->rect().center();
        QContextMenuEvent event(QContextMenuEvent::Mouse, centre, swatch->mapToGlobal(centre));
        QApplication::sendEvent(swatch, &event);
        QApplication::processEvents();
        EXPECT_FALSE(popupShown) << name;
    }
}

TEST_F(MainWindowTest, TransformBarSpinBoxes)
{
    TMainWindowFixture f;
    EXPECT_EQ(f.Window->RxSpinEdit(1)->minimum(), -180);
    EXPECT_EQ(f.Window->RxSpinEdit(1)->decimals(), 2);
    EXPECT_EQ(f.Window->RxSpinEdit(2)->value(), 100);
    EXPECT_EQ(f.Window->RxSpinEdit(2)->singleStep(), 0.5);
    EXPECT_EQ(f.Window->RxSpinEdit(4)->value(), 10);
    EXPECT_EQ(f.Window->RxSpinEdit(5)->maximum(), 1000);
}

// --- Page commands -----------------------------------------------------------------------------------------

TEST_F(MainWindowTest, StandardSizeFitsAndWritesThePageSize)
{
    TMainWindowFixture f;
    f.Window->FormActivate();
    f.Canvas->Codes.clear();
    f.Window->Action("A31")->trigger();
    EXPECT_EQ(f.Canvas->WorkWidth(), 420.0);
    EXPECT_EQ(f.Canvas->WorkHeight(), 297.0);
    EXPECT_EQ(f.Canvas->Codes, std::vector<kredix::TDrawCommand>{dcFitToWindow});
    EXPECT_EQ(f.Window->Settings().ReadPageSize().Width, 420.0);
    EXPECT_EQ(f.Window->Settings().ReadPageSize().Height, 297.0);
}

// A side outside 10..25000 mm is refused with the range and the page keeps its size.
TEST_F(MainWindowTest, CustomSizeRefusesSidesOutsideTheRangeAndHidesRulersAbove3000)
{
    TMainWindowFixture f;
    f.Window->FormActivate();
    FPrompts.AnswerText("5").AnswerMessage(kredix::TModalResult::mrOk);
    f.Window->Action("W1")->trigger();
    FPrompts.AnswerText("297").AnswerText("30000").AnswerMessage(kredix::TModalResult::mrOk);
    f.Window->Action("W1")->trigger();
    EXPECT_EQ(f.Canvas->WorkWidth(), 297.0);
    EXPECT_EQ(f.Canvas->WorkHeight(), 210.0);
    ASSERT_EQ(FPrompts.Requests().size(), 5u);
    for (const std::size_t refusal : {1u, 4u}) {
        EXPECT_EQ(FPrompts.Requests()[refusal].Text, kredix::texts::NumberBoxRange.arg(10).arg(25000));
        EXPECT_EQ(FPrompts.Requests()[refusal].MessageKind, kredix::TMsgDlgType::mtError);
    }
    FPrompts.CancelQuery(kredix::TPromptKind::pkText).AnswerText("500");
    f.Window->Action("W1")->trigger();
    EXPECT_EQ(f.Canvas->WorkWidth(), 297.0);
    EXPECT_EQ(f.Canvas->WorkHeight(), 500.0);
    FPrompts.AnswerText("4000").AnswerText("500");
    f.Window->Action("W1")->trigger();
    EXPECT_EQ(f.Canvas->WorkWidth(), 4000.0);
    EXPECT_FALSE(f.Canvas->RulerVisible());
    EXPECT_FALSE(f.Window->Action("ToolbarButton9720")->isEnabled());
    EXPECT_EQ(f.Window->Settings().ReadPageSize().Width, 4000.0);
    f.Window->Action("A41")->trigger();
    EXPECT_TRUE(f.Window->Action("ToolbarButton9720")->isEnabled()) << "a standard size enables the button";
    FPrompts.AnswerText(QString());
    f.Window->Action("W1")->trigger();
}

TEST_F(MainWindowTest, PortraitSwapsThePageWithoutWritingIt)
{
    TMainWindowFixture f;
    f.Window->FormActivate();
    f.Window->Action("Pionowa1")->trigger();
    EXPECT_EQ(f.Canvas->WorkWidth(), 210.0);
    EXPECT_EQ(f.Canvas->WorkHeight(), 297.0);
    EXPECT_FALSE(QFile::exists(f.Folder.filePath("Kredix.ini")));
}

TEST_F(MainWindowTest, MapScaleAndGridStepQueries)
{
    TMainWindowFixture f;
    FPrompts.AnswerInteger(250)
        .AnswerInteger(0)
        .AnswerMessage(kredix::TModalResult::mrOk)
        .AnswerFloat(2.5)
        .AnswerFloat(0)
        .AnswerMessage(kredix::TModalResult::mrOk);
    f.Window->Action("Inna1")->trigger();
    EXPECT_EQ(f.Canvas->Document().GetMapScale(), 250);
    f.Window->Action("Inna1")->trigger();
    EXPECT_EQ(f.Canvas->Document().GetMapScale(), 250) << "a scale of 0 is refused";
    f.Window->Action("Modu1")->trigger();
    EXPECT_EQ(f.Canvas->GridStep(), 2.5);
    f.Window->Action("Modu1")->trigger();
    EXPECT_EQ(f.Canvas->GridStep(), 2.5) << "a step of 0 is refused";
    // Each refusal says the range the value must lie in.
    ASSERT_EQ(FPrompts.Requests().size(), 6u);
    EXPECT_EQ(FPrompts.Requests()[2].Text, kredix::texts::NumberBoxRange.arg(1).arg(2147483647));
    EXPECT_EQ(FPrompts.Requests()[2].MessageKind, kredix::TMsgDlgType::mtError);
    EXPECT_EQ(FPrompts.Requests()[5].Text, kredix::texts::NumberBoxRange.arg(0.01).arg(100000));
    f.Window->Action("N11001")->trigger();
    EXPECT_EQ(f.Canvas->Document().GetMapScale(), 100);
    f.Window->Action("ugry1")->trigger();
    EXPECT_EQ(f.Canvas->VerticalZero(), kredix::TVertZero::vzTop);
    f.Window->Action("cale1")->trigger();
    EXPECT_EQ(f.Canvas->RulerSystem(), kredix::TRulerSystem::rsWhitworth);
}

TEST_F(MainWindowTest, ShowAllToolbarsShowsTheHiddenOnes)
{
    TMainWindowFixture f;
    f.Window->show();
    f.Window->Toolbar("Toolbar9711")->hide();
    f.Window->Action("Pokawszystkiepalety1")->trigger();
    EXPECT_TRUE(f.Window->Toolbar("Toolbar9711")->isVisible());
}

} // namespace
} // namespace kdraw

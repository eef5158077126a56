// The main window over real drawing files: the backup equals the drawing's file bytes, Open and a
// recent item keep the file's scale and leave the drawing unmodified, the close box saves an
// unnamed drawing once with ".lmd", the command line opens a drawing, templates and blocks, the
// transform bar on the selection (scaling leaves an axis of no size alone) and a block dropped
// from a list box as one undo step.

#include "tests/app/mainwin/MainWindowSupport.h"

#include "app/mainwin/MainWindowTexts.h"
#include "app/mainwin/TAutoSave.h"
#include "document/drawing/TDrawingTexts.h"
#include "macro/StartMacroLanguage.h"
#include "model/figures/TFigureGrp.h"
#include "model/figures/content/TText.h"
#include "platform/system/SafeFileRead.h"
#include "platform/system/TScriptedPromptService.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFile>
#include <QImage>
#include <QListWidget>
#include <QMenu>
#include <QSignalSpy>
#include <QToolBar>

#include <gtest/gtest.h>

namespace kdraw {
namespace {

using kdraw::test::TMainWindowFixture;
using kredix::TModalResult;

QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class MainWindowFileTest : public ::testing::Test {
protected:
    void TearDown() override { EXPECT_TRUE(FPrompts.AllAnswered()) << FPrompts.Failures().join("; ").toStdString(); }

    // A drawing file of two lines at map scale 250, written by another window.
    QString WriteDrawing(const QString& path)
    {
        TMainWindowFixture other;
        other.Canvas->AddLine({0, 0}, {10, 0});
        other.Canvas->AddLine({0, 0}, {0, 20});
        other.Canvas->Document().SetMapScale(250);
        EXPECT_TRUE(other.Canvas->Document().SaveToFile(path));
        return path;
    }

    kredix::TScriptedPromptService FPrompts;
    kredix::TPromptServiceScope FScope{FPrompts};
};

TEST_F(MainWindowFileTest, BackupIsTheDrawingFileAndLeavesItModified)
{
    TMainWindowFixture f;
    f.Canvas->AddLine({0, 0}, {30, 0});
    f.Canvas->SetModified(true);
    QSignalSpy finished(&f.Window->AutoSave(), &TAutoSave::Finished);
    f.Window->AutoSave().Timer1Timer();
    ASSERT_TRUE(finished.wait(10000));
    QByteArray expected;
    f.Canvas->Document().SaveToStream(expected);
    EXPECT_EQ(ReadAll(f.Folder.filePath("autosave.tmp")), expected);
    EXPECT_TRUE(f.Canvas->Modified());
    TMainWindowFixture reader;
    ASSERT_TRUE(reader.Canvas->Document().LoadFromFile(f.Folder.filePath("autosave.tmp")));
    EXPECT_EQ(reader.Canvas->Figures().size(), 1u) << "the backup opens as a drawing";
}

TEST_F(MainWindowFileTest, OpenKeepsTheFileScaleUnmodifiedAndListsIt)
{
    TMainWindowFixture f;
    f.Window->FormActivate();
    const QString path = WriteDrawing(f.Folder.filePath("rysunki/plan.lmd"));
    FPrompts.AnswerFile(path);
    f.Window->Action("Otwrz1")->trigger();
    EXPECT_EQ(f.Canvas->Figures().size(), 2u);
    EXPECT_EQ(f.Canvas->Document().GetMapScale(), 250);
    EXPECT_FALSE(f.Canvas->Modified());
    EXPECT_EQ(f.Window->windowTitle(), QStringLiteral("Kredix 2.8 wersja CNC  ") + path);
    EXPECT_EQ(f.Window->Settings().ReadRecentFiles()[0], path);
    EXPECT_TRUE(f.Canvas->Document().UndoList().Count() == 0);
}

TEST_F(MainWindowFileTest, OpenOfAModifiedDrawingAsksAndANonDrawingChangesNothing)
{
    TMainWindowFixture f;
    f.Window->FormActivate();
    f.Canvas->AddLine({0, 0}, {5, 5});
    f.Canvas->SetModified(true);
    FPrompts.AnswerMessage(TModalResult::mrCancel);
    f.Window->Action("Otwrz1")->trigger();
    const QString text = f.Folder.filePath("rysunki/tekst.lmd");
    QFile file(text);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("to nie jest rysunek");
    file.close();
    FPrompts.AnswerMessage(TModalResult::mrNo).AnswerFile(text).AnswerMessage(TModalResult::mrOk);
    f.Window->Action("Otwrz1")->trigger();
    EXPECT_EQ(f.Canvas->Figures().size(), 1u);
    EXPECT_EQ(FPrompts.Requests().back().Text, kredix::CannotReadFileMessage(text, kredix::texts::kReasonBadData));
}

TEST_F(MainWindowFileTest, RecentItemLoadsThePathItShowsEvenWhenTheKeyChanged)
{
    TMainWindowFixture f;
    const QString shown = WriteDrawing(f.Folder.filePath("rysunki/pokazany.lmd"));
    const QString other = WriteDrawing(f.Folder.filePath("rysunki/inny.lmd"));
    f.Window->Settings().AddRecentFile(shown);
    f.Window->FormActivate();
    f.Window->Settings().AddRecentFile(other);
    ASSERT_EQ(f.Window->RecentItems().size(), 1);
    f.Window->RecentItems()[0]->trigger();
    EXPECT_EQ(f.Window->windowTitle(), QStringLiteral("Kredix 2.8 wersja CNC  ") + shown);
    EXPECT_EQ(f.Canvas->Document().GetMapScale(), 250);
    EXPECT_FALSE(f.Canvas->Modified());
}

TEST_F(MainWindowFileTest, CloseSavesAnUnnamedDrawingOnceWithTheExtension)
{
    TMainWindowFixture f;
    f.Canvas->AddLine({0, 0}, {5, 5});
    f.Canvas->SetModified(true);
    FPrompts.AnswerMessage(TModalResult::mrYes).AnswerFile(f.Folder.filePath("rysunki/nowy"));
    EXPECT_TRUE(f.Window->close());
    TMainWindowFixture reader;
    ASSERT_TRUE(reader.Canvas->Document().LoadFromFile(f.Folder.filePath("rysunki/nowy.lmd")));
    EXPECT_EQ(reader.Canvas->Figures().size(), 1u);
}

TEST_F(MainWindowFileTest, CommandLineOpensTheDrawingWithoutTouchingTitleOrList)
{
    QTemporaryDir files;
    const QString path = WriteDrawing(files.filePath("z wiersza.lmd"));
    TMainWindowFixture f(true, {path});
    f.Window->FormActivate();
    EXPECT_EQ(f.Canvas->Figures().size(), 2u);
    EXPECT_FALSE(f.Canvas->Modified());
    EXPECT_EQ(f.Window->windowTitle(), QStringLiteral("Kredix 2.8 wersja CNC"));
    EXPECT_TRUE(f.Window->Settings().ReadRecentFiles()[0].isEmpty());
}

TEST_F(MainWindowFileTest, MakeBlockChecksTheSelectionAndTemplateInsertsIt)
{
    TMainWindowFixture f;
    f.Window->FormActivate();
    FPrompts.AnswerMessage(TModalResult::mrOk).AnswerMessage(TModalResult::mrOk);
    f.Window->Action("Utwrzblok1")->trigger();
    EXPECT_EQ(FPrompts.Requests().back().Text, texts::kSelectGroup);
    f.Canvas->Document().SelectFigure(f.Canvas->AddLine({0, 0}, {10, 0}));
    f.Window->Action("Utwrzblok1")->trigger();
    EXPECT_EQ(FPrompts.Requests().back().Text, texts::kNotAGroup);
    f.Canvas->Document().SelectFigure(f.Canvas->AddLine({0, 0}, {0, 10}));
    f.Canvas->Document().GroupSelection();
    f.Canvas->Refresh();
    FPrompts.AnswerFile(f.Folder.filePath("bloki/ramka"));
    f.Window->Action("Utwrzblok1")->trigger();
    EXPECT_EQ(FPrompts.Requests().back().Caption, texts::kMakeBlockTitle);
    EXPECT_EQ(FPrompts.Requests().back().InitialDir, f.Folder.filePath("bloki/"));
    ASSERT_TRUE(QFile::exists(f.Folder.filePath("bloki/ramka.lmb")));
    QDir(f.Folder.path()).mkdir("szablony");
    QFile::rename(f.Folder.filePath("bloki/ramka.lmb"), f.Folder.filePath("szablony/ramka.sza"));
    TMainWindowFixture target;
    target.Window->FormActivate();
    FPrompts.AnswerFile(f.Folder.filePath("szablony/ramka.sza"));
    target.Window->Action("Wczytajszablon1")->trigger();
    ASSERT_EQ(target.Canvas->Figures().size(), 1u);
    const kredix::TDoubleRect box = target.Canvas->Figures()[0]->GetBoundsRect();
    EXPECT_NEAR((box.Left + box.Right) / 2, target.Canvas->WorkWidth() / 2, 1e-9);
    EXPECT_NEAR((box.Top + box.Bottom) / 2, target.Canvas->WorkHeight() / 2, 1e-9);
}

TEST_F(MainWindowFileTest, TransformBarMovesAndScalesTheSelection)
{
    TMainWindowFixture f;
    kredix::TFigure& other = f.Canvas->AddLine({0, 0}, {0, 20});
    kredix::TFigure& line = f.Canvas->AddLine({0, 0}, {50, 0});
    f.Canvas->Document().SelectFigure(other);
    f.Canvas->Document().SelectFigure(line);
    f.Canvas->Refresh();
    f.Window->RxSpinEdit(4)->setValue(10);
    f.Window->RxSpinEdit(5)->setValue(5);
    f.Window->Action("MoveOButton")->trigger();
    EXPECT_EQ(line.GetPoint1(), (kredix::TDoublePoint{10, 5}));
    f.Window->Action("MoveToButton")->trigger();
    EXPECT_EQ(line.GetPoint1(), (kredix::TDoublePoint{10, 5})) << "point 1 of the last selected goes to (X, Y)";
    f.Window->RxSpinEdit(2)->setValue(100);
    f.Window->RxSpinEdit(3)->setValue(100);
    const auto steps = f.Canvas->Document().UndoList().Count();
    f.Window->Action("ResizeButton")->trigger();
    const kredix::TDoubleRect box = line.GetBoundsRect();
    EXPECT_NEAR(box.Right - box.Left, 100, 1e-9) << "the last selected figure gets the width";
    const kredix::TDoubleRect otherBox = other.GetBoundsRect();
    EXPECT_NEAR(otherBox.Bottom - otherBox.Top, 20, 1e-9) << "a zero height scales no other figure's height";
    EXPECT_EQ(f.Canvas->Document().UndoList().Count(), steps + 1);
}

TEST_F(MainWindowFileTest, BlockDroppedFromAListIsInsertedAsOneUndoStep)
{
    TMainWindowFixture f;
    f.Window->FormActivate();
    f.Canvas->Document().SelectFigure(f.Canvas->AddLine({0, 0}, {10, 0}));
    f.Canvas->Document().SelectFigure(f.Canvas->AddLine({0, 0}, {0, 10}));
    f.Canvas->Document().GroupSelection();
    f.Canvas->Refresh();
    f.Canvas->Document().MakeSelectionBlock(f.Folder.filePath("bloki/kwadrat.lmb"));
    f.Canvas->Document().Clear(0);
    QListWidget list;
    list.addItem(QStringLiteral("kwadrat"));
    list.setCurrentRow(0);
    f.Window->Lumera1SurfaceDragDrop(&list, 100, 50);
    ASSERT_EQ(f.Canvas->Figures().size(), 1u);
    const kredix::TDoubleRect box = f.Canvas->Figures()[0]->GetBoundsRect();
    EXPECT_NEAR((box.Left + box.Right) / 2, 100, 1e-9);
    EXPECT_NEAR((box.Top + box.Bottom) / 2, 50, 1e-9);
    EXPECT_TRUE(f.Canvas->Figures()[0]->GetSelected());
    f.Canvas->Document().Undo();
    EXPECT_TRUE(f.Canvas->Figures().empty());
    QWidget notAList;
    f.Window->Lumera1SurfaceDragDrop(&notAList, 100, 50);
    EXPECT_TRUE(f.Canvas->Figures().empty());
}

} // namespace
} // namespace kdraw

namespace kdraw {
namespace {

// The shipped templates: each inserts as one block, a frame 10 mm inside its page, centred.
struct TTemplateRow {
    const char* File;
    double Width, Height;
};

class ShippedTemplateTest : public ::testing::TestWithParam<TTemplateRow> {
protected:
    kredix::TScriptedPromptService FPrompts;
    kredix::TPromptServiceScope FScope{FPrompts};
};

TEST_P(ShippedTemplateTest, InsertsAFrameOfItsPage)
{
    TMainWindowFixture f;
    f.Window->FormActivate();
    FPrompts.AnswerFile(QStringLiteral(KREDIX_FIXTURES_DIR "/../../templates/") + GetParam().File);
    f.Window->Action("Wczytajszablon1")->trigger();
    ASSERT_EQ(f.Canvas->Figures().size(), 1u);
    EXPECT_NE(dynamic_cast<const kredix::TFigureGrp*>(f.Canvas->Figures()[0].get()), nullptr);
    const kredix::TDoubleRect box = f.Canvas->Figures()[0]->GetBoundsRect();
    EXPECT_NEAR(box.Right - box.Left, GetParam().Width - 20, 1.5);
    EXPECT_NEAR(box.Bottom - box.Top, GetParam().Height - 20, 1.5);
}

INSTANTIATE_TEST_SUITE_P(Table, ShippedTemplateTest,
                         ::testing::Values(TTemplateRow{"A4.sza", 297, 210}, TTemplateRow{"A3.sza", 420, 297}));

} // namespace
} // namespace kdraw

namespace kdraw {
namespace {

class MainWindowExtrasTest : public ::testing::Test {
protected:
    void TearDown() override { EXPECT_TRUE(FPrompts.AllAnswered()) << FPrompts.Failures().join("; ").toStdString(); }

    kredix::TScriptedPromptService FPrompts;
    kredix::TPromptServiceScope FScope{FPrompts};
};

#ifdef KREDIX_TEST_PLUGINS_DIR
// A library of the plug-in folder becomes an item of "Dodatki" with one sub-item per verb.
TEST_F(MainWindowExtrasTest, PluginVerbsBecomeItemsOfDodatki)
{
    TMainWindowFixture f;
    QDir(f.Folder.path()).mkdir("addons");
    ASSERT_TRUE(QFile::copy(QStringLiteral(KREDIX_TEST_PLUGINS_DIR "/kredix_test_plugin.lme"),
                            f.Folder.filePath("addons/kredix_test_plugin.lme")));
    f.Window->FormActivate();
    const QList<QAction*> libraries = f.Window->Menu("Dodatki")->actions();
    ASSERT_EQ(libraries.size(), 1);
    EXPECT_EQ(libraries[0]->text(), "kredix_test_plugin");
    EXPECT_EQ(libraries[0]->data().toInt(), 0);
    ASSERT_NE(libraries[0]->menu(), nullptr);
    const QList<QAction*> verbs = libraries[0]->menu()->actions();
    ASSERT_EQ(verbs.size(), 2);
    EXPECT_EQ(verbs[0]->text(), "Linia");
    EXPECT_EQ(verbs[1]->text(), "Dwie linie");
    EXPECT_EQ(verbs[1]->data().toInt(), 1);
    f.Canvas->SetModified(false);
    verbs[1]->trigger();
    EXPECT_TRUE(f.Canvas->Modified()) << "a verb marks the drawing modified";
}
#endif

TEST_F(MainWindowExtrasTest, PictureLandsSelectedAtThePageCentre)
{
    TMainWindowFixture f;
    f.Window->FormActivate();
    QImage image(40, 20, QImage::Format_RGB32);
    image.fill(Qt::red);
    const QString path = f.Folder.filePath("tekstury/obraz.png");
    ASSERT_TRUE(image.save(path));
    FPrompts.AnswerFile(path);
    f.Window->Action("Obrazek1")->trigger();
    ASSERT_EQ(f.Canvas->Figures().size(), 1u);
    const kredix::TFigure& picture = *f.Canvas->Figures()[0];
    EXPECT_TRUE(picture.GetSelected());
    const kredix::TDoubleRect box = picture.GetBoundsRect();
    // Placed at the page centre: its upper left corner (the origin is at the bottom) is there.
    EXPECT_NEAR(box.Left, f.Canvas->WorkWidth() / 2, 1e-6);
    EXPECT_NEAR(box.Bottom, f.Canvas->WorkHeight() / 2, 1e-6);
    EXPECT_EQ(FPrompts.Requests()[0].Filter.count(QLatin1Char('|')), 33) << "seventeen filters";
}

// The picture dialog shows JPEG first; afterwards the filter under which the last picture was
// chosen, for the program's life. A cancelled dialog changes nothing.
TEST_F(MainWindowExtrasTest, PictureDialogShowsJpegFirstThenTheLastConfirmedFilter)
{
    TMainWindowFixture f;
    f.Window->FormActivate();
    QImage image(4, 4, QImage::Format_RGB32);
    image.fill(Qt::red);
    const QString path = f.Folder.filePath("tekstury/obraz.png");
    ASSERT_TRUE(image.save(path));
    const QStringList entries = texts::kPictureFilter.split(QLatin1Char('|'));
    FPrompts.AnswerFile(QString()).AnswerFile(path, 9).AnswerFile(QString(), 3).AnswerFile(path).AnswerFile(QString());
    for (int i = 0; i < 5; ++i)
        f.Window->Action("Obrazek1")->trigger();
    std::vector<int> shown;
    for (const kredix::TPromptRecord& request : FPrompts.Requests())
        shown.push_back(request.FilterIndex);
    EXPECT_EQ(shown, (std::vector<int>{5, 5, 9, 9, 9}));
    EXPECT_TRUE(entries[2 * 5 - 2].startsWith(QStringLiteral("JPEG"))) << "entry 5 is JPEG";
    EXPECT_TRUE(entries[2 * 9 - 2].startsWith(QStringLiteral("Portable Network"))) << "entry 9 is PNG";
    EXPECT_EQ(f.Canvas->Figures().size(), 2u);
}

} // namespace
} // namespace kdraw

namespace kdraw {
namespace {

// The text toolbar changes the selected texts only, and shows the canvas's font without feeding
// it back.
TEST_F(MainWindowExtrasTest, TextToolbarActsOnSelectedTexts)
{
    TMainWindowFixture f;
    f.Window->FormActivate();
    kredix::TDrawingDocument& drawing = f.Canvas->Document();
    f.Window->Action("ButtonUnderline")->trigger();
    EXPECT_FALSE(drawing.Font().Underline) << "without a selected text nothing changes";
    EXPECT_TRUE(f.Window->Action("ButtonUnderline")->isChecked()) << "the button keeps its state";
    f.Window->Action("ButtonUnderline")->trigger();
    auto text = kredix::TText::Create(QStringLiteral("Napis"), 10, 10, 5, 1, QStringLiteral("DejaVu Sans"), 238,
                                      kredix::clBlack, f.Canvas->Document().Layers()[0].get(), 1, &drawing);
    kredix::TText& figure = *text;
    drawing.AddFigure(std::move(text));
    f.Canvas->Document().SelectFigure(figure);
    f.Canvas->Refresh();
    f.Window->Action("ButtonUnderline")->trigger();
    EXPECT_TRUE(figure.GetFont().Underline);
    EXPECT_TRUE(drawing.Font().Underline);
    EXPECT_LT(figure.GetFont().Weight, 700);
    f.Window->Action("ButtonBold")->trigger();
    EXPECT_GE(figure.GetFont().Weight, 700);
    f.Window->ColorComboBox1()->setCurrentIndex(f.Window->ColorComboBox1()->findData(kredix::clRed));
    EXPECT_EQ(figure.GetColor(), kredix::clRed);
}

TEST_F(MainWindowExtrasTest, TiledPrintAsksForTheSheetAndCancelStops)
{
    TMainWindowFixture f;
    FPrompts.CancelQuery(kredix::TPromptKind::pkFloat);
    f.Window->Action("Drukujwkawa1")->trigger();
    FPrompts.AnswerFloat(50).CancelQuery(kredix::TPromptKind::pkFloat);
    f.Window->Action("Drukujwkawa1")->trigger();
    EXPECT_EQ(FPrompts.Requests()[0].Caption, texts::kTiledCaption);
    EXPECT_EQ(FPrompts.Requests()[2].Text, texts::kTileHeightPrompt);
}

} // namespace
} // namespace kdraw

namespace kdraw {
namespace {

// "Importuj rysunek" draws a plotter file with its lower left corner on the transform bar's point;
// the polygon buttons combine the selection into a new polyline.
TEST_F(MainWindowExtrasTest, ImportDrawsAtTheTransformBarPoint)
{
    kredix::StartMacroLanguage();
    TMainWindowFixture f(false);
    f.Window->FormActivate();
    const QString path = f.Folder.filePath("rysunki/kwadrat.plt");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("IN;\nSP1;\nPU0 0;\nPD400 0;\nPD400 400;\nPD0 400;\nPD0 0;\nSP0;\n");
    file.close();
    f.Window->RxSpinEdit(4)->setValue(30);
    f.Window->RxSpinEdit(5)->setValue(40);
    FPrompts.AnswerFile(path).AnswerInteger(1016);
    f.Window->Action("Import1")->trigger();
    ASSERT_FALSE(f.Editor->Figures().empty());
    kredix::TDoubleRect box = f.Editor->Figures()[0]->GetBoundsRect();
    for (const kredix::TFigurePtr& figure : f.Editor->Figures()) {
        const kredix::TDoubleRect r = figure->GetBoundsRect();
        box = {std::min(box.Left, r.Left), std::min(box.Top, r.Top), std::max(box.Right, r.Right),
               std::max(box.Bottom, r.Bottom)};
    }
    EXPECT_NEAR(box.Left, 30, 1e-6);
    EXPECT_NEAR(box.Top, 40, 1e-6);
    EXPECT_NEAR(box.Right - box.Left, 10, 1e-6);
}

TEST_F(MainWindowExtrasTest, UnionButtonJoinsTheSelectedRectangles)
{
    TMainWindowFixture f(false);
    kredix::TDrawingDocument& drawing = f.Editor->Document();
    const kredix::TFigurePen pen{1, kredix::TPenStyle::psSolid, kredix::clBlack};
    drawing.Rectangle(0, {0, 0}, {10, 10}, pen, {}, true);
    drawing.Rectangle(0, {5, 5}, {15, 15}, pen, {}, true);
    f.Editor->Refresh();
    f.Window->Action("UnionButton")->trigger();
    ASSERT_EQ(f.Editor->Figures().size(), 3u);
    EXPECT_EQ(f.Editor->Figures()[2]->ClassName(), QStringLiteral("TPolyline"));
    const kredix::TDoubleRect box = f.Editor->Figures()[2]->GetBoundsRect();
    EXPECT_NEAR(box.Right - box.Left, 15, 1e-6);
    EXPECT_NE(f.Window->Toolbar("Toolbar9716")->widgetForAction(f.Window->Action("XORButton")), nullptr);
}

} // namespace
} // namespace kdraw

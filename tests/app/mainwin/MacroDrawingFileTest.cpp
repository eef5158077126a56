// Drawing files read and written by statements typed into "Wpisz polecenie": "WczytajRysunek"
// adds a file's figures to the drawing's own, so the drawing then holds what is in no file: the
// title keeps its mark, "Zakończ" asks, the user's steps before the run stay in the undo list and
// the run (saving, loading and drawing) is one undo step. "ZapiszRysunek" writes a copy, which
// leaves the drawing unsaved, unless it writes the drawing's own file.

#include "tests/TestSupport.h"
#include "tests/app/mainwin/MainWindowSupport.h"

#include "document/drawing/TDrawingTexts.h"
#include "editor/lumera/TLumeraTexts.h"
#include "platform/system/SafeFileRead.h"
#include "platform/system/TScriptedPromptService.h"

#include <QAction>
#include <QFile>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

namespace kdraw {
namespace {

using kredix::TModalResult;

const QString kPrefix = QStringLiteral("Kredix 2.8 wersja CNC  ");

class MacroDrawingFileTest : public ::testing::Test, protected test::TShownMainWindow {
protected:
    MacroDrawingFileTest()
    {
        QFile file(F.Folder.filePath(QStringLiteral("inny.lmd")));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(kredix::test::ReadFixture(QStringLiteral("drawing/circles.lmd")));
        FOther = file.fileName();
    }
    void TearDown() override { EXPECT_TRUE(FPrompts.AllAnswered()) << FPrompts.Failures().join("; ").toStdString(); }

    void Type(const QString& statement)
    {
        QLineEdit* edit = F.Window->Edit971();
        edit->setText(statement);
        QTest::keyClick(edit, Qt::Key_Return);
    }
    kredix::TDrawingDocument& Drawing() { return Editor().Document(); }
    void ExpectExitAsks()
    {
        FPrompts.AnswerMessage(TModalResult::mrCancel);
        F.Window->Action("Zakocz1")->trigger();
        ASSERT_FALSE(FPrompts.Requests().empty());
        EXPECT_EQ(FPrompts.Requests().back().Text, kredix::texts::kSaveBeforeExit);
    }

    QString FOther;
};

TEST_F(MacroDrawingFileTest, ALoadKeepsTheDrawingChangedAndTheStepsBefore)
{
    Type(QStringLiteral("Okrag(250, 150, 20)"));
    ASSERT_EQ(Drawing().Figures().size(), 1u);
    Type(QStringLiteral("Linia(0, 0, 10, 10)"));
    const int stepsBefore = Drawing().UndoList().Count();
    ASSERT_EQ(stepsBefore, 2);
    Type(QStringLiteral("WczytajRysunek('%1')").arg(FOther));
    EXPECT_EQ(Drawing().Figures().size(), 12u);
    EXPECT_TRUE(Drawing().Modified());
    EXPECT_EQ(F.Window->windowTitle(), kPrefix + QStringLiteral("*"));
    EXPECT_EQ(Drawing().UndoList().Count(), stepsBefore + 1);
    ExpectExitAsks();

    F.Window->Action("Cofnij1")->trigger();
    EXPECT_EQ(Drawing().Figures().size(), 2u) << "one undo takes the whole load back";
    ASSERT_EQ(Drawing().GetLayerCount(), 1);
    for (const kredix::TFigurePtr& figure : Drawing().Figures())
        EXPECT_EQ(figure->GetLayer(), Drawing().GetLayer(0));
    F.Window->Action("Cofnij1")->trigger();
    F.Window->Action("Cofnij1")->trigger();
    EXPECT_TRUE(Drawing().Figures().empty()) << "the user's own steps are still there";
    F.Window->Action("Przywr1")->trigger();
    F.Window->Action("Przywr1")->trigger();
    F.Window->Action("Przywr1")->trigger();
    EXPECT_EQ(Drawing().Figures().size(), 12u);
}

// Saving a copy, loading and drawing in one run: one undo takes all of it back, and the copy
// leaves the drawing unsaved.
TEST_F(MacroDrawingFileTest, ARunThatSavesLoadsAndDrawsIsOneStep)
{
    Type(QStringLiteral("Okrag(250, 150, 20)"));
    const QString copy = F.Folder.filePath(QStringLiteral("kopia.lmd"));
    Type(QStringLiteral("ZapiszRysunek('%1'); WczytajRysunek('%2'); Okrag(10, 10, 5);").arg(copy, FOther));
    EXPECT_EQ(Drawing().Figures().size(), 12u);
    EXPECT_TRUE(QFile::exists(copy));
    EXPECT_EQ(F.Window->windowTitle(), kPrefix + QStringLiteral("*"));
    EXPECT_EQ(Drawing().UndoList().Count(), 2);
    F.Window->Action("Cofnij1")->trigger();
    ASSERT_EQ(Drawing().Figures().size(), 1u);
    EXPECT_EQ(Drawing().Figures()[0]->ClassName(), QStringLiteral("TCircle"));
    EXPECT_TRUE(Drawing().Modified());
}

// A copy under another name leaves the drawing marked; writing the drawing's own file saves it
// and the title says so.
TEST_F(MacroDrawingFileTest, ASaveMarksTheDrawingSavedOnlyInItsOwnFile)
{
    Type(QStringLiteral("Okrag(50, 50, 20)"));
    const QString own = F.Folder.filePath(QStringLiteral("rysunki/plan.lmd"));
    FPrompts.AnswerFile(own).AnswerMessage(TModalResult::mrOk);
    F.Window->Action("Zapisz1")->trigger();
    ASSERT_EQ(F.Window->windowTitle(), kPrefix + own);
    Type(QStringLiteral("Okrag(80, 50, 10)"));
    ASSERT_EQ(F.Window->windowTitle(), kPrefix + QStringLiteral("*") + own);

    Type(QStringLiteral("ZapiszRysunek('%1')").arg(F.Folder.filePath(QStringLiteral("kopia.lmd"))));
    EXPECT_TRUE(Drawing().Modified());
    EXPECT_EQ(F.Window->windowTitle(), kPrefix + QStringLiteral("*") + own);
    ExpectExitAsks();

    Type(QStringLiteral("ZapiszRysunek('%1')").arg(own));
    EXPECT_FALSE(Drawing().Modified());
    EXPECT_EQ(F.Window->windowTitle(), kPrefix + own);
}

// A drawing with a run of zeroed bytes over a record's length word is refused by the macro's
// load, naming the file, and the drawing keeps only its own figure.
TEST_F(MacroDrawingFileTest, ALoadRefusesADrawingWithZeroedBytes)
{
    QByteArray bytes = kredix::test::ReadFixture(QStringLiteral("drawing/circles.lmd"));
    qsizetype fourth = -1;
    for (int i = 0; i < 4; ++i)
        fourth = bytes.indexOf("TCircle", fourth + 1);
    bytes.replace(fourth - 4, 16, QByteArray(16, '\0'));
    const QString zeroed = F.Folder.filePath(QStringLiteral("zerowany.lmd"));
    QFile file(zeroed);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    file.close();
    Type(QStringLiteral("Okrag(250, 150, 20)"));
    FPrompts.AnswerMessage(TModalResult::mrOk);
    Type(QStringLiteral("WczytajRysunek('%1')").arg(zeroed));
    ASSERT_FALSE(FPrompts.Requests().empty());
    EXPECT_EQ(FPrompts.Requests().back().Text, kredix::CannotReadFileMessage(zeroed, kredix::texts::kReasonBadData));
    EXPECT_EQ(Drawing().Figures().size(), 1u);
}

// Drawings damaged outside their figure records (a curve's kind, a layer's name, the joins'
// length word, a lowered section count, a section header) are refused by the macro's load, naming
// each; the drawing keeps only its own figure.
TEST_F(MacroDrawingFileTest, ALoadRefusesDrawingsDamagedOutsideTheirFigureRecords)
{
    Type(QStringLiteral("Okrag(250, 150, 20)"));
    for (const char* name :
         {"six-zeroed-segment-kind.lmd", "six-zeroed-layer-name.lmd", "six-zeroed-joins-length.lmd",
          "six-count-lowered.lmd", "six-zeroed-figures-header.lmd", "six-zeroed-section-table.lmd"}) {
        const QString path = kredix::test::FixturePath(QStringLiteral("drawing/") + QString::fromLatin1(name));
        FPrompts.AnswerMessage(TModalResult::mrOk);
        Type(QStringLiteral("WczytajRysunek('%1')").arg(path));
        ASSERT_FALSE(FPrompts.Requests().empty());
        EXPECT_EQ(FPrompts.Requests().back().Text, kredix::CannotReadFileMessage(path, kredix::texts::kReasonBadData));
        EXPECT_EQ(Drawing().Figures().size(), 1u) << name;
        EXPECT_EQ(Drawing().GetLayerCount(), 1) << name;
    }
}

} // namespace
} // namespace kdraw

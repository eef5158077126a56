// Kdraw's questions on the real message boxes of the program's prompt service, answered with the
// keys a user presses: Escape goes back and changes nothing (the drawing stays after "Usuń
// wszystko", the window and its drawing stay after the close question, an existing file stays
// after the export's replace question, a backup left by a broken-off run is set aside, never
// written over). Where "Tak" destroys something, Enter answers "Nie" too, and only "Tak" itself
// (Alt+T) runs the command.

#include "platform/system/TPlatformTexts.h"
#include "tests/FileBytes.h"
#include "tests/RealBoxKeys.h"
#include "tests/app/mainwin/MainWindowSupport.h"

#include "app/export/ExportFile.h"
#include "app/export/ExportTexts.h"
#include "app/mainwin/MainWindowTexts.h"
#include "app/mainwin/TAutoSave.h"
#include "editor/lumera/TLumeraTexts.h"
#include "platform/ui/TQtPromptService.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QKeySequence>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace kdraw {
namespace {

using kredix::TDrawCommand;

using kredix::test::ReadAll;
using kredix::test::WriteAll;

using kredix::test::TKeyOnBoxes;

class QuestionKeysTest : public ::testing::Test {
protected:
    bool Ran(TDrawCommand command) const
    {
        return std::find(F.Canvas->Codes.begin(), F.Canvas->Codes.end(), command) != F.Canvas->Codes.end();
    }

    kredix::TQtPromptService FBoxes;
    kredix::TPromptServiceScope FScope{FBoxes};
    test::TMainWindowFixture F;
};

// "Czy na pewno chcesz usunąć wszystkie elementy rysunku?" and "Czy chcesz rysować od początku?":
// Escape and Enter keep the drawing, Alt+T runs the command.
TEST_F(QuestionKeysTest, EscapeAndEnterOnAQuestionThatDestroysKeepTheDrawing)
{
    struct TRow {
        const char* Action;
        QString Question;
        TDrawCommand Command;
    };
    const TRow rows[] = {
        {"Usuwszystko1", texts::kDeleteEverything, TDrawCommand::dcClear},
        {"Nowyrysunek1", texts::kStartAgain, TDrawCommand::dcNew},
    };
    F.Canvas->AddLine({0, 0}, {10, 10});
    for (const TRow& row : rows) {
        for (const Qt::Key key : {Qt::Key_Escape, Qt::Key_Return}) {
            TKeyOnBoxes press(key);
            F.Window->Action(QString::fromLatin1(row.Action))->trigger();
            EXPECT_EQ(press.Texts, QStringList{row.Question});
            EXPECT_EQ(press.LeftOpen, 0);
            EXPECT_FALSE(Ran(row.Command)) << row.Action << " ran on " << QKeySequence(key).toString().toStdString();
        }
        TKeyOnBoxes tak(Qt::Key_T, Qt::AltModifier);
        F.Window->Action(QString::fromLatin1(row.Action))->trigger();
        EXPECT_TRUE(Ran(row.Command)) << row.Action;
    }
}

// The close question of a changed drawing: Escape keeps the window open and saves nothing; No
// would close it and drop the drawing, so Escape must not answer it.
TEST_F(QuestionKeysTest, EscapeOnTheCloseQuestionKeepsTheWindowAndTheDrawing)
{
    F.Canvas->AddLine({0, 0}, {10, 10});
    F.Canvas->SetModified(true);
    F.Window->show();
    TKeyOnBoxes escape(Qt::Key_Escape);
    EXPECT_FALSE(F.Window->close());
    EXPECT_EQ(escape.Texts, QStringList{kredix::texts::kSaveBeforeExit});
    EXPECT_EQ(escape.LeftOpen, 0);
    EXPECT_TRUE(escape.OtherDialogs.isEmpty())
        << "Escape answered Tak: " << escape.OtherDialogs.join(',').toStdString();
    EXPECT_TRUE(F.Window->isVisible());
    EXPECT_TRUE(F.Canvas->Modified());
    EXPECT_EQ(F.Canvas->Figures().size(), 1u);
    EXPECT_TRUE(QDir(F.Folder.filePath("rysunki")).entryList(QDir::Files).isEmpty());
}

// "Plik … już istnieje. Nadpisać?": neither Escape nor Enter replaces the file.
TEST_F(QuestionKeysTest, EscapeAndEnterDoNotReplaceAnExistingExportFile)
{
    class TChosenFile : public kredix::TQtPromptService {
    public:
        explicit TChosenFile(QString path) : FPath(std::move(path)) {}

    protected:
        QString ShowSaveFile(const kredix::TFileDialogRequest&) override { return FPath; }

    private:
        QString FPath;
    };
    const QString existing = F.Folder.filePath("stary.plt");
    WriteAll(existing, "stare bajty");
    TChosenFile prompts(existing);
    kredix::TPromptServiceScope scope(prompts);
    for (const Qt::Key key : {Qt::Key_Escape, Qt::Key_Return}) {
        TKeyOnBoxes press(key);
        EXPECT_EQ(ChooseExportFile(QStringLiteral("Pliki PLT|*.plt"), QStringLiteral("Zapisz"), QStringLiteral("plt")),
                  std::nullopt);
        EXPECT_EQ(press.Texts, QStringList{kredix::texts::ReplaceQuestion.arg(existing)});
        EXPECT_EQ(press.LeftOpen, 0);
    }
    TKeyOnBoxes tak(Qt::Key_T, Qt::AltModifier);
    EXPECT_EQ(ChooseExportFile(QStringLiteral("Pliki PLT|*.plt"), QStringLiteral("Zapisz"), QStringLiteral("plt")),
              existing);
    EXPECT_EQ(ReadAll(existing), "stare bajty");
}

// The backup of a broken-off run, offered at start over a drawing named on the command line: while
// the question is up the autosave writes nothing over it; Escape sets it aside untouched and
// keeps the opened drawing.
TEST_F(QuestionKeysTest, EscapeOnTheLeftBackupSetsItAsideAndNothingWritesOverIt)
{
    const QString drawing = F.Folder.filePath("plan.lmd");
    F.Canvas->AddLine({0, 0}, {10, 10});
    ASSERT_TRUE(F.Canvas->Document().SaveToFile(drawing));
    // The program folder of a run that broke off (the fixture's window runs from its own).
    QTemporaryDir program;
    const QString backup = program.filePath(texts::kAutoSaveFile);
    const QByteArray left = ReadAll(drawing);
    WriteAll(backup, left);
    WriteAll(program.filePath("autosave.run"), {});

    TForm1Options options;
    options.ProgramFolder = program.path();
    options.Arguments = QStringList{drawing};
    TForm1 next(std::move(options));
    TKeyOnBoxes escape(Qt::Key_Escape);
    bool wrote = true;
    escape.WhileUp = [&] {
        next.AutoSave().Timer1Timer();
        wrote = next.AutoSave().AutoSaveThread() != nullptr;
    };
    next.FormActivate();
    ASSERT_EQ(escape.Texts.size(), 1);
    EXPECT_TRUE(escape.Texts[0].startsWith(QStringLiteral("Znaleziono kopię automatyczną rysunku z ")));
    EXPECT_FALSE(wrote) << "a tick during the question wrote a backup";
    EXPECT_FALSE(QFileInfo::exists(backup));
    const QStringList aside = QDir(program.path()).entryList({QStringLiteral("autosave-*.tmp")}, QDir::Files);
    ASSERT_EQ(aside.size(), 1);
    EXPECT_EQ(ReadAll(program.filePath(aside[0])), left);
    EXPECT_EQ(next.Lumera1()->FileName(), drawing);
    EXPECT_EQ(next.Lumera1()->Figures().size(), 1u);
    EXPECT_FALSE(next.Lumera1()->Modified());
}

// A left backup that cannot be set aside (every dated name beside it is taken): after Escape on the
// offer a box, not only the status line, says that the autosave keeps off it for this run.
TEST_F(QuestionKeysTest, ALeftBackupThatCannotBeSetAsideIsSaidInABox)
{
    QTemporaryDir program;
    const QString backup = program.filePath(texts::kAutoSaveFile);
    WriteAll(backup, "rysunek");
    WriteAll(program.filePath("autosave.run"), {});
    const QString stamp = QFileInfo(backup).lastModified().toString("yyyyMMdd-HHmmss");
    WriteAll(program.filePath("autosave-" + stamp + ".tmp"), "1");
    for (int i = 2; i <= 100; ++i)
        WriteAll(program.filePath(QStringLiteral("autosave-%1-%2.tmp").arg(stamp).arg(i)), "i");

    TForm1Options options;
    options.ProgramFolder = program.path();
    TForm1 next(std::move(options));
    TKeyOnBoxes escape(Qt::Key_Escape);
    next.FormActivate();
    ASSERT_EQ(escape.Texts.size(), 2);
    EXPECT_TRUE(escape.Texts[0].startsWith(QStringLiteral("Znaleziono kopię automatyczną rysunku z ")));
    EXPECT_EQ(escape.Texts[1], texts::kLeftBackupKept.arg(backup));
    EXPECT_EQ(escape.LeftOpen, 0);
    EXPECT_EQ(ReadAll(backup), "rysunek");
}

} // namespace
} // namespace kdraw

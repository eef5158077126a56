// Every save of Kdraw that the user names in a dialog, typed as users type it (the bare name, no
// extension): the name gets the extension of the chosen filter entry before anything else, and
// when that file exists the user is asked about that name, with "Nie" under Enter; "Nie" keeps the
// old file's bytes and nothing is written or reported.

#include "tests/FileBytes.h"
#include "tests/app/mainwin/MainWindowSupport.h"

#include "platform/system/TPlatformTexts.h"
#include "platform/system/TScriptedPromptService.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <functional>
#include <ostream>

namespace kdraw {
namespace {

using kdraw::test::TMainWindowFixture;
using kredix::TModalResult;
using kredix::TMsgDlgBtn;
using kredix::TPromptKind;
using kredix::test::ReadAll;
using kredix::test::WriteAll;

const QByteArray kOldBytes = "stara zawartość, której nie wolno stracić";

void AddLine(kredix::TLumera& editor, kredix::TDoublePoint a, kredix::TDoublePoint b)
{
    kredix::TDrawingDocument& doc = editor.Document();
    doc.AddFigure(kredix::TLine::Create(doc.Layers()[0].get(), &doc, 1, a, b,
                                        kredix::TFigurePen{1, kredix::TPenStyle::psSolid, kredix::clBlack},
                                        std::nullopt));
}

// One door: the action the user takes, what is answered before the save dialog, the existing file
// (relative to the program folder), the name typed into the dialog and the filter entry chosen.
struct TDoor {
    const char* Name;
    const char* Action;
    std::function<void(TMainWindowFixture&, kredix::TScriptedPromptService&)> Before;
    const char* Existing;
    const char* Typed;
    int Filter = 0;
};

// A failure names the case, not its bytes.
void PrintTo(const TDoor& c, std::ostream* os)
{
    *os << c.Name;
}

void Modified(TMainWindowFixture& f, kredix::TScriptedPromptService&)
{
    f.Editor->SetModified(true);
}

void GroupSelected(TMainWindowFixture& f, kredix::TScriptedPromptService&)
{
    AddLine(*f.Editor, {0, 10}, {10, 10});
    f.Editor->Document().SelectAll(0);
    f.Editor->Document().GroupSelection();
}

class SaveNameQuestionTest : public ::testing::TestWithParam<TDoor> {
protected:
    void TearDown() override { EXPECT_TRUE(FPrompts.AllAnswered()) << FPrompts.Failures().join("; ").toStdString(); }

    kredix::TScriptedPromptService FPrompts;
    kredix::TPromptServiceScope FScope{FPrompts};
};

TEST_P(SaveNameQuestionTest, ABareNameAsksAboutTheFileItWouldReplaceAndNieKeepsIt)
{
    const TDoor& door = GetParam();
    TMainWindowFixture f(false);
    f.Window->FormActivate();
    AddLine(*f.Editor, {0, 0}, {10, 0});
    if (door.Before)
        door.Before(f, FPrompts);
    const QString existing = f.Folder.filePath(QString::fromUtf8(door.Existing));
    QDir().mkpath(QFileInfo(existing).path());
    WriteAll(existing, kOldBytes);
    const QStringList before = QDir(QFileInfo(existing).path()).entryList(QDir::Files);

    FPrompts.AnswerFile(f.Folder.filePath(QString::fromUtf8(door.Typed)), door.Filter)
        .AnswerMessage(TModalResult::mrNo);
    f.Window->Action(QString::fromLatin1(door.Action))->trigger();

    ASSERT_GE(FPrompts.Requests().size(), 2u);
    const kredix::TPromptRecord& question = FPrompts.Requests().back();
    EXPECT_EQ(question.Kind, TPromptKind::pkMessage);
    EXPECT_EQ(question.Text, kredix::texts::ReplaceQuestion.arg(existing));
    EXPECT_EQ(question.Buttons, kredix::mbYesNo);
    EXPECT_EQ(question.DefaultButton, TMsgDlgBtn::mbNo) << "Enter answers Nie";
    EXPECT_EQ(ReadAll(existing), kOldBytes);
    EXPECT_EQ(QDir(QFileInfo(existing).path()).entryList(QDir::Files), before) << "nothing else written";
}

INSTANTIATE_TEST_SUITE_P(
    EveryDoor, SaveNameQuestionTest,
    ::testing::Values(TDoor{"SaveAs", "Zapiszjako1", nullptr, "rysunki/obrazki.lmd", "rysunki/obrazki"},
                      TDoor{"SaveOfUntitled", "Zapisz1", nullptr, "rysunki/moved.lmd", "rysunki/moved"},
                      TDoor{"ExitThenTak", "Zakocz1",
                            [](TMainWindowFixture& f, kredix::TScriptedPromptService& prompts) {
                                Modified(f, prompts);
                                prompts.AnswerMessage(TModalResult::mrYes);
                            },
                            "rysunki/grp.lmd", "rysunki/grp"},
                      TDoor{"MakeBlock", "Utwrzblok1", GroupSelected, "bloki/uchwyt.lmb", "bloki/uchwyt"},
                      TDoor{"MakeBlockFullName", "Utwrzblok1", GroupSelected, "bloki/uchwyt.lmb", "bloki/uchwyt.lmb"},
                      TDoor{"PictureWmfBareName", "Export1", nullptr, "test.wmf", "test", 1},
                      TDoor{"PictureWmfFullName", "Export1", nullptr, "test.wmf", "test.wmf", 1},
                      TDoor{"PicturePngBareName", "Export1", nullptr, "test.png", "test", 4},
                      TDoor{"Plt", "ZapiszPLT1", nullptr, "wynik.plt", "wynik"},
                      TDoor{"Dxf", "ZapiszDXF1", nullptr, "wynik.dxf", "wynik"},
                      TDoor{"Essi", "ZapiszESSI1", nullptr, "wynik.esi", "wynik"},
                      TDoor{"MacroPane", "SaveMacro", nullptr, "makra/kwadrat.cmf", "makra/kwadrat"}),
    [](const ::testing::TestParamInfo<TDoor>& info) { return std::string(info.param.Name); });

// "Tak" writes the drawing under the name the question named, and that becomes the drawing's name.
TEST(SaveNameQuestion, TakWritesUnderTheNameTheQuestionNamed)
{
    kredix::TScriptedPromptService prompts;
    kredix::TPromptServiceScope scope(prompts);
    TMainWindowFixture f(false);
    f.Window->FormActivate();
    AddLine(*f.Editor, {0, 0}, {10, 0});
    const QString existing = f.Folder.filePath("rysunki/plan.lmd");
    QDir().mkpath(QFileInfo(existing).path());
    WriteAll(existing, kOldBytes);
    prompts.AnswerFile(f.Folder.filePath("rysunki/plan")).AnswerMessage(TModalResult::mrYes);
    f.Window->Action(QStringLiteral("Zapiszjako1"))->trigger();
    EXPECT_TRUE(prompts.AllAnswered()) << prompts.Failures().join("; ").toStdString();
    EXPECT_NE(ReadAll(existing), kOldBytes);
    EXPECT_EQ(f.Editor->FileName(), existing);
    EXPECT_FALSE(QFile::exists(f.Folder.filePath("rysunki/plan"))) << "the bare name is never written";
}

} // namespace
} // namespace kdraw

// Kdraw's writers on a file the user marked read-only, in a folder the user may write: Ctrl+S of
// a named drawing, a copy saved by a macro or a plug-in, a block, the block library, the DXF
// export after "Nadpisać?", a picture export, the settings and a macro file. Each tells the user,
// naming the file, that it may not be written and kept its old contents, never that it was
// saved; the file keeps its bytes and its mode. The writes run as an ordinary user, since no mode
// stops root.

#include "tests/Unprivileged.h"
#include "tests/app/mainwin/MainWindowSupport.h"

#include "app/export/ExportTexts.h"
#include "app/mainwin/MacroText.h"
#include "app/mainwin/MainWindowTexts.h"
#include "document/drawing/TDrawingTexts.h"
#include "document/export/TExportTexts.h"
#include "document/export/TPictureWriter.h"
#include "editor/dialogs/BlockLibraryFile.h"
#include "editor/dialogs/DialogTexts.h"
#include "platform/system/Exception.h"
#include "platform/system/TPlatformTexts.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <functional>

#include <sys/stat.h>

namespace kdraw {
namespace {

using kredix::TModalResult;
using kredix::TPromptKind;

const QString kKept = kredix::texts::WriteOldFileKept.arg(kredix::texts::WriteFileNoPermission);
const QByteArray kOldBytes = "stara zawartość";

struct TWriter {
    TForm1& Window;
    kredix::TLumera& Editor;
    kredix::TScriptedPromptService& Prompts;
    QString Path;
};

struct TWriterCase {
    const char* Name;
    const char* File;
    bool InProgramFolder;
    // Writes the file as the user's action does and answers what the user was told last.
    std::function<QString(TWriter&)> Write;
    // What the user must be told, for the file's path.
    std::function<QString(const QString&)> Told;
};

class ReadOnlyFile : public ::testing::TestWithParam<TWriterCase> {
protected:
    void TearDown() override
    {
        EXPECT_TRUE(Prompts.AllAnswered()) << Prompts.Failures().join(QStringLiteral("; ")).toStdString();
    }

    kredix::TScriptedPromptService Prompts;
    kredix::TPromptServiceScope Scope{Prompts};
    QTemporaryDir Files;
    test::TMainWindowFixture F{false};
};

// The text of the last message box.
QString LastMessage(const kredix::TScriptedPromptService& prompts)
{
    for (auto i = prompts.Requests().size(); i-- > 0;)
        if (prompts.Requests()[i].Kind == TPromptKind::pkMessage)
            return prompts.Requests()[i].Text;
    return QString();
}

mode_t ModeOf(const QString& path)
{
    struct stat info {};
    return ::stat(QFile::encodeName(path).constData(), &info) == 0 ? info.st_mode & 07777 : 0;
}

TEST_P(ReadOnlyFile, IsRefusedNamingItAndKeepsItsBytesAndMode)
{
    const TWriterCase& row = GetParam();
    const QString folder = row.InProgramFolder ? F.Folder.path() : Files.path();
    const QString path = QDir(folder).filePath(QString::fromUtf8(row.File));
    {
        QFile old(path);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly) && old.write(kOldBytes) == kOldBytes.size());
    }
    ASSERT_TRUE(kredix::test::TUnprivilegedScope::GiveToScopeUser(folder));
    ASSERT_TRUE(kredix::test::TUnprivilegedScope::GiveToScopeUser(path));
    ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), 0444), 0);
    F.Editor->Document().AddFigure(
        kredix::TLine::Create(F.Editor->Document().GetLayer(0), &F.Editor->Document(), 1, {0, 0}, {10, 0},
                              kredix::TFigurePen{1, kredix::TPenStyle::psSolid, kredix::clBlack}, std::nullopt));
    F.Editor->Document().SelectAll(0);
    TWriter writer{*F.Window, *F.Editor, Prompts, path};
    QString told;
    {
        const kredix::test::TUnprivilegedScope user;
        if (!user.IsUnprivileged())
            GTEST_SKIP() << kredix::test::kNoOrdinaryUser;
        told = row.Write(writer);
    }
    EXPECT_EQ(told, row.Told(path));
    for (const auto& request : Prompts.Requests())
        EXPECT_FALSE(request.Text.startsWith(QStringLiteral("Zapisano"))) << request.Text.toStdString();
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), kOldBytes);
    EXPECT_EQ(ModeOf(path), 0444);
    EXPECT_FALSE(QDir(folder).entryList(QDir::Files | QDir::Hidden).join(' ').contains(QStringLiteral(".~kredix-")));
}

QString CannotSave(const QString& path)
{
    return kredix::texts::kCannotSave.arg(path, kKept);
}

INSTANTIATE_TEST_SUITE_P(
    Writers, ReadOnlyFile,
    ::testing::Values(
        TWriterCase{"CtrlS", "plan.lmd", false,
                    [](TWriter& w) {
                        w.Editor.SetFileName(w.Path);
                        w.Prompts.AnswerMessage(TModalResult::mrOk);
                        w.Window.Action(QStringLiteral("Zapisz1"))->trigger();
                        EXPECT_EQ(w.Prompts.Requests().size(), 1u) << "Ctrl+S of a named drawing asks nothing";
                        return LastMessage(w.Prompts);
                    },
                    CannotSave},
        TWriterCase{"CopyOfAMacroOrPlugin", "kopia.lmd", false,
                    [](TWriter& w) {
                        w.Prompts.AnswerMessage(TModalResult::mrOk);
                        EXPECT_FALSE(w.Editor.Document().SaveCopyToFile(w.Path));
                        return LastMessage(w.Prompts);
                    },
                    CannotSave},
        TWriterCase{"Block", "blok.lmb", false,
                    [](TWriter& w) {
                        w.Prompts.AnswerMessage(TModalResult::mrOk);
                        w.Editor.Document().MakeSelectionBlock(w.Path);
                        return LastMessage(w.Prompts);
                    },
                    CannotSave},
        TWriterCase{"BlockLibrary", "znaki.lib", false,
                    [](TWriter& w) {
                        QString error;
                        EXPECT_FALSE(kredix::blocklib::WriteLibrary(w.Path, {QStringLiteral("strzalka")}, &error));
                        return kredix::texts::kLibraryNotWritten.arg(w.Path, error);
                    },
                    [](const QString& path) { return kredix::texts::kLibraryNotWritten.arg(path, kKept); }},
        TWriterCase{
            "DxfExportAfterTheOverwriteQuestion", "plan.dxf", false,
            [](TWriter& w) {
                w.Prompts.AnswerFile(w.Path).AnswerMessage(TModalResult::mrYes).AnswerMessage(TModalResult::mrOk);
                w.Window.Action(QStringLiteral("ZapiszDXF1"))->trigger();
                EXPECT_EQ(w.Prompts.Requests()[1].Text, kredix::texts::ReplaceQuestion.arg(w.Path));
                return LastMessage(w.Prompts);
            },
            [](const QString& path) { return texts::kWriteFailed.arg(path, kKept); }},
        TWriterCase{"PictureExport", "plan.png", false,
                    [](TWriter& w) {
                        try {
                            w.Editor.Document().SavePicture(w.Path, kredix::TPictureFormat::pfPng);
                        } catch (const kredix::Exception& error) {
                            return error.Message();
                        }
                        return LastMessage(w.Prompts);
                    },
                    [](const QString& path) {
                        return kredix::texts::kPictureNotWritten.arg(QFileInfo(path).fileName(), kKept);
                    }},
        TWriterCase{"Settings", "Kredix.ini", true,
                    [](TWriter& w) {
                        w.Prompts.AnswerMessage(TModalResult::mrOk);
                        EXPECT_FALSE(w.Window.Settings().AddRecentFile(QStringLiteral("/home/u/nowy.lmd")));
                        return LastMessage(w.Prompts);
                    },
                    [](const QString& path) { return texts::kSettingsNotWritten.arg(path, kKept); }},
        TWriterCase{"MacroFile", "makro.cmf", false,
                    [](TWriter& w) {
                        try {
                            WriteMacroFile(w.Path, {QStringLiteral("begin"), QStringLiteral("end.")});
                        } catch (const kredix::Exception& error) {
                            return error.Message();
                        }
                        return QString();
                    },
                    [](const QString& path) { return texts::kWriteFailed.arg(path, kKept); }}),
    [](const ::testing::TestParamInfo<TWriterCase>& info) { return std::string(info.param.Name); });

} // namespace
} // namespace kdraw

// The HPGL, ESSI and DXF exports and the hand-off file on a real full file system: each says in
// the error box that the file was not written, never that it was, keeps the old file and lists
// nothing for the converter.

#include "tests/FullDisk.h"
#include "tests/app/export/FakeExportDocument.h"

#include "app/export/ExportTexts.h"
#include "app/export/TExportCommands.h"
#include "platform/system/TPlatformTexts.h"
#include "platform/system/TScriptedPromptService.h"

#include <functional>

using namespace kdraw;
using kredix::TModalResult;
using kredix::TPromptKind;

namespace {

const QString kNoSpaceKept = kredix::texts::WriteOldFileKept.arg(kredix::texts::WriteNoSpace);

struct TExportCase {
    const char* Name;
    const char* File;
    std::function<void(TExportCommands&, TExportDocument&)> Export;
};

class ExportFullDisk : public kredix::test::FullDiskTest {
protected:
    void TearDown() override
    {
        EXPECT_TRUE(Prompts.AllAnswered()) << Prompts.Failures().join(QStringLiteral("; ")).toStdString();
    }

    kredix::TScriptedPromptService Prompts;
    kredix::TPromptServiceScope Scope{Prompts};
    TExportSettings Settings;
    test::TFakeExportDocument Document;
};

class ExportFormatFullDisk : public ExportFullDisk, public ::testing::WithParamInterface<TExportCase> {};

TEST_P(ExportFormatFullDisk, SaysTheFileWasNotWrittenAndKeepsIt)
{
    TExportCommands commands(Settings, Disk.Folder());
    Document.Make.Line({0, 0}, {10, 10});
    const QString name = QString::fromLatin1(GetParam().File);
    PutOldFileAndFill(name);
    Prompts.AnswerFile(Disk.Path(name)).AnswerMessage(TModalResult::mrYes).AnswerMessage(TModalResult::mrOk);
    GetParam().Export(commands, Document);
    ASSERT_EQ(Prompts.Requests().back().Kind, TPromptKind::pkMessage);
    EXPECT_EQ(Prompts.Requests().back().Text, texts::kWriteFailed.arg(Disk.Path(name), kNoSpaceKept));
    EXPECT_EQ(Prompts.Requests().back().MessageKind, kredix::TMsgDlgType::mtError);
    ExpectOldFileKept(name);
}

INSTANTIATE_TEST_SUITE_P(
    Formats, ExportFormatFullDisk,
    ::testing::Values(
        TExportCase{"Hpgl", "stary.plt", [](TExportCommands& c, TExportDocument& d) { c.SavePlt(d); }},
        TExportCase{"Essi", "stary.esi", [](TExportCommands& c, TExportDocument& d) { c.SaveEssi(d, {}); }},
        TExportCase{"Dxf", "stary.dxf", [](TExportCommands& c, TExportDocument& d) { c.SaveDxf(d, {}); }}),
    [](const ::testing::TestParamInfo<TExportCase>& info) { return std::string(info.param.Name); });

TEST_F(ExportFullDisk, TheHandOffFileIsKeptAndTheConverterNotStarted)
{
    TExportCommands commands(Settings, Disk.Folder());
    Document.Make.Line({0, 0}, {10, 10});
    PutOldFileAndFill(QStringLiteral("tmp.plt"));
    Prompts.AnswerMessage(TModalResult::mrOk);
    EXPECT_FALSE(commands.HandOff(Document));
    ASSERT_EQ(Prompts.Requests().size(), 1u);
    EXPECT_EQ(Prompts.Requests()[0].Text, texts::kWriteFailed.arg(Disk.Path(QStringLiteral("tmp.plt")), kNoSpaceKept));
    ExpectOldFileKept(QStringLiteral("tmp.plt"));
}

} // namespace

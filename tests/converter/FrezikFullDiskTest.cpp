// The converter's saves on a real full file system: the HPGL and G-code panes and the DXF and
// IGES preview exports each say in an error box that the file was not written, never that it was,
// and the old file keeps its bytes.

#include "tests/converter/FrezikWindowTestSupport.h"

#include "converter/FrezikTexts.h"
#include "platform/system/TPlatformTexts.h"
#include "tests/FullDisk.h"

#include <functional>

using namespace frezik;

namespace {

struct TSaveCase {
    const char* Name;
    const char* File;
    std::function<void(TForm1&)> Save;
};

class FrezikFullDisk : public frezik::test::FrezikWindowTest, public ::testing::WithParamInterface<TSaveCase> {
protected:
    void SetUp() override
    {
        if (!Disk.IsMounted())
            GTEST_SKIP() << "mounting a small tmpfs needs root";
    }

    kredix::test::TSmallTmpfs Disk;
};

TEST_P(FrezikFullDisk, SaysTheFileWasNotWrittenAndKeepsIt)
{
    TForm1& form = OpenConvertedSquare();
    ASSERT_GT(form.CadDraw1()->GetEntityCount(), 0);

    const QString name = QString::fromLatin1(GetParam().File);
    ASSERT_TRUE(Disk.Put(name, kredix::test::OldFileBytes()));
    Disk.Fill();
    Prompts.AnswerFile(Disk.Path(name))
        .AnswerMessage(kredix::TModalResult::mrYes)
        .AnswerMessage(kredix::TModalResult::mrOk);
    GetParam().Save(form);
    ASSERT_EQ(Prompts.Requests().back().Kind, kredix::TPromptKind::pkMessage);
    EXPECT_EQ(Prompts.Requests().back().MessageKind, kredix::TMsgDlgType::mtError);
    EXPECT_EQ(
        Prompts.Requests().back().Text,
        texts::kFileNotWritten.arg(Disk.Path(name), kredix::texts::WriteOldFileKept.arg(kredix::texts::WriteNoSpace)));
    EXPECT_EQ(Disk.Read(name), kredix::test::OldFileBytes());
    EXPECT_EQ(Disk.Names(), QStringList{name});
}

INSTANTIATE_TEST_SUITE_P(
    Saves, FrezikFullDisk,
    ::testing::Values(TSaveCase{"Hpgl", "stary.plt", [](TForm1& form) { form.SavePLTfile1Click(); }},
                      TSaveCase{"GCode", "stary.nc", [](TForm1& form) { form.SaveCNCButtonClick(); }},
                      TSaveCase{"Dxf", "stary.dxf", [](TForm1& form) { form.SaveViewasDXF1Click(); }},
                      TSaveCase{"Iges", "stary.igs", [](TForm1& form) { form.SaveViewasIGES1Click(); }}),
    [](const ::testing::TestParamInfo<TSaveCase>& info) { return std::string(info.param.Name); });

} // namespace

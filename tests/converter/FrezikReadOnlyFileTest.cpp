// Frezik's saves over a file the user marked read-only, in a folder the user may write: Ctrl+S
// (the HPGL pane), Ctrl+Alt+S (the G-code pane) and the DXF and IGES preview exports, after "Tak"
// to the replace question, each say in an error box, naming the file, that it may not be written
// and kept its old contents, never "Zapisano"; the file keeps its bytes and its mode. The saves run as an ordinary
// user, since no mode stops root.

#include "tests/converter/FrezikWindowTestSupport.h"

#include "converter/FrezikTexts.h"
#include "platform/system/TPlatformTexts.h"
#include "tests/Unprivileged.h"

#include <QTest>

#include <sys/stat.h>

using namespace frezik;

namespace {

struct TSaveCase {
    const char* Name;
    const char* File;
    Qt::Key Key;
    Qt::KeyboardModifiers Modifiers;
};

class FrezikReadOnlyFile : public frezik::test::FrezikWindowTest, public ::testing::WithParamInterface<TSaveCase> {};

TEST_P(FrezikReadOnlyFile, SaysTheFileMayNotBeWrittenAndKeepsIt)
{
    TForm1& form = OpenConvertedSquare();
    ASSERT_GT(form.CadDraw1()->GetEntityCount(), 0);

    const QByteArray old = "stara zawartość";
    const QString path = WriteFile(QString::fromLatin1(GetParam().File), old);
    ASSERT_TRUE(kredix::test::TUnprivilegedScope::GiveToScopeUser(Folder.path()));
    ASSERT_TRUE(kredix::test::TUnprivilegedScope::GiveToScopeUser(path));
    ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), 0444), 0);
    ForgetMessages();
    Prompts.AnswerFile(path).AnswerMessage(kredix::TModalResult::mrYes).AnswerMessage(kredix::TModalResult::mrOk);
    {
        const kredix::test::TUnprivilegedScope user;
        if (!user.IsUnprivileged())
            GTEST_SKIP() << kredix::test::kNoOrdinaryUser;
        QTest::keyClick(&form, GetParam().Key, GetParam().Modifiers);
    }
    ASSERT_EQ(Messages().size(), 2);
    EXPECT_EQ(Messages()[0], kredix::texts::ReplaceQuestion.arg(path));
    EXPECT_EQ(Prompts.Requests().back().MessageKind, kredix::TMsgDlgType::mtError);
    EXPECT_EQ(Messages()[1], texts::kFileNotWritten.arg(
                                 path, kredix::texts::WriteOldFileKept.arg(kredix::texts::WriteFileNoPermission)));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), old);
    struct stat info {};
    ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0444u);
}

INSTANTIATE_TEST_SUITE_P(Saves, FrezikReadOnlyFile,
                         ::testing::Values(TSaveCase{"CtrlS", "stary.plt", Qt::Key_S, Qt::ControlModifier},
                                           TSaveCase{"CtrlAltS", "stary.nc", Qt::Key_S,
                                                     Qt::ControlModifier | Qt::AltModifier},
                                           TSaveCase{"DxfF11", "stary.dxf", Qt::Key_F11, Qt::NoModifier},
                                           TSaveCase{"IgesF12", "stary.igs", Qt::Key_F12, Qt::NoModifier}),
                         [](const ::testing::TestParamInfo<TSaveCase>& info) { return std::string(info.param.Name); });

} // namespace

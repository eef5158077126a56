// Frezik's questions before a far move leaves the program, on the real message boxes of the
// prompt service and answered with Escape or Enter as a user presses them: neither saves the
// program nor sends the file to the machine.

#include "tests/RealBoxKeys.h"
#include "tests/converter/FrezikWindowTestSupport.h"

#include "converter/FrezikTexts.h"
#include "converter/core/HpglConversion.h"
#include "platform/ui/TQtPromptService.h"

namespace frezik {
namespace {

using test::FrezikWindowTest;

TEST_F(FrezikWindowTest, EscapeAndEnterNeitherSaveNorSendFarMoves)
{
    const QString far = QStringLiteral("PD2147483647,0;");
    ExpectMessages();
    Open({WriteFile(QStringLiteral("daleko.plt"), "IN;SP1;PU0 0;" + far.toLatin1() + "SP0;\r\n")});
    WaitForConversion();
    ASSERT_FALSE(GCodeLines().isEmpty());
    WriteFile(QStringLiteral("Frezik.ini"), "[PORTCOM]\r\nCOM1=" + Folder.filePath(QStringLiteral("port")).toUtf8());
    WriteFile(QStringLiteral("port"), {});
    const QString saveQuestion = FarSaveQuestion(QStringLiteral("X53687091"));
    const QString sendQuestion = texts::kFarMovesSend.arg(kredix::kFarMoveLimitMm / 1000).arg(4).arg(far);

    kredix::TQtPromptService boxes;
    kredix::TPromptServiceScope scope(boxes);
    for (const Qt::Key key : {Qt::Key_Escape, Qt::Key_Return}) {
        kredix::test::TKeyOnBoxes press(key);
        Form->SaveCNCButtonClick();
        Form->Button4Click();
        EXPECT_EQ(press.Texts, (QStringList{saveQuestion, sendQuestion}));
        EXPECT_EQ(press.LeftOpen, 0);
        EXPECT_TRUE(press.OtherDialogs.isEmpty()) << "the save dialog came up";
        EXPECT_FALSE(Form->IsSending());
        EXPECT_EQ(QFile(Folder.filePath(QStringLiteral("port"))).size(), 0);
    }
}

// The question about a typed line the check before a save cannot read: Escape and Enter keep the
// program unsaved, and no save dialog comes up.
TEST_F(FrezikWindowTest, EscapeAndEnterDoNotSaveALineTheCheckCannotRead)
{
    Open({WriteFile(QStringLiteral("kwadrat.plt"), "IN;SP1;PU0 0;PD4000 0;PD4000 4000;PD0 0;SP0;\r\n")});
    WaitForConversion();
    const QString unread = QStringLiteral("N0046 G28 X0 Y0");
    test::TypeLineBefore(*Form->RAHLEditor1(), QStringLiteral("M30"), unread);
    const int line = test::LineWith(*Form->RAHLEditor1(), unread) + 1;
    const QString question = texts::kUnreadSave.arg(kredix::kFarMoveLimitMm / 1000).arg(line).arg(unread);

    kredix::TQtPromptService boxes;
    kredix::TPromptServiceScope scope(boxes);
    for (const Qt::Key key : {Qt::Key_Escape, Qt::Key_Return}) {
        kredix::test::TKeyOnBoxes press(key);
        Form->SaveCNCButtonClick();
        EXPECT_EQ(press.Texts, QStringList{question});
        EXPECT_EQ(press.LeftOpen, 0);
        EXPECT_TRUE(press.OtherDialogs.isEmpty()) << "the save dialog came up";
        EXPECT_TRUE(PaneChanged(*Form->RAHLEditor1()));
    }
}

} // namespace
} // namespace frezik

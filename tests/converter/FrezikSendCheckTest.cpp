// The question before the HPGL pane goes to the machine, through the send command as a user
// gives it: every far move a plotter would make is named, whatever the conversion can read;
// what the check cannot read is named too; a near drawing goes without a question.

#include "tests/PtyPair.h"
#include "tests/RealBoxKeys.h"
#include "tests/converter/FrezikWindowTestSupport.h"

#include "converter/FrezikTexts.h"
#include "converter/core/HpglConversion.h"
#include "platform/ui/TQtPromptService.h"

#include <QAction>
#include <QSerialPort>

using namespace frezik;
using frezik::test::FrezikWindowTest;
using kredix::test::TPtyPair;

namespace {

QString FarQuestion(int line, const QString& text)
{
    return texts::kFarMovesSend.arg(kredix::kFarMoveLimitMm / 1000).arg(line).arg(text);
}

QString UnreadQuestion(int line, const QString& text)
{
    return texts::kUnreadSend.arg(kredix::kFarMoveLimitMm / 1000).arg(line).arg(text);
}

class FrezikSendCheckTest : public FrezikWindowTest {
protected:
    // A port that is a plain file: "Nie" must leave it empty.
    void UseFileAsPort()
    {
        WriteFile(QStringLiteral("Frezik.ini"),
                  "[PORTCOM]\r\nCOM1=" + Folder.filePath(QStringLiteral("port")).toUtf8());
        WriteFile(QStringLiteral("port"), {});
    }
    qint64 PortBytes() const { return QFile(Folder.filePath(QStringLiteral("port"))).size(); }

    // Sends the pane, answering the one question it asks with "Nie".
    QStringList RefusedSend()
    {
        ForgetMessages();
        Prompts.AnswerMessage(kredix::TModalResult::mrNo);
        Form->Button4()->trigger();
        EXPECT_FALSE(Form->IsSending());
        return Messages();
    }
};

} // namespace

// Inkscape writes many pairs in every PD: the conversion takes them all and names the 20 m line
// of its file (and the move back from its end), and so does the send.
TEST_F(FrezikSendCheckTest, AnInkscapeFileWithAFarLineIsAskedAbout)
{
    QFile fixture(QStringLiteral(KREDIX_FIXTURES_DIR "/hpgl/inkscape-line-20m.plt"));
    ASSERT_TRUE(fixture.open(QIODevice::ReadOnly));
    ExpectMessages();
    Open({WriteFile(QStringLiteral("linia.plt"), fixture.readAll())});
    WaitForConversion();
    EXPECT_EQ(Messages(), QStringList{texts::kFarMoves.arg(kredix::kFarMoveLimitMm / 1000)
                                          .arg(2)
                                          .arg(9)
                                          .arg(QStringLiteral("PD20,10,800020,10;"))});
    EXPECT_FALSE(GCodeLines().isEmpty());
    UseFileAsPort();
    EXPECT_EQ(RefusedSend(), QStringList{FarQuestion(9, QStringLiteral("PD20,10,800020,10;"))});
    EXPECT_EQ(PortBytes(), 0);
}

// The forms the check passed over: a second pair, relative moves, a circle's radius, and a whole
// program typed as one pane line. "Nie" sends nothing.
TEST_F(FrezikSendCheckTest, FarMovesInAnyFormAreAskedAbout)
{
    const std::tuple<QString, int, QString> cases[] = {
        {QStringLiteral("IN;\nSP1;\nPU0,0;\nPD400,400,2147483647,0;\nSP0;"), 4,
         QStringLiteral("PD400,400,2147483647,0;")},
        {QStringLiteral("IN;\nSP1;\nPU0,0;\nPR; PD300000,0; PD300000,0;\nSP0;"), 4, QStringLiteral("PD300000,0;")},
        {QStringLiteral("IN;\nSP1;\nPU0,0;\nCI1000000;\nSP0;"), 4, QStringLiteral("CI1000000;")},
        {QStringLiteral("IN;SP1;PU0,0;PD2147483647,0;PU0,0;SP0;"), 1, QStringLiteral("PD2147483647,0;")},
    };
    TForm1& form = Open();
    UseFileAsPort();
    for (const auto& [pane, line, text] : cases) {
        form.RAEditor1()->setText(pane);
        EXPECT_EQ(RefusedSend(), QStringList{FarQuestion(line, text)}) << pane.toStdString();
        EXPECT_EQ(PortBytes(), 0);
    }
}

// A label moves the pen by a size the check does not know: the send says so and asks; "Nie"
// sends nothing. A PD of several near pairs goes without a question, and so does the label once
// the user says "Tak".
TEST_F(FrezikSendCheckTest, WhatCannotBeReadIsAskedAboutAndNearPairsAreNot)
{
    if (!TPtyPair::Available())
        GTEST_SKIP() << "socat is not installed";
    TForm1& form = Open();
    UseFileAsPort();
    const QString label = QStringLiteral("IN;SP1;PU0,0;LBTEKST\x03;PU0,0;SP0;");
    form.RAEditor1()->setText(label);
    EXPECT_EQ(RefusedSend(), QStringList{UnreadQuestion(1, QStringLiteral("LBTEKST ;"))});
    EXPECT_EQ(PortBytes(), 0);

    TPtyPair pair(Folder.path());
    ASSERT_TRUE(pair.Ready());
    WriteFile(QStringLiteral("Frezik.ini"), "[PORTCOM]\r\nCOM1=" + pair.First.toUtf8() + "\r\n");
    QSerialPort reader;
    reader.setPortName(pair.Second);
    ASSERT_TRUE(reader.open(QIODevice::ReadOnly));
    const std::pair<QString, bool> sends[] = {
        {QStringLiteral("IN;SP1;PU0,0;PD100,100,200,200,300,0,399999,-399999,0,0;PU0,0;SP0;"), false},
        {label, true},
    };
    for (const auto& [pane, asked] : sends) {
        form.RAEditor1()->setText(pane);
        ForgetMessages();
        if (asked)
            Prompts.AnswerMessage(kredix::TModalResult::mrYes);
        ExpectMessages();
        QSignalSpy ended(&form, &TForm1::SendEnded);
        form.Button4()->trigger();
        ASSERT_TRUE(form.IsSending());
        const QByteArray expected = pane.toLatin1() + "\r\n";
        QByteArray received;
        while (received.size() < expected.size() && reader.waitForReadyRead(5000))
            received += reader.readAll();
        if (ended.isEmpty()) {
            ASSERT_TRUE(ended.wait(10000));
        }
        EXPECT_EQ(received, expected);
        const QStringList said{asked ? UnreadQuestion(1, QStringLiteral("LBTEKST ;")) : QString(),
                               texts::kSendFinished};
        EXPECT_EQ(Messages(), asked ? said : QStringList{texts::kSendFinished});
    }
}

// On the real message boxes, Escape answers both questions "Nie": nothing goes to the port.
TEST_F(FrezikSendCheckTest, EscapeSendsNeitherAFarMoveNorWhatCannotBeRead)
{
    TForm1& form = Open();
    UseFileAsPort();
    kredix::TQtPromptService boxes;
    kredix::TPromptServiceScope scope(boxes);
    kredix::test::TKeyOnBoxes escape(Qt::Key_Escape);
    form.RAEditor1()->setText(QStringLiteral("IN;SP1;PU0,0;PD2147483647,0;PU0,0;SP0;"));
    form.Button4()->trigger();
    form.RAEditor1()->setText(QStringLiteral("IN;SP1;SC0,100,0,100;PU0,0;PD50,50;SP0;"));
    form.Button4()->trigger();
    EXPECT_EQ(escape.Texts, (QStringList{FarQuestion(1, QStringLiteral("PD2147483647,0;")),
                                         UnreadQuestion(1, QStringLiteral("SC0,100,0,100;"))}));
    EXPECT_EQ(escape.LeftOpen, 0);
    EXPECT_FALSE(form.IsSending());
    EXPECT_EQ(PortBytes(), 0);
}

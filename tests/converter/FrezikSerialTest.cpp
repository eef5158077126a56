// Sending the HPGL pane to a serial port, over a pseudo-terminal pair made by socat.

#include "tests/PtyPair.h"
#include "tests/converter/FrezikWindowTestSupport.h"

#include "converter/FrezikTexts.h"
#include "converter/TSerialSender.h"

#include <QAction>
#include <QFileInfo>
#include <QMenu>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QSerialPort>
#include <QStandardPaths>

using namespace frezik;
using frezik::test::FrezikWindowTest;

using kredix::test::TPtyPair;

TEST_F(FrezikWindowTest, SendWritesEveryPaneLineWithCrLfToTheMappedPort)
{
    if (QStandardPaths::findExecutable(QStringLiteral("socat")).isEmpty())
        GTEST_SKIP() << "socat is not installed";
    TPtyPair pair(Folder.path());
    ASSERT_TRUE(pair.Ready());
    WriteFile(QStringLiteral("Frezik.ini"),
              "[portcom]\r\ncom=2\r\nSPEED=19200\r\nBITY=8\r\nCOM2=" + pair.First.toUtf8() + "\r\n");
    QSerialPort reader;
    reader.setPortName(pair.Second);
    ASSERT_TRUE(reader.open(QIODevice::ReadOnly));

    TForm1& form = Open();
    QStringList lines;
    for (int i = 0; i < 1234; ++i)
        lines << QStringLiteral("PD%1 %2;").arg(i).arg(2 * i);
    form.RAEditor1()->setText(lines.join('\n'));
    QByteArray expected;
    for (const QString& line : lines)
        expected += line.toLatin1() + "\r\n";

    QSignalSpy ended(&form, &TForm1::SendEnded);
    ExpectMessages();
    form.Button4Click();
    ASSERT_TRUE(form.IsSending());
    EXPECT_FALSE(form.Button2()->isEnabled()); // nothing re-enters while the send runs
    EXPECT_FALSE(form.Button4()->isEnabled());
    EXPECT_FALSE(form.OpenPLTButton()->isEnabled());
    form.Button4Click();
    form.Button2Click();
    EXPECT_FALSE(form.IsConverting());

    QByteArray received;
    while (received.size() < expected.size() && reader.waitForReadyRead(5000))
        received += reader.readAll();
    if (ended.isEmpty()) {
        ASSERT_TRUE(ended.wait(10000));
    }
    EXPECT_EQ(received, expected);
    EXPECT_EQ(Messages(), QStringList{texts::kSendFinished});
    EXPECT_TRUE(form.Button2()->isEnabled());
}

// The port the settings choose, and what is said when it is not there.
TEST_F(FrezikWindowTest, SendToAMissingPortSaysItIsNotAvailable)
{
    const std::pair<QByteArray, QString> cases[] = {
        {"[PORTCOM]\nCOM=7\nCOM1=/nonexistent/tty\n", QStringLiteral("COM1")},
        {"[PORTCOM]\nCOM=3\nCOM3=/nonexistent/tty\n", QStringLiteral("COM3")},
    };
    TForm1& form = Open();
    form.RAEditor1()->setText(QStringLiteral("IN;"));
    for (const auto& [ini, port] : cases) {
        WriteFile(QStringLiteral("Frezik.ini"), ini);
        ForgetMessages();
        ExpectMessages();
        form.Button4Click();
        EXPECT_FALSE(form.IsSending());
        EXPECT_EQ(Messages(), QStringList{port + texts::kPortUnavailable});
    }
}

// A device that stops reading is noticed once it has taken nothing for two seconds, as the
// editor's plotter send notices it, and the message says how much had left.
TEST_F(FrezikWindowTest, SendToADeviceThatStopsReadingEndsWithTheStall)
{
    if (!TPtyPair::Available())
        GTEST_SKIP() << "socat is not installed";
    TPtyPair pair(Folder.path());
    ASSERT_TRUE(pair.Ready());
    WriteFile(QStringLiteral("Frezik.ini"), "[portcom]\r\ncom=2\r\nCOM2=" + pair.First.toUtf8() + "\r\n");
    QFile reader(pair.Second); // a plain file reads only when asked: open, never read
    ASSERT_TRUE(reader.open(QIODevice::ReadOnly | QIODevice::Unbuffered));

    TForm1& form = Open();
    const QString line = QStringLiteral("PD1234 5678;");
    form.RAEditor1()->setText(QStringList(200000, line).join('\n'));
    const qint64 total = 200000 * (line.size() + 2);
    QSignalSpy ended(&form, &TForm1::SendEnded);
    ExpectMessages();
    form.Button4Click();
    ASSERT_TRUE(ended.wait(TSerialSender::StallMs * 5)) << "a stall is reported within seconds";
    ASSERT_EQ(Messages().size(), 1);
    const QString prefix = texts::kSendFailed + QStringLiteral("COM2: ");
    // The count sent is the next to last number of the message.
    const QRegularExpressionMatch sent =
        QRegularExpression(QStringLiteral("(\\d+)\\D+\\d+\\D*$")).match(Messages()[0], prefix.size());
    ASSERT_TRUE(sent.hasMatch()) << Messages()[0].toStdString();
    EXPECT_LT(sent.captured(1).toLongLong(), total);
    EXPECT_EQ(Messages()[0].toStdString(),
              (prefix + texts::kPortStalled.arg(sent.captured(1)).arg(total)).toStdString());
    EXPECT_TRUE(form.Button4()->isEnabled());
}

// What a finished conversion tells the operator before the program is saved or sent: commands
// that would change the drawing's size or place and are not applied, a file that gives no move,
// and moves beyond the reach of any machine.

#include "tests/converter/FrezikWindowTestSupport.h"

#include "converter/FrezikTexts.h"
#include "converter/core/HpglConversion.h"

#include <QAction>
#include <QLabel>
#include <QPushButton>

using namespace frezik;
using frezik::test::FrezikWindowTest;

namespace {

QString FarMovesNote(int count, int line, const QString& text)
{
    return texts::kFarMoves.arg(kredix::kFarMoveLimitMm / 1000).arg(count).arg(line).arg(text);
}

} // namespace

// A file that scales with "SC" converts in its plotter units, so its size is not what it draws
// on a plotter: the commands that scale, place or rotate are named when the file is loaded and
// converted, beside the drawing commands left out.
TEST_F(FrezikWindowTest, CommandsThatChangeTheSizeAreNamed)
{
    const QByteArray plt = "IN;IP0,0,4000,4000;SC0,100,0,100;SP1;PU0 0;PD40 0;CI5;RO90;SP0;\r\n";
    ExpectMessages();
    Open({WriteFile(QStringLiteral("skala.plt"), plt)});
    WaitForConversion();
    EXPECT_FALSE(GCodeLines().isEmpty());
    EXPECT_EQ(Messages(), QStringList{texts::kSkippedCommands + QStringLiteral("CI (1)") + QStringLiteral("\n\n")
                                      + texts::kSkippedPlacement + QStringLiteral("IP (1), SC (1), RO (1)")});
}

// pstoedit starts every file with "IN;SC;PU;SP1;LT;": its bare "SC;" changes nothing and is not
// named, so its files convert without a word; the same file with a scaling "SC" is still named.
TEST_F(FrezikWindowTest, APstoeditFileGivesNoWarningButAScalingOneDoes)
{
    QFile fixture(QStringLiteral(KREDIX_FIXTURES_DIR "/hpgl/plate.plt"));
    ASSERT_TRUE(fixture.open(QIODevice::ReadOnly));
    const QByteArray plate = fixture.readAll();
    ASSERT_TRUE(plate.startsWith("IN;SC;PU;SP1;LT;\n"));
    Open({fixture.fileName()});
    WaitForConversion();
    EXPECT_TRUE(Messages().isEmpty()) << Messages().join('|').toStdString();
    EXPECT_TRUE(GCodeLines().contains(QStringLiteral("N0025 G00 X25.400 Y25.400")))
        << GCodeLines().join('|').toStdString();

    const QString scaled = WriteFile(QStringLiteral("skala.plt"), QByteArray(plate).replace("SC;", "SC0,100,0,100;"));
    Prompts.AnswerFile(scaled).AnswerMessage(kredix::TModalResult::mrOk);
    Form->OpenPLTButtonClick();
    WaitForLoad();
    WaitForConversion();
    EXPECT_EQ(Messages(), QStringList{texts::kSkippedPlacement + QStringLiteral("SC (1)")});
}

// A file that only selects and puts away a pen draws nothing: no program and no count, as for a
// file without any move, and the message names the file.
TEST_F(FrezikWindowTest, AFileThatDrawsNothingSaysNothingWasConverted)
{
    ExpectMessages();
    const QString path = WriteFile(QStringLiteral("pusty.plt"), "IN; SP1; SP0;\r\n");
    Open({path});
    WaitForConversion();
    EXPECT_EQ(Messages(), QStringList{texts::kNothingConvertedFrom.arg(path)});
    EXPECT_TRUE(GCodeLines().isEmpty());
    EXPECT_FALSE(Form->Label6()->text().startsWith(texts::kConverted)) << Form->Label6()->text().toStdString();
}

// A coordinate beyond any machine is named when the run ends, and again, as a question, before
// the program is saved (naming the program's line) or the file is sent (naming the file's line);
// "Nie" saves and sends nothing.
TEST_F(FrezikWindowTest, MovesBeyondReachAreNamedBeforeSavingOrSending)
{
    const QString far = QStringLiteral("PD2147483647,0;");
    ExpectMessages();
    Open({WriteFile(QStringLiteral("daleko.plt"), "IN;SP1;PU0 0;" + far.toLatin1() + "SP0;\r\n")});
    WaitForConversion();
    EXPECT_EQ(Messages(), QStringList{FarMovesNote(1, 4, far)});
    ASSERT_FALSE(GCodeLines().isEmpty());

    ForgetMessages();
    Prompts.AnswerMessage(kredix::TModalResult::mrNo);
    Form->SaveCNCButtonClick();
    const QString saveQuestion = FarSaveQuestion(QStringLiteral("X53687091"));
    EXPECT_EQ(Messages(), QStringList{saveQuestion});
    const QString nc = Folder.filePath(QStringLiteral("daleko.nc"));
    Prompts.AnswerMessage(kredix::TModalResult::mrYes).AnswerFile(nc);
    ExpectMessages();
    Form->SaveCNCButtonClick();
    EXPECT_EQ(Messages(), (QStringList{saveQuestion, saveQuestion, texts::kCncSaved + nc}));

    ForgetMessages();
    WriteFile(QStringLiteral("Frezik.ini"), "[PORTCOM]\r\nCOM1=" + Folder.filePath(QStringLiteral("port")).toUtf8());
    WriteFile(QStringLiteral("port"), {});
    Prompts.AnswerMessage(kredix::TModalResult::mrNo);
    Form->Button4Click();
    EXPECT_FALSE(Form->IsSending());
    EXPECT_EQ(Messages(), QStringList{texts::kFarMovesSend.arg(kredix::kFarMoveLimitMm / 1000).arg(4).arg(far)});
    EXPECT_EQ(QFile(Folder.filePath(QStringLiteral("port"))).size(), 0);
}

// A plotter passes over a line it cannot read and makes the next move: the conversion stops at
// the unreadable line, but the question before the send still names the far move after it.
TEST_F(FrezikWindowTest, AnUnreadableLineDoesNotHideALaterFarMoveFromTheSend)
{
    TForm1& form = Open();
    form.RAEditor1()->setText(QStringLiteral("IN;\nSP1;\nPU0,0;\nPD4x00 4400;\nPD2147483647,0;\nPD0,0;\nSP0;"));
    ExpectMessages();
    QTest::mouseClick(form.Button2(), Qt::LeftButton);
    WaitForConversion();
    ASSERT_EQ(Messages().size(), 1);
    EXPECT_TRUE(Messages()[0].contains(QStringLiteral("Numer linii: 4: PD4x00 4400;")));

    ForgetMessages();
    WriteFile(QStringLiteral("Frezik.ini"), "[PORTCOM]\r\nCOM1=" + Folder.filePath(QStringLiteral("port")).toUtf8());
    WriteFile(QStringLiteral("port"), {});
    Prompts.AnswerMessage(kredix::TModalResult::mrNo);
    form.Button4()->trigger();
    EXPECT_FALSE(form.IsSending());
    EXPECT_EQ(Messages(),
              QStringList{texts::kFarMovesSend.arg(kredix::kFarMoveLimitMm / 1000).arg(5).arg("PD2147483647,0;")});
    EXPECT_EQ(QFile(Folder.filePath(QStringLiteral("port"))).size(), 0);
}

// A full circle whose far side is 18 m away is named though its start and centre are within
// reach, and so is each move back from a far point: when the run ends, before the save and before
// the send.
TEST_F(FrezikWindowTest, AFarCircleAndTheMovesBackAreNamed)
{
    const QString circle = QStringLiteral("AA360000,0,360;");
    ExpectMessages();
    Open({WriteFile(QStringLiteral("kolo.plt"),
                    "IN;SP1;PU0,0;PD0,0;" + circle.toLatin1() + "PD2147483647,0;PD0,0;PU400041,0;PU0,0;SP0;\r\n")});
    WaitForConversion();
    ASSERT_FALSE(GCodeLines().isEmpty());
    EXPECT_EQ(Messages(), QStringList{FarMovesNote(5, 5, circle)});

    ForgetMessages();
    Prompts.AnswerMessage(kredix::TModalResult::mrNo);
    Form->SaveCNCButton()->trigger();
    WriteFile(QStringLiteral("Frezik.ini"), "[PORTCOM]\r\nCOM1=" + Folder.filePath(QStringLiteral("port")).toUtf8());
    WriteFile(QStringLiteral("port"), {});
    Prompts.AnswerMessage(kredix::TModalResult::mrNo);
    Form->Button4()->trigger();
    EXPECT_EQ(Messages(), (QStringList{FarSaveQuestion(QStringLiteral(" I9000.000 ")),
                                       texts::kFarMovesSend.arg(kredix::kFarMoveLimitMm / 1000).arg(5).arg(circle)}));
    EXPECT_EQ(QFile(Folder.filePath(QStringLiteral("port"))).size(), 0);
}

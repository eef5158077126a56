// Loading a file into the converter's window: read on a worker, the HPGL pane filled a piece at a
// time with progress while the window answers, and a file beyond the bound refused with its reason,
// leaving the window as it was.

#include "tests/converter/FrezikWindowTestSupport.h"

#include "converter/FrezikTexts.h"
#include "converter/core/PltFileText.h"
#include "platform/system/SafeFileRead.h"
#include "platform/system/TPlatformTexts.h"
#include "tests/TestFifo.h"

#include <QAction>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>

using namespace frezik;
using frezik::test::FrezikWindowTest;

// A file of several pieces loads while the window answers, says how far it has come, and
// converts once it is in.
TEST_F(FrezikWindowTest, ALargeFileLoadsWithProgressWhileTheWindowAnswers)
{
    constexpr int kMoves = 300000;
    QByteArray hpgl = "IN;SP1;PU0 0;\r\n";
    for (int i = 0; i < kMoves; ++i)
        hpgl += "PD" + QByteArray::number(i % 4000) + ' ' + QByteArray::number(i % 3000) + ";\r\n";
    hpgl += "SP0;\r\n";
    const QString plt = WriteFile(QStringLiteral("duzy.plt"), hpgl);
    TForm1& form = Open();

    Prompts.AnswerFile(plt);
    form.OpenPLTButtonClick();
    ASSERT_TRUE(form.IsLoading()); // the command has returned before the file is in
    EXPECT_TRUE(form.IsConverting());
    EXPECT_TRUE(form.RAEditor1()->text().isEmpty());
    EXPECT_EQ(form.ProgressText()->text(), texts::kLoadReading);
    EXPECT_FALSE(form.OpenPLTButton()->isEnabled());

    int answered = 0;
    QTimer tick;
    QObject::connect(&tick, &QTimer::timeout, [&answered] { ++answered; });
    tick.start(0);
    QStringList progress;
    QSignalSpy loaded(&form, &TForm1::LoadEnded);
    while (loaded.isEmpty() && form.IsLoading()) {
        QTest::qWait(1);
        if (progress.isEmpty() || progress.constLast() != form.ProgressText()->text())
            progress << form.ProgressText()->text();
    }
    tick.stop();
    const QStringList filling = progress.filter(QRegularExpression(QStringLiteral("^Wczytywanie pliku: \\d+%$")));
    EXPECT_GE(filling.size(), 2) << progress.join('|').toStdString();
    EXPECT_GT(answered, filling.size());
    EXPECT_EQ(form.RAEditor1()->lines(), 3 + kMoves + 1);
    const QStringList lines = PaneLines(*form.RAEditor1());
    EXPECT_EQ(lines.value(3 + 1234), QStringLiteral("PD1234 1234;"));
    EXPECT_EQ(lines.constLast(), QStringLiteral("SP0;"));

    WaitForConversion();
    EXPECT_TRUE(Messages().isEmpty());
    EXPECT_EQ(form.Label6()->text().left(texts::kConverted.size()), texts::kConverted);
    EXPECT_TRUE(form.ProgressText()->text().isEmpty());
    EXPECT_TRUE(form.OpenPLTButton()->isEnabled());
}

// A file beyond the bound is refused with the reason, before anything of it is read.
TEST_F(FrezikWindowTest, AFileBeyondTheBoundIsRefused)
{
    const QString plt = Folder.filePath(QStringLiteral("ogromny.plt"));
    QFile file(plt);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_TRUE(file.resize(kMaxPltFileSize + 1)); // sparse: takes no room on the disk
    file.close();
    ExpectMessages();
    TForm1& form = Open({plt});
    WaitForConversion();
    EXPECT_EQ(Messages(), QStringList{kredix::CannotReadFileMessage(
                              plt, kredix::texts::ReadReasonTooLarge.arg(kMaxPltFileSize / (1024 * 1024)))});
    EXPECT_EQ(kMaxPltFileSize, qint64(64) * 1024 * 1024);
    EXPECT_TRUE(form.RAEditor1()->text().isEmpty());
    EXPECT_TRUE(GCodeLines().isEmpty());
    EXPECT_FALSE(form.IsLoading());
    EXPECT_TRUE(form.Button2()->isEnabled());
}

// A file the open command refuses (a folder, a pipe, a file beyond the bound) leaves the window as
// it was: the HPGL pane with the user's edit (which the user chose not to save), the program and
// its preview, and the name the saves propose. The pipe is never waited on.
TEST_F(FrezikWindowTest, ARefusedOpenLeavesTheWindowAsItWas)
{
    const QString good = WriteFile(QStringLiteral("dobry.plt"), "IN;SP1;PU0 0;PD400 400;SP0;\r\n");
    TForm1& form = Open({good});
    WaitForConversion();
    form.RAEditor1()->insertAt(QStringLiteral("PD800 0;\n"), 4, 0); // the user's edit, not yet converted
    const QString hpgl = form.RAEditor1()->text();
    const QStringList gcode = GCodeLines();
    const int moves = form.CadDraw1()->GetDrawingCount();
    ASSERT_FALSE(gcode.isEmpty());

    kredix::test::TFileScene scene;
    const QString pipe = scene.MakeFifo(QStringLiteral("potok.plt"));
    ASSERT_FALSE(pipe.isEmpty());
    const QString large = scene.Dir.filePath(QStringLiteral("ogromny.plt"));
    QFile file(large);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_TRUE(file.resize(200 * 1024 * 1024)); // sparse: takes no room on the disk
    file.close();
    const std::pair<QString, QString> refusals[] = {
        {scene.MakeFolder(QStringLiteral("folder.plt")), kredix::texts::ReadReasonFolder},
        {pipe, kredix::texts::ReadReasonNotRegular},
        {large, kredix::texts::ReadReasonTooLarge.arg(kMaxPltFileSize / (1024 * 1024))},
    };
    for (const auto& [path, reason] : refusals) {
        ForgetMessages();
        Prompts.AnswerMessage(kredix::TModalResult::mrNo).AnswerFile(path);
        ExpectMessages();
        form.OpenPLTButtonClick();
        WaitForLoad();
        EXPECT_EQ(Messages(), (QStringList{texts::kSavePltBeforeOpen, kredix::CannotReadFileMessage(path, reason)}));
        EXPECT_EQ(form.RAEditor1()->text(), hpgl) << path.toStdString();
        EXPECT_EQ(GCodeLines(), gcode) << path.toStdString();
        EXPECT_EQ(form.CadDraw1()->GetDrawingCount(), moves);
        EXPECT_TRUE(form.OpenPLTButton()->isEnabled());
    }
    EXPECT_FALSE(scene.Fifo->WaitedOn());
    Prompts.AnswerFile({});
    form.SavePLTfile1Click();
    EXPECT_EQ(Prompts.Requests().back().FileName, good);
}

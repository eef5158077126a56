#include "converter/core/PltFileText.h"
#include "platform/device/TDeviceHpglReader.h"
#include "platform/system/SafeFileRead.h"
#include "platform/system/TPlatformTexts.h"
#include "tests/TestFifo.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace frezik;

namespace {

QByteArray Split(const QByteArray& file)
{
    return SplitPltCommands(std::string_view(file.constData(), std::size_t(file.size())));
}

} // namespace

TEST(PltFileText, SplitsEachLineIntoTrimmedCommands)
{
    const std::pair<QByteArray, QByteArray> cases[] = {
        {"IN;SP1;PU0 0;PD100 100;", "IN;\nSP1;\nPU0 0;\nPD100 100;"},
        {"SP0;  ", "SP0;\n"},
        {"  PU10 20  ", "PU10 20"},
        {"", ""},
        {"\r\n", ""},
        {"IN;\r\n\r\nSP1;\r\n", "IN;\n\nSP1;"},
        {"PU1 2; PD3 4;\nPA5,6;", "PU1 2;\nPD3 4;\nPA5,6;"},
        {";;;", ";\n;\n;"},
        {"PD1 2;\tPU;\r", "PD1 2;\nPU;"},
        {QByteArray("IN;\0SP1;", 8), QByteArray("IN;\n\0SP1;", 9)},
    };
    for (const auto& [file, commands] : cases)
        EXPECT_EQ(Split(file), commands) << file.toStdString();
}

// A file as the window loads it, one command per line, still reads as near to the check before a send.
TEST(PltFileText, ALoadedNearFileStaysNearToTheSendCheck)
{
    QFile file(QStringLiteral(KREDIX_FIXTURES_DIR "/hpgl/inkscape-square.plt"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray loaded = Split(file.readAll());
    const kredix::TMoveRisks risks =
        kredix::SendRisksOfPlotterUnits(std::string_view(loaded.constData(), std::size_t(loaded.size())));
    EXPECT_EQ(risks.FarMoves.Count, 0) << risks.FarMoves.FirstText.toStdString();
    EXPECT_EQ(risks.UnreadCount, 0) << risks.FirstUnreadText.toStdString();
}

TEST(PltFileText, ReadsWindows1250IntoUtf8AndRefusesWhatItCannotRead)
{
    QTemporaryDir dir;
    const QString name = dir.filePath(QStringLiteral("pl.plt"));
    QFile file(name);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("IN;LBZa\xBF\xF3\xB3\xE6;\r\nSP0;\r\n");
    file.close();
    QByteArray commands;
    QString error;
    ASSERT_TRUE(ReadPltFile(name, commands, error));
    EXPECT_EQ(QString::fromUtf8(commands), QStringLiteral("IN;\nLBZażółć;\nSP0;"));

    const QString gone = dir.filePath(QStringLiteral("gone.plt"));
    EXPECT_FALSE(ReadPltFile(gone, commands, error));
    EXPECT_TRUE(commands.isEmpty());
    EXPECT_EQ(error, kredix::CannotReadFileMessage(gone, kredix::texts::ReadReasonMissing));

    const QString pipe = dir.filePath(QStringLiteral("potok.plt"));
    const kredix::test::TFifo fifo(pipe);
    ASSERT_TRUE(fifo.Made());
    EXPECT_FALSE(ReadPltFile(pipe, commands, error));
    EXPECT_EQ(error, kredix::CannotReadFileMessage(pipe, kredix::texts::ReadReasonNotRegular));
    EXPECT_FALSE(fifo.WaitedOn());
}

TEST(PltFileText, StartFileNamesAreMadeAbsolute)
{
    QTemporaryDir dir;
    const QString workFolder = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(dir.path()));
    EXPECT_EQ(ChooseStartFile({QStringLiteral("rysunek.plt")}, dir.path()),
              dir.filePath(QStringLiteral("rysunek.plt")));
    EXPECT_EQ(ChooseStartFile({QStringLiteral("sub/../r.plt")}, dir.path()), dir.filePath(QStringLiteral("r.plt")));
    EXPECT_EQ(ChooseStartFile({QStringLiteral("/tmp/x.plt")}, dir.path()), QStringLiteral("/tmp/x.plt"));
    EXPECT_TRUE(ChooseStartFile({}, dir.path()).isEmpty());
    QDir::setCurrent(workFolder);
}

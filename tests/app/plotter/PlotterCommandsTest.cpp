// The plotter's command texts and the [PLOT] settings: headers, frame, TEST tour, end positions,
// and the section read with the dialog's and the job builder's defaults.

#include "app/plotter/PlotterCommands.h"
#include "app/plotter/TPlotSettings.h"
#include "platform/system/TIniFile.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace kdraw;

TEST(PlotterCommands, CutTextsOfEveryEndPositionAndTheFrame)
{
    struct TCase {
        TPlotterType Type;
        bool Frame;
        int Position;
        const char* Expected;
    };
    // A job of 2000 x 1000.4 steps: sizes are whole steps, halves away from zero.
    const TCase cases[] = {
        {TPlotterType::ptType1, false, 0, ";:H A L0 EC1 UU1,1 D5,5 U0,0 @"},
        {TPlotterType::ptType1, false, 1, ";:H A L0 EC1 UU1,1 D5,5 U0,1000 @"},
        {TPlotterType::ptType1, false, 2, ";:H A L0 EC1 UU1,1 D5,5 U2000,0 @"},
        {TPlotterType::ptType1, false, 3, ";:H A L0 EC1 UU1,1 D5,5 U2000,1000 @"},
        {TPlotterType::ptType1, false, 7, ";:H A L0 EC1 UU1,1 D5,5 U0,0 @"},
        {TPlotterType::ptType2, false, -1, ";:H A L0 ECN U V10 U1,1 D5,5 U0,0 @"},
        {TPlotterType::ptType1, true, 0, ";:H A L0 EC1 UU1,1 D5,5 U0,0 D2000,0 D2000,1000 D0,1000 D0,0 U0,0 @"},
    };
    for (const TCase& c : cases) {
        TPlotSettings settings;
        settings.PlotterType = c.Type;
        settings.AddFrame = c.Frame;
        settings.Position = c.Position;
        EXPECT_EQ(CutText(settings, "U1,1 D5,5 ", 2000, 1000.4), c.Expected) << c.Position;
    }
}

TEST(PlotterCommands, TestTextsAndTheStopText)
{
    EXPECT_EQ(TestText(TPlotterType::ptType1, 1000, 499.5), ";:H A L0 EC1 U1000,0 U1000,500 U0,500 U0,0 @");
    EXPECT_EQ(TestText(TPlotterType::ptType2, 10, 20), ";:H A L0 ECN U V10 U10,0 U10,20 U0,20 U0,0 @");
    EXPECT_EQ(EndPosition(4, 10, 20, "@"), "@");
    EXPECT_EQ(EndPosition(3, 10, 20, "@"), "U10,20 @");
    EXPECT_EQ(CutStopText(3, 10, 20), " U U10,20 @");
    EXPECT_EQ(CutStopText(-1, 10, 20), " U U0,0 @");
}

namespace {

QString WriteIni(const QTemporaryDir& dir, const QByteArray& text)
{
    const QString path = dir.filePath(QStringLiteral("Kredix.ini"));
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(text);
    return path;
}

} // namespace

TEST(PlotSettings, MissingPortValuesReadAsUsableDefaults)
{
    QTemporaryDir dir;
    const kredix::TIniFile empty(WriteIni(dir, "[SETUP]\r\nW=1\r\n"));
    EXPECT_EQ(ReadPlotSettings(empty), TPlotSettings{});
    const TPlotJobSettings job = ReadPlotJobSettings(empty);
    EXPECT_DOUBLE_EQ(job.Cutting.CloseValue, 1.0); // the job's own default
    EXPECT_DOUBLE_EQ(job.Cutting.AngleValue, 0.4);
    EXPECT_EQ(job.XDpi, 1000);

    const kredix::TIniFile blank(WriteIni(dir, "[PLOT]\r\nPort=\r\nBaud=\r\nFlow=\r\n"));
    const TPlotSettings read = ReadPlotSettings(blank);
    EXPECT_EQ(read.Port, QStringLiteral("COM1"));
    EXPECT_EQ(read.Baud, QStringLiteral("9600"));
    EXPECT_EQ(read.Flow, QStringLiteral("None"));
}

TEST(PlotSettings, FullSectionReadsBack)
{
    QTemporaryDir dir;
    const kredix::TIniFile ini(WriteIni(dir, "[PLOT]\r\nPort=COM12\r\nBaud=115200\r\nFlow=XON/XOFF\r\nClose=1\r\n"
                                             "Closevalue=2.5\r\nAngle=1\r\nAnglevalue=0.7\r\nAddFrame=1\r\n"
                                             "XDPI=508\r\nYDPI=254\r\nPloterType=2\r\nPosition=3\r\n"));
    TPlotSettings expected;
    expected.Port = QStringLiteral("COM12");
    expected.Baud = QStringLiteral("115200");
    expected.Flow = QStringLiteral("XON/XOFF");
    expected.Close = true;
    expected.CloseValue = 2.5;
    expected.Angle = true;
    expected.AngleValue = 0.7;
    expected.AddFrame = true;
    expected.XDpi = 508;
    expected.YDpi = 254;
    expected.PlotterType = TPlotterType::ptType2;
    expected.Position = 3;
    EXPECT_EQ(ReadPlotSettings(ini), expected);
    const TPlotJobSettings job = ReadPlotJobSettings(ini);
    EXPECT_TRUE(job.Cutting.Close);
    EXPECT_DOUBLE_EQ(job.Cutting.CloseValue, 2.5);
    EXPECT_EQ(job.YDpi, 254);
}

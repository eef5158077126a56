#include "platform/system/TIniFile.h"
#include "platform/system/TSerialPortNames.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace kredix;

namespace {

QString WriteIni(const QTemporaryDir& dir, const QByteArray& text)
{
    const QString path = dir.filePath(QStringLiteral("test.ini"));
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(text);
    return path;
}

} // namespace

TEST(IniFileTest, ReadsKeysWithoutRegardToCase)
{
    QTemporaryDir dir;
    const QString path = WriteIni(dir, "; comment\r\n[PortCom]\r\n Com = 3 \r\nSPEED=19200x\r\nBITY=abc\r\n"
                                       "big=99999999999\r\n[Other]\r\ncom=4\r\n");
    const TIniFile ini(path);
    EXPECT_EQ(ini.ReadInteger(QStringLiteral("PORTCOM"), QStringLiteral("COM"), 1), 3);
    EXPECT_EQ(ini.ReadInteger(QStringLiteral("portcom"), QStringLiteral("speed"), 9600), 19200);
    EXPECT_EQ(ini.ReadInteger(QStringLiteral("PORTCOM"), QStringLiteral("BITY"), 8), 8);
    EXPECT_EQ(ini.ReadInteger(QStringLiteral("PORTCOM"), QStringLiteral("BIG"), 7), 7);
    EXPECT_EQ(ini.ReadInteger(QStringLiteral("PORTCOM"), QStringLiteral("missing"), 5), 5);
    EXPECT_EQ(ini.ReadInteger(QStringLiteral("OTHER"), QStringLiteral("COM"), 1), 4);
    EXPECT_EQ(TIniFile(dir.filePath(QStringLiteral("none.ini")))
                  .ReadString(QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("d")),
              QStringLiteral("d"));
}

TEST(SerialPortNamesTest, MapsComPortsToDevicesWithOverrides)
{
    QTemporaryDir dir;
    const QString path = WriteIni(dir, "[PORTCOM]\ncom2=/dev/ttyUSB0\n");
    EXPECT_EQ(SerialPortName(7), QStringLiteral("COM1"));
    EXPECT_EQ(SerialPortName(4), QStringLiteral("COM4"));
    EXPECT_EQ(SerialDevicePath(QStringLiteral("COM1"), path), QStringLiteral("/dev/ttyS0"));
    EXPECT_EQ(SerialDevicePath(QStringLiteral("COM2"), path), QStringLiteral("/dev/ttyUSB0"));
    EXPECT_EQ(SerialDevicePath(QStringLiteral("COM4"), path), QStringLiteral("/dev/ttyS3"));
    EXPECT_EQ(SerialDevicePath(QStringLiteral("COM5"), path), QString());
}

TEST(SerialPortNamesTest, PlotterPortsReachSixteen)
{
    QTemporaryDir dir;
    const QString path = WriteIni(dir, "[PORTCOM]\nCOM16=/dev/ttyUSB3\n");
    EXPECT_EQ(SerialPortName(16, PlotterPortCount), QStringLiteral("COM16"));
    EXPECT_EQ(SerialPortName(17, PlotterPortCount), QStringLiteral("COM1"));
    EXPECT_EQ(SerialDevicePath(QStringLiteral("COM16"), path, PlotterPortCount), QStringLiteral("/dev/ttyUSB3"));
    EXPECT_EQ(SerialDevicePath(QStringLiteral("com12"), path, PlotterPortCount), QStringLiteral("/dev/ttyS11"));
    EXPECT_EQ(SerialDevicePath(QStringLiteral("COM17"), path, PlotterPortCount), QString());
    EXPECT_EQ(SerialDevicePath(QStringLiteral("COM16"), path), QString());
}

namespace {

QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

// Writing keys keeps every other line byte for byte: comments, blank lines, odd spacing, LF and
// CR LF endings, other sections and a last line without an ending.
TEST(IniFileWriteTest, ReplacesAndAddsKeysKeepingOtherLines)
{
    struct TCase {
        const char* Name;
        QByteArray Before;
        QByteArray After;
    };
    const TCase cases[] = {
        {"replace keeps spelling and ending", "; moje\r\n[plot]\r\n Port = COM3 \r\nBaud=9600\r\n[SETUP]\r\nW=10\r\n",
         "; moje\r\n[plot]\r\n Port =COM5\r\nBaud=9600\r\n[SETUP]\r\nW=10\r\n"},
        {"new key after the section's last entry",
         "[SETUP]\r\nW=1\r\n\r\n[PLOT]\r\nBaud=1\r\n\r\n[Pliki]\r\nPlik1=a\r\n",
         "[SETUP]\r\nW=1\r\n\r\n[PLOT]\r\nBaud=1\r\nPort=COM5\r\n\r\n[Pliki]\r\nPlik1=a\r\n"},
        {"new section at the end of an LF file", "[SETUP]\nW=1", "[SETUP]\nW=1\n[PLOT]\nPort=COM5\n"},
        {"empty section header", "[PLOT]\r\n[X]\r\ny=2\r\n", "[PLOT]\r\nPort=COM5\r\n[X]\r\ny=2\r\n"},
        {"last line without ending", "[PLOT]\r\nBaud=1", "[PLOT]\r\nBaud=1\r\nPort=COM5\r\n"},
        {"no file", "", "[PLOT]\r\nPort=COM5\r\n"},
        {"first of two blocks", "[PLOT]\r\na=1\r\n[X]\r\n[PLOT]\r\nport=COM1\r\n",
         "[PLOT]\r\na=1\r\n[X]\r\n[PLOT]\r\nport=COM5\r\n"},
    };
    for (const TCase& c : cases) {
        QTemporaryDir dir;
        const QString path = c.Before.isEmpty() ? dir.filePath(QStringLiteral("Kredix.ini")) : WriteIni(dir, c.Before);
        TIniFile ini(path);
        ini.WriteString(QStringLiteral("PLOT"), QStringLiteral("Port"), QStringLiteral("COM5"));
        EXPECT_EQ(ini.ReadString(QStringLiteral("plot"), QStringLiteral("PORT"), {}), QStringLiteral("COM5")) << c.Name;
        ASSERT_TRUE(ini.UpdateFile()) << c.Name;
        EXPECT_EQ(ReadAll(path), c.After) << c.Name;
    }
}

TEST(IniFileWriteTest, NumbersBooleansAndPolishText)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Kredix.ini"));
    TIniFile ini(path);
    ini.WriteFloat(QStringLiteral("PLOT"), QStringLiteral("Closevalue"), 0.3);
    ini.WriteBool(QStringLiteral("PLOT"), QStringLiteral("Close"), true);
    ini.WriteInteger(QStringLiteral("PLOT"), QStringLiteral("XDPI"), -1016);
    ini.WriteString(QStringLiteral("Pliki"), QStringLiteral("Plik1"), QString::fromUtf8("łódź"));
    ASSERT_TRUE(ini.UpdateFile());
    EXPECT_EQ(ReadAll(path),
              QByteArray("[PLOT]\r\nClosevalue=0.3\r\nClose=1\r\nXDPI=-1016\r\n[Pliki]\r\nPlik1=\xb3\xf3\x64\x9f\r\n"));
    const TIniFile read(path);
    EXPECT_DOUBLE_EQ(read.ReadFloat(QStringLiteral("PLOT"), QStringLiteral("Closevalue"), 1.0), 0.3);
    EXPECT_TRUE(read.ReadBool(QStringLiteral("PLOT"), QStringLiteral("Close"), false));
    EXPECT_EQ(read.ReadInteger(QStringLiteral("PLOT"), QStringLiteral("XDPI"), 0), -1016);
    EXPECT_EQ(read.ReadString(QStringLiteral("PLIKI"), QStringLiteral("plik1"), {}), QString::fromUtf8("łódź"));
}

TEST(IniFileWriteTest, FloatsAndBooleansFallBackOnBadValues)
{
    QTemporaryDir dir;
    const TIniFile ini(WriteIni(dir, "[PLOT]\nA=0,25\nB=abc\nC=inf\nD=2\nE=x\n"));
    EXPECT_DOUBLE_EQ(ini.ReadFloat(QStringLiteral("PLOT"), QStringLiteral("A"), 1.0), 0.25);
    EXPECT_DOUBLE_EQ(ini.ReadFloat(QStringLiteral("PLOT"), QStringLiteral("B"), 1.0), 1.0);
    EXPECT_DOUBLE_EQ(ini.ReadFloat(QStringLiteral("PLOT"), QStringLiteral("C"), 1.0), 1.0);
    EXPECT_TRUE(ini.ReadBool(QStringLiteral("PLOT"), QStringLiteral("D"), false));
    EXPECT_TRUE(ini.ReadBool(QStringLiteral("PLOT"), QStringLiteral("E"), true));
    EXPECT_FALSE(ini.ReadBool(QStringLiteral("PLOT"), QStringLiteral("missing"), false));
}

// A file that is there but could not be read is never replaced by the few keys written.
TEST(IniFileWriteTest, NeverOverwritesAFileItCouldNotRead)
{
    QTemporaryDir dir;
    const QString path = WriteIni(dir, QByteArray(TIniFile::MaxFileSize + 1, 'x'));
    TIniFile ini(path);
    ini.WriteString(QStringLiteral("PLOT"), QStringLiteral("Port"), QStringLiteral("COM1"));
    QString error;
    EXPECT_FALSE(ini.UpdateFile(&error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_EQ(ReadAll(path).size(), TIniFile::MaxFileSize + 1);
}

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

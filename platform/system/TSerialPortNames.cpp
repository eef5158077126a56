#include "platform/system/TSerialPortNames.h"

#include "platform/system/TIniFile.h"

namespace kredix {

QString SerialPortName(int number)
{
    if (number < 1 || number > SerialPortCount)
        number = 1;
    return QStringLiteral("COM%1").arg(number);
}

QString SerialDevicePath(const QString& portName, const QString& iniFileName)
{
    for (int number = 1; number <= SerialPortCount; ++number) {
        const QString name = SerialPortName(number);
        if (portName.compare(name, Qt::CaseInsensitive) != 0)
            continue;
        const QString standard = QStringLiteral("/dev/ttyS%1").arg(number - 1);
        return TIniFile(iniFileName).ReadString(QStringLiteral("PORTCOM"), name, standard);
    }
    return {};
}

} // namespace kredix

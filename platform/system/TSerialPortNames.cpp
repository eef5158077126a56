#include "platform/system/TSerialPortNames.h"

#include "platform/system/TIniFile.h"

namespace kredix {

QString SerialPortName(int number, int portCount)
{
    if (number < 1 || number > portCount)
        number = 1;
    return QStringLiteral("COM%1").arg(number);
}

QString SerialDevicePath(const QString& portName, const QString& iniFileName, int portCount)
{
    for (int number = 1; number <= portCount; ++number) {
        const QString name = SerialPortName(number, portCount);
        if (portName.compare(name, Qt::CaseInsensitive) != 0)
            continue;
        const QString standard = QStringLiteral("/dev/ttyS%1").arg(number - 1);
        return TIniFile(iniFileName).ReadString(QStringLiteral("PORTCOM"), name, standard);
    }
    return {};
}

} // namespace kredix

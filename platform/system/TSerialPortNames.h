#pragma once
// Where the Windows port names "COM1" to "COM4" lead on this system. By default COMn is the
// device /dev/ttyS(n-1); a program's INI file may name another device per port with a key of the
// port's name in the section "PORTCOM" (for example "COM1=/dev/ttyUSB0").

#include <QString>

namespace kredix {

inline constexpr int SerialPortCount = 4;

// "COM1" to "COM4" for 1 to 4; any other number gives "COM1".
QString SerialPortName(int number);

// The device path of `portName` ("COM1" to "COM4"), with the override from `iniFileName` when it
// has one; an empty string for any other name.
QString SerialDevicePath(const QString& portName, const QString& iniFileName);

} // namespace kredix

#pragma once
// Where the Windows port names "COM1", "COM2", ... lead on this system. By default COMn is the
// device /dev/ttyS(n-1); a program's INI file may name another device per port with a key of the
// port's name in the section "PORTCOM" (for example "COM1=/dev/ttyUSB0"). The converter offers
// four ports, the plotter dialog sixteen.

#include <QString>

namespace kredix {

inline constexpr int SerialPortCount = 4;
inline constexpr int PlotterPortCount = 16;

// "COM1" to "COMn" for 1 to n = portCount; any other number gives "COM1".
QString SerialPortName(int number, int portCount = SerialPortCount);

// The device path of `portName` ("COM1" to "COMn", n = portCount), with the override from
// `iniFileName` when it has one; an empty string for any other name.
QString SerialDevicePath(const QString& portName, const QString& iniFileName, int portCount = SerialPortCount);

} // namespace kredix

#pragma once
// Why a serial port failed, in Polish, for the messages of both programs: the reasons the
// system gives in its own language ("Input/output error") told the way an operator at a plotter
// or a milling machine understands them.

#include <QString>

namespace kredix {

// The reason for a port that failed with the error number (errno); a number without a reason of
// its own is named by its number.
QString SerialFailureReason(int error);

// A send refused at once because another sender holds the port `portName` ("COM1").
QString SerialPortBusyMessage(const QString& portName);

} // namespace kredix

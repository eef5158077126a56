#include "platform/system/SerialPortErrors.h"

#include "platform/system/TPlatformTexts.h"

#include <cerrno>

namespace kredix {

QString SerialFailureReason(int error)
{
    switch (error) {
    case EIO: return texts::SerialReasonInputOutput;
    case ENXIO:
    case ENODEV: return texts::SerialReasonUnplugged;
    case ENOENT:
    case ENOTDIR: return texts::SerialReasonMissing;
    case EACCES:
    case EPERM: return texts::SerialReasonNoPermission;
    case EBUSY: return texts::SerialReasonBusy;
    case ENOTTY: return texts::SerialReasonNotSerial;
    case EINVAL: return texts::SerialReasonSettings;
    default: return texts::SerialReasonOther.arg(error);
    }
}

QString SerialPortBusyMessage(const QString& portName)
{
    return texts::SerialPortBusy.arg(portName);
}

} // namespace kredix

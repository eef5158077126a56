#include "platform/system/SystemErrorText.h"

#include "platform/system/TPlatformTexts.h"

#include <cerrno>

namespace kredix {

QString SystemErrorText(int errorNumber)
{
    switch (errorNumber) {
    case EACCES:
    case EPERM: return texts::SystemNoPermission;
    case ENOENT: return texts::SystemMissing;
    case ENOTDIR: return texts::SystemNotAFolder;
    case EISDIR: return texts::SystemIsAFolder;
    case ENAMETOOLONG: return texts::SystemNameTooLong;
    case ELOOP: return texts::SystemLinkLoop;
    case EMFILE:
    case ENFILE: return texts::SystemTooManyOpen;
    case EIO: return texts::SystemInputOutput;
    case ENOSPC:
    case EDQUOT: return texts::SystemNoSpace;
    case EFBIG: return texts::SystemTooLarge;
    case EROFS: return texts::SystemReadOnly;
    case EEXIST: return texts::SystemExists;
    case EBUSY:
    case ETXTBSY: return texts::SystemBusy;
    case ENXIO:
    case ENODEV:
    case ENOMEDIUM: return texts::SystemNoDevice;
    case ENOMEM: return texts::SystemNoMemory;
    case EAGAIN:
    case EINTR: return texts::SystemInterrupted;
    case ESTALE:
    case ENOTCONN:
    case ETIMEDOUT:
    case EHOSTDOWN:
    case EHOSTUNREACH:
    case ECONNRESET:
    case ECONNABORTED:
    case ENETDOWN:
    case ENETUNREACH: return texts::SystemNetwork;
    case EXDEV: return texts::SystemOtherDevice;
    case EOPNOTSUPP:
    case EINVAL: return texts::SystemNotSupported;
    case ENOLCK: return texts::SystemNoLock;
    case EOVERFLOW: return texts::SystemOverflow;
    default: return texts::SystemOther.arg(errorNumber);
    }
}

} // namespace kredix

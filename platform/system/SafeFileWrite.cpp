#include "platform/system/SafeFileWrite.h"

#include <QSaveFile>

namespace kredix {

// QSaveFile writes beside the target, syncs the data to the disk on commit and then renames it
// over the target; until then the target is untouched.
bool WriteFileSafely(const QString& fileName, QByteArrayView bytes, QString* error)
{
    QSaveFile file(fileName);
    const bool written = file.open(QIODevice::WriteOnly) && file.write(bytes.data(), bytes.size()) == bytes.size();
    if (!written) {
        if (error)
            *error = file.errorString();
        file.cancelWriting();
        return false;
    }
    if (!file.commit()) {
        if (error)
            *error = file.errorString();
        return false;
    }
    return true;
}

} // namespace kredix

#include "document/import/ImportFile.h"

#include "platform/system/SafeFileRead.h"

namespace kredix {

TImportFile ReadFileToImport(const QString& fileName, qint64 limit)
{
    QByteArray bytes;
    QString reason;
    if (!ReadFileSafely(fileName, bytes, &reason, limit))
        return {{}, CannotReadFileMessage(fileName, reason)};
    return {std::move(bytes), {}};
}

} // namespace kredix

#include "document/import/ImportFile.h"

#include "platform/system/SafeFileRead.h"

namespace kredix {

QString FileFaultMessage(const QString& fileName, const QString& fault)
{
    if (fileName.isEmpty())
        return fault;
    return QStringLiteral("Nie można odczytać pliku %1:\r\n%2").arg(fileName, fault);
}

TImportFile ReadFileToImport(const QString& fileName, qint64 limit)
{
    QByteArray bytes;
    QString reason;
    if (!ReadFileSafely(fileName, bytes, &reason, limit))
        return {{}, CannotReadFileMessage(fileName, reason)};
    return {std::move(bytes), {}};
}

} // namespace kredix

#include "document/import/ImportFile.h"

#include <QFile>

namespace kredix {

TImportFile ReadFileToImport(const QString& fileName, qint64 limit)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return {{}, importtext::CannotRead.arg(fileName, file.errorString())};
    if (file.size() > limit)
        return {{}, importtext::FileTooLarge.arg(fileName)};
    QByteArray bytes = file.read(limit + 1);
    if (bytes.size() > limit)
        return {{}, importtext::FileTooLarge.arg(fileName)};
    return {std::move(bytes), {}};
}

} // namespace kredix

#include "document/import/ImportFile.h"

#include "platform/system/SafeFileRead.h"

#include <QLocale>
#include <cmath>

namespace kredix {

QString FileFaultMessage(const QString& fileName, const QString& fault)
{
    if (fileName.isEmpty())
        return fault;
    return QStringLiteral("Nie można odczytać pliku %1:\r\n%2").arg(fileName, fault);
}

bool InImportRange(double value)
{
    return std::isfinite(value) && std::fabs(value) < kMaxImportNumber;
}

QString NumberOutOfRange(const QString& number)
{
    return QStringLiteral("Liczba %1 jest poza zakresem rysunku").arg(number);
}

QString NumberOutOfRange(double value)
{
    return NumberOutOfRange(QString::number(value, 'g', QLocale::FloatingPointShortest));
}

QString ReachOutOfRange(double millimetres)
{
    if (!std::isfinite(millimetres))
        return QStringLiteral("Obiekt sięga poza zakres rysunku");
    return QStringLiteral("Obiekt sięga %1 mm od początku układu, poza zakres rysunku")
        .arg(QString::number(millimetres, 'g', QLocale::FloatingPointShortest));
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

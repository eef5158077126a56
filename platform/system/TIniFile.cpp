#include "platform/system/TIniFile.h"

#include "platform/system/TTextCodec.h"

#include <QFile>
#include <QStringList>

namespace kredix {

TIniFile::TIniFile(const QString& fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly) || file.size() > MaxFileSize)
        return;
    const QString text = FromCp1250(file.read(MaxFileSize));
    QString section;
    for (QStringView line : QStringView(text).split(QLatin1Char('\n'))) {
        line = line.trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char(';')))
            continue;
        if (line.startsWith(QLatin1Char('[')) && line.endsWith(QLatin1Char(']'))) {
            section = line.mid(1, line.size() - 2).trimmed().toString();
            continue;
        }
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        if (equals <= 0)
            continue;
        const QString key = line.left(equals).trimmed().toString();
        const QString lookup = Lookup(section, key);
        if (!FValues.contains(lookup))
            FValues.insert(lookup, line.mid(equals + 1).trimmed().toString());
    }
}

QString TIniFile::Lookup(const QString& section, const QString& key)
{
    return section.toLower() + QLatin1Char('\n') + key.toLower();
}

QString TIniFile::ReadString(const QString& section, const QString& key, const QString& defaultValue) const
{
    return FValues.value(Lookup(section, key), defaultValue);
}

int TIniFile::ReadInteger(const QString& section, const QString& key, int defaultValue) const
{
    const auto found = FValues.constFind(Lookup(section, key));
    if (found == FValues.constEnd())
        return defaultValue;
    const QString& value = *found;
    qsizetype end = 0;
    if (end < value.size() && (value[end] == QLatin1Char('-') || value[end] == QLatin1Char('+')))
        ++end;
    while (end < value.size() && value[end].isDigit() && value[end].unicode() < 128)
        ++end;
    bool ok = false;
    const int number = QStringView(value).left(end).toInt(&ok);
    return ok ? number : defaultValue;
}

} // namespace kredix

#include "platform/system/SaveFileName.h"

#include <QFileInfo>
#include <QStringList>

namespace kredix {

namespace {

// The extension a pattern such as "*.lmd" names; none for "*.*", "*" or one with wildcards in it.
QString PatternExtension(const QString& pattern)
{
    const qsizetype dot = pattern.lastIndexOf(QLatin1Char('.'));
    if (dot < 0)
        return QString();
    const QString extension = pattern.mid(dot + 1).trimmed();
    for (const QChar wildcard : {QLatin1Char('*'), QLatin1Char('?'), QLatin1Char('[')})
        if (extension.contains(wildcard))
            return QString();
    return extension.toLower();
}

} // namespace

QString DefaultSuffix(const QString& defaultExt)
{
    QString suffix = defaultExt.trimmed();
    if (suffix.startsWith(QLatin1Char('*')))
        suffix.remove(0, 1);
    if (suffix.startsWith(QLatin1Char('.')))
        suffix.remove(0, 1);
    return suffix;
}

QString FilterEntryExtension(const QString& filter, int entry, const QString& defaultExt)
{
    const QStringList parts = filter.split(QLatin1Char('|'));
    const qsizetype entries = parts.size() / 2;
    const qsizetype chosen = entry >= 1 && entry <= entries ? entry - 1 : 0;
    if (chosen < entries) {
        const QString first = parts[2 * chosen + 1].section(QLatin1Char(';'), 0, 0);
        const QString extension = PatternExtension(first);
        if (!extension.isEmpty())
            return extension;
    }
    return DefaultSuffix(defaultExt);
}

QString WithFilterExtension(const QString& chosen, const QString& filter, int entry, const QString& defaultExt)
{
    if (!QFileInfo(chosen).suffix().isEmpty())
        return chosen;
    const QString extension = FilterEntryExtension(filter, entry, defaultExt);
    return extension.isEmpty() ? chosen : chosen + QLatin1Char('.') + extension;
}

} // namespace kredix

#include "editor/dialogs/BlockLibraryFile.h"

#include "platform/system/SafeFileRead.h"
#include "platform/system/SafeFileWrite.h"
#include "platform/system/TTextCodec.h"

#include <QCollator>
#include <QDir>

#include <algorithm>

namespace kredix::blocklib {

bool IsPlainName(const QString& name)
{
    if (name.isEmpty() || name == QStringLiteral(".") || name == QStringLiteral(".."))
        return false;
    return std::none_of(name.begin(), name.end(),
                        [](QChar c) { return c == QLatin1Char('/') || c == QLatin1Char('\\') || c.unicode() < 0x20; });
}

QStringList ReadLibrary(const QString& fileName)
{
    QByteArray bytes;
    if (!ReadFileSafely(fileName, bytes, nullptr, kMaxLibraryBytes))
        return {};
    QStringList names;
    const QByteArrayView all(bytes);
    qsizetype start = 0;
    while (start < all.size()) {
        qsizetype end = all.indexOf('\n', start);
        if (end < 0)
            end = all.size();
        QByteArrayView line = all.sliced(start, end - start);
        if (line.endsWith('\r'))
            line.chop(1);
        const QString name = FromCp1250(line);
        if (IsPlainName(name))
            names.append(name);
        start = end + 1;
    }
    return names;
}

bool WriteLibrary(const QString& fileName, const QStringList& names, QString* error)
{
    QByteArray bytes;
    for (const QString& name : names)
        bytes += ToCp1250(name) + "\r\n";
    return WriteFileSafely(fileName, bytes, error);
}

QStringList ListLibraries(const QString& folder)
{
    const QDir dir(folder);
    QStringList files;
    if (folder.isEmpty() || !dir.exists())
        return files;
    for (const QString& file : dir.entryList({QStringLiteral("*") + kLibraryExtension}, QDir::Files))
        if (IsPlainName(LibraryName(file)))
            files.append(file);
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    std::stable_sort(files.begin(), files.end(), [&collator](const QString& a, const QString& b) {
        return collator.compare(LibraryName(a), LibraryName(b)) < 0;
    });
    return files;
}

QString LibraryName(const QString& fileName)
{
    return fileName.chopped(kLibraryExtension.size());
}

void SortNames(QStringList& names)
{
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    std::stable_sort(names.begin(), names.end(),
                     [&collator](const QString& a, const QString& b) { return collator.compare(a, b) < 0; });
}

} // namespace kredix::blocklib

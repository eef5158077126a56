#pragma once
// Read-only access to a Windows-style INI file: "[Section]" headers and "Key=Value" lines,
// section and key names compared without regard to case, values trimmed. The file is read once
// when the object is made and is never written; a missing or unreadable file reads as empty, so
// every lookup gives its default. The text is Windows-1250.

#include <QHash>
#include <QString>

namespace kredix {

class TIniFile {
public:
    explicit TIniFile(const QString& fileName);

    // The value of the key, or `defaultValue` when the section or key is missing.
    QString ReadString(const QString& section, const QString& key, const QString& defaultValue) const;
    // The leading integer of the value (sign and digits), or `defaultValue` when the key is
    // missing or its value does not start with a number that fits in an int.
    int ReadInteger(const QString& section, const QString& key, int defaultValue) const;

    // Larger files are not read at all: a settings file is a few lines.
    static constexpr qint64 MaxFileSize = 1024 * 1024;

private:
    static QString Lookup(const QString& section, const QString& key);

    QHash<QString, QString> FValues; // "section\nkey" in lower case -> value
};

} // namespace kredix

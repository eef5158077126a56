#pragma once
// A Windows-style INI file: "[Section]" headers and "Key=Value" lines, section and key names
// compared without regard to case, values trimmed. The file is read once when the object is
// made; a missing or unreadable file reads as empty, so every lookup gives its default. The text
// is Windows-1250.
//
// Writing changes the object's copy of the file's bytes and UpdateFile puts them on disk (temp
// file, then rename). A written key replaces the value of the key's first line (the part after
// "=", the line's own spelling and ending kept); a new key goes after the last entry of the
// section's first block, a new section at the end. Every other line stays byte for byte. A file
// that exists but could not be read (too large, no permission) is never written over.

#include <QByteArray>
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
    // The value as a number with "." (or ",") as decimal separator, or `defaultValue` when the
    // key is missing or its whole value is not a finite number.
    double ReadFloat(const QString& section, const QString& key, double defaultValue) const;
    // ReadInteger(...) != 0, with `defaultValue` as 1 or 0.
    bool ReadBool(const QString& section, const QString& key, bool defaultValue) const;

    void WriteString(const QString& section, const QString& key, const QString& value);
    void WriteInteger(const QString& section, const QString& key, int value);
    // The shortest text that reads back as the same number, with ".".
    void WriteFloat(const QString& section, const QString& key, double value);
    // 1 or 0.
    void WriteBool(const QString& section, const QString& key, bool value);

    // Writes the file's bytes; false with the reason in `error` when it cannot.
    bool UpdateFile(QString* error = nullptr) const;

    // Larger files are not read at all: a settings file is a few lines.
    static constexpr qint64 MaxFileSize = 1024 * 1024;

private:
    static QString Lookup(const QString& section, const QString& key);
    void Parse();

    QString FFileName;
    QByteArray FBytes;               // the file as read and written since
    bool FWritable = true;           // false for a file that exists but was not read
    QHash<QString, QString> FValues; // "section\nkey" in lower case -> value
};

} // namespace kredix

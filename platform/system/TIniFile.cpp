#include "platform/system/TIniFile.h"

#include "platform/system/SafeFileRead.h"
#include "platform/system/SafeFileWrite.h"
#include "platform/system/TTextCodec.h"

#include <QFileInfo>
#include <QStringList>

#include <charconv>
#include <cmath>

namespace kredix {

namespace {

// One line of the file's bytes: where it starts, where its text ends (before CR LF or LF) and
// where the next line starts.
struct TLineSpan {
    qsizetype Start = 0;
    qsizetype TextEnd = 0;
    qsizetype End = 0;
};

// The line starting at `start` (which must be inside the bytes).
TLineSpan LineAt(const QByteArray& bytes, qsizetype start)
{
    qsizetype newline = bytes.indexOf('\n', start);
    const qsizetype end = newline < 0 ? bytes.size() : newline + 1;
    qsizetype textEnd = newline < 0 ? bytes.size() : newline;
    if (textEnd > start && bytes[textEnd - 1] == '\r')
        --textEnd;
    return {start, textEnd, end};
}

bool IsSectionHeader(QStringView line)
{
    return line.startsWith(QLatin1Char('[')) && line.endsWith(QLatin1Char(']'));
}

QString SectionName(QStringView line)
{
    return line.mid(1, line.size() - 2).trimmed().toString();
}

// The key of a "Key=Value" line, or an empty string for any other line.
QString KeyOf(QStringView line)
{
    if (line.startsWith(QLatin1Char(';')))
        return {};
    const qsizetype equals = line.indexOf(QLatin1Char('='));
    return equals <= 0 ? QString() : line.left(equals).trimmed().toString();
}

QByteArray LineEnding(const QByteArray& bytes)
{
    return bytes.contains('\n') && !bytes.contains("\r\n") ? QByteArray("\n") : QByteArray("\r\n");
}

} // namespace

TIniFile::TIniFile(const QString& fileName) : FFileName(fileName)
{
    if (!QFileInfo::exists(fileName))
        return;
    if (!ReadFileSafely(fileName, FBytes, nullptr, MaxFileSize)) {
        FWritable = false;
        return;
    }
    Parse();
}

void TIniFile::Parse()
{
    FValues.clear();
    QString section;
    for (qsizetype start = 0; start < FBytes.size();) {
        const TLineSpan span = LineAt(FBytes, start);
        start = span.End;
        const QString text = FromCp1250(QByteArrayView(FBytes).sliced(span.Start, span.TextEnd - span.Start));
        const QStringView line = QStringView(text).trimmed();
        if (line.isEmpty())
            continue;
        if (IsSectionHeader(line)) {
            section = SectionName(line);
            continue;
        }
        const QString key = KeyOf(line);
        if (key.isEmpty())
            continue;
        const QString lookup = Lookup(section, key);
        if (!FValues.contains(lookup))
            FValues.insert(lookup, line.mid(line.indexOf(QLatin1Char('=')) + 1).trimmed().toString());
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

double TIniFile::ReadFloat(const QString& section, const QString& key, double defaultValue) const
{
    const auto found = FValues.constFind(Lookup(section, key));
    if (found == FValues.constEnd())
        return defaultValue;
    QString value = *found;
    value.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double number = value.toDouble(&ok);
    return ok && std::isfinite(number) ? number : defaultValue;
}

bool TIniFile::ReadBool(const QString& section, const QString& key, bool defaultValue) const
{
    return ReadInteger(section, key, defaultValue ? 1 : 0) != 0;
}

void TIniFile::WriteString(const QString& section, const QString& key, const QString& value)
{
    const QByteArray eol = LineEnding(FBytes);
    const QByteArray entry = ToCp1250(key) + '=' + ToCp1250(value);
    bool inSection = false;
    bool firstBlockEnded = false;
    qsizetype insertAt = -1;
    for (qsizetype start = 0; start < FBytes.size();) {
        const TLineSpan span = LineAt(FBytes, start);
        start = span.End;
        const QString text = FromCp1250(QByteArrayView(FBytes).sliced(span.Start, span.TextEnd - span.Start));
        const QStringView line = QStringView(text).trimmed();
        if (IsSectionHeader(line)) {
            firstBlockEnded = firstBlockEnded || (inSection && insertAt >= 0);
            inSection = SectionName(line).compare(section, Qt::CaseInsensitive) == 0;
            if (inSection && insertAt < 0)
                insertAt = span.End;
            continue;
        }
        if (!inSection || line.isEmpty())
            continue;
        if (KeyOf(line).compare(key, Qt::CaseInsensitive) == 0) {
            const qsizetype valueStart = FBytes.indexOf('=', span.Start) + 1;
            FBytes.replace(valueStart, span.TextEnd - valueStart, ToCp1250(value));
            Parse();
            return;
        }
        if (!firstBlockEnded)
            insertAt = span.End;
    }
    if (insertAt >= 0) {
        const bool needsBreak = insertAt == FBytes.size() && !FBytes.isEmpty() && !FBytes.endsWith('\n');
        FBytes.insert(insertAt, (needsBreak ? eol : QByteArray()) + entry + eol);
    } else {
        if (!FBytes.isEmpty() && !FBytes.endsWith('\n'))
            FBytes += eol;
        FBytes += '[' + ToCp1250(section) + ']' + eol + entry + eol;
    }
    Parse();
}

void TIniFile::WriteInteger(const QString& section, const QString& key, int value)
{
    WriteString(section, key, QString::number(value));
}

void TIniFile::WriteFloat(const QString& section, const QString& key, double value)
{
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    WriteString(section, key, QString::fromLatin1(buffer, result.ptr - buffer));
}

void TIniFile::WriteBool(const QString& section, const QString& key, bool value)
{
    WriteString(section, key, value ? QStringLiteral("1") : QStringLiteral("0"));
}

bool TIniFile::UpdateFile(QString* error) const
{
    const auto fail = [error](const QString& reason) {
        if (error)
            *error = reason;
        return false;
    };
    if (!FWritable)
        return fail(QStringLiteral("%1: nie można odczytać pliku").arg(FFileName));
    return WriteFileSafely(FFileName, FBytes, error);
}

} // namespace kredix

#include "converter/core/PltFileText.h"

#include "converter/core/ConverterTexts.h"
#include "platform/system/TTextCodec.h"

#include <QDir>
#include <QFile>

namespace frezik {

bool ReadTextLines(const QString& fileName, QStringList& lines, QString& error)
{
    lines.clear();
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly)) {
        error = texts::kFileMissing + fileName;
        return false;
    }
    if (file.size() > kMaxPltFileSize) {
        error = texts::kFileTooLarge + fileName;
        return false;
    }
    const QString text = kredix::FromCp1250(file.read(kMaxPltFileSize));
    qsizetype start = 0;
    while (start < text.size()) {
        qsizetype end = text.indexOf(QLatin1Char('\n'), start);
        if (end < 0)
            end = text.size();
        qsizetype lineEnd = end;
        if (lineEnd > start && text[lineEnd - 1] == QLatin1Char('\r'))
            --lineEnd;
        lines << text.mid(start, lineEnd - start);
        start = end + 1;
    }
    return true;
}

void SplitPltLine(QStringView line, QStringList& commands)
{
    QStringView rest = line;
    for (;;) {
        const qsizetype semicolon = rest.indexOf(QLatin1Char(';'));
        if (semicolon < 0 || semicolon >= rest.size() - 1)
            break;
        commands << rest.left(semicolon + 1).trimmed().toString();
        rest = rest.mid(semicolon + 1);
    }
    commands << rest.trimmed().toString();
}

QStringList SplitPltCommands(const QStringList& fileLines)
{
    QStringList commands;
    commands.reserve(fileLines.size());
    for (const QString& line : fileLines)
        SplitPltLine(line, commands);
    return commands;
}

bool HasConvertibleExtension(const QString& fileName)
{
    return fileName.endsWith(QStringLiteral(".plt"), Qt::CaseSensitive);
}

QString ChooseStartFile(const QStringList& arguments, const QString& programFolder)
{
    if (!arguments.isEmpty())
        return arguments.constFirst().contains(QLatin1Char('/')) ? arguments.constFirst() : QString();
    const QString handOff = QDir(programFolder).filePath(kHandOffFileName.toString());
    if (!QFile::exists(handOff))
        return {};
    QStringList lines;
    QString error;
    if (!ReadTextLines(handOff, lines, error) || lines.isEmpty())
        return {};
    return lines.constFirst().trimmed();
}

} // namespace frezik

#include "app/mainwin/MacroText.h"

#include "app/export/ExportTexts.h"
#include "app/mainwin/MainWindowTexts.h"
#include "platform/system/Exception.h"
#include "platform/system/SafeFileRead.h"
#include "platform/system/SafeFileWrite.h"
#include "platform/system/TTextCodec.h"

namespace kdraw {

namespace {

[[noreturn]] void FileError(const QString& message, const QString& fileName, const QString& reason)
{
    throw kredix::Exception(message.arg(fileName, reason));
}

} // namespace

QStringList ReadMacroFile(const QString& fileName)
{
    QByteArray bytes;
    QString reason;
    if (!kredix::ReadFileSafely(fileName, bytes, &reason, kMaxMacroFileSize))
        throw kredix::Exception(kredix::CannotReadFileMessage(fileName, reason));
    if (bytes.isEmpty())
        return {};
    QStringList lines = kredix::FromCp1250(bytes).split(QLatin1Char('\n'));
    if (bytes.endsWith('\n'))
        lines.removeLast();
    for (QString& line : lines) {
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
    }
    return lines;
}

void WriteMacroFile(const QString& fileName, const QStringList& lines)
{
    QByteArray bytes;
    for (const QString& line : lines) {
        bytes += kredix::ToCp1250(line);
        bytes += "\r\n";
    }
    QString error;
    if (!kredix::WriteFileSafely(fileName, bytes, &error))
        FileError(texts::kWriteFailed, fileName, error);
}

QStringList NewMacroTemplate()
{
    return {QStringLiteral("begin"), QString(), QStringLiteral("refresh;"), QStringLiteral("end.")};
}

QStringList CommandLineProgram(const QString& text)
{
    if (text.isEmpty())
        return {};
    const QString statement = text.contains(QLatin1Char(';')) ? text : text + QLatin1Char(';');
    return {QStringLiteral("begin"), statement, QStringLiteral("refresh;"), QStringLiteral("end.")};
}

} // namespace kdraw

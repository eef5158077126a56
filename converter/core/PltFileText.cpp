#include "converter/core/PltFileText.h"

#include "converter/core/ConverterTexts.h"
#include "platform/system/SafeFileRead.h"
#include "platform/system/TTextCodec.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <cstring>

namespace frezik {

namespace {

// The hand-off file holds one path; a larger one is no hand-off file.
constexpr qint64 kMaxHandOffSize = 64 * 1024;

bool IsBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f';
}

std::string_view Trimmed(std::string_view text)
{
    while (!text.empty() && IsBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

// Appends commands at `out`, each after a '\n' but the very first; returns the new end.
class TCommandWriter {
public:
    explicit TCommandWriter(char* out) : FOut(out) {}
    void Command(std::string_view command)
    {
        if (FStarted)
            *FOut++ = '\n';
        FStarted = true;
        std::memcpy(FOut, command.data(), command.size());
        FOut += command.size();
    }
    char* End() const { return FOut; }

private:
    char* FOut;
    bool FStarted = false;
};

void SplitLine(std::string_view rest, TCommandWriter& writer)
{
    do
        writer.Command(TakePltCommand(rest));
    while (!rest.empty());
}

bool IsAscii(std::string_view text)
{
    return std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

} // namespace

std::string_view TakePltCommand(std::string_view& rest)
{
    const std::size_t semicolon = rest.find(';');
    if (semicolon == std::string_view::npos || semicolon + 1 >= rest.size()) {
        const std::string_view last = Trimmed(rest);
        rest = {};
        return last;
    }
    const std::string_view command = Trimmed(rest.substr(0, semicolon + 1));
    rest.remove_prefix(semicolon + 1);
    return command;
}

QByteArray SplitPltCommands(std::string_view fileText)
{
    // Every command adds at most one '\n' to the text it comes from, and commands other than a
    // line's last end in a ";".
    const auto semicolons = static_cast<std::size_t>(std::count(fileText.begin(), fileText.end(), ';'));
    QByteArray commands(qsizetype(fileText.size() + semicolons + 1), Qt::Uninitialized);
    TCommandWriter writer(commands.data());
    std::size_t start = 0;
    while (start < fileText.size()) {
        std::size_t end = fileText.find('\n', start);
        if (end == std::string_view::npos)
            end = fileText.size();
        std::string_view line = fileText.substr(start, end - start);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        SplitLine(line, writer);
        start = end + 1;
    }
    commands.truncate(writer.End() - commands.constData());
    return commands;
}

bool ReadPltFile(const QString& fileName, QByteArray& commands, QString& error)
{
    commands.clear();
    QByteArray bytes;
    QString reason;
    if (!kredix::ReadFileSafely(fileName, bytes, &reason, kMaxPltFileSize)) {
        error = kredix::CannotReadFileMessage(fileName, reason);
        return false;
    }
    commands = SplitPltCommands(std::string_view(bytes.constData(), std::size_t(bytes.size())));
    if (!IsAscii(std::string_view(commands.constData(), std::size_t(commands.size()))))
        commands = kredix::FromCp1250(commands).toUtf8();
    return true;
}

bool HasConvertibleExtension(const QString& fileName)
{
    return fileName.endsWith(QStringLiteral(".plt"), Qt::CaseSensitive);
}

QString ChooseStartFile(const QStringList& arguments, const QString& programFolder)
{
    if (!arguments.isEmpty())
        return arguments.constFirst().isEmpty() ? QString() : QFileInfo(arguments.constFirst()).absoluteFilePath();
    const QString handOff = QDir(programFolder).filePath(kHandOffFileName.toString());
    QByteArray head;
    if (!kredix::ReadFileSafely(handOff, head, nullptr, kMaxHandOffSize))
        return {};
    const qsizetype lineEnd = head.indexOf('\n');
    return kredix::FromCp1250(lineEnd < 0 ? head : head.left(lineEnd)).trimmed();
}

} // namespace frezik

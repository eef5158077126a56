#include "app/mainwin/TKdrawSettings.h"

#include "app/mainwin/MainWindowTexts.h"
#include "editor/lumera/TLumeraTexts.h"
#include "platform/system/SafeFileRead.h"
#include "platform/system/TIniFile.h"
#include "platform/system/TPromptService.h"
#include "platform/system/TTextCodec.h"

#include <QDir>
#include <QFileInfo>

#include <cmath>

namespace kdraw {

namespace {

const QString kSetup = QStringLiteral("SETUP");
const QString kFiles = QStringLiteral("Pliki");

QString RecentKey(int place)
{
    return QStringLiteral("Plik%1").arg(place);
}

// Writes the settings file; false, after telling the user, when it could not be written (the
// file keeps its old settings).
bool UpdateSettingsFile(const kredix::TIniFile& ini, const QString& fileName)
{
    QString error;
    if (ini.UpdateFile(&error))
        return true;
    kredix::Prompts().ShowError(texts::kSettingsNotWritten.arg(fileName, error));
    return false;
}

QString WithSeparator(const QString& folder)
{
    return folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
}

// The lines of a small text file, without their CR LF or LF; empty when the file is missing, is
// larger than the limit or is no regular file.
QStringList ReadLines(const QString& fileName, qint64 limit)
{
    QByteArray bytes;
    if (!kredix::ReadFileSafely(fileName, bytes, nullptr, limit))
        return {};
    QStringList lines = kredix::FromCp1250(bytes).split(QLatin1Char('\n'));
    for (QString& line : lines) {
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
    }
    return lines;
}

double ReadSide(const kredix::TIniFile& ini, const QString& key, double fallback)
{
    const double value = ini.ReadFloat(kSetup, key, fallback);
    return TKdrawSettings::IsPageSide(value) ? value : fallback;
}

} // namespace

TKdrawSettings::TKdrawSettings(const QString& programFolder) : FProgramFolder(WithSeparator(programFolder)) {}

QString TKdrawSettings::IniFileName() const
{
    return ProgramFile(texts::kIniFile);
}

void TKdrawSettings::MakeWorkingFolders() const
{
    QDir folder(FProgramFolder);
    for (const char* name : {"tekstury", "bloki", "rysunki", "makra"}) {
        if (!folder.exists(QLatin1String(name)))
            folder.mkdir(QLatin1String(name));
    }
}

TFolderList TKdrawSettings::DefaultFolders() const
{
    return {ProgramFile(QStringLiteral("bloki/")), ProgramFile(QStringLiteral("addons/")),
            ProgramFile(QStringLiteral("makra/")), ProgramFile(QStringLiteral("tekstury/"))};
}

TFolderList TKdrawSettings::ReadFolderList() const
{
    TFolderList folders = DefaultFolders();
    const QStringList lines = ReadLines(ProgramFile(texts::kFolderList), kMaxFolderListSize);
    QString* targets[] = {&folders.BlockFolder, &folders.PluginFolder, &folders.MacroFolder, &folders.PictureFolder};
    for (qsizetype i = 0; i < qsizetype(std::size(targets)) && i < lines.size(); ++i) {
        if (!lines[i].isEmpty())
            *targets[i] = lines[i];
    }
    return folders;
}

bool TKdrawSettings::IsPageSide(double value)
{
    return std::isfinite(value) && value >= kMinPageSide && value <= kMaxPageSide;
}

TPageSize TKdrawSettings::ReadPageSize() const
{
    const kredix::TIniFile ini(IniFileName());
    return {ReadSide(ini, QStringLiteral("W"), kDefaultWidth), ReadSide(ini, QStringLiteral("H"), kDefaultHeight)};
}

bool TKdrawSettings::SavePageSize(double width, double height) const
{
    kredix::TIniFile ini(IniFileName());
    ini.WriteFloat(kSetup, QStringLiteral("W"), width);
    ini.WriteFloat(kSetup, QStringLiteral("H"), height);
    return UpdateSettingsFile(ini, IniFileName());
}

std::array<QString, TKdrawSettings::kRecentCount> TKdrawSettings::ReadRecentFiles() const
{
    const kredix::TIniFile ini(IniFileName());
    std::array<QString, kRecentCount> files;
    for (int place = 1; place <= kRecentCount; ++place)
        files[place - 1] = ini.ReadString(kFiles, RecentKey(place), QString());
    return files;
}

bool TKdrawSettings::AddRecentFile(const QString& path) const
{
    const auto files = ReadRecentFiles();
    for (int i = 0; i < kRecentCount - 1; ++i) {
        if (files[i] == path)
            return true;
    }
    kredix::TIniFile ini(IniFileName());
    ini.WriteString(kFiles, RecentKey(1), path);
    for (int place = 2; place <= kRecentCount; ++place)
        ini.WriteString(kFiles, RecentKey(place), files[place - 2]);
    return UpdateSettingsFile(ini, IniFileName());
}

std::optional<QString> TKdrawSettings::CommandLineDrawing(const QStringList& arguments)
{
    if (arguments.isEmpty())
        return std::nullopt;
    const QString& path = arguments.first();
    if (!path.contains(QLatin1Char('/')) || !path.endsWith(kredix::texts::kDrawingExtension))
        return std::nullopt;
    if (!QFileInfo::exists(path))
        return std::nullopt;
    return path;
}

} // namespace kdraw

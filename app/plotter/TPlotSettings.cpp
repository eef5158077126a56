#include "app/plotter/TPlotSettings.h"

#include "platform/system/TIniFile.h"

#include <QDir>

namespace kdraw {

using kredix::TIniFile;

namespace {

const QString kSection = QStringLiteral("PLOT");

QString NonEmpty(const QString& value, const QString& fallback)
{
    return value.trimmed().isEmpty() ? fallback : value;
}

} // namespace

QString SettingsFilePath(const QString& programFolder)
{
    return QDir(programFolder).filePath(QString::fromLatin1(kSettingsFileName));
}

std::optional<qint32> BaudRateOf(const QString& baud)
{
    bool ok = false;
    const int rate = baud.trimmed().toInt(&ok);
    if (!ok || rate <= 0)
        return std::nullopt;
    return rate;
}

TPlotSettings ReadPlotSettings(const TIniFile& ini)
{
    const TPlotSettings defaults;
    TPlotSettings s;
    s.Port = NonEmpty(ini.ReadString(kSection, QStringLiteral("Port"), {}), defaults.Port);
    const QString baud = ini.ReadString(kSection, QStringLiteral("Baud"), {});
    s.Baud = BaudRateOf(baud) ? baud.trimmed() : defaults.Baud;
    s.Flow = NonEmpty(ini.ReadString(kSection, QStringLiteral("Flow"), {}), defaults.Flow);
    s.Close = ini.ReadBool(kSection, QStringLiteral("Close"), defaults.Close);
    s.CloseValue = ini.ReadFloat(kSection, QStringLiteral("Closevalue"), defaults.CloseValue);
    s.Angle = ini.ReadBool(kSection, QStringLiteral("Angle"), defaults.Angle);
    s.AngleValue = ini.ReadFloat(kSection, QStringLiteral("Anglevalue"), defaults.AngleValue);
    s.AddFrame = ini.ReadBool(kSection, QStringLiteral("AddFrame"), defaults.AddFrame);
    s.XDpi = ini.ReadInteger(kSection, QStringLiteral("XDPI"), defaults.XDpi);
    s.YDpi = ini.ReadInteger(kSection, QStringLiteral("YDPI"), defaults.YDpi);
    s.PlotterType =
        ini.ReadInteger(kSection, QStringLiteral("PloterType"), 1) == 1 ? TPlotterType::ptType1 : TPlotterType::ptType2;
    s.Position = ini.ReadInteger(kSection, QStringLiteral("Position"), defaults.Position);
    return s;
}

void WritePlotSettings(TIniFile& ini, const TPlotSettings& s)
{
    ini.WriteString(kSection, QStringLiteral("Port"), s.Port);
    ini.WriteString(kSection, QStringLiteral("Baud"), s.Baud);
    ini.WriteString(kSection, QStringLiteral("Flow"), s.Flow);
    ini.WriteBool(kSection, QStringLiteral("Close"), s.Close);
    ini.WriteFloat(kSection, QStringLiteral("Closevalue"), s.CloseValue);
    ini.WriteBool(kSection, QStringLiteral("Angle"), s.Angle);
    ini.WriteFloat(kSection, QStringLiteral("Anglevalue"), s.AngleValue);
    ini.WriteBool(kSection, QStringLiteral("AddFrame"), s.AddFrame);
    ini.WriteInteger(kSection, QStringLiteral("XDPI"), s.XDpi);
    ini.WriteInteger(kSection, QStringLiteral("YDPI"), s.YDpi);
    ini.WriteInteger(kSection, QStringLiteral("PloterType"), int(s.PlotterType));
    ini.WriteInteger(kSection, QStringLiteral("Position"), s.Position);
}

TPlotJobSettings ReadPlotJobSettings(const TIniFile& ini)
{
    TPlotJobSettings job;
    job.Cutting.Close = ini.ReadBool(kSection, QStringLiteral("Close"), false);
    job.Cutting.CloseValue = ini.ReadFloat(kSection, QStringLiteral("Closevalue"), 1.0);
    job.Cutting.Angle = ini.ReadBool(kSection, QStringLiteral("Angle"), false);
    job.Cutting.AngleValue = ini.ReadFloat(kSection, QStringLiteral("Anglevalue"), 0.4);
    job.XDpi = ini.ReadInteger(kSection, QStringLiteral("XDPI"), 1000);
    job.YDpi = ini.ReadInteger(kSection, QStringLiteral("YDPI"), 1000);
    return job;
}

} // namespace kdraw

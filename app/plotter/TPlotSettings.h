#pragma once
// The plotter settings of section [PLOT] of `Kredix.ini` in the program folder: the port, the
// drawing options and the plotter. The dialog reads and writes all twelve keys; the job builder
// reads its six with defaults of its own (an overlap of 1.0 mm where the dialog shows 0.3).
// A missing or unusable port value reads as "COM1", 9600 baud and no flow control, so the dialog
// always opens with settings the port can take.

#include "app/export/PlotterJob.h"

#include <QString>

#include <optional>

namespace kredix {
class TIniFile;
}

namespace kdraw {

inline constexpr const char* kSettingsFileName = "Kredix.ini";

enum class TPlotterType : int { ptType1 = 1, ptType2 = 2 };

struct TPlotSettings {
    QString Port = QStringLiteral("COM1");
    QString Baud = QStringLiteral("9600"); // the text of the list, as stored
    QString Flow = QStringLiteral("None");
    bool Close = false;
    double CloseValue = 0.3;
    bool Angle = false;
    double AngleValue = 0.4;
    bool AddFrame = false;
    int XDpi = 1000;
    int YDpi = 1000;
    TPlotterType PlotterType = TPlotterType::ptType1;
    int Position = 0; // 0 to 3; any other value selects no end position

    friend bool operator==(const TPlotSettings&, const TPlotSettings&) = default;
};

// The path of the settings file in the program folder.
QString SettingsFilePath(const QString& programFolder);

TPlotSettings ReadPlotSettings(const kredix::TIniFile& ini);
// Writes the twelve keys (XDPI and YDPI as they are; the dialog rounds its fields).
void WritePlotSettings(kredix::TIniFile& ini, const TPlotSettings& settings);
// The job builder's view of the section.
TPlotJobSettings ReadPlotJobSettings(const kredix::TIniFile& ini);

// The baud rate a Baud text names, when it is a whole positive number.
std::optional<qint32> BaudRateOf(const QString& baud);

} // namespace kdraw

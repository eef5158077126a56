// The main window's conversion and serial send: starting and stopping them, and taking their
// batches on the window thread.

#include "converter/FrezikTexts.h"
#include "converter/TForm1.h"
#include "converter/core/NumberText.h"
#include "platform/system/TIniFile.h"
#include "platform/system/TPromptService.h"
#include "platform/system/TSerialPortNames.h"

#include <Qsci/qsciscintilla.h>

#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QProgressBar>
#include <QSlider>

namespace frezik {

void TForm1::Button2Click()
{
    if (IsConverting() || IsSending())
        return;
    QString hpgl = FRAEditor1->text();
    if (hpgl.isEmpty()) {
        kredix::Prompts().ShowMessage(texts::kLoadPltFirst);
        return;
    }
    FRunOptions = Options();
    FProgressBar1->setRange(0, std::max<int>(int(hpgl.count(QLatin1Char('\n'))), 1));
    FProgressBar1->setValue(0);
    FRAHLEditor1->clear();
    FCadDraw1->Clear();
    FCadDraw1->SetMetricFlag(FRunOptions.Millimetres);
    FCadDraw1->Redraw();
    FLabel5->setText(texts::kTimeLabel);
    FLabel6->setText(texts::kObjectCount);
    FGCode.clear();
    FRunStopped = false;
    FRunTimer.start();
    FRun.Start(std::move(hpgl), FRunOptions);
    UpdateCommands();
}

// Asks the worker to end. The commands that start a run come back only when it has ended, so a
// quick restart can never run two conversions into one pane.
void TForm1::StopButtonClick()
{
    if (!IsConverting())
        return;
    FRunStopped = true;
    FRun.RequestStop();
    FProgressBar1->setValue(0);
    UpdateCommands();
}

void TForm1::OnBatch(const QString& gcode, const std::vector<TLineEntity>& preview, int linesRead, int)
{
    FGCode += gcode;
    if (!preview.empty()) {
        FCadDraw1->AddLines3D(preview);
        FCadDraw1->Redraw();
    }
    if (!FRunStopped)
        FProgressBar1->setValue(std::min(linesRead, FProgressBar1->maximum()));
}

void TForm1::OnConversionEnded(const TConversionResult& result)
{
    FProgressBar1->setValue(0);
    if (result.Status == TConversionStatus::csFinished)
        ShowFinishedRun();
    else if (result.Status == TConversionStatus::csFailed) {
        FRAHLEditor1->clear();
        kredix::Prompts().ShowMessage(result.Message);
    }
    FGCode.clear();
    FGCode.squeeze();
    FRunStopped = false;
    UpdateCommands();
    emit ConversionEnded();
}

void TForm1::ShowFinishedRun()
{
    if (FGCode.endsWith(QLatin1Char('\n')))
        FGCode.chop(1);
    FRAHLEditor1->setText(FGCode);
    if (FRunOptions.Preview) {
        FCadDraw1->SetRotation(FRxSlider1->value(), FRxSlider2->value(), FRxSlider3->value());
        ToolbarButton975Click();
        FCadDraw1->ZoomExtents();
    }
    const double seconds = double(FRunTimer.nsecsElapsed()) / 1e9;
    FLabel5->setText(texts::kTimeLabel + FormatFixed(seconds, 2, FRunOptions.SystemDecimalSeparator)
                     + texts::kTimeUnit);
    const int count = FCadDraw1->GetEntityCount();
    FLabel6->setText(count > 0 ? texts::kConverted + QString::number(count) + texts::kMoves : texts::kLoaded);
}

// Sends the HPGL pane to the port that "Frezik.ini" names, on a worker; the commands that load,
// convert or send stay off until it has ended.
void TForm1::Button4Click()
{
    if (IsConverting() || IsSending())
        return;
    const QString iniName = QDir(FProgramFolder).filePath(QStringLiteral("Frezik.ini"));
    const kredix::TIniFile ini(iniName);
    const QString section = QStringLiteral("PORTCOM");
    const QString portName = kredix::SerialPortName(ini.ReadInteger(section, QStringLiteral("COM"), 1));
    TSerialSettings settings;
    settings.DevicePath = kredix::SerialDevicePath(portName, iniName);
    if (settings.DevicePath.isEmpty() || !QFileInfo::exists(settings.DevicePath)) {
        kredix::Prompts().ShowMessage(portName + texts::kPortUnavailable);
        return;
    }
    QStringList lines = PaneLines(*FRAEditor1);
    if (lines.isEmpty()) {
        kredix::Prompts().ShowMessage(texts::kLoadPltFirst);
        return;
    }
    settings.BaudRate = ini.ReadInteger(section, QStringLiteral("SPEED"), 9600);
    settings.DataBits = ini.ReadInteger(section, QStringLiteral("BITY"), 8);
    FProgressBar1->setRange(0, 100);
    FProgressBar1->setValue(0);
    FSendPortName = portName;
    FSender.Start(settings, std::move(lines));
    UpdateCommands();
}

void TForm1::OnSendProgress(int percent)
{
    FProgressBar1->setValue(percent);
}

void TForm1::OnSendEnded(const QString& error)
{
    FProgressBar1->setValue(0);
    UpdateCommands();
    kredix::Prompts().ShowMessage(error.isEmpty() ? texts::kSendFinished
                                                  : texts::kSendFailed + FSendPortName + QStringLiteral(": ") + error);
    emit SendEnded();
}

} // namespace frezik

// The main window's conversion and serial send: starting and stopping them, and taking their
// batches on the window thread.

#include "converter/FrezikTexts.h"
#include "converter/PaneText.h"
#include "converter/TForm1.h"
#include "converter/core/NumberText.h"
#include "platform/device/TDeviceHpglReader.h"
#include "platform/system/SerialPortErrors.h"
#include "platform/system/TIniFile.h"
#include "platform/system/TPromptService.h"
#include "platform/system/TRounding.h"
#include "platform/system/TSerialPortNames.h"

#include <Qsci/qsciscintilla.h>

#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QProgressBar>
#include <QSlider>
#include <QTimer>

#include <algorithm>
#include <climits>

namespace frezik {

using kredix::kFarMoveLimitMm;
using kredix::TFarMoves;
using kredix::TMoveRisks;

namespace {

// G-code bytes the pane takes per turn of the event loop while it fills: small enough that the
// window answers "STOP" and repaints in between.
constexpr std::size_t kFillPiece = 1 << 20;

// The length of the piece of `text` from `from` on: kFillPiece bytes, carried on to the end of its line.
std::size_t NextPiece(std::string_view text, std::size_t from)
{
    const std::size_t rest = text.size() - from;
    if (rest <= kFillPiece)
        return rest;
    const std::size_t lineEnd = text.find('\n', from + kFillPiece);
    return (lineEnd == std::string_view::npos ? text.size() : lineEnd + 1) - from;
}

} // namespace

void TForm1::Button2Click()
{
    if (IsConverting() || IsSending())
        return;
    const QByteArray hpgl = PaneText(*FRAEditor1);
    if (!hpgl.isEmpty() && !OfferToSave(*FRAHLEditor1, texts::kSaveCncBeforeConvert, &TForm1::SaveCNCButtonClick))
        return;
    StartConversion(hpgl);
}

void TForm1::StartConversion(const QByteArray& hpgl)
{
    if (hpgl.isEmpty()) {
        kredix::Prompts().ShowMessage(texts::kLoadPltFirst);
        return;
    }
    FRunOptions = Options();
    const auto lineBreaks = std::count(hpgl.cbegin(), hpgl.cend(), '\n');
    FProgressBar1->setRange(0, int(std::clamp<std::ptrdiff_t>(lineBreaks, 1, INT_MAX)));
    FProgressBar1->setValue(0);
    ClearPane(*FRAHLEditor1);
    FCadDraw1->Clear();
    FCadDraw1->SetMetricFlag(FRunOptions.Millimetres);
    FCadDraw1->Redraw();
    FLabel5->setText(texts::kTimeLabel);
    FLabel6->setText(texts::kObjectCount);
    FGCode.clear();
    FRunStopped = false;
    FRunTimer.start();
    FRun.Start(hpgl, FRunOptions);
    UpdateCommands();
}

// Asks the worker to end, or ends the filling of the G-code pane. The commands that start a run
// come back only when it has ended, so a quick restart can never run two conversions into one pane.
void TForm1::StopButtonClick()
{
    if (IsSending()) {
        FSender.RequestStop();
        return;
    }
    if (!IsConverting())
        return;
    FRunStopped = true;
    FProgressBar1->setValue(0);
    if (FFilling) {
        FFilling = false;
        ClearPane(*FRAHLEditor1);
        FCadDraw1->Redraw();
        EndRun();
        return;
    }
    FRun.RequestStop();
    UpdateCommands();
}

// The viewer is drawn once the run has ended, not after every batch.
void TForm1::OnBatch(const QByteArray& gcode, const std::vector<TLineEntity>& preview, int linesRead, int)
{
    FGCode.append(gcode.constData(), std::size_t(gcode.size()));
    if (!preview.empty())
        FCadDraw1->AddLines3D(preview);
    if (!FRunStopped)
        FProgressBar1->setValue(std::min(linesRead, FProgressBar1->maximum()));
}

void TForm1::OnConversionEnded(const TConversionResult& result)
{
    FRunResult = result;
    FRunSeconds = double(FRunTimer.nsecsElapsed()) / 1e9;
    FProgressBar1->setValue(0);
    if (result.Status == TConversionStatus::csFinished && !FRunStopped) {
        if (result.Moves == 0) {
            ShowNothingConverted();
            EndRun();
            return;
        }
        if (!FGCode.empty() && FGCode.back() == '\n')
            FGCode.pop_back();
        ReservePaneText(*FRAHLEditor1, qsizetype(FGCode.size()));
        FFillPosition = 0;
        FFilling = true;
        FFillTimer->start();
        return;
    }
    FCadDraw1->Redraw(); // what the stopped or failed run added stays in the viewer
    if (result.Status == TConversionStatus::csFailed) {
        ClearPane(*FRAHLEditor1);
        kredix::Prompts().ShowMessage(result.Message);
    }
    EndRun();
}

// One piece of a pane's text per turn of the event loop: the loaded file's commands into the
// HPGL pane first, then the G-code of a finished run; the last piece of each ends its work.
void TForm1::FillStep()
{
    if (FHpglFilling) {
        FillHpglStep();
        return;
    }
    if (FFilling) {
        FillGCodeStep();
        return;
    }
    FFillTimer->stop();
}

void TForm1::FillHpglStep()
{
    const std::string_view text(FHpglText.constData(), std::size_t(FHpglText.size()));
    const std::size_t piece = NextPiece(text, FHpglPosition);
    AppendPaneText(*FRAEditor1, text.substr(FHpglPosition, piece));
    FHpglPosition += piece;
    const int percent = text.empty() ? 100 : int(double(FHpglPosition) / double(text.size()) * 100);
    FProgressText->setText(texts::kLoadFilling.arg(percent));
    if (!IsConverting())
        FProgressBar1->setValue(percent);
    if (FHpglPosition < text.size())
        return;
    FHpglFilling = false;
    FHpglText.clear();
    FRAEditor1->SendScintilla(QsciScintillaBase::SCI_EMPTYUNDOBUFFER);
    FProgressText->clear();
    if (!IsConverting())
        FProgressBar1->setValue(0);
    UpdateCommands();
    emit LoadEnded();
}

void TForm1::FillGCodeStep()
{
    const std::size_t piece = NextPiece(FGCode, FFillPosition);
    AppendPaneText(*FRAHLEditor1, std::string_view(FGCode).substr(FFillPosition, piece));
    FFillPosition += piece;
    if (FFillPosition < FGCode.size())
        return;
    FFilling = false;
    ShowFinishedRun();
    EndRun();
}

void TForm1::ShowFinishedRun()
{
    if (FRunOptions.Preview) {
        FCadDraw1->SetRotation(FRxSlider1->value(), FRxSlider2->value(), FRxSlider3->value());
        ToolbarButton975Click();
        FCadDraw1->ZoomExtents();
    }
    FLabel5->setText(texts::kTimeLabel + FormatFixed(FRunSeconds, 2, FRunOptions.SystemDecimalSeparator)
                     + texts::kTimeUnit);
    const int count = FCadDraw1->GetDrawingCount();
    FLabel6->setText(count > 0 ? texts::kConverted + QString::number(count) + texts::kMoves : texts::kLoaded);
    if (const QString notes = FinishedRunNotes(); !notes.isEmpty())
        kredix::Prompts().ShowMessage(notes);
}

QString TForm1::FinishedRunNotes() const
{
    const auto named = [](const QString& lead, const std::vector<TSkippedCommand>& commands) {
        QStringList names;
        for (const TSkippedCommand& command : commands)
            names << QStringLiteral("%1 (%2)").arg(command.Name).arg(command.Count);
        return lead + names.join(QStringLiteral(", "));
    };
    QStringList notes;
    if (!FRunResult.Skipped.empty())
        notes << named(texts::kSkippedCommands, FRunResult.Skipped);
    if (!FRunResult.SkippedPlacement.empty())
        notes << named(texts::kSkippedPlacement, FRunResult.SkippedPlacement);
    const TFarMoves& far = FRunResult.FarMoves;
    if (far.Count > 0)
        notes << texts::kFarMoves.arg(kFarMoveLimitMm / 1000).arg(far.Count).arg(far.FirstLine).arg(far.FirstText);
    return notes.join(QStringLiteral("\n\n"));
}

// The one door of the checks before a program or a file leaves for a machine: a far move the check
// could read is named first; failing that, the first line or command it could not read.
bool TForm1::ConfirmMoveRisks(const TMoveRisks& risks, const QString& farQuestion, const QString& unreadQuestion) const
{
    const double boundMetres = kFarMoveLimitMm / 1000;
    if (const TFarMoves& far = risks.FarMoves; far.Count > 0)
        return ConfirmRisk(farQuestion.arg(boundMetres).arg(far.FirstLine).arg(far.FirstText));
    if (risks.UnreadCount == 0)
        return true;
    return ConfirmRisk(unreadQuestion.arg(boundMetres).arg(risks.FirstUnreadLine).arg(risks.FirstUnreadText));
}

bool TForm1::ConfirmRisk(const QString& question) const
{
    return kredix::Prompts().ConfirmDefaultNo(question, kredix::TMsgDlgType::mtWarning);
}

// A run that made no tool move gives no program: the panes and labels say so, naming the file the
// commands were loaded from, and nothing can be saved.
void TForm1::ShowNothingConverted()
{
    ClearPane(*FRAHLEditor1);
    FCadDraw1->Clear();
    FCadDraw1->Redraw();
    FLabel6->setText(texts::kMoveCount);
    kredix::Prompts().ShowMessage(FLastOpened.isEmpty() ? texts::kNothingConverted
                                                        : texts::kNothingConvertedFrom.arg(FLastOpened));
}

// Back to idle after a finished, stopped or failed run.
void TForm1::EndRun()
{
    FGCode.clear();
    FGCode.shrink_to_fit();
    FRunStopped = false;
    UpdateCommands();
    emit ConversionEnded();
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
    const QByteArray hpgl = PaneText(*FRAEditor1);
    if (!ConfirmMoveRisks(kredix::SendRisksOfPlotterUnits(std::string_view(hpgl.constData(), std::size_t(hpgl.size()))),
                          texts::kFarMovesSend, texts::kUnreadSend))
        return;
    settings.BaudRate = ini.ReadInteger(section, QStringLiteral("SPEED"), 9600);
    settings.DataBits = ini.ReadInteger(section, QStringLiteral("BITY"), 8);
    FProgressBar1->setRange(0, 100);
    FProgressBar1->setValue(0);
    FSendPortName = portName;
    FSendTotal = 0;
    FClosing = false;
    FSender.Start(settings, std::move(lines));
    UpdateCommands();
}

void TForm1::OnSendProgress(qint64 sent, qint64 total)
{
    FSendTotal = total;
    const int percent = total > 0 ? int(kredix::RoundHalfEven(double(sent) / double(total) * 100.0)) : 0;
    FProgressBar1->setValue(percent);
    FProgressText->setText(texts::kSendProgress.arg(sent).arg(total).arg(percent));
}

void TForm1::OnSendSilent(qint64 silentMs, qint64 left)
{
    FProgressText->setText(texts::kSendSilent.arg(silentMs / 1000).arg(left).arg(FSendTotal));
}

// Says how the send ended, unless the window is closing.
void TForm1::OnSendEnded(const TSendResult& result)
{
    FProgressBar1->setValue(0);
    FProgressText->clear();
    UpdateCommands();
    if (!FClosing) {
        switch (result.Outcome) {
        case TSendOutcome::soFinished: kredix::Prompts().ShowMessage(texts::kSendFinished); break;
        case TSendOutcome::soStopped:
            kredix::Prompts().ShowMessage(texts::kSendStopped.arg(result.Sent).arg(result.Total));
            break;
        case TSendOutcome::soFailed:
            kredix::Prompts().ShowMessage(
                texts::kSendFailed.arg(FSendPortName, result.Error).arg(result.Sent).arg(result.Total));
            break;
        case TSendOutcome::soBusy: kredix::Prompts().ShowMessage(kredix::SerialPortBusyMessage(FSendPortName)); break;
        }
    }
    emit SendEnded();
}

} // namespace frezik

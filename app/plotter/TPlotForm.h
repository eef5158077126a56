#pragma once
// TPlotForm: the modal dialog "Rysowanie/cięcie ploterem" that sends a finished plotter job to a
// pen plotter or drag-knife cutter on a serial port. Page one holds the drawing options (overlap,
// corners, frame, the head's end position) and rebuilds the job with them; page two the port,
// the plotter type and its steps per inch, stored in [PLOT] of `Kredix.ini`. Below the pages:
// what the job takes ("Wysyłane: cały rysunek, 301 obiektów" or "Wysyłane: zaznaczone obiekty,
// 150 z 301", so that a part of the drawing is seen before it is cut), TEST (the job's rectangle with the pen up, in
// pieces that wait for the plotter's ready line), "Rysuj/Wytnij" (header, job, frame and end position in one send),
// both asking first when what they would send moves beyond the reach of any device (PlotSendCheck.h),
// STOP, a progress bar with the send's state below it, "Zamknij" and the modem lines, refreshed twice a second.
//
// A send runs without blocking the window (TPlotSender); meanwhile every command but STOP is
// disabled and the dialog cannot be closed. The bar follows the bytes that have left; a device
// that takes nothing for a while is shown below it while the send waits on, and so are a STOP
// that winds the send down and the end of a send. The dialog keeps room for the longest of
// these lines and of the line status, so STOP never moves while a send runs. A port that breaks and a plotter that
// never says it is ready are reported in the error box captioned "Bląd".
//
// The port is not owned and must outlive the dialog; the program gives it a TSerialPlotterPort,
// tests a fake. Window thread only.

#include "app/export/PlotterJob.h"
#include "app/plotter/TPlotSender.h"
#include "app/plotter/TPlotSettings.h"
#include "app/plotter/TPlotterPort.h"

#include <QDialog>
#include <QTimer>

#include <functional>

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QGroupBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QTabWidget;

namespace kdraw {

struct TPlotFormContext {
    QString ProgramFolder;                // where `Kredix.ini` is
    TPlotterPort* Port = nullptr;         // not owned
    std::function<TPlotJob()> RebuildJob; // the job built again from the settings just saved
};

class TPlotForm : public QDialog {
    Q_OBJECT
public:
    // CreateWithJob: the job and its size in steps; the end position starts at "Pozycja 1".
    TPlotForm(QWidget* owner, TPlotJob job, TPlotFormContext context);
    ~TPlotForm() override;

    // --- Handlers -------------------------------------------------------------------------------
    void FormShow();
    // "Zapisz": the port takes the page's settings and all twelve keys are written; false, with
    // the error shown and nothing written, for a baud rate that is not a number or a file that
    // cannot be written.
    bool ZapiszPortClick();
    void PrzygotujPlik();
    void CutButtonClick();
    void TestButtonClick();
    void StopButtonClick();
    void Button1Click();
    void CloseBoxClick();
    void AngleBoxClick();
    void ShowLineStatus();

    bool IsSending() const { return FSender.IsRunning(); }
    const TPlotJob& Job() const { return FJob; }
    // The settings as the controls show them.
    TPlotSettings SettingsFromControls() const;
    const TPortSettings& PortSettings() const { return FPortSettings; }

    // --- Controls, for the tests ------------------------------------------------------------------
    QCheckBox* CloseBox() const { return FCloseBox; }
    QDoubleSpinBox* CloseSpin() const { return FCloseSpin; }
    QCheckBox* AngleBox() const { return FAngleBox; }
    QDoubleSpinBox* AngleSpin() const { return FAngleSpin; }
    QCheckBox* DodajRamke() const { return FDodajRamke; }
    QComboBox* PositionBox() const { return FPositionBox; }
    QComboBox* PortComboBox() const { return FPortComboBox; }
    QComboBox* BaudRateCombo() const { return FBaudRateCombo; }
    QComboBox* SwFlowComboBox() const { return FSwFlowComboBox; }
    QRadioButton* OrvelPloterType() const { return FOrvelPloterType; }
    QRadioButton* PcutPloterType() const { return FPcutPloterType; }
    QSpinBox* XDpi() const { return FXDpi; }
    QSpinBox* YDpi() const { return FYDpi; }
    QPushButton* TestButton() const { return FTestButton; }
    QPushButton* StartButton() const { return FStartButton; }
    QPushButton* StopButton() const { return FStopButton; }
    QPushButton* SaveButton() const { return FSaveButton; }
    QPushButton* RebuildButton() const { return FRebuildButton; }
    QPushButton* Button1() const { return FButton1; }
    QGroupBox* SendCaption() const { return FSendCaption; }
    QProgressBar* SentProgress() const { return FSentProgress; }
    QLabel* SendState() const { return FSendState; }
    QLabel* ScopeLabel() const { return FScopeLabel; }
    QLabel* StatusLabel() const { return FStatusLabel; }

    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* BuildDrawingPage();
    QWidget* BuildPortPage();
    QWidget* BuildControlGroup();
    void ApplySettings(const TPlotSettings& settings);
    TPlotterType ChosenType() const;
    QString PortName() const;
    // Opens the port; false after showing why not (`cannotConnect` + the port's name + `tail`).
    bool OpenPort(const QString& cannotConnect, const QString& tail);
    // Asks before a send whose text, or the text STOP would send after it, reaches beyond any
    // device; false, the state line saying that nothing was sent, when the answer is "Nie".
    bool ConfirmSend(const std::string& text, const std::string& stopText);
    // Every command but STOP waits while a send runs.
    void SetCommandsEnabled(bool enabled);
    // Starts the bar and the state line for a send of `total` bytes.
    void BeginProgress(qint64 total);
    void ShowProgress(qint64 sent, qint64 total);
    void ShowWaiting(qint64 quietMs);
    void ShowStopping();
    // Every text the state line may show for a send of FReservedTotal bytes, with the widest numbers.
    QStringList SendStateSamples() const;
    // Gives the state line the height its longest text takes at its width; `onlyGrow` at the
    // start of a send, so the controls above it stay where they are.
    void ReserveSendStateRoom(bool onlyGrow);
    // Gives the caption and the line status the width of their longest texts.
    void ReserveWidths();
    // Names the part of the drawing the job takes.
    void ShowScope();
    void SendEnded(TSendEnd end);
    void ShowError(const QString& text);

    TPlotJob FJob;
    TPlotFormContext FContext;
    TPortSettings FPortSettings;
    TPlotSender FSender;
    QTimer FTimer1;
    bool FShown = false;
    QString FSendPort;         // the port of the running or last send
    qint64 FReservedTotal = 0; // the send size the state line keeps room for

    QTabWidget* FPages = nullptr;
    QCheckBox* FCloseBox = nullptr;
    QDoubleSpinBox* FCloseSpin = nullptr;
    QCheckBox* FAngleBox = nullptr;
    QDoubleSpinBox* FAngleSpin = nullptr;
    QCheckBox* FDodajRamke = nullptr;
    QComboBox* FPositionBox = nullptr;
    QPushButton* FRebuildButton = nullptr;
    QComboBox* FPortComboBox = nullptr;
    QComboBox* FBaudRateCombo = nullptr;
    QComboBox* FSwFlowComboBox = nullptr;
    QPushButton* FSaveButton = nullptr;
    QRadioButton* FOrvelPloterType = nullptr;
    QRadioButton* FPcutPloterType = nullptr;
    QSpinBox* FXDpi = nullptr;
    QSpinBox* FYDpi = nullptr;
    QLabel* FScopeLabel = nullptr;
    QPushButton* FTestButton = nullptr;
    QPushButton* FStartButton = nullptr;
    QPushButton* FStopButton = nullptr;
    QGroupBox* FSendCaption = nullptr;
    QProgressBar* FSentProgress = nullptr;
    QLabel* FSendState = nullptr;
    QPushButton* FButton1 = nullptr;
    QLabel* FStatusLabel = nullptr;
};

} // namespace kdraw

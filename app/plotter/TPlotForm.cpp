#include "app/plotter/TPlotForm.h"

#include "app/export/ExportTexts.h"
#include "app/plotter/PlotSendCheck.h"
#include "app/plotter/PlotterCommands.h"
#include "app/plotter/PlotterTexts.h"
#include "platform/system/QuotedText.h"
#include "platform/system/SerialPortErrors.h"
#include "platform/system/TIniFile.h"
#include "platform/system/TPromptService.h"
#include "platform/system/TRounding.h"
#include "platform/system/TSerialPortNames.h"
#include "platform/ui/TNumberBox.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QResizeEvent>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <climits>

namespace kdraw {

namespace {

constexpr int kStatusIntervalMs = 500;
constexpr int kPositionCount = 4;
constexpr int kMinDpi = 100;
constexpr int kMaxDpi = 2540;
// Room kept in the state line for the header, frame and end position around the job's text,
// and for the seconds of a silence.
constexpr qint64 kCommandBytes = 256;
constexpr qint64 kLongestSilenceSeconds = 9999999;
// The byte counts the caption keeps room for: a job of up to ten digits.
constexpr qint64 kLargestCount = 9999999999;

const char* const kBaudRates[] = {"110",   "300",   "600",   "1200",  "2400",   "4800",   "9600",   "14400",
                                  "19200", "38400", "56000", "57600", "115200", "128000", "256000", ""};

QDoubleSpinBox* NumberField(double maximum, double value, QWidget* parent)
{
    auto* field = new kredix::TNumberBox(parent);
    field->setRange(0.0, maximum);
    field->setSingleStep(0.1);
    field->setDecimals(1);
    field->setValue(value);
    return field;
}

QSpinBox* DpiField(QWidget* parent)
{
    auto* field = new kredix::TWholeNumberBox(parent);
    field->setRange(kMinDpi, kMaxDpi);
    field->setValue(1000);
    return field;
}

// The combo box's entry of that text, else the text in its edit field.
void ShowText(QComboBox* combo, const QString& text)
{
    const int index = combo->findText(text);
    if (index >= 0)
        combo->setCurrentIndex(index);
    else if (combo->isEditable())
        combo->setCurrentText(text);
    else
        combo->setCurrentIndex(-1);
}

} // namespace

TPlotForm::TPlotForm(QWidget* owner, TPlotJob job, TPlotFormContext context)
    : QDialog(owner), FJob(std::move(job)), FContext(std::move(context)), FSender(*FContext.Port)
{
    setWindowTitle(texts::kPlotFormCaption);
    setModal(true);
    auto* layout = new QVBoxLayout(this);
    FPages = new QTabWidget(this);
    FPages->addTab(BuildDrawingPage(), texts::kPageDrawing);
    FPages->addTab(BuildPortPage(), texts::kPagePort);
    layout->addWidget(FPages);
    layout->addWidget(BuildControlGroup());
    auto* bottom = new QHBoxLayout;
    FStatusLabel = new QLabel(texts::kStatusInitial, this);
    FButton1 = new QPushButton(texts::kClose, this);
    bottom->addWidget(FStatusLabel, 1);
    bottom->addWidget(FButton1);
    layout->addLayout(bottom);

    FPositionBox->setCurrentIndex(0);
    connect(FCloseBox, &QCheckBox::toggled, this, [this] { CloseBoxClick(); });
    connect(FAngleBox, &QCheckBox::toggled, this, [this] { AngleBoxClick(); });
    connect(FRebuildButton, &QPushButton::clicked, this, [this] { PrzygotujPlik(); });
    connect(FSaveButton, &QPushButton::clicked, this, [this] { ZapiszPortClick(); });
    connect(FTestButton, &QPushButton::clicked, this, [this] { TestButtonClick(); });
    connect(FStartButton, &QPushButton::clicked, this, [this] { CutButtonClick(); });
    connect(FStopButton, &QPushButton::clicked, this, [this] { StopButtonClick(); });
    connect(FButton1, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(&FSender, &TPlotSender::Progress, this, &TPlotForm::ShowProgress);
    connect(&FSender, &TPlotSender::Waiting, this, &TPlotForm::ShowWaiting);
    connect(&FSender, &TPlotSender::Ended, this, &TPlotForm::SendEnded);
    FTimer1.setInterval(kStatusIntervalMs);
    connect(&FTimer1, &QTimer::timeout, this, &TPlotForm::ShowLineStatus);
    FTimer1.start();
    FReservedTotal = qint64(FJob.Text.size()) + kCommandBytes;
    ShowScope();
    FSendPort = PortName();
    ReserveWidths();
}

// The port is closed here at the latest; a send cannot be running, since the dialog does not
// close while one does.
TPlotForm::~TPlotForm()
{
    FContext.Port->Close();
}

QWidget* TPlotForm::BuildDrawingPage()
{
    auto* page = new QWidget(this);
    auto* group = new QGroupBox(texts::kDrawingGroup, page);
    auto* form = new QFormLayout(group);
    FCloseBox = new QCheckBox(texts::kCloseBox, group);
    FCloseBox->setChecked(true);
    FCloseSpin = NumberField(10.0, 0.3, group);
    form->addRow(FCloseBox, FCloseSpin);
    FAngleBox = new QCheckBox(texts::kAngleBox, group);
    FAngleBox->setChecked(true);
    FAngleSpin = NumberField(5.0, 0.4, group);
    form->addRow(FAngleBox, FAngleSpin);
    FDodajRamke = new QCheckBox(texts::kAddFrame, group);
    form->addRow(FDodajRamke);
    FPositionBox = new QComboBox(group);
    for (int i = 1; i <= kPositionCount; ++i)
        FPositionBox->addItem(texts::kPositionItem.arg(i));
    form->addRow(new QLabel(texts::kPositionLabel, group), FPositionBox);
    // Strips of media: shown as the program always had them, without function.
    auto* stripes = new QCheckBox(texts::kStripes, group);
    stripes->setEnabled(false);
    auto* mediaWidth = NumberField(10000.0, 0.0, group);
    auto* mediaHeight = NumberField(10000.0, 0.0, group);
    mediaWidth->setEnabled(false);
    mediaHeight->setEnabled(false);
    form->addRow(stripes);
    form->addRow(mediaWidth, mediaHeight);
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(group);
    FRebuildButton = new QPushButton(texts::kRebuild, page);
    layout->addWidget(FRebuildButton);
    return page;
}

QWidget* TPlotForm::BuildPortPage()
{
    auto* page = new QWidget(this);
    auto* portGroup = new QGroupBox(texts::kPortGroup, page);
    auto* form = new QFormLayout(portGroup);
    FPortComboBox = new QComboBox(portGroup);
    FPortComboBox->setEditable(true);
    for (int i = 1; i <= kredix::PlotterPortCount; ++i)
        FPortComboBox->addItem(kredix::SerialPortName(i, kredix::PlotterPortCount));
    form->addRow(texts::kPortLabel, FPortComboBox);
    FBaudRateCombo = new QComboBox(portGroup);
    FBaudRateCombo->setEditable(true);
    for (const char* rate : kBaudRates)
        FBaudRateCombo->addItem(QString::fromLatin1(rate));
    form->addRow(texts::kBaudLabel, FBaudRateCombo);
    FSwFlowComboBox = new QComboBox(portGroup);
    FSwFlowComboBox->addItems({texts::kFlowNone, texts::kFlowXonXoff});
    form->addRow(texts::kFlowLabel, FSwFlowComboBox);
    FSaveButton = new QPushButton(texts::kSave, portGroup);
    form->addRow(FSaveButton);

    auto* typeGroup = new QGroupBox(texts::kPlotterType, page);
    auto* types = new QVBoxLayout(typeGroup);
    FOrvelPloterType = new QRadioButton(texts::kPlotterType1, typeGroup);
    FPcutPloterType = new QRadioButton(texts::kPlotterType2, typeGroup);
    FOrvelPloterType->setChecked(true);
    types->addWidget(FOrvelPloterType);
    types->addWidget(FPcutPloterType);

    auto* plotterGroup = new QGroupBox(texts::kPlotterGroup, page);
    auto* plotter = new QFormLayout(plotterGroup);
    auto* workWidth = NumberField(10000.0, 0.0, plotterGroup);
    workWidth->setEnabled(false);
    plotter->addRow(texts::kWorkWidth, workWidth);
    FXDpi = DpiField(plotterGroup);
    FYDpi = DpiField(plotterGroup);
    auto* dpi = new QHBoxLayout;
    dpi->addWidget(FXDpi);
    dpi->addWidget(FYDpi);
    dpi->addWidget(new QLabel(texts::kDpi, plotterGroup));
    plotter->addRow(texts::kUnitsLabel, dpi);

    auto* layout = new QVBoxLayout(page);
    layout->addWidget(portGroup);
    layout->addWidget(typeGroup);
    layout->addWidget(plotterGroup);
    return page;
}

QWidget* TPlotForm::BuildControlGroup()
{
    auto* group = new QGroupBox(texts::kControlGroup, this);
    auto* layout = new QVBoxLayout(group);
    FScopeLabel = new QLabel(group);
    FScopeLabel->setWordWrap(true);
    layout->addWidget(FScopeLabel);
    auto* buttons = new QHBoxLayout;
    FTestButton = new QPushButton(texts::kTest, group);
    FStartButton = new QPushButton(texts::kStart, group);
    FStopButton = new QPushButton(texts::kStop, group);
    buttons->addWidget(FTestButton);
    buttons->addWidget(FStartButton);
    buttons->addWidget(FStopButton);
    layout->addLayout(buttons);
    FSendCaption = new QGroupBox(texts::kSendCaption, group);
    auto* progress = new QVBoxLayout(FSendCaption);
    FSentProgress = new QProgressBar(FSendCaption);
    FSentProgress->setValue(0);
    progress->addWidget(FSentProgress);
    FSendState = new QLabel(FSendCaption);
    FSendState->setWordWrap(true);
    // Its texts never widen the dialog; its height is kept for the longest one (ReserveSendStateRoom).
    FSendState->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    FSendState->installEventFilter(this);
    progress->addWidget(FSendState);
    layout->addWidget(FSendCaption);
    return group;
}

void TPlotForm::showEvent(QShowEvent* event)
{
    if (!FShown) {
        FShown = true;
        FormShow();
    }
    QDialog::showEvent(event);
}

bool TPlotForm::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == FSendState && event->type() == QEvent::Resize) {
        const auto* resize = static_cast<QResizeEvent*>(event);
        if (resize->size().width() != resize->oldSize().width())
            ReserveSendStateRoom(false);
    }
    return QDialog::eventFilter(watched, event);
}

QStringList TPlotForm::SendStateSamples() const
{
    const QString total = QString::number(FReservedTotal);
    const QString seconds = QString::number(kLongestSilenceSeconds);
    return {texts::kPortQuiet.arg(FSendPort, seconds, total, total, total),
            texts::kPortQuietStopping.arg(FSendPort, seconds, total, total, total),
            texts::kSendStopping.arg(total, total, total),
            texts::kSendDone.arg(total),
            texts::kSendStopped.arg(total, total),
            texts::kSendStoppedWithoutStopText.arg(total, total),
            texts::kNothingSent};
}

void TPlotForm::ReserveSendStateRoom(bool onlyGrow)
{
    QLabel probe;
    probe.setFont(FSendState->font());
    probe.setWordWrap(true);
    int height = 0;
    for (const QString& text : SendStateSamples()) {
        probe.setText(text);
        height = std::max(height, probe.heightForWidth(FSendState->width()));
    }
    if (height > FSendState->minimumHeight() || (!onlyGrow && height != FSendState->minimumHeight()))
        FSendState->setFixedHeight(height);
}

// The caption counts the bytes and the line status names up to four lines: each is given the
// width of its longest text once, so neither widens the dialog while a send runs.
void TPlotForm::ReserveWidths()
{
    const QString largest = QString::number(kLargestCount);
    FSendCaption->setTitle(texts::kSentProgress.arg(largest, largest));
    FSendCaption->setMinimumWidth(FSendCaption->minimumSizeHint().width());
    FSendCaption->setTitle(texts::kSendCaption);
    const QString allLines = texts::kStatusPrefix + QStringLiteral(" CTS DSR RING RLSD");
    FStatusLabel->setMinimumWidth(FStatusLabel->fontMetrics().horizontalAdvance(allLines));
}

void TPlotForm::closeEvent(QCloseEvent* event)
{
    if (IsSending())
        event->ignore();
    else
        QDialog::closeEvent(event);
}

void TPlotForm::reject()
{
    if (!IsSending())
        QDialog::reject();
}

void TPlotForm::FormShow()
{
    const TPlotSettings settings = ReadPlotSettings(kredix::TIniFile(SettingsFilePath(FContext.ProgramFolder)));
    ApplySettings(settings);
    FPortSettings.DevicePath =
        kredix::SerialDevicePath(settings.Port, SettingsFilePath(FContext.ProgramFolder), kredix::PlotterPortCount);
    FPortSettings.BaudRate = BaudRateOf(settings.Baud).value_or(9600);
    FPortSettings.XonXoff = FSwFlowComboBox->currentIndex() == 1;
    ShowLineStatus();
}

void TPlotForm::ApplySettings(const TPlotSettings& s)
{
    ShowText(FPortComboBox, s.Port);
    ShowText(FBaudRateCombo, s.Baud);
    ShowText(FSwFlowComboBox, s.Flow);
    FCloseBox->setChecked(s.Close);
    FAngleBox->setChecked(s.Angle);
    CloseBoxClick();
    AngleBoxClick();
    FCloseSpin->setValue(s.CloseValue);
    FAngleSpin->setValue(s.AngleValue);
    FDodajRamke->setChecked(s.AddFrame);
    FXDpi->setValue(s.XDpi);
    FYDpi->setValue(s.YDpi);
    FPositionBox->setCurrentIndex(s.Position >= 0 && s.Position < kPositionCount ? s.Position : -1);
    (s.PlotterType == TPlotterType::ptType1 ? FOrvelPloterType : FPcutPloterType)->setChecked(true);
}

TPlotterType TPlotForm::ChosenType() const
{
    return FOrvelPloterType->isChecked() ? TPlotterType::ptType1 : TPlotterType::ptType2;
}

TPlotSettings TPlotForm::SettingsFromControls() const
{
    TPlotSettings s;
    s.Port = FPortComboBox->currentText();
    s.Baud = FBaudRateCombo->currentText();
    s.Flow = FSwFlowComboBox->currentText();
    s.Close = FCloseBox->isChecked();
    s.CloseValue = FCloseSpin->value();
    s.Angle = FAngleBox->isChecked();
    s.AngleValue = FAngleSpin->value();
    s.AddFrame = FDodajRamke->isChecked();
    s.XDpi = FXDpi->value();
    s.YDpi = FYDpi->value();
    s.PlotterType = ChosenType();
    s.Position = FPositionBox->currentIndex();
    return s;
}

bool TPlotForm::ZapiszPortClick()
{
    FContext.Port->Close();
    const TPlotSettings settings = SettingsFromControls();
    const std::optional<qint32> baud = BaudRateOf(settings.Baud);
    if (!baud) {
        ShowError(texts::kNotAnInteger.arg(kredix::QuotedText(settings.Baud)));
        return false;
    }
    const QString iniPath = SettingsFilePath(FContext.ProgramFolder);
    FPortSettings = {kredix::SerialDevicePath(settings.Port, iniPath, kredix::PlotterPortCount), *baud,
                     FSwFlowComboBox->currentIndex() == 1};
    kredix::TIniFile ini(iniPath);
    WritePlotSettings(ini, settings);
    QString error;
    if (!ini.UpdateFile(&error)) {
        ShowError(texts::kWriteFailed.arg(iniPath, error));
        return false;
    }
    return true;
}

void TPlotForm::PrzygotujPlik()
{
    if (!ZapiszPortClick() || !FContext.RebuildJob)
        return;
    FJob = FContext.RebuildJob();
    ShowScope();
    kredix::Prompts().ShowMessage(FJob.Text.empty() ? texts::kJobEmpty : texts::kRebuilt);
}

bool TPlotForm::OpenPort(const QString& cannotConnect, const QString& tail)
{
    switch (FContext.Port->Open(FPortSettings)) {
    case TPortOpenResult::poOpened: return true;
    case TPortOpenResult::poNotOpened: ShowError(cannotConnect + PortName() + tail); return false;
    case TPortOpenResult::poHeld: ShowError(kredix::SerialPortBusyMessage(PortName())); return false;
    case TPortOpenResult::poBaudRefused:
        ShowError(texts::kBaudRefused.arg(PortName()).arg(FPortSettings.BaudRate));
        return false;
    }
    return false;
}

void TPlotForm::CutButtonClick()
{
    if (IsSending())
        return;
    const TPlotSettings settings = SettingsFromControls();
    const std::string text = CutText(settings, FJob.Text, FJob.Width, FJob.Height);
    const std::string stopText = CutStopText(settings.Position, FJob.Width, FJob.Height);
    if (!ConfirmSend(text, stopText) || !OpenPort(texts::kCannotConnectCut, QStringLiteral(" ")))
        return;
    SetCommandsEnabled(false);
    BeginProgress(qint64(text.size()));
    FSender.SendWhole(QByteArray::fromStdString(text), QByteArray::fromStdString(stopText));
}

void TPlotForm::TestButtonClick()
{
    if (IsSending())
        return;
    const int width = kredix::RoundHalfEven(FJob.Width / FXDpi->value() * 25.4);
    const int height = kredix::RoundHalfEven(FJob.Height / FYDpi->value() * 25.4);
    kredix::Prompts().ShowMessage(texts::kMediaSize.arg(width).arg(height));
    const std::string text = TestText(ChosenType(), FJob.Width, FJob.Height);
    const std::string stopText = EndPosition(FPositionBox->currentIndex(), FJob.Width, FJob.Height, "@");
    if (!ConfirmSend(text, stopText) || !OpenPort(texts::kCannotConnectTest, QString()))
        return;
    SetCommandsEnabled(false);
    BeginProgress(qint64(text.size()));
    FSender.SendInPieces(QByteArray::fromStdString(text), ChosenType(), QByteArray::fromStdString(stopText));
}

bool TPlotForm::ConfirmSend(const std::string& text, const std::string& stopText)
{
    if (ConfirmPlotterSend(text + stopText, FXDpi->value(), FYDpi->value()))
        return true;
    FSendState->setText(texts::kNothingSent);
    return false;
}

void TPlotForm::ShowScope()
{
    FScopeLabel->setText(ExportScopeText(FJob.Scope));
}

void TPlotForm::StopButtonClick()
{
    FSender.Stop();
    if (FSender.IsStopping())
        ShowStopping();
}

void TPlotForm::ShowStopping()
{
    FSendState->setText(texts::kSendStopping.arg(FSender.TextLeft()).arg(FSender.Total()).arg(FSender.Dropped()));
}

void TPlotForm::Button1Click()
{
    reject();
}

void TPlotForm::CloseBoxClick()
{
    FCloseSpin->setEnabled(FCloseBox->isChecked());
}

void TPlotForm::AngleBoxClick()
{
    FAngleSpin->setEnabled(FAngleBox->isChecked());
}

void TPlotForm::ShowLineStatus()
{
    const int lines = FContext.Port->ModemLines();
    QString status = texts::kStatusPrefix;
    if (lines & mlCts)
        status += QStringLiteral(" CTS");
    if (lines & mlDsr)
        status += QStringLiteral(" DSR");
    if (lines & mlRing)
        status += QStringLiteral(" RING");
    if (lines & mlRlsd)
        status += QStringLiteral(" RLSD");
    FStatusLabel->setText(status);
}

void TPlotForm::SetCommandsEnabled(bool enabled)
{
    for (QPushButton* button : {FTestButton, FStartButton, FSaveButton, FRebuildButton, FButton1})
        button->setEnabled(enabled);
}

QString TPlotForm::PortName() const
{
    return FPortComboBox->currentText();
}

void TPlotForm::BeginProgress(qint64 total)
{
    FSendPort = PortName();
    FReservedTotal = std::max(FReservedTotal, total);
    ReserveSendStateRoom(true);
    FSentProgress->setRange(0, int(std::min<qint64>(total, INT_MAX)));
    FSentProgress->setValue(0);
    FSendState->clear();
}

void TPlotForm::ShowProgress(qint64 sent, qint64 total)
{
    FSendCaption->setTitle(texts::kSentProgress.arg(sent).arg(total));
    FSentProgress->setValue(int(std::min<qint64>(sent, FSentProgress->maximum())));
    FSendState->clear();
}

void TPlotForm::ShowWaiting(qint64 quietMs)
{
    const qint64 sent = FSender.TextLeft();
    const qint64 total = FSender.Total();
    const qint64 rest = FSender.IsStopping() ? FSender.Dropped() : std::max<qint64>(total - sent, 0);
    const QString& text = FSender.IsStopping() ? texts::kPortQuietStopping : texts::kPortQuiet;
    FSendState->setText(text.arg(FSendPort).arg(quietMs / 1000).arg(sent).arg(total).arg(rest));
}

// The bar keeps what left; the state line says how the send ended, or the error box why it broke.
void TPlotForm::SendEnded(TSendEnd end)
{
    SetCommandsEnabled(true);
    FSendCaption->setTitle(texts::kSendCaption);
    FSentProgress->setValue(int(std::min<qint64>(FSender.TextLeft(), FSentProgress->maximum())));
    FSendState->clear();
    const QString left = QString::number(FSender.Left());
    const QString queued = QString::number(FSender.Queued());
    const QString textLeft = QString::number(FSender.TextLeft());
    const QString total = QString::number(FSender.Total());
    switch (end) {
    case TSendEnd::seDone: FSendState->setText(texts::kSendDone.arg(total)); break;
    case TSendEnd::seStopped: FSendState->setText(texts::kSendStopped.arg(textLeft, total)); break;
    case TSendEnd::seStoppedWithoutStopText:
        FSendState->setText(texts::kSendStoppedWithoutStopText.arg(textLeft, total));
        break;
    case TSendEnd::seLost: ShowError(texts::kPortLost.arg(FSendPort, left, queued, FContext.Port->ErrorText())); break;
    case TSendEnd::seNoReadySignal:
        ShowError(texts::kNoReadySignal.arg(FSendPort, ChosenType() == TPlotterType::ptType1 ? QStringLiteral("CTS")
                                                                                             : QStringLiteral("DSR")));
        break;
    }
    ShowLineStatus();
}

void TPlotForm::ShowError(const QString& text)
{
    kredix::Prompts().MessageBox(text, texts::kErrorCaption, kredix::TMsgDlgType::mtError, kredix::mbOKOnly);
}

} // namespace kdraw

#pragma once
// The converter's main window: the HPGL pane, the G-code pane, the 3-D viewer with its rotation
// sliders, the conversion options and the pen table, the file and view commands, the serial
// send and the hand-off from the drawing editor at first activation.
//
// The window is idle, converting or sending. A conversion runs on the worker of `FRun` and a
// send on the worker of `FSender`; both hand their effects to this window thread in batches.
// While either runs, the commands that start another one or change the panes' files are off,
// and they come back only when the worker has ended. The window owns both workers, so closing it
// stops them and waits for them first. Its message boxes and file dialogs go through the
// process-wide prompt service.

#include "converter/TCadDraw.h"
#include "converter/TConversionRun.h"
#include "converter/TSerialSender.h"
#include "converter/core/HpglConversion.h"

#include <QElapsedTimer>
#include <QMainWindow>
#include <QPoint>
#include <QStringList>

#include <array>

class QAction;
class QCheckBox;
class QDoubleSpinBox;
class QLabel;
class QLineEdit;
class QMenu;
class QProgressBar;
class QPushButton;
class QRubberBand;
class QSlider;
class QStatusBar;
class QTextBrowser;
class QToolBar;
class QsciScintilla;

namespace frezik {

class TForm2;

class TForm1 : public QMainWindow {
    Q_OBJECT
public:
    static constexpr int PenCount = TConversionOptions::PenCount;
    // Slider angles X, Y, Z of the angled view: the sliders' start and the angled view command's preset.
    static constexpr std::array<int, 3> AngledViewSliders{-48, -11, -53};

    // `arguments` are the command-line arguments after the program's name. `programFolder` holds
    // "toopen.txt", "Frezik.ini" and the "pomoc" help folder; empty means the executable's folder.
    explicit TForm1(const QStringList& arguments, const QString& programFolder = {}, QWidget* parent = nullptr);
    ~TForm1() override;

    QString ProgramFolder() const { return FProgramFolder; }
    TForm2* AboutBox() const { return FAbout; }

    // The option values the controls show, as a conversion takes them.
    TConversionOptions Options() const;
    bool IsConverting() const { return FRun.IsRunning(); }
    bool IsSending() const { return FSender.IsRunning(); }
    // The pane's lines; an empty pane has none.
    static QStringList PaneLines(const QsciScintilla& pane);

    // Commands.
    void FormActivate();
    void OpenPLTButtonClick();
    void SavePLTfile1Click();
    void SaveCNCButtonClick();
    void SaveViewasDXF1Click();
    void SaveViewasIGES1Click();
    void Button2Click();
    void StopButtonClick();
    void Button4Click();
    void Zakocz1Click();
    void CheckBox1Click();
    void CheckBox3Click();
    void RxSliderChange();
    void ViewCommand(TDView view);
    void ToolbarButton975Click();
    void ToolbarButton9710Click();
    void ShowToolbars();
    void ShowHelp();
    void ShowAbout();

    // Controls.
    QsciScintilla* RAEditor1 = nullptr;   // HPGL pane
    QsciScintilla* RAHLEditor1 = nullptr; // G-code pane
    TCadDraw* CadDraw1 = nullptr;
    QSlider* RxSlider1 = nullptr;
    QSlider* RxSlider2 = nullptr;
    QSlider* RxSlider3 = nullptr;
    QLineEdit* SliderXEdit = nullptr;
    QLineEdit* SliderYEdit = nullptr;
    QLineEdit* SliderZEdit = nullptr;
    QDoubleSpinBox* SkalaSpinEdit = nullptr;
    std::array<QDoubleSpinBox*, PenCount> RxSpinEditDepth{}; // RxSpinEdit1 to RxSpinEdit8
    QDoubleSpinBox* RxSpinEdit9 = nullptr;                   // safe height
    QDoubleSpinBox* RxSpinEdit10 = nullptr;                  // "Od:"
    QDoubleSpinBox* RxSpinEdit11 = nullptr;                  // "co:"
    QCheckBox* CheckBox1 = nullptr;
    QCheckBox* CheckBox2 = nullptr;
    QCheckBox* CheckBox3 = nullptr;
    QCheckBox* CheckBox4 = nullptr;
    QCheckBox* CheckBox5 = nullptr;
    QCheckBox* CheckBox6 = nullptr;
    QCheckBox* CheckBox7 = nullptr;
    std::array<QLabel*, PenCount> Panel{}; // Panel1 to Panel8, the pen swatches
    QPushButton* Button2 = nullptr;        // "Konwertuj"
    QPushButton* StopButton = nullptr;
    QProgressBar* ProgressBar1 = nullptr;
    QLabel* Label5 = nullptr; // conversion time
    QLabel* Label6 = nullptr; // move count
    QStatusBar* StatusBar1 = nullptr;
    QToolBar* Toolbar971 = nullptr; // "Widoki i podglądy"
    QToolBar* Toolbar972 = nullptr; // "Operacje na plikach"
    QMenu* Pliki1 = nullptr;
    QMenu* Widok1 = nullptr;
    QAction* OpenPLTButton = nullptr;
    QAction* SavePLTButton = nullptr;
    QAction* SaveCNCButton = nullptr;
    QAction* Button4 = nullptr; // send to the serial port

signals:
    // A conversion has ended (finished, stopped or failed) and the window is idle again.
    void ConversionEnded();
    // A send has ended and its message has been shown.
    void SendEnded();

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void BuildMenus();
    void BuildToolbars();
    QWidget* BuildViewerColumn();
    QWidget* BuildPaneColumn();
    QWidget* BuildOptionsColumn();
    QWidget* BuildSettingsGroup();
    QWidget* BuildPensGroup();
    QsciScintilla* MakePane();

    void LoadStartFile(const QString& fileName);
    void SetPaneLines(QsciScintilla& pane, const QStringList& lines);
    bool WriteLines(const QString& fileName, const QStringList& lines);
    void ExportPreview(int cadType, const QString& emptyMessage, const QString& filter, const QString& defaultExt);

    void OnBatch(const QString& gcode, const std::vector<TLineEntity>& preview, int linesRead, int totalLines);
    void OnConversionEnded(const TConversionResult& result);
    void ShowFinishedRun();
    void OnSendProgress(int percent);
    void OnSendEnded(const QString& error);
    void UpdateCommands();

    void UpdateSliderBoxes();
    void ApplyUnits(bool millimetres);
    bool ViewerMouse(QEvent* event);

    const QStringList FArguments;
    const QString FProgramFolder;
    TForm2* FAbout = nullptr;         // owned as a child
    QTextBrowser* FHelp = nullptr;    // owned as a child, made on first use
    QRubberBand* FZoomBand = nullptr; // owned by the viewer
    QAction* FConvertAction = nullptr;
    std::array<TColor, PenCount> FPenColors{};

    bool FHandOffTaken = false;
    bool FRunStopped = false; // "STOP" was pressed and the worker is winding down
    bool FSliderRotation = false;
    bool FZoomArmed = false;
    bool FZoomActive = false;
    QPoint FZoomStart;
    QPoint FZoomEnd;
    QString FLastOpened;   // last file chosen in the open dialog
    QString FSendPortName; // port of the running or last send

    // The G-code of the running conversion, gathered from its batches and shown when it finishes.
    QString FGCode;
    TConversionOptions FRunOptions;
    QElapsedTimer FRunTimer;

    // Declared last so they are destroyed first, stopping their workers before any control goes.
    TSerialSender FSender;
    TConversionRun FRun;
};

} // namespace frezik

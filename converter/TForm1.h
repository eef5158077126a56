#pragma once
// The converter's main window: the HPGL pane, the G-code pane, the 3-D viewer with its rotation
// sliders, the conversion options and the pen table, the file and view commands, the serial
// send and the hand-off from the drawing editor at first activation.
//
// The window is idle, converting or sending. A conversion runs on the worker of `FRun` and a
// send on the worker of `FSender`; both hand their effects to this window thread in batches.
// While either runs, the commands that start another one or change the panes' files are off,
// and they come back only when the worker has ended. The window owns both workers, so closing it
// stops them and waits for them first; it asks before it ends a send, and before it drops a pane's
// text that the user has changed (on closing, on opening a file, and the G-code pane on converting).
// Its message boxes and file dialogs go through the process-wide prompt service.

#include "converter/TCadDraw.h"
#include "converter/TConversionRun.h"
#include "converter/TPltLoad.h"
#include "converter/TSerialSender.h"
#include "converter/core/HpglConversion.h"
#include "platform/device/TDeviceHpglReader.h"

#include <QElapsedTimer>
#include <QMainWindow>
#include <QPoint>
#include <QStringList>

#include <array>
#include <string>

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
class QTimer;
class QTextBrowser;
class QToolBar;
class QsciScintilla;

namespace frezik {

class TForm2;

class TForm1 : public QMainWindow {
    Q_OBJECT
public:
    static constexpr int kPenCount = TConversionOptions::kPenCount;
    // Slider angles X, Y, Z of the angled view: the sliders' start and the angled view command's preset.
    static constexpr std::array<int, 3> kAngledViewSliders{-48, -11, -53};

    // `arguments` are the command-line arguments after the program's name. `programFolder` holds
    // "toopen.txt", "Frezik.ini" and the "pomoc" help folder; empty means the executable's folder.
    explicit TForm1(const QStringList& arguments, const QString& programFolder = {}, QWidget* parent = nullptr);
    ~TForm1() override;

    QString ProgramFolder() const { return FProgramFolder; }

    // The option values the controls show, as a conversion takes them.
    TConversionOptions Options() const;
    // A conversion runs from the start of its worker until its G-code has filled the pane; a
    // ".plt" file that is still being read counts as converting already.
    bool IsConverting() const { return FRun.IsRunning() || FFilling || (FLoad.IsRunning() && FConvertAfterLoad); }
    // A load runs from the start of the file's reading until its commands have filled the HPGL pane.
    bool IsLoading() const { return FLoad.IsRunning() || FHpglFilling; }
    bool IsSending() const { return FSender.IsRunning(); }

    // Commands.
    void FormActivate();
    void OpenPLTButtonClick();
    // The saves of the panes: true when the pane's text was written, and it counts as unchanged.
    bool SavePLTfile1Click();
    bool SaveCNCButtonClick();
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

    // Controls, owned as children of the window.
    QsciScintilla* RAEditor1() const { return FRAEditor1; }     // HPGL pane
    QsciScintilla* RAHLEditor1() const { return FRAHLEditor1; } // G-code pane
    TCadDraw* CadDraw1() const { return FCadDraw1; }
    QSlider* RxSlider1() const { return FRxSlider1; }
    QSlider* RxSlider2() const { return FRxSlider2; }
    QSlider* RxSlider3() const { return FRxSlider3; }
    QLineEdit* SliderXEdit() const { return FSliderXEdit; }
    QLineEdit* SliderYEdit() const { return FSliderYEdit; }
    QLineEdit* SliderZEdit() const { return FSliderZEdit; }
    QDoubleSpinBox* SkalaSpinEdit() const { return FSkalaSpinEdit; }
    const std::array<QDoubleSpinBox*, kPenCount>& RxSpinEditDepth() const
    {
        return FRxSpinEditDepth;
    }                                                              // RxSpinEdit1 to RxSpinEdit8
    QDoubleSpinBox* RxSpinEdit9() const { return FRxSpinEdit9; }   // safe height
    QDoubleSpinBox* RxSpinEdit10() const { return FRxSpinEdit10; } // "Od:"
    QDoubleSpinBox* RxSpinEdit11() const { return FRxSpinEdit11; } // "co:"
    QCheckBox* CheckBox1() const { return FCheckBox1; }
    QCheckBox* CheckBox2() const { return FCheckBox2; }
    QCheckBox* CheckBox3() const { return FCheckBox3; }
    QCheckBox* CheckBox4() const { return FCheckBox4; }
    QCheckBox* CheckBox5() const { return FCheckBox5; }
    QCheckBox* CheckBox6() const { return FCheckBox6; }
    QCheckBox* CheckBox7() const { return FCheckBox7; }
    const std::array<QLabel*, kPenCount>& Panel() const { return FPanel; } // Panel1 to Panel8, the pen swatches
    QPushButton* Button2() const { return FButton2; }                      // "Konwertuj"
    QPushButton* StopButton() const { return FStopButton; }
    QProgressBar* ProgressBar1() const { return FProgressBar1; }
    QLabel* Label5() const { return FLabel5; } // conversion time
    QLabel* Label6() const { return FLabel6; } // move count
    QStatusBar* StatusBar1() const { return FStatusBar1; }
    QLabel* ProgressText() const { return FProgressText; }
    QToolBar* Toolbar971() const { return FToolbar971; } // "Widoki i podglądy"
    QToolBar* Toolbar972() const { return FToolbar972; } // "Operacje na plikach"
    QMenu* Pliki1() const { return FPliki1; }
    QMenu* Widok1() const { return FWidok1; }
    QAction* OpenPLTButton() const { return FOpenPLTButton; }
    QAction* SavePLTButton() const { return FSavePLTButton; }
    QAction* SaveCNCButton() const { return FSaveCNCButton; }
    QAction* Button4() const { return FButton4; } // send to the serial port

signals:
    // A conversion has ended (finished, stopped or failed) and the window is idle again.
    void ConversionEnded();
    // A send has ended and its message has been shown.
    void SendEnded();
    // A load has ended: the file's commands fill the HPGL pane, or its message has been shown.
    void LoadEnded();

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

    // True when `pane` may be emptied or replaced: it is unchanged, or the user answers `question`
    // with "Tak" and `save` writes it, or with "Nie". "Anuluj" (or Escape) keeps it.
    bool OfferToSave(QsciScintilla& pane, const QString& question, bool (TForm1::*save)());
    void LoadFile(const QString& fileName);
    void OnLoadEnded(const QByteArray& commands, const QString& error);
    void StartConversion(const QByteArray& hpgl);
    // Writes `bytes` as the file, replacing it only once all is on the disk; false, the old file
    // kept and the user told why, when it could not be written.
    bool WriteFileBytes(const QString& fileName, const QByteArray& bytes);
    void ExportPreview(int cadType, const QString& emptyMessage, const QString& filter, const QString& defaultExt);

    void OnBatch(const QByteArray& gcode, const std::vector<TLineEntity>& preview, int linesRead, int totalLines);
    void OnConversionEnded(const TConversionResult& result);
    void FillStep();
    void FillHpglStep();
    void FillGCodeStep();
    void ShowFinishedRun();
    // What the user must know of a finished run: commands left out, moves beyond reach; empty when none.
    QString FinishedRunNotes() const;
    // True when `risks` holds none, or the user answers yes to the question that names the first:
    // `farQuestion` about a far move the check could read, failing that `unreadQuestion` about the
    // first line or command it could not read.
    bool ConfirmMoveRisks(const kredix::TMoveRisks& risks, const QString& farQuestion,
                          const QString& unreadQuestion) const;
    // The user answers "Tak" to `question`, whose "Tak" saves or sends what may harm a machine.
    bool ConfirmRisk(const QString& question) const;
    void ShowNothingConverted();
    void EndRun();
    void OnSendProgress(qint64 sent, qint64 total);
    void OnSendSilent(qint64 silentMs, qint64 left);
    void OnSendEnded(const TSendResult& result);
    void UpdateCommands();

    void UpdateSliderBoxes();
    void ApplyUnits(bool millimetres);
    bool ViewerMouse(QEvent* event);

    ViewerEngine FEngine; // the viewer's drawing and views, handed to FCadDraw1 and the exports
    QsciScintilla* FRAEditor1 = nullptr;
    QsciScintilla* FRAHLEditor1 = nullptr;
    TCadDraw* FCadDraw1 = nullptr;
    QSlider* FRxSlider1 = nullptr;
    QSlider* FRxSlider2 = nullptr;
    QSlider* FRxSlider3 = nullptr;
    QLineEdit* FSliderXEdit = nullptr;
    QLineEdit* FSliderYEdit = nullptr;
    QLineEdit* FSliderZEdit = nullptr;
    QDoubleSpinBox* FSkalaSpinEdit = nullptr;
    std::array<QDoubleSpinBox*, kPenCount> FRxSpinEditDepth{};
    QDoubleSpinBox* FRxSpinEdit9 = nullptr;
    QDoubleSpinBox* FRxSpinEdit10 = nullptr;
    QDoubleSpinBox* FRxSpinEdit11 = nullptr;
    QCheckBox* FCheckBox1 = nullptr;
    QCheckBox* FCheckBox2 = nullptr;
    QCheckBox* FCheckBox3 = nullptr;
    QCheckBox* FCheckBox4 = nullptr;
    QCheckBox* FCheckBox5 = nullptr;
    QCheckBox* FCheckBox6 = nullptr;
    QCheckBox* FCheckBox7 = nullptr;
    std::array<QLabel*, kPenCount> FPanel{};
    QPushButton* FButton2 = nullptr;
    QPushButton* FStopButton = nullptr;
    QProgressBar* FProgressBar1 = nullptr;
    QLabel* FLabel5 = nullptr;
    QLabel* FLabel6 = nullptr;
    QStatusBar* FStatusBar1 = nullptr;
    QToolBar* FToolbar971 = nullptr;
    QToolBar* FToolbar972 = nullptr;
    QMenu* FPliki1 = nullptr;
    QMenu* FWidok1 = nullptr;
    QAction* FOpenPLTButton = nullptr;
    QAction* FSavePLTButton = nullptr;
    QAction* FSaveCNCButton = nullptr;
    QAction* FButton4 = nullptr;
    const QStringList FArguments;
    const QString FProgramFolder;
    TForm2* FAbout = nullptr;         // owned as a child
    QTextBrowser* FHelp = nullptr;    // owned as a child, made on first use
    QRubberBand* FZoomBand = nullptr; // owned by the viewer
    QAction* FConvertAction = nullptr;
    std::array<TColor, kPenCount> FPenColors{};

    bool FHandOffTaken = false;
    bool FRunStopped = false; // "STOP" was pressed and the worker is winding down
    bool FSliderRotation = false;
    bool FZoomArmed = false;
    bool FZoomActive = false;
    QPoint FZoomStart;
    QPoint FZoomEnd;
    QString FLastOpened;             // last file loaded, from the open dialog or at start
    QString FLoadingFile;            // the file being read
    QString FSendPortName;           // port of the running or last send
    qint64 FSendTotal = 0;           // bytes of the running send, known from its first progress
    QLabel* FProgressText = nullptr; // in the status bar: a load's or a send's progress, a device's silence
    bool FClosing = false;           // the window is closing: a send that ends says nothing

    // The G-code of the running conversion, gathered from its batches; when the run has finished
    // it fills the pane a piece per turn of the event loop, from FFillPosition on.
    std::string FGCode;
    std::size_t FFillPosition = 0;
    bool FFilling = false;
    // The commands of a loaded file, filling the HPGL pane from FHpglPosition on before any G-code.
    QByteArray FHpglText;
    std::size_t FHpglPosition = 0;
    bool FHpglFilling = false;
    bool FConvertAfterLoad = false; // the file being loaded is converted when read
    QTimer* FFillTimer = nullptr;   // owned as a child
    TConversionOptions FRunOptions;
    TConversionResult FRunResult;
    QElapsedTimer FRunTimer;
    double FRunSeconds = 0;

    // Declared last so they are destroyed first, stopping their workers before any control goes.
    TSerialSender FSender;
    TPltLoad FLoad;
    TConversionRun FRun;
};

} // namespace frezik

#include "converter/TForm1.h"

#include "converter/FrezikTexts.h"
#include "converter/PaneText.h"
#include "converter/TForm2.h"
#include "converter/TPane.h"
#include "platform/system/TDecimalSeparator.h"
#include "platform/system/TPromptService.h"
#include "platform/ui/TNumberBox.h"

#include <Qsci/qsciscintilla.h>

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QRubberBand>
#include <QSlider>
#include <QSplitter>
#include <QStatusBar>
#include <QStyle>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>

namespace frezik {

namespace {

constexpr int kClientWidth = 1057;
constexpr int kClientHeight = 587;
constexpr int kSliderLimit = 360;
constexpr double kNoBound = 1e6;

// A toolbar picture drawn from a short text, for buttons the style has no icon for.
QIcon GlyphIcon(const QString& glyph)
{
    QPixmap pixmap(24, 24);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    QFont font = painter.font();
    font.setPixelSize(glyph.size() > 2 ? 8 : 11);
    font.setBold(true);
    painter.setFont(font);
    painter.drawRect(1, 1, 21, 21);
    painter.drawText(pixmap.rect(), Qt::AlignCenter, glyph);
    return QIcon(pixmap);
}

// The depth pen `pen` (0-based) starts with: 0.1 mm deeper per pen, in the units `unitsPerMm` gives.
double DefaultPenDepth(int pen, double unitsPerMm)
{
    return -0.1 * (pen + 1) * unitsPerMm;
}

QDoubleSpinBox* MakeSpinEdit(QWidget* parent, double min, double max, double step, int decimals, double value)
{
    auto* edit = new kredix::TNumberBox(parent);
    edit->setDecimals(decimals);
    edit->setRange(min, max);
    edit->setSingleStep(step);
    edit->setValue(value);
    return edit;
}

QSlider* MakeSlider(QWidget* parent, int value)
{
    auto* slider = new QSlider(Qt::Horizontal, parent);
    slider->setRange(-kSliderLimit, kSliderLimit);
    slider->setValue(value);
    return slider;
}

} // namespace

TForm1::TForm1(const QStringList& arguments, const QString& programFolder, QWidget* parent)
    : QMainWindow(parent)
    , FArguments(arguments)
    , FProgramFolder(programFolder.isEmpty() ? QCoreApplication::applicationDirPath() : programFolder)
    , FPenColors{kredix::clBlack,          kredix::RGB(0, 0, 255),   kredix::RGB(255, 0, 0),   kredix::RGB(0, 128, 0),
                 kredix::RGB(128, 0, 128), kredix::RGB(255, 255, 0), kredix::RGB(0, 255, 255), kredix::RGB(128, 0, 0)}
{
    setWindowTitle(texts::kApplicationTitle);
    auto* splitter = new QSplitter(Qt::Horizontal, this);
    splitter->addWidget(BuildViewerColumn());
    splitter->addWidget(BuildPaneColumn());
    auto* central = new QWidget(this);
    auto* row = new QHBoxLayout(central);
    row->setContentsMargins(2, 2, 2, 2);
    row->addWidget(splitter, 1);
    row->addWidget(BuildOptionsColumn());
    setCentralWidget(central);
    BuildMenus();
    BuildToolbars();
    FCadDraw1->SetMetricFlag(FCheckBox1->isChecked());
    FAbout = new TForm2(this);

    FFillTimer = new QTimer(this);
    FFillTimer->setInterval(0);
    connect(FFillTimer, &QTimer::timeout, this, &TForm1::FillStep);
    connect(&FRun, &TConversionRun::BatchArrived, this, &TForm1::OnBatch);
    connect(&FRun, &TConversionRun::Ended, this, &TForm1::OnConversionEnded);
    connect(&FSender, &TSerialSender::Progress, this, &TForm1::OnSendProgress);
    connect(&FLoad, &TPltLoad::Ended, this, &TForm1::OnLoadEnded);
    connect(&FSender, &TSerialSender::Silent, this, &TForm1::OnSendSilent);
    connect(&FSender, &TSerialSender::Ended, this, &TForm1::OnSendEnded);
    UpdateCommands();
    setFixedSize(kClientWidth, kClientHeight + menuBar()->sizeHint().height());
}

// The viewer goes first: it works on FEngine, which the window's members outlive only until here.
TForm1::~TForm1()
{
    delete FCadDraw1;
}

void TForm1::BuildMenus()
{
    FPliki1 = menuBar()->addMenu(texts::kMenuFiles);
    FOpenPLTButton = FPliki1->addAction(style()->standardIcon(QStyle::SP_DialogOpenButton), texts::kMenuLoad,
                                        QKeySequence(Qt::CTRL | Qt::Key_O));
    FSavePLTButton = FPliki1->addAction(style()->standardIcon(QStyle::SP_DialogSaveButton), texts::kMenuSavePlt,
                                        QKeySequence(Qt::CTRL | Qt::Key_S));
    FSaveCNCButton = FPliki1->addAction(GlyphIcon(QStringLiteral("NC")), texts::kMenuSaveCnc,
                                        QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_S));
    FConvertAction = FPliki1->addAction(texts::kMenuConvert, QKeySequence(Qt::Key_F9));
    FPliki1->addAction(texts::kMenuExit, QKeySequence(Qt::CTRL | Qt::Key_K), this, &TForm1::Zakocz1Click);
    connect(FOpenPLTButton, &QAction::triggered, this, &TForm1::OpenPLTButtonClick);
    connect(FSavePLTButton, &QAction::triggered, this, &TForm1::SavePLTfile1Click);
    connect(FSaveCNCButton, &QAction::triggered, this, &TForm1::SaveCNCButtonClick);
    connect(FConvertAction, &QAction::triggered, this, &TForm1::Button2Click);
    FButton4 = new QAction(style()->standardIcon(QStyle::SP_ArrowRight), texts::kSendHint, this);
    connect(FButton4, &QAction::triggered, this, &TForm1::Button4Click);

    FWidok1 = menuBar()->addMenu(texts::kMenuView);
    FWidok1->addAction(texts::kViewTop, this, [this] { ViewCommand(TDView::vTOP); });
    FWidok1->addAction(texts::kViewFront, this, [this] { ViewCommand(TDView::vFRONT); });
    FWidok1->addAction(texts::kViewSide, this, [this] { ViewCommand(TDView::vSIDE); });
    FWidok1->addAction(texts::kViewIso, this, [this] { ViewCommand(TDView::vISO); });
    FWidok1->addSeparator();
    FWidok1->addAction(texts::kMenuExportDxf, QKeySequence(Qt::Key_F11), this, &TForm1::SaveViewasDXF1Click);
    FWidok1->addAction(texts::kMenuExportIges, QKeySequence(Qt::Key_F12), this, &TForm1::SaveViewasIGES1Click);
    QMenu* copy = FWidok1->addMenu(texts::kMenuCopy);
    copy->addAction(texts::kMenuCopyMetafile, this, [this] { FCadDraw1->CopyAsMetafile(); });
    copy->addAction(texts::kMenuCopyBitmap, this, [this] { FCadDraw1->CopyAsBitmap(); });
    FWidok1->addAction(texts::kMenuShowToolbars, this, &TForm1::ShowToolbars);

    QMenu* help = menuBar()->addMenu(texts::kMenuHelp);
    help->addAction(texts::kMenuShowHelp, QKeySequence(Qt::Key_F1), this, &TForm1::ShowHelp);
    help->addAction(texts::kMenuAbout, this, &TForm1::ShowAbout);
}

void TForm1::BuildToolbars()
{
    FToolbar972 = addToolBar(texts::kToolbarFiles);
    FToolbar972->setObjectName(QStringLiteral("FToolbar972"));
    FToolbar972->addAction(FOpenPLTButton);
    FToolbar972->addAction(FSavePLTButton);
    FToolbar972->addAction(FSaveCNCButton);
    FToolbar972->addSeparator();
    FToolbar972->addAction(FButton4);

    FToolbar971 = new QToolBar(texts::kToolbarViews, this);
    FToolbar971->setObjectName(QStringLiteral("FToolbar971"));
    addToolBar(Qt::LeftToolBarArea, FToolbar971);
    FToolbar971->addAction(GlyphIcon(QStringLiteral("[ ]")), texts::kZoomWindowHint, this,
                           &TForm1::ToolbarButton9710Click);
    FToolbar971->addAction(GlyphIcon(QStringLiteral("+")), texts::kZoomInHint, FCadDraw1, &TCadDraw::ZoomIn);
    FToolbar971->addAction(GlyphIcon(QStringLiteral("-")), texts::kZoomOutHint, FCadDraw1, &TCadDraw::ZoomOut);
    FToolbar971->addAction(GlyphIcon(QStringLiteral("<")), texts::kZoomPreviousHint, FCadDraw1,
                           &TCadDraw::ZoomPrevious);
    FToolbar971->addAction(GlyphIcon(QStringLiteral("[*]")), texts::kZoomExtentsHint, FCadDraw1,
                           &TCadDraw::ZoomExtents);
    FToolbar971->addAction(GlyphIcon(QStringLiteral("XYZ")), texts::kAxesHint, this, &TForm1::ToolbarButton975Click);
    FToolbar971->addSeparator();
    FToolbar971->addAction(GlyphIcon(QStringLiteral("XY")), texts::kViewTop, this,
                           [this] { ViewCommand(TDView::vTOP); });
    FToolbar971->addAction(GlyphIcon(QStringLiteral("YZ")), texts::kViewSide, this,
                           [this] { ViewCommand(TDView::vSIDE); });
    FToolbar971->addAction(GlyphIcon(QStringLiteral("XZ")), texts::kViewFront, this,
                           [this] { ViewCommand(TDView::vFRONT); });
    FToolbar971->addAction(GlyphIcon(QStringLiteral("ISO")), texts::kViewIso, this,
                           [this] { ViewCommand(TDView::vISO); });
}

QWidget* TForm1::BuildViewerColumn()
{
    auto* column = new QWidget(this);
    auto* layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 0, 0);
    FCadDraw1 = new TCadDraw(FEngine, column);
    FCadDraw1->installEventFilter(this);
    FCadDraw1->setMouseTracking(true);
    layout->addWidget(FCadDraw1, 1);

    auto* sliders = new QWidget(column);
    auto* grid = new QGridLayout(sliders);
    grid->setContentsMargins(2, 2, 2, 2);
    FRxSlider1 = MakeSlider(sliders, kAngledViewSliders[0]);
    FRxSlider2 = MakeSlider(sliders, kAngledViewSliders[1]);
    FRxSlider3 = MakeSlider(sliders, kAngledViewSliders[2]);
    const std::array<QSlider*, 3> all{FRxSlider1, FRxSlider2, FRxSlider3};
    const std::array<QString, 3> labels{QStringLiteral("X="), QStringLiteral("Y="), QStringLiteral("Z=")};
    std::array<QLineEdit*, 3> boxes{};
    for (int i = 0; i < 3; ++i) {
        boxes[i] = new QLineEdit(sliders);
        boxes[i]->setReadOnly(true);
        boxes[i]->setMaximumWidth(50);
        grid->addWidget(all[i], i, 0);
        grid->addWidget(new QLabel(labels[i], sliders), i, 1);
        grid->addWidget(boxes[i], i, 2);
        connect(all[i], &QSlider::valueChanged, this, &TForm1::RxSliderChange);
    }
    FSliderXEdit = boxes[0];
    FSliderYEdit = boxes[1];
    FSliderZEdit = boxes[2];
    UpdateSliderBoxes();
    layout->addWidget(sliders);

    FStatusBar1 = new QStatusBar(column);
    FStatusBar1->setSizeGripEnabled(false);
    FProgressText = new QLabel(FStatusBar1);
    FProgressText->setWordWrap(true);
    FProgressText->setMinimumHeight(2 * FProgressText->fontMetrics().lineSpacing()); // a silence takes two lines
    FStatusBar1->addPermanentWidget(FProgressText, 1);
    layout->addWidget(FStatusBar1);
    FZoomBand = new QRubberBand(QRubberBand::Rectangle, FCadDraw1);
    return column;
}

QsciScintilla* TForm1::MakePane()
{
    auto* pane = new TPane(this);
    QFont font(QStringLiteral("Courier New"));
    font.setStyleHint(QFont::Monospace);
    font.setPointSize(10); // the editor sizes text by points; a pixel-sized font shows tiny
    pane->setFont(font);
    pane->setEolMode(QsciScintilla::EolUnix);
    pane->setUtf8(true);
    pane->setMarginWidth(1, 0);
    return pane;
}

QWidget* TForm1::BuildPaneColumn()
{
    auto* column = new QWidget(this);
    auto* layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* panes = new QSplitter(Qt::Vertical, column);
    FRAEditor1 = MakePane();
    FRAHLEditor1 = MakePane();
    panes->addWidget(FRAEditor1);
    panes->addWidget(FRAHLEditor1);
    layout->addWidget(panes, 1);
    FProgressBar1 = new QProgressBar(column);
    FProgressBar1->setTextVisible(false);
    FProgressBar1->setValue(0);
    layout->addWidget(FProgressBar1);
    return column;
}

QWidget* TForm1::BuildOptionsColumn()
{
    auto* column = new QWidget(this);
    auto* layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(BuildSettingsGroup());
    layout->addWidget(BuildPensGroup());
    FButton2 = new QPushButton(texts::kConvertButton, column);
    FStopButton = new QPushButton(texts::kStopButton, column);
    connect(FButton2, &QPushButton::clicked, this, &TForm1::Button2Click);
    connect(FStopButton, &QPushButton::clicked, this, &TForm1::StopButtonClick);
    layout->addWidget(FButton2);
    layout->addWidget(FStopButton);
    layout->addStretch(1);
    column->setFixedWidth(250);
    return column;
}

QWidget* TForm1::BuildSettingsGroup()
{
    auto* group = new QGroupBox(texts::kGroupSettings, this);
    auto* form = new QFormLayout(group);
    form->setContentsMargins(4, 4, 4, 4);
    FSkalaSpinEdit = MakeSpinEdit(group, 1, 1000, 10, 1, 100);
    FRxSpinEdit9 = MakeSpinEdit(group, 0.1, 100, 0.5, 1, 5);
    form->addRow(texts::kScale, FSkalaSpinEdit);
    form->addRow(texts::kSafeHeight, FRxSpinEdit9);
    const auto check = [&](const QString& caption, bool on) {
        auto* box = new QCheckBox(caption, group);
        box->setChecked(on);
        form->addRow(box);
        return box;
    };
    FCheckBox1 = check(texts::kMillimetres, true);
    FCheckBox2 = check(texts::kPreview, true);
    FCheckBox3 = check(texts::kRapidPreview, true);
    FCheckBox4 = check(texts::kDecimalPoint, true);
    FCheckBox5 = check(texts::kReturnToOrigin, false);
    FCheckBox6 = check(texts::kZMoves, true);
    FCheckBox7 = check(texts::kLineNumbers, true);
    connect(FCheckBox1, &QCheckBox::toggled, this, &TForm1::CheckBox1Click);
    connect(FCheckBox3, &QCheckBox::toggled, this, &TForm1::CheckBox3Click);
    FRxSpinEdit10 = MakeSpinEdit(group, 0, TConversionOptions::kLargestLineNumber, 1, 0, 5);
    FRxSpinEdit11 = MakeSpinEdit(group, TConversionOptions::kSmallestLineNumberStep,
                                 TConversionOptions::kLargestLineNumber, 1, 0, 5);
    auto* numbers = new QHBoxLayout;
    numbers->addWidget(new QLabel(texts::kFrom, group));
    numbers->addWidget(FRxSpinEdit10);
    numbers->addWidget(new QLabel(texts::kEvery, group));
    numbers->addWidget(FRxSpinEdit11);
    form->addRow(numbers);
    FLabel6 = new QLabel(texts::kMoveCount, group);
    FLabel5 = new QLabel(texts::kTimeLabel, group);
    form->addRow(FLabel6);
    form->addRow(FLabel5);
    return group;
}

QWidget* TForm1::BuildPensGroup()
{
    auto* group = new QGroupBox(texts::kGroupPens, this);
    auto* grid = new QGridLayout(group);
    grid->setContentsMargins(4, 4, 4, 4);
    const auto swatch = [group](TColor colour) {
        auto* label = new QLabel(group);
        label->setFixedSize(18, 18);
        label->setAutoFillBackground(true);
        QPalette palette = label->palette();
        palette.setColor(QPalette::Window, kredix::ToQColor(colour));
        label->setPalette(palette);
        return label;
    };
    for (int pen = 0; pen < kPenCount; ++pen) {
        FRxSpinEditDepth[pen] = MakeSpinEdit(group, -kNoBound, kNoBound, 0.05, 3, DefaultPenDepth(pen, 1.0));
        FPanel[pen] = swatch(FPenColors[pen]);
        grid->addWidget(FPanel[pen], pen % 4, (pen / 4) * 2);
        grid->addWidget(FRxSpinEditDepth[pen], pen % 4, (pen / 4) * 2 + 1);
    }
    grid->addWidget(swatch(kFinalMoveColor), 4, 0);
    grid->addWidget(new QLabel(texts::kFinalMove, group), 4, 1, 1, 3);
    return group;
}

TConversionOptions TForm1::Options() const
{
    TConversionOptions options;
    options.Scale = FSkalaSpinEdit->value();
    options.SafeHeight = FRxSpinEdit9->value();
    options.Millimetres = FCheckBox1->isChecked();
    options.Preview = FCheckBox2->isChecked();
    options.RapidPreview = FCheckBox3->isChecked();
    options.DecimalPoint = FCheckBox4->isChecked();
    options.ReturnToOrigin = FCheckBox5->isChecked();
    options.ZMoves = FCheckBox6->isChecked();
    options.LineNumbers = FCheckBox7->isChecked();
    options.FirstLineNumber = FRxSpinEdit10->value();
    options.LineNumberStep = FRxSpinEdit11->value();
    for (int pen = 0; pen < kPenCount; ++pen)
        options.PenDepth[pen] = FRxSpinEditDepth[pen]->value();
    for (int pen = 1; pen < kPenCount; ++pen)
        options.PenColor[pen - 1] = FPenColors[pen];
    options.SystemDecimalSeparator = kredix::DecimalSeparator();
    return options;
}

// Units switch: the pen table and the safe height go back to the defaults of the new units.
void TForm1::ApplyUnits(bool millimetres)
{
    const double factor = millimetres ? 1.0 : 1.0 / 25.4;
    for (int pen = 0; pen < kPenCount; ++pen) {
        FRxSpinEditDepth[pen]->setSingleStep(millimetres ? 0.05 : 0.001);
        FRxSpinEditDepth[pen]->setValue(DefaultPenDepth(pen, factor));
    }
    FRxSpinEdit9->setSingleStep(millimetres ? 0.5 : 0.1);
    FRxSpinEdit9->setValue(5 * factor);
}

void TForm1::CheckBox1Click()
{
    ApplyUnits(FCheckBox1->isChecked());
}

// Idle: everything on. Converting: only "STOP" of the commands that start or load. Sending:
// nothing that starts a conversion, loads or sends, but "STOP" and "Koniec" end the send.
void TForm1::UpdateCommands()
{
    const bool converting = IsConverting();
    const bool sending = FSender.IsRunning();
    const bool busy = converting || sending || IsLoading();
    for (QAction* action : {FOpenPLTButton, FSavePLTButton, FSaveCNCButton, FButton4, FConvertAction})
        action->setEnabled(!busy);
    FPliki1->setEnabled(!converting);
    FWidok1->setEnabled(!converting);
    FButton2->setEnabled(!busy);
    FStopButton->setEnabled((converting && !FRunStopped) || sending);
}

bool TForm1::event(QEvent* event)
{
    const bool handled = QMainWindow::event(event);
    if (event->type() == QEvent::WindowActivate)
        FormActivate();
    return handled;
}

// A send may be a job of hours: the window asks before it ends one, and stays when told no. It
// offers to save each pane the user has changed, and stays when told to cancel; it asks everything
// before it stops anything.
void TForm1::closeEvent(QCloseEvent* event)
{
    const bool keepSending = IsSending() && !kredix::Prompts().ConfirmDefaultNo(texts::kCloseWhileSending);
    if (keepSending || !OfferToSave(*FRAEditor1, texts::kSavePltBeforeExit, &TForm1::SavePLTfile1Click)
        || !OfferToSave(*FRAHLEditor1, texts::kSaveCncBeforeExit, &TForm1::SaveCNCButtonClick)) {
        event->ignore();
        return;
    }
    FClosing = true;
    FSender.RequestStop();
    FRun.RequestStop();
    FFillTimer->stop();
    QMainWindow::closeEvent(event);
}

void TForm1::Zakocz1Click()
{
    close();
}

} // namespace frezik

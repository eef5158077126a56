#include "converter/TForm1.h"

#include "converter/FrezikTexts.h"
#include "converter/TForm2.h"
#include "platform/system/TDecimalSeparator.h"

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
#include <QToolBar>
#include <QVBoxLayout>

namespace frezik {

namespace {

constexpr int ClientWidth = 1057;
constexpr int ClientHeight = 587;
constexpr int SliderLimit = 360;
constexpr double NoBound = 1e6;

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
    auto* edit = new QDoubleSpinBox(parent);
    edit->setDecimals(decimals);
    edit->setRange(min, max);
    edit->setSingleStep(step);
    edit->setValue(value);
    return edit;
}

QSlider* MakeSlider(QWidget* parent, int value)
{
    auto* slider = new QSlider(Qt::Horizontal, parent);
    slider->setRange(-SliderLimit, SliderLimit);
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
    FAbout = new TForm2(this);

    connect(&FRun, &TConversionRun::BatchArrived, this, &TForm1::OnBatch);
    connect(&FRun, &TConversionRun::Ended, this, &TForm1::OnConversionEnded);
    connect(&FSender, &TSerialSender::Progress, this, &TForm1::OnSendProgress);
    connect(&FSender, &TSerialSender::Ended, this, &TForm1::OnSendEnded);
    UpdateCommands();
    setFixedSize(ClientWidth, ClientHeight + menuBar()->sizeHint().height());
}

TForm1::~TForm1() = default;

void TForm1::BuildMenus()
{
    Pliki1 = menuBar()->addMenu(texts::kMenuFiles);
    OpenPLTButton = Pliki1->addAction(style()->standardIcon(QStyle::SP_DialogOpenButton), texts::kMenuLoad,
                                      QKeySequence(Qt::CTRL | Qt::Key_O));
    SavePLTButton = Pliki1->addAction(style()->standardIcon(QStyle::SP_DialogSaveButton), texts::kMenuSavePlt,
                                      QKeySequence(Qt::CTRL | Qt::Key_S));
    SaveCNCButton = Pliki1->addAction(GlyphIcon(QStringLiteral("NC")), texts::kMenuSaveCnc,
                                      QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_S));
    FConvertAction = Pliki1->addAction(texts::kMenuConvert, QKeySequence(Qt::Key_F9));
    Pliki1->addAction(texts::kMenuExit, QKeySequence(Qt::CTRL | Qt::Key_K), this, &TForm1::Zakocz1Click);
    connect(OpenPLTButton, &QAction::triggered, this, &TForm1::OpenPLTButtonClick);
    connect(SavePLTButton, &QAction::triggered, this, &TForm1::SavePLTfile1Click);
    connect(SaveCNCButton, &QAction::triggered, this, &TForm1::SaveCNCButtonClick);
    connect(FConvertAction, &QAction::triggered, this, &TForm1::Button2Click);
    Button4 = new QAction(style()->standardIcon(QStyle::SP_ArrowRight), texts::kSendHint, this);
    connect(Button4, &QAction::triggered, this, &TForm1::Button4Click);

    Widok1 = menuBar()->addMenu(texts::kMenuView);
    Widok1->addAction(texts::kViewTop, this, [this] { ViewCommand(TDView::vTOP); });
    Widok1->addAction(texts::kViewFront, this, [this] { ViewCommand(TDView::vFRONT); });
    Widok1->addAction(texts::kViewSide, this, [this] { ViewCommand(TDView::vSIDE); });
    Widok1->addAction(texts::kViewIso, this, [this] { ViewCommand(TDView::vISO); });
    Widok1->addSeparator();
    Widok1->addAction(texts::kMenuExportDxf, QKeySequence(Qt::Key_F11), this, &TForm1::SaveViewasDXF1Click);
    Widok1->addAction(texts::kMenuExportIges, QKeySequence(Qt::Key_F12), this, &TForm1::SaveViewasIGES1Click);
    QMenu* copy = Widok1->addMenu(texts::kMenuCopy);
    copy->addAction(texts::kMenuCopyMetafile, this, [this] { CadDraw1->CopyAsMetafile(); });
    copy->addAction(texts::kMenuCopyBitmap, this, [this] { CadDraw1->CopyAsBitmap(); });
    Widok1->addAction(texts::kMenuShowToolbars, this, &TForm1::ShowToolbars);

    QMenu* help = menuBar()->addMenu(texts::kMenuHelp);
    help->addAction(texts::kMenuShowHelp, QKeySequence(Qt::Key_F1), this, &TForm1::ShowHelp);
    help->addAction(texts::kMenuAbout, this, &TForm1::ShowAbout);
}

void TForm1::BuildToolbars()
{
    Toolbar972 = addToolBar(texts::kToolbarFiles);
    Toolbar972->setObjectName(QStringLiteral("Toolbar972"));
    Toolbar972->addAction(OpenPLTButton);
    Toolbar972->addAction(SavePLTButton);
    Toolbar972->addAction(SaveCNCButton);
    Toolbar972->addSeparator();
    Toolbar972->addAction(Button4);

    Toolbar971 = new QToolBar(texts::kToolbarViews, this);
    Toolbar971->setObjectName(QStringLiteral("Toolbar971"));
    addToolBar(Qt::LeftToolBarArea, Toolbar971);
    Toolbar971->addAction(GlyphIcon(QStringLiteral("[ ]")), texts::kZoomWindowHint, this,
                          &TForm1::ToolbarButton9710Click);
    Toolbar971->addAction(GlyphIcon(QStringLiteral("+")), texts::kZoomInHint, CadDraw1, &TCadDraw::ZoomIn);
    Toolbar971->addAction(GlyphIcon(QStringLiteral("-")), texts::kZoomOutHint, CadDraw1, &TCadDraw::ZoomOut);
    Toolbar971->addAction(GlyphIcon(QStringLiteral("<")), texts::kZoomPreviousHint, CadDraw1, &TCadDraw::ZoomPrevious);
    Toolbar971->addAction(GlyphIcon(QStringLiteral("[*]")), texts::kZoomExtentsHint, CadDraw1, &TCadDraw::ZoomExtents);
    Toolbar971->addAction(GlyphIcon(QStringLiteral("XYZ")), texts::kAxesHint, this, &TForm1::ToolbarButton975Click);
    Toolbar971->addSeparator();
    Toolbar971->addAction(GlyphIcon(QStringLiteral("XY")), texts::kViewTop, this,
                          [this] { ViewCommand(TDView::vTOP); });
    Toolbar971->addAction(GlyphIcon(QStringLiteral("YZ")), texts::kViewSide, this,
                          [this] { ViewCommand(TDView::vSIDE); });
    Toolbar971->addAction(GlyphIcon(QStringLiteral("XZ")), texts::kViewFront, this,
                          [this] { ViewCommand(TDView::vFRONT); });
    Toolbar971->addAction(GlyphIcon(QStringLiteral("ISO")), texts::kViewIso, this,
                          [this] { ViewCommand(TDView::vISO); });
}

QWidget* TForm1::BuildViewerColumn()
{
    auto* column = new QWidget(this);
    auto* layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 0, 0);
    CadDraw1 = new TCadDraw(column);
    CadDraw1->installEventFilter(this);
    CadDraw1->setMouseTracking(true);
    layout->addWidget(CadDraw1, 1);

    auto* sliders = new QWidget(column);
    auto* grid = new QGridLayout(sliders);
    grid->setContentsMargins(2, 2, 2, 2);
    RxSlider1 = MakeSlider(sliders, AngledViewSliders[0]);
    RxSlider2 = MakeSlider(sliders, AngledViewSliders[1]);
    RxSlider3 = MakeSlider(sliders, AngledViewSliders[2]);
    const std::array<QSlider*, 3> all{RxSlider1, RxSlider2, RxSlider3};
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
    SliderXEdit = boxes[0];
    SliderYEdit = boxes[1];
    SliderZEdit = boxes[2];
    UpdateSliderBoxes();
    layout->addWidget(sliders);

    StatusBar1 = new QStatusBar(column);
    StatusBar1->setSizeGripEnabled(false);
    layout->addWidget(StatusBar1);
    FZoomBand = new QRubberBand(QRubberBand::Rectangle, CadDraw1);
    return column;
}

QsciScintilla* TForm1::MakePane()
{
    auto* pane = new QsciScintilla(this);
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
    RAEditor1 = MakePane();
    RAHLEditor1 = MakePane();
    panes->addWidget(RAEditor1);
    panes->addWidget(RAHLEditor1);
    layout->addWidget(panes, 1);
    ProgressBar1 = new QProgressBar(column);
    ProgressBar1->setTextVisible(false);
    ProgressBar1->setValue(0);
    layout->addWidget(ProgressBar1);
    return column;
}

QWidget* TForm1::BuildOptionsColumn()
{
    auto* column = new QWidget(this);
    auto* layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(BuildSettingsGroup());
    layout->addWidget(BuildPensGroup());
    Button2 = new QPushButton(texts::kConvertButton, column);
    StopButton = new QPushButton(texts::kStopButton, column);
    connect(Button2, &QPushButton::clicked, this, &TForm1::Button2Click);
    connect(StopButton, &QPushButton::clicked, this, &TForm1::StopButtonClick);
    layout->addWidget(Button2);
    layout->addWidget(StopButton);
    layout->addStretch(1);
    column->setFixedWidth(250);
    return column;
}

QWidget* TForm1::BuildSettingsGroup()
{
    auto* group = new QGroupBox(texts::kGroupSettings, this);
    auto* form = new QFormLayout(group);
    form->setContentsMargins(4, 4, 4, 4);
    SkalaSpinEdit = MakeSpinEdit(group, 1, 1000, 10, 1, 100);
    RxSpinEdit9 = MakeSpinEdit(group, 0.1, 100, 0.5, 1, 5);
    form->addRow(texts::kScale, SkalaSpinEdit);
    form->addRow(texts::kSafeHeight, RxSpinEdit9);
    const auto check = [&](const QString& caption, bool on) {
        auto* box = new QCheckBox(caption, group);
        box->setChecked(on);
        form->addRow(box);
        return box;
    };
    CheckBox1 = check(texts::kMillimetres, true);
    CheckBox2 = check(texts::kPreview, true);
    CheckBox3 = check(texts::kRapidPreview, true);
    CheckBox4 = check(texts::kDecimalPoint, true);
    CheckBox5 = check(texts::kReturnToOrigin, false);
    CheckBox6 = check(texts::kZMoves, true);
    CheckBox7 = check(texts::kLineNumbers, true);
    connect(CheckBox1, &QCheckBox::toggled, this, &TForm1::CheckBox1Click);
    connect(CheckBox3, &QCheckBox::toggled, this, &TForm1::CheckBox3Click);
    RxSpinEdit10 = MakeSpinEdit(group, -NoBound, NoBound, 1, 0, 5);
    RxSpinEdit11 = MakeSpinEdit(group, -NoBound, NoBound, 1, 0, 5);
    auto* numbers = new QHBoxLayout;
    numbers->addWidget(new QLabel(texts::kFrom, group));
    numbers->addWidget(RxSpinEdit10);
    numbers->addWidget(new QLabel(texts::kEvery, group));
    numbers->addWidget(RxSpinEdit11);
    form->addRow(numbers);
    Label6 = new QLabel(texts::kMoveCount, group);
    Label5 = new QLabel(texts::kTimeLabel, group);
    form->addRow(Label6);
    form->addRow(Label5);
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
    for (int pen = 0; pen < PenCount; ++pen) {
        RxSpinEditDepth[pen] = MakeSpinEdit(group, -NoBound, NoBound, 0.05, 3, DefaultPenDepth(pen, 1.0));
        Panel[pen] = swatch(FPenColors[pen]);
        grid->addWidget(Panel[pen], pen % 4, (pen / 4) * 2);
        grid->addWidget(RxSpinEditDepth[pen], pen % 4, (pen / 4) * 2 + 1);
    }
    grid->addWidget(swatch(FinalMoveColor), 4, 0);
    grid->addWidget(new QLabel(texts::kFinalMove, group), 4, 1, 1, 3);
    return group;
}

TConversionOptions TForm1::Options() const
{
    TConversionOptions options;
    options.Scale = SkalaSpinEdit->value();
    options.SafeHeight = RxSpinEdit9->value();
    options.Millimetres = CheckBox1->isChecked();
    options.Preview = CheckBox2->isChecked();
    options.RapidPreview = CheckBox3->isChecked();
    options.DecimalPoint = CheckBox4->isChecked();
    options.ReturnToOrigin = CheckBox5->isChecked();
    options.ZMoves = CheckBox6->isChecked();
    options.LineNumbers = CheckBox7->isChecked();
    options.FirstLineNumber = RxSpinEdit10->value();
    options.LineNumberStep = RxSpinEdit11->value();
    for (int pen = 0; pen < PenCount; ++pen)
        options.PenDepth[pen] = RxSpinEditDepth[pen]->value();
    for (int pen = 1; pen < PenCount; ++pen)
        options.PenColor[pen - 1] = FPenColors[pen];
    options.SystemDecimalSeparator = kredix::DecimalSeparator();
    return options;
}

// Units switch: the pen table and the safe height go back to the defaults of the new units.
void TForm1::ApplyUnits(bool millimetres)
{
    const double factor = millimetres ? 1.0 : 1.0 / 25.4;
    for (int pen = 0; pen < PenCount; ++pen) {
        RxSpinEditDepth[pen]->setSingleStep(millimetres ? 0.05 : 0.001);
        RxSpinEditDepth[pen]->setValue(DefaultPenDepth(pen, factor));
    }
    RxSpinEdit9->setSingleStep(millimetres ? 0.5 : 0.1);
    RxSpinEdit9->setValue(5 * factor);
}

void TForm1::CheckBox1Click()
{
    ApplyUnits(CheckBox1->isChecked());
}

// Idle: everything on. Converting: only "STOP" of the commands that start or load. Sending:
// nothing that starts a conversion, loads or sends.
void TForm1::UpdateCommands()
{
    const bool converting = FRun.IsRunning();
    const bool busy = converting || FSender.IsRunning();
    for (QAction* action : {OpenPLTButton, SavePLTButton, SaveCNCButton, Button4, FConvertAction})
        action->setEnabled(!busy);
    Pliki1->setEnabled(!busy);
    Widok1->setEnabled(!converting);
    Button2->setEnabled(!busy);
    StopButton->setEnabled(converting && !FRunStopped);
}

bool TForm1::event(QEvent* event)
{
    const bool handled = QMainWindow::event(event);
    if (event->type() == QEvent::WindowActivate)
        FormActivate();
    return handled;
}

void TForm1::closeEvent(QCloseEvent* event)
{
    FRun.RequestStop();
    QMainWindow::closeEvent(event);
}

void TForm1::Zakocz1Click()
{
    close();
}

} // namespace frezik

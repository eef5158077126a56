#include "editor/dialogs/TBlockForm.h"

#include "document/TDragController.h"
#include "editor/dialogs/BlockLibraryFile.h"
#include "editor/dialogs/DialogTexts.h"
#include "platform/canvas/TImageCanvas.h"
#include "platform/system/SafeFileRead.h"
#include "platform/system/TPromptService.h"
#include "platform/system/TRounding.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

#include <cmath>

namespace kredix {

namespace {

constexpr int kClientWidth = 131;
constexpr int kClientHeight = 349;
constexpr int kPreviewFrame = 110;
// A block file larger than this is not previewed.
constexpr qint64 kMaxBlockBytes = 64 << 20;
const QByteArray kBlockMagic = QByteArrayLiteral("TBlock");

// The block record of the file, when the file begins with one; nullptr otherwise.
std::unique_ptr<TFigure> ReadBlockFile(const QString& fileName)
{
    QByteArray bytes;
    if (!ReadFileSafely(fileName, bytes, nullptr, kMaxBlockBytes) || !bytes.startsWith(kBlockMagic))
        return nullptr;
    try {
        return CreateFigureFromStream(QByteArrayView(bytes), nullptr, nullptr, 1);
    } catch (const std::exception&) {
        return nullptr;
    }
}

// The scale that makes the larger side kPreviewFit long; a side of no length leaves the other to
// decide, and a block of no extent is not scaled.
double PreviewScale(double width, double height)
{
    if (width <= 0 && height <= 0)
        return 1.0;
    if (width <= 0)
        return TBlockForm::kPreviewFit / height;
    if (height <= 0)
        return TBlockForm::kPreviewFit / width;
    return std::min(TBlockForm::kPreviewFit / width, TBlockForm::kPreviewFit / height);
}

} // namespace

TBlockForm::TBlockForm(QWidget* parent) : QWidget(parent, Qt::Tool | Qt::WindowStaysOnTopHint)
{
    setWindowTitle(texts::kBlocksCaption);
    resize(kClientWidth, kClientHeight);
    BuildControls();
    BuildMenu();
    FPreviewEngine.SetConverters({
        [this](double&, double& y) { y = FBlockBox->height() - y; },
        [](double&) {},
        [this](double&, double& y) { y = FBlockBox->height() - y; },
        [](double&) {},
    });
}

TBlockForm::~TBlockForm() = default;

void TBlockForm::BuildControls()
{
    auto* scroll = new QScrollArea(this);
    scroll->setWidgetResizable(true);
    auto* inside = new QWidget;
    FComboBox = new QComboBox(inside);
    FBlockList = new QListWidget(inside);
    FBlockList->setContextMenuPolicy(Qt::CustomContextMenu);
    FBlockList->viewport()->installEventFilter(this);
    const auto button = [inside](const QString& hint, QStyle::StandardPixmap icon) {
        auto* b = new QToolButton(inside);
        b->setToolTip(hint);
        b->setIcon(inside->style()->standardIcon(icon));
        return b;
    };
    FNewButton = button(texts::kNewLibrary, QStyle::SP_FileDialogNewFolder);
    FAddButton = button(texts::kAddBlockToLibrary, QStyle::SP_FileIcon);
    FRemoveButton = button(texts::kRemoveBlockFromLibrary, QStyle::SP_TrashIcon);
    auto* frame = new QWidget(inside);
    frame->setFixedSize(kPreviewFrame, kPreviewFrame);
    frame->setAutoFillBackground(true);
    frame->setPalette(QPalette(Qt::white));
    FBlockBox = new TPaintBoxExt(frame);
    FBlockBox->setGeometry(2, 2, kPreviewSize, kPreviewSize);
    FBlockBox->OnPaint = [this](QPainter& painter) { BlockPaint(painter); };

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(FNewButton);
    buttons->addWidget(FAddButton);
    buttons->addWidget(FRemoveButton);
    auto* column = new QVBoxLayout(inside);
    column->addWidget(FComboBox);
    column->addWidget(FBlockList, 1);
    column->addLayout(buttons);
    column->addWidget(frame, 0, Qt::AlignHCenter);
    scroll->setWidget(inside);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(scroll);

    connect(FComboBox, &QComboBox::activated, this, [this] { ComboBox1Click(); });
    connect(FBlockList, &QListWidget::itemClicked, this, [this] { BlockLBoxClick(); });
    connect(FNewButton, &QToolButton::clicked, this, [this] { NewLibrary1Click(); });
    connect(FAddButton, &QToolButton::clicked, this, [this] { AddBlocksToLibrary1Click(); });
    connect(FRemoveButton, &QToolButton::clicked, this, [this] { RemoveFromLibrary1Click(); });
}

void TBlockForm::BuildMenu()
{
    FMenu = new QMenu(this);
    connect(FMenu->addAction(texts::kNewLibrary), &QAction::triggered, this, [this] { NewLibrary1Click(); });
    connect(FMenu->addAction(texts::kAddBlockToLibrary), &QAction::triggered, this,
            [this] { AddBlocksToLibrary1Click(); });
    connect(FMenu->addAction(texts::kRemoveBlockFromLibrary), &QAction::triggered, this,
            [this] { RemoveFromLibrary1Click(); });
    FMenu->addSeparator();
    FMenu->addAction(texts::kCloseBlockMenu);
    connect(FBlockList, &QListWidget::customContextMenuRequested, this,
            [this](QPoint pos) { FMenu->popup(FBlockList->viewport()->mapToGlobal(pos)); });
}

// --- Files ------------------------------------------------------------------------------------------

QString TBlockForm::ChosenLibraryFile() const
{
    if (FComboBox->currentIndex() < 0)
        return QString();
    return FBlockLibFolder + FComboBox->currentData().toString();
}

QString TBlockForm::BlockFile(const QString& name) const
{
    return FBlockLibFolder + name + blocklib::kBlockExtension;
}

QStringList TBlockForm::ListedNames() const
{
    QStringList names;
    for (int i = 0; i < FBlockList->count(); ++i)
        names.append(FBlockList->item(i)->text());
    return names;
}

void TBlockForm::ShowNames(QStringList names)
{
    blocklib::SortNames(names);
    FBlockList->clear();
    FBlockList->addItems(names);
}

void TBlockForm::SaveLibrary()
{
    if (FComboBox->currentIndex() >= 0)
        WriteLibraryFile(ChosenLibraryFile(), ListedNames());
}

bool TBlockForm::WriteLibraryFile(const QString& fileName, const QStringList& names)
{
    QString error;
    if (blocklib::WriteLibrary(fileName, names, &error))
        return true;
    Prompts().ShowError(texts::kLibraryNotWritten.arg(fileName, error));
    return false;
}

// --- Loading and preview --------------------------------------------------------------------------

void TBlockForm::LoadLibrary()
{
    FBlockList->clear();
    if (FComboBox->currentIndex() >= 0)
        ShowNames(blocklib::ReadLibrary(ChosenLibraryFile()));
    if (FBlockList->count() > 0)
        FBlockList->setCurrentRow(0);
    ShowBlockPreview();
}

void TBlockForm::ShowBlockPreview()
{
    FPreviewFigure.reset();
    FPreviewIndex = FBlockList->currentRow();
    const QListWidgetItem* item = FBlockList->currentItem();
    if (item) {
        FPreviewFigure = ReadBlockFile(BlockFile(item->text()));
        if (FPreviewFigure)
            FitPreview();
        FBlockBox->setToolTip(BlockFile(item->text()));
    }
    FBlockBox->update();
}

// Scales the block about the origin so that it fits, then puts its lower-left corner where the
// block stands centred in the box.
void TBlockForm::FitPreview()
{
    TDoubleRect box = FPreviewFigure->GetBoundsRect();
    const double scale = PreviewScale(box.Right - box.Left, box.Bottom - box.Top);
    if (!std::isfinite(scale)) {
        FPreviewFigure.reset();
        return;
    }
    FPreviewFigure->Scale({0, 0}, scale, scale);
    box = FPreviewFigure->GetBoundsRect();
    const double w = box.Right - box.Left;
    const double h = box.Bottom - box.Top;
    FPreviewFigure->Move((kPreviewSize - w) / 2 + w - box.Right, (kPreviewSize - h) / 2 + h - box.Bottom);
}

void TBlockForm::BlockPaint(QPainter& painter)
{
    if (!FPreviewFigure)
        return;
    QImage image(FBlockBox->size(), QImage::Format_RGB32);
    image.fill(Qt::white);
    try {
        TImageCanvas canvas(image);
        FPreviewEngine.SetCanvas(&canvas.Canvas);
        FPreviewFigure->Draw(FPreviewEngine, false);
    } catch (const std::exception&) {
    }
    FPreviewEngine.SetCanvas(nullptr);
    painter.drawImage(0, 0, image);
}

// --- Handlers -------------------------------------------------------------------------------------

void TBlockForm::ComboBox1Click()
{
    LoadLibrary();
}

void TBlockForm::BlockLBoxClick()
{
    const int index = FBlockList->currentRow();
    if (index == FPreviewIndex)
        return;
    ShowBlockPreview();
}

// A library name is a plain file name, unused among the listed libraries (letter case counts).
void TBlockForm::NewLibrary1Click()
{
    const TQueryAnswer<QString> answer =
        Prompts().QueryText(texts::kNewLibraryCaption, texts::kNewLibraryPrompt, QString());
    if (!answer.Accepted || !blocklib::IsPlainName(answer.Value))
        return;
    const QString name = answer.Value;
    if (FComboBox->findText(name, Qt::MatchExactly | Qt::MatchCaseSensitive) >= 0) {
        Prompts().ShowError(texts::kLibraryExists.arg(name));
        return;
    }
    if (!WriteLibraryFile(FBlockLibFolder + name + blocklib::kLibraryExtension, {}))
        return;
    FBlockList->clear();
    if (OnLibrariesChanged)
        OnLibrariesChanged(0);
    FComboBox->setCurrentIndex(FComboBox->findText(name, Qt::MatchExactly | Qt::MatchCaseSensitive));
    LoadLibrary();
    FBlockBox->update();
}

// Each chosen block file's name joins the library; a file from another folder is copied into the
// block folder, never over a file that is there.
void TBlockForm::AddBlocksToLibrary1Click()
{
    if (FComboBox->currentIndex() < 0)
        return;
    TFileDialogRequest request;
    request.Filter = texts::kBlockFilesFilter;
    request.InitialDir = FBlockLibFolder;
    const QStringList files = Prompts().OpenFiles(request);
    if (files.isEmpty())
        return;
    QStringList names = ListedNames();
    for (const QString& file : files) {
        const QFileInfo info(file);
        const QString name = info.completeBaseName();
        if (!blocklib::IsPlainName(name))
            continue;
        if (!names.contains(name))
            names.append(name);
        if (info.absolutePath() + QLatin1Char('/') != FBlockLibFolder)
            QFile::copy(file, BlockFile(name));
    }
    ShowNames(names);
    SaveLibrary();
}

void TBlockForm::RemoveFromLibrary1Click()
{
    const int row = FBlockList->currentRow();
    if (row < 0)
        return;
    delete FBlockList->takeItem(row);
    SaveLibrary();
    if (FBlockList->count() > 0)
        FBlockList->setCurrentRow(0);
    ShowBlockPreview();
}

// --- Dragging a name out of the list -----------------------------------------------------------------

bool TBlockForm::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == FBlockList->viewport() && HandleListDrag(event))
        return true;
    return QWidget::eventFilter(watched, event);
}

// A press on a name and a move beyond the drag distance start the drag.
bool TBlockForm::HandleListDrag(QEvent* event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonRelease && type != QEvent::MouseMove)
        return false;
    const auto* mouse = static_cast<QMouseEvent*>(event);
    const QPoint at = RoundHalfEven(mouse->position());
    if (type == QEvent::MouseButtonPress) {
        FPressPos = at;
        FPressed = mouse->button() == Qt::LeftButton && FBlockList->itemAt(at);
        return false;
    }
    if (type == QEvent::MouseButtonRelease || !FPressed
        || (at - FPressPos).manhattanLength() < QApplication::startDragDistance()) {
        FPressed = FPressed && type == QEvent::MouseMove;
        return false;
    }
    FPressed = false;
    TDragController::Instance().BeginDrag(FBlockList);
    return true;
}

} // namespace kredix

#include "document/dialogs/TLMOpenDialog.h"

#include "document/dialogs/DialogTexts.h"
#include "model/records/ReadDrawingPreview.h"
#include "platform/ui/TQtPromptService.h"

#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QPainter>
#include <QToolButton>
#include <QToolTip>
#include <QVBoxLayout>

namespace kredix {

namespace {

constexpr int kPanelWidth = 169;
constexpr int kPanelHeight = 200;
constexpr int kPanelBorder = 6;

// A page with a magnifying glass over it, 16 x 16.
QIcon PreviewGlyph()
{
    QPixmap glyph(16, 16);
    glyph.fill(Qt::transparent);
    QPainter painter(&glyph);
    painter.setPen(Qt::black);
    painter.setBrush(Qt::white);
    painter.drawRect(1, 0, 9, 12);
    painter.drawLine(3, 3, 8, 3);
    painter.drawLine(3, 5, 8, 5);
    painter.setBrush(QColor(0x80, 0xC0, 0xFF));
    painter.drawEllipse(6, 6, 6, 6);
    painter.setPen(QPen(Qt::black, 2));
    painter.drawLine(12, 12, 15, 15);
    return QIcon(glyph);
}

} // namespace

TLMOpenDialog::TLMOpenDialog(QWidget* parent) : QFileDialog(parent), FTitle(texts::kOpenDrawingTitle)
{
    FFilter = texts::kDrawingFilter;
    setOption(QFileDialog::DontUseNativeDialog);
    // The prompt service's save asks about an existing file, under the name the file will get.
    setOption(QFileDialog::DontConfirmOverwrite);
    BuildPreviewPane();
    connect(this, &QFileDialog::currentChanged, this, &TLMOpenDialog::SelectionChanged);
}

// The pane: a label row with the toggle at its right, and below it the sunken picture.
void TLMOpenDialog::BuildPreviewPane()
{
    FPicturePanel = new QFrame(this);
    FPicturePanel->setObjectName(QStringLiteral("PicturePanel"));
    FPicturePanel->setMinimumSize(kPanelWidth, kPanelHeight);
    auto* column = new QVBoxLayout(FPicturePanel);
    column->setContentsMargins(kPanelBorder, kPanelBorder, kPanelBorder, kPanelBorder);
    auto* top = new QHBoxLayout;
    FPictureLabel = new QLabel(FPicturePanel);
    FPictureLabel->setObjectName(QStringLiteral("PictureLabel"));
    FPreviewButton = new QToolButton(FPicturePanel);
    FPreviewButton->setObjectName(QStringLiteral("PreviewButton"));
    FPreviewButton->setIcon(PreviewGlyph());
    FPreviewButton->setToolTip(texts::kPreviewHint);
    FPreviewButton->setCheckable(true);
    FPreviewButton->setAutoRaise(true);
    connect(FPreviewButton, &QToolButton::clicked, this, &TLMOpenDialog::PreviewClick);
    top->addWidget(FPictureLabel, 1);
    top->addWidget(FPreviewButton);
    column->addLayout(top);
    FPaintPanel = new QFrame(FPicturePanel);
    FPaintPanel->setObjectName(QStringLiteral("PaintPanel"));
    FPaintPanel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    auto* inside = new QVBoxLayout(FPaintPanel);
    inside->setContentsMargins(2, 2, 2, 2);
    FPaintBox = new QLabel(FPaintPanel);
    FPaintBox->setObjectName(QStringLiteral("PaintBox"));
    FPaintBox->setScaledContents(true);
    inside->addWidget(FPaintBox);
    column->addWidget(FPaintPanel, 1);
    if (auto* grid = qobject_cast<QGridLayout*>(layout()))
        grid->addWidget(FPicturePanel, 0, grid->columnCount(), grid->rowCount(), 1);
}

TFileDialogRequest TLMOpenDialog::Request() const
{
    TFileDialogRequest request;
    request.Caption = FTitle;
    request.Filter = FFilter;
    request.InitialDir = FInitialDir;
    request.FileName = FFileName;
    return request;
}

bool TLMOpenDialog::Execute()
{
    TFileDialogRequest request = Request();
    request.CustomDialog = [this] { return RunModal(QFileDialog::AcceptOpen); };
    const QString chosen = Prompts().OpenFile(request);
    if (chosen.isEmpty())
        return false;
    FFileName = chosen;
    return true;
}

QString TLMOpenDialog::ShowFor(const TFileDialogRequest& request, QFileDialog::AcceptMode mode)
{
    if (!request.Caption.isEmpty())
        FTitle = request.Caption;
    FFilter = request.Filter;
    FInitialDir = request.InitialDir;
    FFileName = request.FileName;
    const QString chosen = RunModal(mode).value(0);
    if (!chosen.isEmpty() && request.ChosenFilter)
        *request.ChosenFilter = static_cast<int>(nameFilters().indexOf(selectedNameFilter())) + 1;
    return chosen;
}

QStringList TLMOpenDialog::RunModal(QFileDialog::AcceptMode mode)
{
    setAcceptMode(mode);
    setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    setWindowTitle(FTitle);
    setNameFilters(TQtPromptService::NameFilters(FFilter));
    if (!FInitialDir.isEmpty())
        setDirectory(FInitialDir);
    if (!FFileName.isEmpty())
        selectFile(FFileName);
    FPicturePanel->setVisible(!FOldStyle);
    return exec() == QDialog::Accepted ? selectedFiles() : QStringList();
}

void TLMOpenDialog::done(int result)
{
    QFileDialog::done(result);
    QToolTip::hideText();
}

void TLMOpenDialog::SelectionChanged(const QString& path)
{
    FCurrentFile = path;
    if (FPreviewButton->isChecked())
        UpdatePreview();
}

void TLMOpenDialog::PreviewClick()
{
    if (FPreviewButton->isChecked())
        UpdatePreview();
    else
        FPaintBox->clear();
}

void TLMOpenDialog::UpdatePreview()
{
    if (!QFileInfo(FCurrentFile).isFile())
        return;
    const QImage preview = ReadDrawingPreview(FCurrentFile);
    if (preview.isNull())
        FPaintBox->clear();
    else
        FPaintBox->setPixmap(QPixmap::fromImage(preview));
}

TLMSaveDialog::TLMSaveDialog(QWidget* parent) : TLMOpenDialog(parent)
{
    SetTitle(texts::kSaveDrawingTitle);
}

bool TLMSaveDialog::Execute()
{
    SetTitle(texts::kSaveDrawingTitle);
    TFileDialogRequest request = Request();
    request.CustomDialog = [this] { return RunModal(QFileDialog::AcceptSave); };
    const QString chosen = Prompts().SaveFile(request);
    if (chosen.isEmpty())
        return false;
    SetFileName(chosen);
    return true;
}

} // namespace kredix

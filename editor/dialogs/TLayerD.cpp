#include "editor/dialogs/TLayerD.h"

#include "editor/dialogs/DialogTexts.h"
#include "platform/system/TPromptService.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace kredix {

namespace {

constexpr int kClientWidth = 228;
constexpr int kClientHeight = 192;
constexpr int kTopBarHeight = 32;
constexpr int kButtonSize = 25;
constexpr int kMarkSize = 16;
const QString kGridFont = QStringLiteral("Tahoma");

// The mark of a visible layer: an open eye.
QPixmap VisibleMark()
{
    QPixmap mark(kMarkSize, kMarkSize);
    mark.fill(Qt::transparent);
    QPainter painter(&mark);
    painter.setPen(QPen(Qt::black, 1));
    painter.drawEllipse(QRect(1, 4, 13, 8));
    painter.setBrush(Qt::black);
    painter.drawEllipse(QRect(5, 6, 5, 4));
    return mark;
}

// The mark of a grayed layer: a gray square.
QPixmap GrayedMark()
{
    QPixmap mark(kMarkSize, kMarkSize);
    mark.fill(Qt::transparent);
    QPainter painter(&mark);
    painter.setPen(QPen(Qt::darkGray, 1));
    painter.setBrush(Qt::lightGray);
    painter.drawRect(QRect(2, 2, 11, 11));
    return mark;
}

// Cells on white: the name as text, the two marks as pictures.
class TLayerCellDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        const QRect r = option.rect;
        painter->fillRect(r, Qt::white);
        const QString text = index.data().toString();
        if (index.column() == 0) {
            painter->setFont(option.font);
            painter->setPen(Qt::black);
            painter->drawText(r.adjusted(2, 2, 0, 0), Qt::AlignLeft | Qt::AlignTop, text);
        } else if (index.column() == 1 && text.trimmed() == QStringLiteral("V")) {
            painter->drawPixmap(r.left() + 1, r.top() + 2, FVisible);
        } else if (index.column() == 2 && text.trimmed() == QStringLiteral("F")) {
            painter->drawPixmap(r.left() + 1, r.top() + 2, FGrayed);
        }
    }

private:
    QPixmap FVisible = VisibleMark();
    QPixmap FGrayed = GrayedMark();
};

} // namespace

TLayerD::TLayerD(QWidget* parent) : QWidget(parent, Qt::Tool | Qt::WindowStaysOnTopHint)
{
    setWindowTitle(texts::kLayersCaption);
    resize(kClientWidth, kClientHeight);
    BuildTopBar();
    BuildGrid();
    BuildMenu();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(FTopBar);
    layout->addWidget(FGrid, 1);
}

void TLayerD::BuildTopBar()
{
    FTopBar = new QWidget(this);
    FTopBar->setFixedHeight(kTopBarHeight);
    FBut = new QToolButton(FTopBar);
    FBut->setFixedSize(kButtonSize, kButtonSize);
    FBut->setArrowType(Qt::RightArrow);
    FActiveLabel = new QLabel(FTopBar);
    FActiveLabel->setFont(QFont(kGridFont));
    FActiveLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    auto* row = new QHBoxLayout(FTopBar);
    row->setContentsMargins(3, 3, 3, 3);
    row->addWidget(FBut);
    row->addWidget(FActiveLabel, 1);
    connect(FBut, &QToolButton::clicked, this, [this] { ButClick(); });
}

void TLayerD::BuildGrid()
{
    FGrid = new QTableWidget(0, 3, this);
    FGrid->horizontalHeader()->hide();
    FGrid->verticalHeader()->hide();
    FGrid->verticalHeader()->setDefaultSectionSize(kRowHeight);
    FGrid->setShowGrid(true);
    FGrid->setFont(QFont(kGridFont));
    FGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    FGrid->setSelectionMode(QAbstractItemView::SingleSelection);
    FGrid->setItemDelegate(new TLayerCellDelegate(FGrid));
    FitColumns();
    connect(FGrid, &QTableWidget::cellClicked, this, [this](int row, int column) { GridSelectCell(column, row); });
}

// The grid never scrolls sideways: the two mark columns keep their width and the name column
// takes what the window leaves, so a click on a mark cannot scroll the names out of view.
void TLayerD::FitColumns()
{
    FGrid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QHeaderView* columns = FGrid->horizontalHeader();
    columns->setMinimumSectionSize(kMarkColumnWidth);
    columns->setSectionResizeMode(0, QHeaderView::Stretch);
    for (int column : {1, 2}) {
        columns->setSectionResizeMode(column, QHeaderView::Fixed);
        columns->resizeSection(column, kMarkColumnWidth);
    }
}

void TLayerD::BuildMenu()
{
    FMenu = new QMenu(this);
    const auto item = [this](const QString& caption, int tag) {
        QAction* action = FMenu->addAction(caption);
        action->setData(tag);
        if (tag == kNewLayer)
            connect(action, &QAction::triggered, this, [this] { NewLayer1Click(); });
        else
            connect(action, &QAction::triggered, this, [this, tag] { DeleteLayer1Click(tag); });
    };
    item(texts::kNewLayer, kNewLayer);
    item(texts::kDeleteLayer, kDeleteLayer);
    FMenu->addSeparator();
    item(texts::kMergeVisibleLayers, kMergeVisible);
    item(texts::kMergeAllLayers, kMergeAll);
    FMenu->addSeparator();
    item(texts::kGrayInactiveLayers, kGrayInactive);
    item(texts::kHideInactiveLayers, kHideInactive);
    item(texts::kShowAllLayers, kShowAll);
}

QAction* TLayerD::MenuItem(int kind) const
{
    for (QAction* action : FMenu->actions())
        if (!action->isSeparator() && action->data().toInt() == kind)
            return action;
    return nullptr;
}

void TLayerD::ButClick()
{
    FMenu->popup(FTopBar->mapToGlobal(QPoint(FBut->x() + FBut->width(), FBut->y())));
}

void TLayerD::NewLayer1Click()
{
    const TQueryAnswer<QString> name = Prompts().QueryText(texts::kNewLayer, texts::kNewLayerPrompt, QString());
    if (name.Accepted)
        Send(kNewLayer, name.Value, 0);
}

void TLayerD::DeleteLayer1Click(int tag)
{
    Send(tag, QString(), 0);
}

void TLayerD::GridSelectCell(int column, int row)
{
    static constexpr int kKindOfColumn[] = {kSetActive, kToggleVisible, kToggleGrayed};
    if (column >= 0 && column < 3)
        Send(kKindOfColumn[column], QString(), row);
}

void TLayerD::Send(int kind, const QString& text, int index)
{
    if (OnLayerCommand)
        OnLayerCommand(kind, text, index);
}

} // namespace kredix

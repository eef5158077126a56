#include "editor/TColorPopUp.h"

#include "editor/TEditorTexts.h"
#include "platform/system/TRounding.h"

#include <QColorDialog>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>
#include <QWidgetAction>
#include <qdrawutil.h>

namespace kredix {

namespace {

// Item colours column by column, top to bottom.
constexpr std::array<TColor, TColorPopUp::kItemCount> kPaletteTags = {
    clLayerColor, 0xFFFF80, 0x00FFFF, 0xC08080, 0x808000, 0x000080, 0xA00000, 0x004000, 0x800040, 0x808040,
    0x8080FF,     0xFF8000, 0x00FF80, 0xFF00FF, 0x804000, 0x0080FF, 0x800080, 0x404000, 0x000000, 0xC0C0C0,
    0x80FFFF,     0xC080FF, 0x40FF00, 0x404080, 0xFF8080, 0x008000, 0xFF0080, 0x800000, 0x008080, 0x400040,
    0x80FF80,     0xFF80FF, 0xFFFF00, 0x4080FF, 0x400080, 0x408000, 0x000040, 0x400000, 0x408080, 0xFFFFFF,
    0x80FF00,     0x0000FF, 0xC08000, 0x00FF00, 0x8000FF, 0xFF0000, 0x004080, 0x400040, 0x808080, clMoreColors,
};
constexpr int kInitiallyChecked = 2 * TColorPopUp::kRows + 3; // column 3, row 4: $404080

// An item is 16 pixels high; its width is the item's own 2 pixels plus the menu's check-mark
// column, which the platform adds to owner-drawn items.
constexpr int kItemWidth = 18;
constexpr int kItemHeight = 16;

bool ChooseWithDialog(QWidget* owner, TColor& color)
{
    const QColor chosen = QColorDialog::getColor(ToQColor(color), owner);
    if (!chosen.isValid())
        return false;
    color = FromQColor(chosen);
    return true;
}

// The palette grid shown inside the popup: paints the items, tracks the one under the mouse
// and hands clicks to the popup, which it then closes.
class TColorPalette : public QWidget {
public:
    explicit TColorPalette(TColorPopUp* popup) : QWidget(popup), FPopUp(popup)
    {
        setMouseTracking(true);
        setFixedSize(TColorPopUp::kColumns * kItemWidth, TColorPopUp::kRows * kItemHeight);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        for (int column = 0; column < TColorPopUp::kColumns; ++column)
            for (int row = 0; row < TColorPopUp::kRows; ++row)
                FPopUp->DrawItem(painter, FPopUp->Item(column, row), ItemRect(column, row),
                                 FHot == FPopUp->Item(column, row));
    }

    void mouseMoveEvent(QMouseEvent* event) override
    {
        QAction* hot = ItemAt(RoundHalfEven(event->position()));
        if (hot != FHot) {
            FHot = hot;
            update();
        }
    }

    void leaveEvent(QEvent*) override
    {
        FHot = nullptr;
        update();
    }

    void mouseReleaseEvent(QMouseEvent* event) override
    {
        QAction* item = ItemAt(RoundHalfEven(event->position()));
        if (item == nullptr || event->button() != Qt::LeftButton)
            return;
        FPopUp->close();
        FPopUp->ItemClick(item);
    }

    bool event(QEvent* event) override
    {
        if (event->type() == QEvent::ToolTip) {
            const auto* help = static_cast<QHelpEvent*>(event);
            const QAction* item = ItemAt(help->pos());
            if (item != nullptr && !item->toolTip().isEmpty())
                QToolTip::showText(help->globalPos(), item->toolTip(), this);
            else
                QToolTip::hideText();
            return true;
        }
        return QWidget::event(event);
    }

private:
    static QRect ItemRect(int column, int row)
    {
        return QRect(column * kItemWidth, row * kItemHeight, kItemWidth, kItemHeight);
    }

    QAction* ItemAt(QPoint p) const
    {
        if (!rect().contains(p))
            return nullptr;
        return FPopUp->Item(p.x() / kItemWidth, p.y() / kItemHeight);
    }

    TColorPopUp* FPopUp;
    QAction* FHot = nullptr;
};

} // namespace

TColorPopUp::TColorPopUp(QWidget* owner) : QMenu(owner), FChooser(ChooseWithDialog)
{
    CreateItems();
    FPalette = new TColorPalette(this);
    auto* holder = new QWidgetAction(this);
    holder->setDefaultWidget(FPalette);
    addAction(holder);
}

void TColorPopUp::CreateItems()
{
    for (int i = 0; i < kItemCount; ++i) {
        auto* item = new QAction(QString::number(i % kRows + 1), this);
        item->setCheckable(true);
        item->setData(kPaletteTags[std::size_t(i)]);
        if (kPaletteTags[std::size_t(i)] == clLayerColor)
            item->setToolTip(texts::kLayerDefaultHint);
        else if (kPaletteTags[std::size_t(i)] == clMoreColors)
            item->setToolTip(texts::kMoreColorsHint);
        FItems[std::size_t(i)] = item;
    }
    FCheckedItem = FItems[kInitiallyChecked];
    FCheckedItem->setChecked(true);
}

TColor TColorPopUp::Tag(const QAction* item)
{
    return item->data().toInt();
}

void TColorPopUp::UncheckAll()
{
    for (QAction* item : FItems)
        item->setChecked(false);
    FCheckedItem = nullptr;
}

void TColorPopUp::SetColor(TColor color)
{
    UncheckAll();
    for (QAction* item : FItems) {
        if (Tag(item) == color) {
            item->setChecked(true);
            FCheckedItem = item;
        }
    }
    FColor = color;
    if (FPalette != nullptr)
        FPalette->update();
}

void TColorPopUp::ItemClick(QAction* item)
{
    if (Tag(item) == clMoreColors) {
        TColor chosen = FColor;
        if (FChooser && FChooser(this, chosen))
            SetColor(chosen);
    } else {
        UncheckAll();
        item->setChecked(true);
        FCheckedItem = item;
        FColor = Tag(item);
        FPalette->update();
    }
    if (FOnSelectColor)
        FOnSelectColor(item, FColor);
}

// Menu-coloured cell, a black-edged swatch (the full cell when selected, else inset by 1 and
// 2 pixels), a sunken edge when checked, and "L" or "M" on the two special choices.
void TColorPopUp::DrawItem(QPainter& painter, const QAction* item, const QRect& rect, bool selected) const
{
    painter.fillRect(rect, palette().color(QPalette::Window));
    const TColor tag = Tag(item);
    QString letter;
    QColor swatch = ToQColor(tag);
    if (tag == clLayerColor) {
        swatch = ToQColor(clRed);
        letter = QStringLiteral("L");
    } else if (tag == clMoreColors) {
        swatch = ToQColor(clNavy);
        letter = QStringLiteral("M");
    }
    const QRect inset = rect.adjusted(1, 2, -1, -2);
    painter.setPen(QPen(Qt::black, 1, Qt::SolidLine));
    painter.setBrush(swatch);
    painter.drawRect((selected ? rect : inset).adjusted(0, 0, -1, -1));
    if (item->isChecked())
        qDrawShadePanel(&painter, inset.adjusted(-1, -1, 1, 1), palette(), true, 1);
    if (!letter.isEmpty()) {
        QFont font(QStringLiteral("Tahoma"), 7, QFont::Bold);
        painter.setFont(font);
        painter.setPen(Qt::white);
        painter.drawText(inset, Qt::AlignCenter, letter);
    }
}

} // namespace kredix

#include "editor/combos/TStyleCombo.h"

#include "platform/canvas/TImageCanvas.h"

#include <QPainter>
#include <QStylePainter>
#include <QStyledItemDelegate>

namespace kredix {

namespace {

// Entries of a style list drawn as the list's own pictures, each kItemHeight pixels high.
class TStyleItemDelegate : public QStyledItemDelegate {
public:
    explicit TStyleItemDelegate(TStyleCombo* combo) : QStyledItemDelegate(combo), FCombo(combo) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        const bool selected = (option.state & QStyle::State_Selected) != 0;
        painter->drawImage(option.rect.topLeft(), FCombo->ItemImage(index.row(), option.rect.size(), selected));
    }
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        return {QStyledItemDelegate::sizeHint(option, index).width(), TStyleCombo::kItemHeight};
    }

private:
    TStyleCombo* FCombo;
};

} // namespace

TStyleCombo::TStyleCombo(QWidget* parent) : QComboBox(parent)
{
    setItemDelegate(new TStyleItemDelegate(this));
}

QImage TStyleCombo::ItemImage(int index, QSize size, bool selected) const
{
    QImage image(size, QImage::Format_RGB32);
    const QColor background = palette().color(selected ? QPalette::Highlight : QPalette::Base);
    image.fill(background);
    {
        TImageCanvas paint(image);
        paint.Canvas.SetBrush({FromQColor(background), TBrushStyle::bsSolid});
        DrawItem(paint.Canvas, index, {0, 0, size.width(), size.height()});
    }
    return image;
}

void TStyleCombo::DrawItem(TCanvas& canvas, int index, const TRect& rect) const
{
    canvas.SetBkMode(TBkMode::bmTransparent);
    canvas.TextOut(rect.Left + 2, rect.Top + 1, itemText(index));
}

void TStyleCombo::FillItemRect(TCanvas& canvas, const TRect& rect)
{
    const TPen pen = canvas.State().Pen;
    canvas.SetPen({canvas.State().Brush.Color, 1, TPenStyle::psClear});
    canvas.Rectangle(rect.Left, rect.Top, rect.Right + 1, rect.Bottom + 1);
    canvas.SetPen(pen);
}

void TStyleCombo::FrameItemRect(TCanvas& canvas, const TRect& rect)
{
    const TPen pen = canvas.State().Pen;
    const TBrush brush = canvas.State().Brush;
    canvas.SetPen({brush.Color, 1, TPenStyle::psSolid});
    canvas.SetBrushStyle(TBrushStyle::bsClear);
    canvas.Rectangle(rect.Left, rect.Top, rect.Right, rect.Bottom);
    canvas.SetPen(pen);
    canvas.SetBrush(brush);
}

// The box with the chosen entry's picture in its field.
void TStyleCombo::paintEvent(QPaintEvent*)
{
    QStylePainter painter(this);
    QStyleOptionComboBox option;
    initStyleOption(&option);
    option.currentText.clear();
    option.currentIcon = QIcon();
    painter.drawComplexControl(QStyle::CC_ComboBox, option);
    if (currentIndex() < 0)
        return;
    const QRect field = style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this);
    painter.drawImage(field.topLeft(), ItemImage(currentIndex(), field.size(), false));
}

} // namespace kredix

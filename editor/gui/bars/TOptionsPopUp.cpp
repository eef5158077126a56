#include "editor/gui/bars/TOptionsPopUp.h"

#include "editor/gui/bars/BarGeometry.h"
#include "platform/system/TRounding.h"

#include <QMouseEvent>
#include <QPainter>
#include <QWidgetAction>
#include <qdrawutil.h>

#include <algorithm>

namespace kredix {

namespace {

const QColor kCheckedFill(230, 230, 230);

} // namespace

TOptionsList::TOptionsList(const std::vector<QImage>& pictures, const QStringList& texts, bool showText,
                           QWidget* parent)
    : QWidget(parent), FPictures(pictures), FTexts(texts), FShowText(showText)
{
    setMouseTracking(true);
    setFont(CommandControlFont());
    const QSize entry = EntrySize();
    setFixedSize(entry.width(), std::max(entry.height() * Count(), 1));
}

QSize TOptionsList::EntrySize() const
{
    const QSize first = FPictures.empty() ? QSize() : FPictures.front().size();
    int widest = 0;
    for (const QString& text : FTexts)
        widest = std::max(widest, CaptionWidth(text));
    return OptionsEntrySize(first, FShowText, widest);
}

QRect TOptionsList::EntryRect(int index) const
{
    const QSize entry = EntrySize();
    return {0, index * entry.height(), entry.width(), entry.height()};
}

void TOptionsList::SetItemIndex(int index)
{
    FIndex = index;
    update();
}

void TOptionsList::EntryClick(int index)
{
    SetItemIndex(index);
    if (FOnSelect)
        FOnSelect(index);
}

int TOptionsList::EntryAt(QPoint p) const
{
    if (!rect().contains(p))
        return -1;
    const int index = p.y() / std::max(EntrySize().height(), 1);
    return index < Count() ? index : -1;
}

void TOptionsList::PaintEntry(QPainter& painter, int index) const
{
    const QRect r = EntryRect(index);
    painter.fillRect(r, palette().color(QPalette::Window));
    const QRect inner = r.adjusted(2, 2, -2, -2);
    if (index == FIndex) {
        painter.fillRect(inner, kCheckedFill);
        qDrawShadePanel(&painter, inner, palette(), true);
    } else if (index == FHot) {
        qDrawShadePanel(&painter, inner, palette(), false);
    }
    int pictureWidth = 0;
    if (static_cast<std::size_t>(index) < FPictures.size()) {
        painter.drawImage(r.left() + 6, r.top() + 6, FPictures[std::size_t(index)]);
        pictureWidth = FPictures[std::size_t(index)].width();
    }
    if (FShowText) {
        painter.setPen(Qt::black);
        painter.drawText(r.left() + pictureWidth + 12, r.top() + 6 + fontMetrics().ascent(), FTexts[index]);
    }
}

void TOptionsList::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    for (int i = 0; i < Count(); ++i)
        PaintEntry(painter, i);
}

void TOptionsList::mouseMoveEvent(QMouseEvent* event)
{
    const int hot = EntryAt(RoundHalfEven(event->position()));
    if (hot != FHot) {
        FHot = hot;
        update();
    }
}

void TOptionsList::leaveEvent(QEvent*)
{
    FHot = -1;
    update();
}

void TOptionsList::mouseReleaseEvent(QMouseEvent* event)
{
    const int index = EntryAt(RoundHalfEven(event->position()));
    if (index < 0 || event->button() != Qt::LeftButton)
        return;
    for (QWidget* w = parentWidget(); w != nullptr; w = w->parentWidget())
        if (auto* menu = qobject_cast<QMenu*>(w))
            menu->close();
    EntryClick(index);
}

TOptionsPopUp::TOptionsPopUp(const std::vector<QImage>& pictures, const QStringList& texts, bool showText,
                             QWidget* owner)
    : QMenu(owner), FList(new TOptionsList(pictures, texts, showText, this))
{
    auto* holder = new QWidgetAction(this);
    holder->setDefaultWidget(FList);
    addAction(holder);
}

void TOptionsPopUp::SetOnSelect(TOptionsList::TSelectEvent handler)
{
    FList->SetOnSelect(std::move(handler));
}

} // namespace kredix

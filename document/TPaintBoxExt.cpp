#include "document/TPaintBoxExt.h"

#include "platform/system/TRounding.h"

#include <QMouseEvent>
#include <QPainter>

namespace kredix {

namespace {

QPoint EventPixel(const QMouseEvent* event)
{
    return RoundHalfEven(event->position());
}

} // namespace

TPaintBoxExt::TPaintBoxExt(QWidget* parent) : QWidget(parent)
{
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent, false);
}

void TPaintBoxExt::paintEvent(QPaintEvent*)
{
    if (!OnPaint)
        return;
    QPainter painter(this);
    OnPaint(painter);
}

void TPaintBoxExt::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (OnResize)
        OnResize();
}

void TPaintBoxExt::mousePressEvent(QMouseEvent* event)
{
    const QPoint p = EventPixel(event);
    FClickPending = event->button() == Qt::LeftButton;
    if (OnMouseDown)
        OnMouseDown(event->button(), event->modifiers(), p.x(), p.y());
}

void TPaintBoxExt::mouseReleaseEvent(QMouseEvent* event)
{
    const QPoint p = EventPixel(event);
    if (OnMouseUp)
        OnMouseUp(event->button(), event->modifiers(), p.x(), p.y());
    const bool click = FClickPending && event->button() == Qt::LeftButton && rect().contains(p);
    FClickPending = false;
    if (click && OnClick)
        OnClick();
}

void TPaintBoxExt::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint p = EventPixel(event);
    if (OnMouseMove)
        OnMouseMove(event->modifiers(), p.x(), p.y());
}

// The second press of a double click arrives as this event instead of a press: the double click
// is reported first, then the press itself. The release that follows makes no click.
void TPaintBoxExt::mouseDoubleClickEvent(QMouseEvent* event)
{
    FClickPending = false;
    if (event->button() == Qt::LeftButton && OnDblClick)
        OnDblClick();
    const QPoint p = EventPixel(event);
    if (OnMouseDown)
        OnMouseDown(event->button(), event->modifiers(), p.x(), p.y());
}

void TPaintBoxExt::leaveEvent(QEvent* event)
{
    QWidget::leaveEvent(event);
    if (OnMouseLeave)
        OnMouseLeave();
}

} // namespace kredix

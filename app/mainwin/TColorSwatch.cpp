#include "app/mainwin/TColorSwatch.h"

#include <QMouseEvent>
#include <QPainter>

namespace kdraw {

TColorSwatch::TColorSwatch(std::optional<kredix::TColor> color, QWidget* parent) : QWidget(parent), FColor(color)
{
    setFixedSize(kSize, kSize);
    // The right button chooses the line colour: it must not also open the window's menu of
    // toolbars, which would swallow the next click on the drawing.
    setContextMenuPolicy(Qt::PreventContextMenu);
}

void TColorSwatch::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QRect box = rect().adjusted(0, 0, -1, -1);
    if (FColor) {
        painter.fillRect(box, kredix::ToQColor(*FColor));
    } else {
        painter.fillRect(box, Qt::white);
        painter.setPen(QPen(Qt::red, 2));
        painter.drawLine(box.bottomLeft(), box.topRight());
    }
    painter.setPen(Qt::black);
    painter.drawRect(box);
}

void TColorSwatch::mousePressEvent(QMouseEvent* event)
{
    if (OnMouseDown)
        OnMouseDown(event->button());
}

} // namespace kdraw

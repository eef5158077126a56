#include "document/TCanvasPanel.h"

#include "document/TDragController.h"

#include <QMouseEvent>
#include <QPainter>

namespace kredix {

TCanvasPanel::TCanvasPanel(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TCanvasPanel::Repaint()
{
    const QSize size = this->size().expandedTo(QSize(1, 1));
    if (FImage.size() != size)
        FImage = QImage(size, QImage::Format_RGB32);
    FImage.fill(ToQColor(FColor));
    if (OnPaint)
        OnPaint(this);
    update();
}

void TCanvasPanel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.drawImage(0, 0, FImage);
}

void TCanvasPanel::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    Repaint();
}

void TRulerPanel::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        TDragController::Instance().BeginDrag(this);
    else
        TCanvasPanel::mousePressEvent(event);
}

} // namespace kredix

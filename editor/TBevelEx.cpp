#include "editor/TBevelEx.h"

#include <QPainter>

namespace kredix {

namespace {

// Lines and rectangles name both end points; a rectangle's edges run from its left/top to
// its right/bottom coordinate.
void DrawRectEdges(QPainter& painter, int left, int top, int right, int bottom, const QColor& topLeft,
                   const QColor& bottomRight)
{
    painter.setPen(topLeft);
    painter.drawLine(left, bottom, left, top);
    painter.drawLine(left, top, right, top);
    painter.setPen(bottomRight);
    painter.drawLine(right, top, right, bottom);
    painter.drawLine(right, bottom, left, bottom);
}

void DrawHorizontalPair(QPainter& painter, int width, int y, const QColor& first, const QColor& second)
{
    painter.setPen(first);
    painter.drawLine(0, y, width - 1, y);
    painter.setPen(second);
    painter.drawLine(0, y + 1, width - 1, y + 1);
}

void DrawVerticalPair(QPainter& painter, int height, int x, const QColor& first, const QColor& second)
{
    painter.setPen(first);
    painter.drawLine(x, 0, x, height - 1);
    painter.setPen(second);
    painter.drawLine(x + 1, 0, x + 1, height - 1);
}

} // namespace

TBevelEx::TBevelEx(QWidget* parent) : QWidget(parent) {}

void TBevelEx::SetShape(TBevelShapeEx shape)
{
    if (shape == FShape)
        return;
    FShape = shape;
    update();
}

void TBevelEx::SetStyle(TBevelStyle style)
{
    if (style == FStyle)
        return;
    FStyle = style;
    update();
}

void TBevelEx::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    Paint(painter);
}

// Colour 1 is the highlight and colour 2 the shadow when raised, the other way round when
// lowered.
void TBevelEx::Paint(QPainter& painter) const
{
    const QColor highlight = palette().color(QPalette::Light);
    const QColor shadow = palette().color(QPalette::Dark);
    const bool raised = FStyle == TBevelStyle::bsRaised;
    const QColor c1 = raised ? highlight : shadow;
    const QColor c2 = raised ? shadow : highlight;
    const int w = width();
    const int h = height();
    switch (FShape) {
    case TBevelShapeEx::bsBox: DrawRectEdges(painter, 0, 0, w - 1, h - 1, c1, c2); break;
    case TBevelShapeEx::bsFrame:
        DrawRectEdges(painter, 1, 1, w - 1, h - 1, c2, c2);
        DrawRectEdges(painter, 0, 0, w - 2, h - 2, c1, c1);
        break;
    case TBevelShapeEx::bsTopLine: DrawHorizontalPair(painter, w, 0, c1, c2); break;
    case TBevelShapeEx::bsBottomLine: DrawHorizontalPair(painter, w, h - 2, c1, c2); break;
    case TBevelShapeEx::bsLeftLine: DrawVerticalPair(painter, h, 0, c1, c2); break;
    case TBevelShapeEx::bsRightLine: DrawVerticalPair(painter, h, w - 2, c1, c2); break;
    case TBevelShapeEx::bsSpacer: break;
    case TBevelShapeEx::bsVertLine: DrawVerticalPair(painter, h, w / 2 - 2, c1, c2); break;
    case TBevelShapeEx::bsHorzLine: DrawHorizontalPair(painter, w, h / 2 - 2, c1, c2); break;
    }
}

} // namespace kredix

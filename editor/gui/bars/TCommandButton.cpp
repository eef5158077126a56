#include "editor/gui/bars/TCommandButton.h"

#include "editor/DrawGlyph.h"
#include "editor/gui/bars/BarGeometry.h"

#include <QPainter>
#include <QStyleOptionToolButton>
#include <QStylePainter>
#include <qdrawutil.h>

namespace kredix {

namespace {

// The swatch's letter for the layer's colour.
void DrawLayerLetter(QPainter& painter, int x, int y)
{
    QFont font(QStringLiteral("Arial Black"));
    font.setPointSize(7);
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(QRect(x, y, 20, 20), Qt::AlignLeft | Qt::AlignTop, QStringLiteral("L"));
}

} // namespace

TCommandButton::TCommandButton(QWidget* owner) : QToolButton(owner)
{
    setAutoRaise(true);
    setFocusPolicy(Qt::NoFocus);
    setFont(CommandControlFont());
}

void TCommandButton::SetGlyph(const QImage& glyph)
{
    FGlyph = glyph;
    update();
}

void TCommandButton::SetCaption(const QString& caption)
{
    FCaption = caption;
    update();
}

void TCommandButton::enterEvent(QEnterEvent* event)
{
    QToolButton::enterEvent(event);
    emit Entered();
}

void TCommandButton::leaveEvent(QEvent* event)
{
    QToolButton::leaveEvent(event);
    emit Left();
}

void TCommandButton::paintEvent(QPaintEvent*)
{
    QStylePainter styled(this);
    QStyleOptionToolButton option;
    initStyleOption(&option);
    option.text.clear();
    option.icon = QIcon();
    styled.drawComplexControl(QStyle::CC_ToolButton, option);
    styled.end();

    QPainter painter(this);
    if (!FGlyph.isNull()) {
        DrawGlyph(painter, FGlyph, 3, isEnabled(), 3);
        if (FTextX == 0)
            FTextX = PlainTextX(true, FGlyph.width());
    } else if (FTextX == 0) {
        FTextX = PlainTextX(false, 0);
    }
    painter.setFont(font());
    painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
    const QFontMetrics metrics(font());
    painter.drawText(FTextX, TextY(height()) + metrics.ascent(), FCaption);
    PaintExtra(painter);
}

void TCommandButton::PaintDropArrow(QPainter& painter)
{
    const int w = width();
    const QPoint arrow[3] = {{w - 9, 8}, {w - 3, 8}, {w - 6, 11}};
    painter.setPen(Qt::black);
    painter.setBrush(Qt::black);
    painter.drawPolygon(arrow, 3);
    if (underMouse())
        qDrawShadeLine(&painter, w - 12, 2, w - 12, 20, palette(), true);
}

TColorCommandButton::TColorCommandButton(QWidget* owner) : TCommandButton(owner) {}

void TColorCommandButton::SetColor(TColor color)
{
    FColor = color;
    update();
}

void TColorCommandButton::PaintExtra(QPainter& painter)
{
    const bool glyph = !Glyph().isNull();
    // The outline covers the swatch's last column and row, so the rectangle is one smaller.
    const QRect swatch = glyph ? QRect(22, 5, 11, 11) : QRect(2, 5, 12, 11);
    painter.setPen(Qt::black);
    painter.setBrush(ToQColor(FColor == clLayerColor ? clRed : FColor));
    painter.drawRect(swatch);
    if (FColor == clLayerColor)
        DrawLayerLetter(painter, glyph ? 25 : 5, 5);
    PaintDropArrow(painter);
}

TOptionsCommandButton::TOptionsCommandButton(QWidget* owner) : TCommandButton(owner) {}

void TOptionsCommandButton::ShowOption(int index, const std::vector<QImage>& pictures)
{
    FIndex = index;
    if (index < 0 || static_cast<std::size_t>(index) >= pictures.size())
        return;
    const QImage& picture = pictures[std::size_t(index)];
    QImage glyph(std::max(picture.width(), 1), 16, QImage::Format_RGB32);
    glyph.fill(Qt::white);
    QPainter painter(&glyph);
    painter.drawImage(0, 0, picture);
    painter.end();
    SetGlyph(glyph);
}

void TOptionsCommandButton::PaintExtra(QPainter& painter)
{
    PaintDropArrow(painter);
}

TListCommandButton::TListCommandButton(QWidget* owner) : TCommandButton(owner) {}

void TListCommandButton::PaintExtra(QPainter& painter)
{
    if (!FMenuBarLook)
        PaintDropArrow(painter);
}

} // namespace kredix

#include "editor/gui/bars/TCommandMenuItems.h"

#include "editor/DrawGlyph.h"
#include "editor/gui/bars/BarGeometry.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPalette>
#include <qdrawutil.h>

#include <algorithm>

namespace kredix {

namespace {

const QColor kCheckedFill(230, 230, 230);
const QColor kDisabledText(0x80, 0x80, 0x80);
const QColor kDisabledSwatch(0xC0, 0xC0, 0xC0);

void DrawPanelFrame(QPainter& painter, const QRect& rect, bool selected, bool enabled, const QPalette& palette)
{
    painter.fillRect(rect, palette.color(QPalette::Window));
    if (selected && enabled)
        qDrawShadePanel(&painter, rect.adjusted(2, 2, -2, -2), palette, false);
}

} // namespace

TCommandmenuItem::TCommandmenuItem(const QString& caption, const QImage& glyph, QObject* owner)
    : QAction(caption, owner), FGlyph(glyph)
{
    if (!glyph.isNull())
        setIcon(QIcon(QPixmap::fromImage(glyph)));
}

QSize TCommandmenuItem::MeasureItem(const QFontMetrics& metrics) const
{
    return CommandMenuItemSize(metrics.horizontalAdvance(text()));
}

void TCommandmenuItem::DrawCaption(QPainter& painter, int x, int y) const
{
    const int baseline = y + painter.fontMetrics().ascent();
    if (isEnabled()) {
        painter.setPen(Qt::black);
        painter.drawText(x, baseline, text());
        return;
    }
    painter.setPen(Qt::white);
    painter.drawText(x + 1, baseline + 1, text());
    painter.setPen(kDisabledText);
    painter.drawText(x, baseline, text());
}

void TCommandmenuItem::DrawItem(QPainter& painter, const QRect& rect, bool selected, const QPalette& palette) const
{
    painter.fillRect(rect, palette.color(QPalette::Window));
    const QRect inner = rect.adjusted(2, 2, -2, -2);
    if (isChecked()) {
        painter.fillRect(inner, kCheckedFill);
        qDrawShadePanel(&painter, inner, palette, true);
    } else if (selected && isEnabled()) {
        qDrawShadePanel(&painter, inner, palette, false);
    }
    if (!FGlyph.isNull())
        DrawGlyph(painter, FGlyph, rect.left() + 3, isEnabled(), rect.top() + 4);
    DrawCaption(painter, rect.left() + kCommandMenuTextX, rect.top() + 4);
}

TColorMnItem::TColorMnItem(const QString& caption, const QImage& glyph, QObject* owner)
    : TCommandmenuItem(caption, glyph, owner), FGrid(new TColorPopUp)
{
    setMenu(FGrid.data());
}

TColorMnItem::~TColorMnItem()
{
    delete FGrid;
}

void TColorMnItem::SetOnSelectColor(std::function<void(TColor)> handler)
{
    FGrid->SetOnSelectColor([handler = std::move(handler)](QAction*, TColor color) { handler(color); });
}

// The caption is measured in the font it is drawn in.
QSize TColorMnItem::MeasureItem(const QFontMetrics&) const
{
    return ColorMenuItemSize(CaptionWidth(text()));
}

void TColorMnItem::DrawItem(QPainter& painter, const QRect& rect, bool selected, const QPalette& palette) const
{
    DrawPanelFrame(painter, rect, selected, isEnabled(), palette);
    if (!Glyph().isNull())
        DrawGlyph(painter, Glyph(), rect.left() + 3, isEnabled(), rect.top() + 3);
    const QRect swatch(rect.left() + 24, rect.top() + 5, 9, 9);
    const TColor color = Color();
    painter.setPen(isEnabled() ? Qt::black : kDisabledText);
    painter.setBrush(!isEnabled() ? kDisabledSwatch : ToQColor(color == clLayerColor ? clRed : color));
    painter.drawRect(swatch);
    if (color == clLayerColor && isEnabled()) {
        QFont font(QStringLiteral("Tahoma"));
        font.setPointSize(7);
        font.setBold(true);
        painter.setFont(font);
        painter.setPen(Qt::white);
        painter.drawText(rect.left() + 26, rect.top() + 4 + painter.fontMetrics().ascent(), QStringLiteral("L"));
    }
    painter.setFont(CommandControlFont());
    painter.setPen(isEnabled() ? Qt::black : kDisabledText);
    painter.drawText(rect.left() + kColorMenuTextX, rect.top() + 3 + painter.fontMetrics().ascent(), text());
}

TOptionsMenuItem::TOptionsMenuItem(const QString& caption, const QImage& glyph, const std::vector<QImage>& pictures,
                                   const QStringList& texts, bool showText, QObject* owner)
    : TCommandmenuItem(caption, glyph, owner)
    , FOptions(new TOptionsPopUp(pictures, texts, showText))
    , FPictures(pictures)
{
    setMenu(FOptions.data());
}

TOptionsMenuItem::~TOptionsMenuItem()
{
    delete FOptions;
}

QSize TOptionsMenuItem::MeasureItem(const QFontMetrics& metrics) const
{
    int widest = 0;
    for (const QImage& picture : FPictures)
        widest = std::max(widest, picture.width());
    return OptionsMenuItemSize(metrics.horizontalAdvance(text()), widest);
}

void TOptionsMenuItem::DrawItem(QPainter& painter, const QRect& rect, bool selected, const QPalette& palette) const
{
    DrawPanelFrame(painter, rect, selected, true, palette);
    int pictureWidth = 0;
    const int index = ItemIndex();
    if (index >= 0 && static_cast<std::size_t>(index) < FPictures.size()) {
        painter.drawImage(rect.left() + 3, rect.top() + 3, FPictures[std::size_t(index)]);
        pictureWidth = FPictures[std::size_t(index)].width();
    }
    painter.setPen(Qt::black);
    painter.drawText(rect.left() + pictureWidth + kOptionsMenuTextGap, rect.top() + 3 + painter.fontMetrics().ascent(),
                     text());
}

} // namespace kredix

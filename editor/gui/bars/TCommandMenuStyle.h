#pragma once
// The one style that paints the command menu items: a proxy of the application's style that
// measures and draws every owner-drawn TCommandmenuItem of a menu through the item's own
// MeasureItem and DrawItem, and leaves everything else (separators, the colour grid and option
// lists, other menus' items) to the application's style. Menus that show commands get it with
// UseCommandMenuStyle.

#include <QProxyStyle>

class QMenu;

namespace kredix {

class TCommandmenuItem;

class TCommandMenuStyle : public QProxyStyle {
    Q_OBJECT
public:
    TCommandMenuStyle();

    QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size,
                           const QWidget* widget) const override;
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override;

    // The owner-drawn command item of menu that option describes; nullptr for any other item.
    static TCommandmenuItem* ItemOf(const QStyleOption* option, const QWidget* menu);
};

// Gives menu the command menu style (one instance for the process, made on first use).
void UseCommandMenuStyle(QMenu* menu);

} // namespace kredix

#include "editor/gui/bars/TCommandMenuStyle.h"

#include "editor/gui/bars/TCommandMenuItems.h"

#include <QApplication>
#include <QMenu>
#include <QPainter>
#include <QStyleOptionMenuItem>

namespace kredix {

TCommandMenuStyle::TCommandMenuStyle() = default;

// The option carries no link to its action: an item is found by its text and icon, which the
// menu copies from the action into the option. Items equal in both look and measure alike.
TCommandmenuItem* TCommandMenuStyle::ItemOf(const QStyleOption* option, const QWidget* menu)
{
    const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
    if (item == nullptr || menu == nullptr || item->menuItemType == QStyleOptionMenuItem::Separator)
        return nullptr;
    for (QAction* action : menu->actions()) {
        auto* command = qobject_cast<TCommandmenuItem*>(action);
        if (command != nullptr && command->OwnerDraw() && command->text() == item->text
            && command->icon().cacheKey() == item->icon.cacheKey())
            return command;
    }
    return nullptr;
}

QSize TCommandMenuStyle::sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size,
                                          const QWidget* widget) const
{
    if (type == CT_MenuItem) {
        if (TCommandmenuItem* item = ItemOf(option, widget))
            return item->MeasureItem(widget->fontMetrics());
    }
    return QProxyStyle::sizeFromContents(type, option, size, widget);
}

void TCommandMenuStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                                    const QWidget* widget) const
{
    if (element == CE_MenuItem) {
        if (TCommandmenuItem* item = ItemOf(option, widget)) {
            painter->save();
            painter->setFont(widget->font());
            item->DrawItem(*painter, option->rect, (option->state & State_Selected) != 0, option->palette);
            painter->restore();
            return;
        }
    }
    QProxyStyle::drawControl(element, option, painter, widget);
}

void UseCommandMenuStyle(QMenu* menu)
{
    static TCommandMenuStyle* style = [] {
        auto* made = new TCommandMenuStyle;
        made->setParent(qApp);
        return made;
    }();
    menu->setStyle(style);
}

} // namespace kredix

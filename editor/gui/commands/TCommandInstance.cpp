#include "editor/gui/commands/TCommandInstance.h"

#include "editor/gui/commands/TVantraCommand.h"

#include <QAction>
#include <QPainter>
#include <QWidget>

namespace kredix {

namespace {

constexpr int kGlyphSize = 16;

QImage GlyphCopy(const QImage& glyph)
{
    if (glyph.isNull())
        return {};
    if (glyph.size() == QSize(kGlyphSize, kGlyphSize) && !glyph.hasAlphaChannel())
        return glyph;
    QImage copy(kGlyphSize, kGlyphSize, QImage::Format_RGB32);
    copy.fill(Qt::white);
    QPainter painter(&copy);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(0, 0, glyph);
    return copy;
}

} // namespace

TCommandInstance::TCommandInstance(TVantraCommand& command, const QImage& glyph)
    : Glyph(GlyphCopy(glyph)), FCommand(&command)
{
    command.RegisterInstance(this);
}

TCommandInstance::~TCommandInstance()
{
    FreeWidgets();
    if (FCommand != nullptr)
        FCommand->UnregisterInstance(this);
}

void TCommandInstance::SetControl(QWidget* control, QAction* place)
{
    if (FControlPlace != nullptr && FControlPlace != place)
        Dispose(FControlPlace);
    if (FControl != nullptr && FControl != control)
        Dispose(FControl);
    FControl = control;
    FControlPlace = place;
}

void TCommandInstance::SetSeparator(QWidget* widget, QAction* place)
{
    FreeSeparator();
    FSeparatorWidget = widget;
    FSeparatorPlace = place;
}

void TCommandInstance::FreeSeparator()
{
    Dispose(FSeparatorPlace);
    Dispose(FSeparatorWidget);
    FSeparatorPlace = nullptr;
    FSeparatorWidget = nullptr;
}

std::vector<QAction*> TCommandInstance::MenuItems() const
{
    std::vector<QAction*> items;
    for (const QPointer<QAction>& item : FMenuItems)
        if (item != nullptr)
            items.push_back(item);
    return items;
}

QAction* TCommandInstance::MenuItem() const
{
    const std::vector<QAction*> items = MenuItems();
    return items.empty() ? nullptr : items.back();
}

void TCommandInstance::AddMenuItem(QAction* item)
{
    std::erase_if(FMenuItems, [](const QPointer<QAction>& p) { return p == nullptr; });
    FMenuItems.emplace_back(item);
}

void TCommandInstance::FreeMenuItems()
{
    for (const QPointer<QAction>& item : FMenuItems)
        Dispose(item);
    FMenuItems.clear();
}

void TCommandInstance::FreeWidgets()
{
    FreeMenuItems();
    FreeSeparator();
    Dispose(FControlPlace);
    Dispose(FControl);
    FControlPlace = nullptr;
    FControl = nullptr;
}

void TCommandInstance::Orphan()
{
    FreeWidgets();
    FCommand = nullptr;
}

void TCommandInstance::Dispose(QWidget* widget)
{
    if (widget == nullptr)
        return;
    widget->disconnect();
    widget->hide();
    if (THandling::FDepth > 0)
        widget->deleteLater();
    else
        delete widget;
}

void TCommandInstance::Dispose(QAction* action)
{
    if (action == nullptr)
        return;
    action->disconnect();
    for (QObject* holder : action->associatedObjects())
        if (auto* widget = qobject_cast<QWidget*>(holder))
            widget->removeAction(action);
    if (THandling::FDepth > 0)
        action->deleteLater();
    else
        delete action;
}

} // namespace kredix

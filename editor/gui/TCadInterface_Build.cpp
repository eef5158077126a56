// TCadInterface: building the main menu, the docked toolbars and the embedded rows of controls.

#include "editor/TBevelEx.h"
#include "editor/gui/TCadInterface.h"
#include "editor/gui/bars/BarGeometry.h"
#include "editor/gui/bars/TBarBase.h"
#include "editor/gui/bars/TCommandMenuItems.h"
#include "editor/gui/bars/TResizeWatcher.h"
#include "editor/gui/commands/TCommandInstance.h"
#include "editor/gui/commands/TVantraCommand.h"
#include "model/text/KeepAlphaNumeric.h"

#include <QMainWindow>
#include <QMenuBar>

namespace kredix {

void TCadInterface::BuildInterface()
{
    if (!FEnabled)
        return;
    QMainWindow* host = FHostForm;
    if (host != nullptr)
        host->hide();
    for (std::size_t i = 0; i < FToolbars.size(); ++i) {
        if (FToolbars[i]->MainMenu)
            BuildMainMenu(*FToolbars[i], static_cast<int>(i));
        else
            BuildToolbar(*FToolbars[i], static_cast<int>(i));
    }
    if (host != nullptr)
        host->show();
}

// The definition's menu bar when it has one, else the one an earlier build made in the host
// window, else a new one.
QMenuBar* TCadInterface::MainMenuBar(TToolbarDef& definition)
{
    if (auto* bar = qobject_cast<QMenuBar*>(definition.Component.data()))
        return bar;
    if (FMenuBar == nullptr)
        FMenuBar = new QMenuBar(FHostForm);
    return FMenuBar;
}

void TCadInterface::BuildMainMenu(TToolbarDef& definition, int index)
{
    if (FHostForm == nullptr)
        return;
    QMenuBar* bar = MainMenuBar(definition);
    for (QAction* old : bar->actions())
        TCommandInstance::Dispose(old);
    bar->setObjectName(KeepAlphaNumeric(definition.Name));
    bar->setProperty("Tag", index);
    if (FHostForm->menuWidget() != bar)
        FHostForm->setMenuBar(bar);
    definition.Component = bar;
    for (const std::unique_ptr<TCommandInstance>& instance : definition.Items) {
        TVantraCommand* command = instance->Command();
        if (command == nullptr)
            continue;
        QAction* item = command->CreateMenuItem(bar, *instance);
        if (auto* commandItem = qobject_cast<TCommandmenuItem*>(item))
            commandItem->SetOwnerDraw(false);
        // Top-level entries only open their submenus.
        QObject::disconnect(item, &QAction::triggered, nullptr, nullptr);
        bar->addAction(item);
    }
}

QWidget* TCadInterface::DockedBar(TToolbarDef& definition, int index)
{
    if (definition.Component != nullptr && !definition.Embedded())
        return definition.Component;
    if (FHostForm == nullptr)
        return nullptr;
    auto* bar = new TBarBase(FHostForm);
    FHostForm->addToolBar(FToolbarDock, bar);
    bar->setVisible(definition.Visible);
    bar->setWindowTitle(definition.Name);
    bar->setObjectName(KeepAlphaNumeric(definition.Name));
    bar->SetTag(index);
    definition.Component = bar;
    definition.MadeComponent = true;
    return bar;
}

// On a docked bar the separator and the control are entries of the bar, moved to the position.
void TCadInterface::PlaceOnBar(QWidget* bar, TCommandInstance& instance, int& position)
{
    auto* toolbar = static_cast<QToolBar*>(bar);
    const auto moveTo = [toolbar, &position](QAction* entry) {
        const QList<QAction*> entries = toolbar->actions();
        if (entries.value(position) != entry)
            toolbar->insertAction(entries.value(position), entry);
        ++position;
    };
    if (instance.BeginGroup && !instance.HasSeparator())
        instance.SetSeparator(nullptr, toolbar->addSeparator());
    if (instance.SeparatorPlace() != nullptr)
        moveTo(instance.SeparatorPlace());
    QWidget* control = instance.Command()->CreateControl(toolbar, instance);
    QAction* place = instance.ControlPlace();
    if (place == nullptr || !toolbar->actions().contains(place))
        place = toolbar->addWidget(control);
    instance.SetControl(control, place);
    moveTo(place);
}

void TCadInterface::PlaceInContainer(QWidget* container, TCommandInstance& instance)
{
    if (instance.BeginGroup && !instance.HasSeparator()) {
        auto* separator = new TBevelEx(container);
        separator->SetShape(TBevelShapeEx::bsVertLine);
        separator->show();
        instance.SetSeparator(separator, nullptr);
    }
    QWidget* control = instance.Command()->CreateControl(container, instance);
    if (control->parentWidget() != container)
        control->setParent(container);
    control->show();
    instance.SetControl(control, nullptr);
}

void TCadInterface::BuildToolbar(TToolbarDef& definition, int index)
{
    const bool embedded = definition.Embedded() && FEmbedContainer != nullptr;
    QWidget* target = embedded ? FEmbedContainer.data() : DockedBar(definition, index);
    if (target == nullptr)
        return;
    if (embedded)
        definition.Component = target;
    int position = 0;
    for (const std::unique_ptr<TCommandInstance>& instance : definition.Items) {
        if (instance->Command() == nullptr)
            continue;
        if (!instance->BeginGroup)
            instance->FreeSeparator();
        if (embedded)
            PlaceInContainer(target, *instance);
        else
            PlaceOnBar(target, *instance, position);
    }
    if (embedded) {
        LayOutEmbedded(definition);
        WatchContainer(target);
    }
}

void TCadInterface::WatchContainer(QWidget* container)
{
    if (FContainerWatcher != nullptr && FContainerWatcher->Watched() == container)
        return;
    FContainerWatcher = std::make_unique<TResizeWatcher>(container, [this] {
        for (const std::unique_ptr<TToolbarDef>& toolbar : FToolbars)
            if (toolbar->Embedded() && toolbar->Component == FEmbedContainer && toolbar->Component != nullptr)
                LayOutEmbedded(*toolbar);
    });
}

// Left rows run from x 0 to the right, right rows from the container's right edge to the left;
// a separator is 10 wide and stands before (left of) the control it precedes.
void TCadInterface::LayOutEmbedded(const TToolbarDef& definition)
{
    QWidget* container = definition.Component;
    const int height = container->height();
    if (definition.EmbedLeft) {
        int x = 0;
        for (const std::unique_ptr<TCommandInstance>& instance : definition.Items) {
            if (instance->Control() == nullptr)
                continue;
            if (QWidget* separator = instance->SeparatorWidget()) {
                separator->setGeometry(x, 0, kSeparatorSize, height);
                x += kSeparatorSize;
            }
            instance->Control()->move(x, 0);
            x += instance->Control()->width();
        }
        return;
    }
    int x = container->width();
    for (auto it = definition.Items.rbegin(); it != definition.Items.rend(); ++it) {
        const std::unique_ptr<TCommandInstance>& instance = *it;
        if (instance->Control() == nullptr)
            continue;
        x -= instance->Control()->width();
        instance->Control()->move(x, 0);
        if (QWidget* separator = instance->SeparatorWidget()) {
            x -= kSeparatorSize;
            separator->setGeometry(x, 0, kSeparatorSize, height);
        }
    }
}

} // namespace kredix

#include "document/TDragController.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWidget>
#include <algorithm>

#include "platform/system/TRounding.h"

namespace kredix {

namespace {

QPoint GlobalPixel(const QEvent* event)
{
    return RoundHalfEven(static_cast<const QMouseEvent*>(event)->globalPosition());
}

} // namespace

TDragController& TDragController::Instance()
{
    static TDragController controller;
    return controller;
}

void TDragController::AddTarget(QWidget* widget, TDragTarget* target)
{
    RemoveTarget(widget);
    FTargets.push_back({widget, target});
}

void TDragController::RemoveTarget(QWidget* widget)
{
    if (FOver == widget)
        FOver = nullptr;
    std::erase_if(FTargets, [widget](const TTargetEntry& e) { return e.Widget == widget || !e.Widget; });
}

void TDragController::BeginDrag(QObject* source, TEndHandler onEnd)
{
    if (Dragging())
        Cancel();
    FSource = source;
    FOnEnd = std::move(onEnd);
    FOver = nullptr;
    FAccepted = false;
    qApp->installEventFilter(this);
}

const TDragController::TTargetEntry* TDragController::TargetAt(QPoint globalPos) const
{
    for (auto it = FTargets.rbegin(); it != FTargets.rend(); ++it) {
        QWidget* w = it->Widget;
        if (w && w->isVisible() && w->rect().contains(w->mapFromGlobal(globalPos)))
            return &*it;
    }
    return nullptr;
}

void TDragController::LeaveCurrent(QPoint globalPos)
{
    if (!FOver)
        return;
    const auto it =
        std::find_if(FTargets.begin(), FTargets.end(), [this](const TTargetEntry& e) { return e.Widget == FOver; });
    QWidget* left = FOver;
    FOver = nullptr;
    FAccepted = false;
    if (it != FTargets.end()) {
        bool accept = false;
        it->Target->DragOver(FSource, left->mapFromGlobal(globalPos), TDragState::dsDragLeave, accept);
    }
}

void TDragController::MoveTo(QPoint globalPos)
{
    if (!Dragging())
        return;
    const TTargetEntry* entry = TargetAt(globalPos);
    QWidget* widget = entry ? entry->Widget.data() : nullptr;
    if (widget != FOver)
        LeaveCurrent(globalPos);
    if (!entry)
        return;
    const TDragState state = widget == FOver ? TDragState::dsDragMove : TDragState::dsDragEnter;
    FOver = widget;
    bool accept = false;
    entry->Target->DragOver(FSource, widget->mapFromGlobal(globalPos), state, accept);
    FAccepted = accept;
}

void TDragController::DropAt(QPoint globalPos)
{
    if (!Dragging())
        return;
    MoveTo(globalPos);
    const TTargetEntry* entry = TargetAt(globalPos);
    if (!entry || !FAccepted || entry->Widget != FOver) {
        Cancel();
        return;
    }
    QWidget* widget = entry->Widget;
    QObject* source = FSource;
    TDragTarget* target = entry->Target;
    FOver = nullptr;
    target->DragDrop(source, widget->mapFromGlobal(globalPos));
    Finish(widget, globalPos);
}

void TDragController::Cancel()
{
    if (!Dragging())
        return;
    const QPoint where = QCursor::pos();
    LeaveCurrent(where);
    Finish(nullptr, where);
}

void TDragController::Finish(QWidget* target, QPoint globalPos)
{
    qApp->removeEventFilter(this);
    TEndHandler onEnd = std::move(FOnEnd);
    FOnEnd = nullptr;
    FSource = nullptr;
    FOver = nullptr;
    FAccepted = false;
    if (onEnd)
        onEnd(target, globalPos);
}

bool TDragController::eventFilter(QObject* watched, QEvent* event)
{
    if (!Dragging() || !watched->isWidgetType())
        return false;
    switch (event->type()) {
    case QEvent::MouseMove: MoveTo(GlobalPixel(event)); return true;
    case QEvent::MouseButtonRelease: DropAt(GlobalPixel(event)); return true;
    case QEvent::KeyPress:
        if (static_cast<QKeyEvent*>(event)->key() != Qt::Key_Escape)
            return false;
        Cancel();
        return true;
    default: return false;
    }
}

} // namespace kredix

#include "editor/gui/bars/TResizeWatcher.h"

#include <QEvent>

namespace kredix {

TResizeWatcher::TResizeWatcher(QWidget* watched, std::function<void()> resized)
    : FWatched(watched), FResized(std::move(resized))
{
    watched->installEventFilter(this);
}

bool TResizeWatcher::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == FWatched && event->type() == QEvent::Resize)
        FResized();
    return false;
}

} // namespace kredix

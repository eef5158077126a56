#pragma once
// Calls a routine after every resize of one widget, as long as the watcher lives: embedded rows
// of command controls are laid out again when their container changes size, so a row aligned
// right stays at the container's right edge. Owned by whoever made it; it leaves the widget's
// event filters when it dies.

#include <QObject>
#include <QPointer>
#include <QWidget>

#include <functional>

namespace kredix {

class TResizeWatcher : public QObject {
    Q_OBJECT
public:
    TResizeWatcher(QWidget* watched, std::function<void()> resized);

    QWidget* Watched() const { return FWatched; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPointer<QWidget> FWatched;
    std::function<void()> FResized;
};

} // namespace kredix

#pragma once
// The one in-window drag-and-drop of the program (ruler guides, picked-up guides, block
// drops): a drag has a source object, visits registered target widgets while the mouse moves
// and ends on release with the target that accepted it, or none. Only one drag runs at a time.
//
// While a drag runs the controller filters the application's mouse events: moves and the
// release of any widget feed the drag and go no further; Escape cancels it. No nested event
// loop runs. Targets are not owned; a widget removes itself (RemoveTarget) before it dies.

#include "document/TDrawBoxTypes.h"

#include <QObject>
#include <QPoint>
#include <QPointer>
#include <functional>
#include <vector>

class QWidget;

namespace kredix {

class TDragTarget {
public:
    virtual ~TDragTarget() = default;
    // The cursor is over the target at pos (target widget pixels); set accept to take the drop.
    virtual void DragOver(QObject* source, QPoint pos, TDragState state, bool& accept) = 0;
    // The drag was released over the target after it accepted.
    virtual void DragDrop(QObject* source, QPoint pos) = 0;
};

class TDragController : public QObject {
    Q_OBJECT
public:
    // Called once when the drag ends: the target widget that took the drop (nullptr: none)
    // and the release point in screen coordinates.
    using TEndHandler = std::function<void(QWidget* target, QPoint globalPos)>;

    static TDragController& Instance();

    void AddTarget(QWidget* widget, TDragTarget* target);
    void RemoveTarget(QWidget* widget);

    // Starts a drag; a running drag is cancelled first.
    void BeginDrag(QObject* source, TEndHandler onEnd = {});
    bool Dragging() const { return FSource != nullptr; }
    QObject* Source() const { return FSource; }

    // Feed the drag with a cursor position in screen coordinates.
    void MoveTo(QPoint globalPos);
    void DropAt(QPoint globalPos);
    // Ends the drag with no target; the target under the cursor is told the drag left.
    void Cancel();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct TTargetEntry {
        QPointer<QWidget> Widget;
        TDragTarget* Target;
    };

    const TTargetEntry* TargetAt(QPoint globalPos) const;
    void LeaveCurrent(QPoint globalPos);
    void Finish(QWidget* target, QPoint globalPos);

    std::vector<TTargetEntry> FTargets;
    QObject* FSource = nullptr;
    TEndHandler FOnEnd;
    QWidget* FOver = nullptr;
    bool FAccepted = false;
};

} // namespace kredix

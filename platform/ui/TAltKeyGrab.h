#pragma once
// TAltKeyGrab: while Alt is held over a message box, the box holds the keyboard, so that Alt with
// the underlined letter of a button ("&Tak", "&Nie", "An&uluj") presses that button under any
// window manager. A manager may bind Alt with a letter to a command of its own (matchbox moves to
// the next window on Alt+N and closes one on Alt+C) and then takes those keys before any window
// sees them, unless a window holds the keyboard when the letter comes. The hold begins as Alt goes
// down over a shown box and ends as Alt comes up or the box goes, so the manager's own Alt keys
// wait only while Alt is held over a box. The application owns one and shows it every event.

#include <QPointer>
#include <QWidget>

class QEvent;

namespace kredix {

class TAltKeyGrab {
public:
    void Notice(QObject* receiver, const QEvent& event);

private:
    void Hold(QWidget& box);
    void Release();

    QPointer<QWidget> FBox;
};

} // namespace kredix

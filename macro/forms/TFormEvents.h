#pragma once
// The event types of the run-time form classes. Each is a type of its own, so that an event
// property is known by its type's name ("TCloseEvent"): the binder looks that name up in the
// event-type registry. An empty value is an unassigned event. TNotifyEvent (click-type events)
// comes from the macro core.

#include "macro/registry/ScriptHelpers.h"

#include <QChar>
#include <QMetaType>
#include <QObject>

#include <functional>

// The accessors of an event property over a public field of the same name.
#define KREDIX_EVENT_PROPERTY(Type, Name)                                                                              \
    Type Get##Name() const                                                                                             \
    {                                                                                                                  \
        return Name;                                                                                                   \
    }                                                                                                                  \
    void Set##Name(const Type& value)                                                                                  \
    {                                                                                                                  \
        Name = value;                                                                                                  \
    }

namespace kredix::forms {

// What closing a form does: keep it open, hide it, free it, minimise it.
enum TCloseAction : int { caNone = 0, caHide = 1, caFree = 2, caMinimize = 3 };

template <class Signature>
struct TEventOf {
    std::function<Signature> Method;
    explicit operator bool() const { return bool(Method); }
};

struct TCloseEvent : TEventOf<void(QObject* sender, int& action)> {};
// The key as its character; a handler that makes it QChar() swallows the key.
struct TKeyPressEvent : TEventOf<void(QObject* sender, QChar& key)> {};
struct TDragDropEvent : TEventOf<void(QObject* sender, QObject* source, int x, int y)> {};
struct TDragOverEvent : TEventOf<void(QObject* sender, QObject* source, int x, int y, int state, bool& accept)> {};
struct TEndDragEvent : TEventOf<void(QObject* sender, QObject* target, int x, int y)> {};
struct TStartDragEvent : TEventOf<void(QObject* sender, QObject*& dragObject)> {};
// Mouse buttons and shift state: an event type the script binder does not handle.
struct TMouseEvent : TEventOf<void(QObject* sender, int button, int shift, int x, int y)> {};

} // namespace kredix::forms

namespace kredix {

// The object a drag carries when a start-drag handler supplies one.
class TDragObject : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
};

} // namespace kredix

Q_DECLARE_METATYPE(kredix::forms::TCloseEvent)
Q_DECLARE_METATYPE(kredix::forms::TKeyPressEvent)
Q_DECLARE_METATYPE(kredix::forms::TDragDropEvent)
Q_DECLARE_METATYPE(kredix::forms::TDragOverEvent)
Q_DECLARE_METATYPE(kredix::forms::TEndDragEvent)
Q_DECLARE_METATYPE(kredix::forms::TStartDragEvent)
Q_DECLARE_METATYPE(kredix::forms::TMouseEvent)

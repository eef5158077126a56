#pragma once
// The event-type registry: the event types whose properties a run-time form can bind to script
// methods, each with its thunk, the adapter that turns a TLMEvent into a value of the event type.
// The thunk's handler passes the event's values to the method and copies back what the type
// allows (see RegisterStandardEventTypes). Names are compared without regard to case; a second
// registration of a name is ignored.
//
// Process-wide, window thread only.

#include <QByteArray>
#include <QByteArrayView>
#include <QVariant>

namespace kredix::forms {

class TLMEvent;

// The property value (of the event type) that calls the event object.
using TEventThunk = QVariant (*)(TLMEvent* event);

struct TEventListItem {
    QByteArray Name;
    TEventThunk Thunk = nullptr;
};

void RegisterEventType(QByteArrayView name, TEventThunk thunk);
const TEventListItem* FindEventType(QByteArrayView name);

// "TNotifyEvent" (Sender), "TCloseEvent" (Sender, Action; Action back), "TDragDropEvent" (Sender,
// Source, X, Y), "TDragOverEvent" (Sender, Source, X, Y, State, Accept; Accept back),
// "TEndDragEvent" (Sender, Target, X, Y), "TStartDragEvent" (Sender, DragObject; DragObject back,
// nil unless it is a TDragObject) and "TKeyPressEvent" (Sender, Key as a one-character text; the
// first character back, none for an empty text).
void RegisterStandardEventTypes();

} // namespace kredix::forms

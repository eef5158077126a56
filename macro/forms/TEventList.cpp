#include "macro/forms/TEventList.h"

#include "macro/forms/TFormEvents.h"
#include "macro/forms/TLMEvent.h"
#include "macro/registry/ScriptHelpers.h"
#include "macro/value/TValueOps.h"
#include "platform/system/TTextCodec.h"

#include <QPointer>

#include <algorithm>
#include <array>
#include <vector>

namespace kredix::forms {

namespace {

std::vector<TEventListItem>& Items()
{
    static std::vector<TEventListItem> items; // sorted by upper-cased name
    return items;
}

TValue Obj(QObject* object)
{
    return ObjectToVariant(object);
}

TValue KeyValue(QChar key)
{
    return TValue::Text(ToCp1250(QString(key)).toStdString());
}

QChar KeyOf(const TValue& value)
{
    const QString text = FromCp1250(QByteArray::fromStdString(ValueOps::ToText(value)));
    return text.isEmpty() ? QChar() : text.at(0);
}

// Calls the event object while it lives.
template <std::size_t N>
void Call(const QPointer<TLMEvent>& event, std::array<TValue, N>& args)
{
    if (event)
        event->CallScript(args);
}

QVariant NotifyThunk(TLMEvent* e)
{
    return QVariant::fromValue(TNotifyEvent{[event = QPointer(e)](QObject* sender) {
        std::array<TValue, 1> args{Obj(sender)};
        Call(event, args);
    }});
}

QVariant CloseThunk(TLMEvent* e)
{
    TCloseEvent value;
    value.Method = [event = QPointer(e)](QObject* sender, int& action) {
        std::array<TValue, 2> args{Obj(sender), TValue::Integer(action)};
        Call(event, args);
        action = ValueOps::ToInteger(args[1]);
    };
    return QVariant::fromValue(value);
}

QVariant DragDropThunk(TLMEvent* e)
{
    TDragDropEvent value;
    value.Method = [event = QPointer(e)](QObject* sender, QObject* source, int x, int y) {
        std::array<TValue, 4> args{Obj(sender), Obj(source), TValue::Integer(x), TValue::Integer(y)};
        Call(event, args);
    };
    return QVariant::fromValue(value);
}

QVariant DragOverThunk(TLMEvent* e)
{
    TDragOverEvent value;
    value.Method = [event = QPointer(e)](QObject* sender, QObject* source, int x, int y, int state, bool& accept) {
        std::array<TValue, 6> args{Obj(sender),
                                   Obj(source),
                                   TValue::Integer(x),
                                   TValue::Integer(y),
                                   TValue::Integer(state),
                                   TValue::Boolean(accept)};
        Call(event, args);
        accept = ValueOps::ToBoolean(args[5]);
    };
    return QVariant::fromValue(value);
}

QVariant EndDragThunk(TLMEvent* e)
{
    TEndDragEvent value;
    value.Method = [event = QPointer(e)](QObject* sender, QObject* target, int x, int y) {
        std::array<TValue, 4> args{Obj(sender), Obj(target), TValue::Integer(x), TValue::Integer(y)};
        Call(event, args);
    };
    return QVariant::fromValue(value);
}

QVariant StartDragThunk(TLMEvent* e)
{
    TStartDragEvent value;
    value.Method = [event = QPointer(e)](QObject* sender, QObject*& dragObject) {
        std::array<TValue, 2> args{Obj(sender), Obj(dragObject)};
        Call(event, args);
        // Only a live drag object comes back; any other value, object or number, is no object.
        dragObject = qobject_cast<TDragObject*>(VariantToObject(args[1]));
    };
    return QVariant::fromValue(value);
}

QVariant KeyPressThunk(TLMEvent* e)
{
    TKeyPressEvent value;
    value.Method = [event = QPointer(e)](QObject* sender, QChar& key) {
        std::array<TValue, 2> args{Obj(sender), KeyValue(key)};
        Call(event, args);
        key = KeyOf(args[1]);
    };
    return QVariant::fromValue(value);
}

QByteArray Upper(QByteArrayView name)
{
    return name.toByteArray().toUpper();
}

} // namespace

void RegisterEventType(QByteArrayView name, TEventThunk thunk)
{
    const QByteArray key = Upper(name);
    auto& items = Items();
    const auto at = std::lower_bound(items.begin(), items.end(), key,
                                     [](const TEventListItem& item, const QByteArray& k) { return item.Name < k; });
    if (at != items.end() && at->Name == key)
        return;
    items.insert(at, TEventListItem{key, thunk});
}

const TEventListItem* FindEventType(QByteArrayView name)
{
    const QByteArray key = Upper(name);
    const auto& items = Items();
    const auto at = std::lower_bound(items.begin(), items.end(), key,
                                     [](const TEventListItem& item, const QByteArray& k) { return item.Name < k; });
    return at != items.end() && at->Name == key ? &*at : nullptr;
}

void RegisterStandardEventTypes()
{
    RegisterEventType("TNotifyEvent", NotifyThunk);
    RegisterEventType("TCloseEvent", CloseThunk);
    RegisterEventType("TDragDropEvent", DragDropThunk);
    RegisterEventType("TDragOverEvent", DragOverThunk);
    RegisterEventType("TEndDragEvent", EndDragThunk);
    RegisterEventType("TStartDragEvent", StartDragThunk);
    RegisterEventType("TKeyPressEvent", KeyPressThunk);
}

} // namespace kredix::forms

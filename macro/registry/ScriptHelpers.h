#pragma once
// Small helpers that host routines use to pass objects and arrays, and the name helpers of the
// run-time forms.

#include "macro/value/TValue.h"

#include <QMetaType>
#include <QObject>

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>

namespace kredix {

// A click-type event: the method a control calls with itself as the sender. A type of its own,
// so that a property of this type is known by the name "TNotifyEvent".
struct TNotifyEvent {
    std::function<void(QObject* sender)> Method;

    void operator()(QObject* sender) const
    {
        if (Method)
            Method(sender);
    }
    explicit operator bool() const { return bool(Method); }
};

// The object value of an object (an empty value for nullptr).
TValue ObjectToVariant(QObject* object);

// The live object a value refers to: an object value, or an integer that is the handle of a
// host object compiled into the program now running. nullptr for anything else, and for an
// object that has been destroyed.
QObject* VariantToObject(const TValue& value);

// Copies the elements 1 to n of a script array (element 0 holds n) into target and returns n.
// An array with more elements than target holds raises "too many arguments" and fills nothing.
std::int32_t ScriptArrayToConstArray(const TValue& scriptArray, std::span<TValue> target);

// The name without a trailing "_" and decimal number ("Button_12" gives "Button").
std::string StripNumericSuffix(std::string_view name);

// The text read as a hexadecimal integer ("$" put in front unless present); 0 when it is none.
std::int32_t HexTextToInt(std::string_view text);

// Sets component's property propertyName to method when the property's type is TNotifyEvent;
// otherwise does nothing.
void BindNotifyEvent(QObject* component, std::string_view propertyName, const TNotifyEvent& method);

} // namespace kredix

Q_DECLARE_METATYPE(kredix::TNotifyEvent)

#pragma once
// The component classes a form file may name, in one table: the script components TLMComp and
// TParComp and the menu item. Each entry creates the component with its owner and says how the
// values of the form file set its properties; the run-time form itself (TForm) has a property
// table of its own here too.
//
// A property whose value names a method (an identifier given to an event property) is never set
// here: the reader keeps it as a method placeholder for the binder. Event properties are the
// class's properties of event types and the listed method properties.

#include "macro/forms/TComponentStream.h"

#include <QByteArrayView>
#include <QObject>

#include <functional>
#include <span>

namespace kredix::forms {

// A component reference of the form file (ControlLink = Form1), resolved once every component
// has been read.
struct TReferenceFixup {
    QObject* Component;
    QByteArray Property;
    QByteArray TargetName;
};

struct TPropertyContext {
    std::vector<TReferenceFixup>* Fixups;
};

struct TPropertySetter {
    const char* Name;
    void (*Set)(QObject* component, const TStreamValue& value, TPropertyContext& context);
};

struct TComponentClass {
    const char* Name;
    QObject* (*Create)(QObject* owner);
    bool IsForm;
    std::span<const TPropertySetter> Properties;
    // Method properties that are not properties of an event type.
    std::span<const char* const> MethodProperties;
};

// The class of that name (compared without regard to case), or nullptr.
const TComponentClass* FindComponentClass(QByteArrayView name);
// The property table of the run-time form.
const TComponentClass& FormClass();

// True when the component has an event property of that name.
bool IsEventProperty(const QObject* component, const TComponentClass& cls, QByteArrayView name);
// Sets a property from its value through the class's table; a name the table lacks is ignored.
void SetStreamProperty(QObject* component, const TComponentClass& cls, const TStreamProperty& property,
                       TPropertyContext& context);

} // namespace kredix::forms

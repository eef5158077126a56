#pragma once
// The method names a form file gives its event properties, kept aside until the form's script is
// compiled. The reader notes each one (component, property, method name) here instead of setting
// the property; the binder then replaces it by an event object or leaves the property unassigned.
// A placeholder is never called and never set into a property, so no component (a script
// component's dynamic-variable events included) can treat one as a method.
//
// Process-wide: emptied at the start of each form load. Window thread only.

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QString>

#include <optional>

namespace kredix::forms {

struct TMethodNameHolder {
    QPointer<QObject> Component;
    QByteArray Property;
    QString MethodName;
};

void ClearMethodPlaceholders();
void AddMethodPlaceholder(QObject* component, const QByteArray& property, const QString& methodName);
// Removes and returns the placeholder of the component's property, if there is one.
std::optional<TMethodNameHolder> TakeMethodPlaceholder(const QObject* component, const QByteArray& property);
int MethodPlaceholderCount();

} // namespace kredix::forms

#pragma once
// TLMEvent: one event property of a run-time form bound to a method of the form's script. When
// the event fires, its thunk packs the event's values and calls CallScript, which finds the
// method "T<form name>.<method>" in the compiled script (a "_<number>" suffix of the form's name
// is dropped, so further instances of a form share its class), copies the values into the
// method's parameters by position, runs the method and copies the parameters back.
//
// A method the script lacks is reported once ("Procedure %s not found"); the event then does
// nothing. A method with fewer parameters than the event passes fails with the list error.
//
// Owned by the form (a Qt child); refers to the form's script component, not owned.

#include "macro/value/TValue.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <span>
#include <string>
#include <vector>

namespace kredix {

class TLMComp;
class TLMRuner;

namespace forms {

class TLMEvent : public QObject {
    Q_OBJECT
public:
    TLMEvent(QObject* form, TLMComp* script, const QString& methodName);

    const QString& MethodName() const { return FMethodName; }
    // Runs the method with args as its parameters; args receive the parameters' values after.
    void CallScript(std::span<TValue> args);

private:
    bool FindProcedure(TLMRuner& runner);
    // The register of the procedure's parameter, or -1 (reported) when the symbol table lacks it.
    std::int32_t ParamRegister(TLMRuner& runner, const std::string& paramName) const;

    QPointer<TLMComp> FScript;
    QString FMethodName;
    std::string FProcName;
    const TLMRuner* FFoundIn = nullptr; // the runner whose symbols gave the procedure
    std::int32_t FLabel = -1;
    std::vector<std::string> FParamNames;
    bool FReported = false;
};

} // namespace forms
} // namespace kredix

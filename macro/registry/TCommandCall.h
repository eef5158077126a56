#pragma once
// One call of a host routine as its handler sees it: the name it was called by, its arguments
// and the conversions and checks the handlers share. Slots after the given arguments read as
// empty values, which convert to 0, 0.0, an empty text or False. Every failure is a run error
// (ECompilerError) that names the routine, so a script learns which statement went wrong.

#include "macro/registry/TScriptRegistry.h"

#include <QString>

#include <string_view>

namespace kredix {

class TCommandCall {
public:
    TCommandCall(std::string_view name, TScriptArgs args, QObject* self = nullptr)
        : FName(name), FArgs(args), FSelf(self)
    {}

    std::string_view Name() const { return FName; }
    // The current object of the call (the object named before a member), or nullptr.
    QObject* Self() const { return FSelf; }
    TScriptArgs Args() const { return FArgs; }
    // The argument in slot index, or an empty value past the given ones.
    const TValue& Arg(int index) const;
    std::int32_t Int(int index) const;
    double Number(int index) const;
    // A number that is finite; a run error otherwise.
    double FiniteNumber(int index) const;
    QString Text(int index) const;
    bool Bool(int index) const;
    // An integer from low to high; a run error otherwise.
    std::int32_t Code(int index, std::int32_t low, std::int32_t high) const;
    // A variable argument's new value, copied back into the script's variable after the call.
    void SetVar(int index, TValue value) const;

    [[noreturn]] void Fail(std::string_view format) const;
    [[noreturn]] void FailRange() const;

private:
    std::string_view FName;
    TScriptArgs FArgs;
    QObject* FSelf;
};

// The handler of a host routine of the host units and the drawing command set.
using TCommandHandler = void (*)(const TCommandCall& call, TValue& result);

// The registry's form of a handler: the call is named by name, which must outlive the registry.
TScriptHandler MakeScriptHandler(std::string_view name, TCommandHandler handler);

} // namespace kredix

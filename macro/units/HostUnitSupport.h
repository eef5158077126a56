#pragma once
// What the host units share: routine tables (name, kind, parameter kinds, handler) registered
// in their order, texts as Windows-1250 bytes, and the bound on texts a host routine makes.

#include "macro/registry/TCommandCall.h"

#include <span>
#include <string>
#include <string_view>

namespace kredix {

// The longest text (in bytes) a host routine builds from a length or a width a script gives.
constexpr std::int32_t kMaxHostText = 1 << 24;

struct THostRoutine {
    std::string_view Name;
    bool Function;
    std::string_view Kinds; // one letter per parameter: v value, r var, a array; empty: none
    TCommandHandler Handler;
};

struct THostConstant {
    std::string_view Name;
    std::int32_t Value;
};

void RegisterHostRoutines(std::span<const THostRoutine> routines);
void RegisterHostConstants(std::span<const THostConstant> constants);

// The argument's text form as bytes.
std::string TextArg(const TCommandCall& call, int index);
TValue TextValue(std::string_view bytes);
// The text of a result (QString) as a value.
TValue TextValue(const QString& text);

} // namespace kredix

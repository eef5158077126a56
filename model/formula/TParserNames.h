#pragma once
// The names a formula may use: variables (each the address of its double cell, owned by the
// variable's owner) and functions of one and of two arguments. Names are upper case; lookups
// take any piece of a formula's text.

#include "model/formula/TParserOperation.h"

#include <map>
#include <string>
#include <string_view>

namespace kredix {

template <class TValue>
using TNameMap = std::map<std::u16string, TValue, std::less<>>;

struct TParserNames {
    TNameMap<double*> Variables;
    TNameMap<TParserFunction> Functions;
    TNameMap<TParserFunction2> Functions2;
};

// The value registered under name, or nullptr.
template <class TValue>
TValue FindName(const TNameMap<TValue>& names, std::u16string_view name)
{
    const auto found = names.find(name);
    return found == names.end() ? nullptr : found->second;
}

} // namespace kredix

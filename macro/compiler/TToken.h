#pragma once
// One token of Makrolin text: its kind and its value. Punctuation tokens have the character's
// code as kind; reserved words and type names the kinds of the keyword table.

#include <cstddef>
#include <cstdint>
#include <string>

namespace kredix {

enum TTokenKind : std::int32_t {
    tkEnd = 0,          // end of the text
    tkIdentifier = 256, // Text: the word, upper-cased
    tkString = 257,     // Text: the bytes between the quotes
    tkDigits = 258,     // Text: the digits (hexadecimal ones right after "$")
    tkConstant = 261,   // Index: the registered constant's number
    tkHexNumber = 262,  // Text: the digits after "0X"
};

struct TToken {
    std::int32_t Kind = tkEnd;
    std::string Text;
    std::int32_t Index = 0;
    std::size_t Start = 0; // byte position where the token begins

    bool Is(std::int32_t kind) const { return Kind == kind; }
    bool IsReservedWord() const { return Kind >= 1000 && Kind < 2000; }
    // The value as messages show it: the text (a constant's name too), "0" for punctuation and the end.
    std::string ValueText() const;
};

} // namespace kredix

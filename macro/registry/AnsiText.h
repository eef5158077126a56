#pragma once
// Upper-casing of Windows-1250 byte strings, as every name of the macro language is stored and
// compared: letters of the code page (Polish ones included) map to their capitals, every other
// byte stays.

#include <string>
#include <string_view>

namespace kredix {

unsigned char AnsiUpperChar(unsigned char c);
std::string AnsiUpper(std::string_view text);

} // namespace kredix

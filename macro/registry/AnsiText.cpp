#include "macro/registry/AnsiText.h"

#include "platform/system/TTextCodec.h"

#include <array>

namespace kredix {

namespace {

// Each byte's capital, found through the code page's characters.
std::array<unsigned char, 256> MakeUpperTable()
{
    std::array<unsigned char, 256> table{};
    for (int b = 0; b < 256; ++b) {
        const char byte = char(b);
        const QString ch = FromCp1250(QByteArrayView(&byte, 1));
        const QByteArray upper = ToCp1250(ch.toUpper());
        const bool single = upper.size() == 1 && FromCp1250(upper) == ch.toUpper();
        table[b] = single ? static_cast<unsigned char>(upper[0]) : static_cast<unsigned char>(b);
    }
    return table;
}

const std::array<unsigned char, 256>& UpperTable()
{
    static const auto table = MakeUpperTable();
    return table;
}

} // namespace

unsigned char AnsiUpperChar(unsigned char c)
{
    return UpperTable()[c];
}

std::string AnsiUpper(std::string_view text)
{
    const auto& table = UpperTable();
    std::string upper(text);
    for (char& c : upper)
        c = char(table[static_cast<unsigned char>(c)]);
    return upper;
}

} // namespace kredix

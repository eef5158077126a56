#include "app/import/ImportKind.h"

#include "app/import/EImportError.h"
#include "app/import/TDxfGroups.h"
#include "app/import/TFileLines.h"

#include <QFileInfo>

#include <algorithm>
#include <array>

namespace kdraw {

namespace {

constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";
constexpr char kEscape = '\x1B';
constexpr std::string_view kPjl = "@PJL";
constexpr int kDxfComment = 999;
// The instructions plotter files start with: initialise, defaults, begin plot, plot size, pen,
// pen up and down, absolute and relative moves, scale, input points and window, comment,
// velocity, line type, pen width, width units, rotation, number of pens.
constexpr std::array<std::string_view, 20> kLeadingInstructions = {"IN", "DF", "BP", "PS", "SP", "PU", "PD",
                                                                   "PA", "PR", "SC", "IP", "IW", "CO", "VS",
                                                                   "LT", "PW", "WU", "RO", "NP", "PG"};
// Escape sequences end within so many bytes.
constexpr std::size_t kMaxEscapeLength = 32;

bool IsBlank(char ch)
{
    return ch == ' ' || ch == '\t' || ch == '\r' || ch == '\n' || ch == '\f';
}

bool IsUpper(char ch)
{
    return ch >= 'A' && ch <= 'Z';
}

bool IsDigit(char ch)
{
    return ch >= '0' && ch <= '9';
}

char AsciiUpper(char ch)
{
    return ch >= 'a' && ch <= 'z' ? char(ch - 'a' + 'A') : ch;
}

// After "ESC ." and its letter: parameters (digits and ";") up to a ":" end the sequence,
// else the letter did ("ESC .(").
std::string_view AfterDeviceControl(std::string_view text)
{
    if (text.empty())
        return text;
    const std::string_view parameters = text.substr(1);
    const std::size_t colon = parameters.find(':');
    if (colon < kMaxEscapeLength
        && parameters.substr(0, colon).find_first_not_of("0123456789;") == std::string_view::npos)
        return parameters.substr(colon + 1);
    return parameters;
}

// The text after the escape sequence at its front: "ESC ." a device control; "ESC" and an
// upper-case letter ("ESC E"); else a printer command up to the first upper-case letter after its
// parameters ("ESC %-12345X", "ESC %0B").
std::string_view AfterEscape(std::string_view text)
{
    if (text.size() < 2)
        return {};
    if (text[1] == '.')
        return AfterDeviceControl(text.substr(2));
    if (IsUpper(text[1]))
        return text.substr(2);
    const std::size_t limit = std::min(text.size(), kMaxEscapeLength);
    for (std::size_t i = 2; i < limit; ++i)
        if (IsUpper(text[i]))
            return text.substr(i + 1);
    return text.substr(limit);
}

// The text from its first byte that is neither a blank, an empty instruction (";"), nor part of an
// escape sequence or a "@PJL" line.
std::string_view WithoutPrinterLead(std::string_view text)
{
    for (;;) {
        if (!text.empty() && (IsBlank(text.front()) || text.front() == ';'))
            text.remove_prefix(1);
        else if (!text.empty() && text.front() == kEscape)
            text = AfterEscape(text);
        else if (text.starts_with(kPjl))
            text.remove_prefix(std::min(text.size(), text.find('\n')));
        else
            return text;
    }
}

bool IsInstructionAt(std::string_view text)
{
    if (text.size() < 2)
        return false;
    const char name[2] = {AsciiUpper(text[0]), AsciiUpper(text[1])};
    return std::find(kLeadingInstructions.begin(), kLeadingInstructions.end(), std::string_view(name, 2))
           != kLeadingInstructions.end();
}

bool LooksLikeHpgl(std::string_view text)
{
    if (text.starts_with(kUtf8Mark))
        text.remove_prefix(kUtf8Mark.size());
    text = WithoutPrinterLead(text);
    if (!IsInstructionAt(text))
        return false;
    const std::string_view after = text.substr(2);
    if (after.empty() || IsInstructionAt(after))
        return true;
    const char next = after.front();
    return IsDigit(next) || IsBlank(next) || std::string_view(";,+-.").find(next) != std::string_view::npos;
}

// The first group, comments passed over; a file that ends first, or whose first code line is no
// number, is no DXF file.
bool LooksLikeDxf(std::string_view text)
{
    TDxfGroups groups(text);
    try {
        while (groups.Next()) {
            if (groups.Code() != kDxfComment)
                return groups.Code() == 0 && EqualsUpper(groups.Value(), "SECTION");
        }
    } catch (const EImportError&) {
    }
    return false;
}

} // namespace

TImportKind ImportKindOf(const QString& fileName)
{
    const QString suffix = QFileInfo(fileName).suffix().toUpper();
    if (suffix == QLatin1String("PLT"))
        return TImportKind::ikPlt;
    if (suffix == QLatin1String("DXF"))
        return TImportKind::ikDxf;
    return TImportKind::ikNone;
}

TImportKind ImportKindOfText(std::string_view text)
{
    if (LooksLikeDxf(text))
        return TImportKind::ikDxf;
    if (LooksLikeHpgl(text))
        return TImportKind::ikPlt;
    return TImportKind::ikNone;
}

} // namespace kdraw

// The lexer of TLMCompiler: tokens, comments, the error routine.

#include "macro/ECompilerError.h"
#include "macro/compiler/TLMCompiler.h"
#include "macro/registry/AnsiText.h"
#include "macro/registry/TKeywords.h"
#include "macro/registry/TScriptRegistry.h"
#include "platform/system/QuotedText.h"
#include "platform/system/TTextCodec.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace kredix {

namespace {

constexpr std::string_view kPunctuation = "#$%&()*+,-./:;<=>[]^|~@";
constexpr std::string_view kWordEnd = "\"'#$%&()*+,-./:;<=>[]^{|}~@";

// The lexer asks these of every character, so they are looked up in one table.
enum TCharClass : std::uint8_t { ccPunctuation = 1, ccWordEnd = 2 };

constexpr std::array<std::uint8_t, 256> MakeCharClasses()
{
    std::array<std::uint8_t, 256> classes{};
    for (std::size_t c = 0; c <= 32; ++c)
        classes[c] = ccWordEnd;
    for (char c : kPunctuation)
        classes[static_cast<unsigned char>(c)] |= ccPunctuation;
    for (char c : kWordEnd)
        classes[static_cast<unsigned char>(c)] |= ccWordEnd;
    return classes;
}

constexpr std::array<std::uint8_t, 256> kCharClasses = MakeCharClasses();

bool IsPunctuation(unsigned char c)
{
    return (kCharClasses[c] & ccPunctuation) != 0;
}

bool IsWordEnd(unsigned char c)
{
    return (kCharClasses[c] & ccWordEnd) != 0;
}

bool IsIdentifierStart(unsigned char c)
{
    return (c >= 'A' && c <= 'Z') || c == '_' || (c >= 192 && c <= 223);
}

bool IsIdentifierChar(unsigned char c)
{
    return (c >= '0' && c <= '9') || IsIdentifierStart(c);
}

bool IsDigit(unsigned char c)
{
    return c >= '0' && c <= '9';
}

bool IsHexLetter(unsigned char c)
{
    return c >= 'A' && c <= 'F';
}

} // namespace

std::string TToken::ValueText() const
{
    switch (Kind) {
    case tkIdentifier:
    case tkString:
    case tkDigits:
    case tkHexNumber:
    case tkConstant: return Text;
    default: return Kind >= 1000 ? Text : std::string("0");
    }
}

const TToken& TLMCompiler::GetToken()
{
    if (FYield)
        FYield();
    if (FPeekValid && FPeekedFrom == FPos) {
        FToken = FPeeked;
        FPos = FPeekedTo;
        FHexSwitch = FPeekedHex;
        FPeekValid = false;
        return FToken;
    }
    FPeekValid = false;
    ReadToken(FToken);
    return FToken;
}

const TToken& TLMCompiler::PeekToken()
{
    if (FYield)
        FYield();
    if (FPeekValid && FPeekedFrom == FPos)
        return FPeeked;
    const std::size_t from = FPos;
    const bool hex = FHexSwitch;
    FLookAhead = true;
    ReadToken(FPeeked);
    FLookAhead = false;
    FPeekedFrom = from;
    FPeekedTo = FPos;
    FPeekedHex = FHexSwitch;
    FPos = from;
    FHexSwitch = hex;
    // With echo on, the real read must see the "--" comments again.
    FPeekValid = !FEcho;
    return FPeeked;
}

unsigned char TLMCompiler::ReadChar()
{
    const unsigned char c = PeekChar();
    ++FPos;
    return c;
}

unsigned char TLMCompiler::PeekChar(std::size_t ahead) const
{
    const std::size_t at = FPos + ahead;
    return at < FSource.size() ? static_cast<unsigned char>(FSource[at]) : 0;
}

// Skips blanks and one comment; true when a comment was skipped (so the caller looks again).
bool TLMCompiler::SkipBlanksAndComments()
{
    while (FPos < FSource.size() && PeekChar() <= 32)
        ++FPos;
    const unsigned char c = PeekChar();
    const unsigned char next = PeekChar(1);
    if ((c == '/' && next == '/') || (c == '-' && next == '-')) {
        FPos += 2;
        const std::size_t start = FPos;
        while (FPos < FSource.size() && PeekChar() >= 32)
            ++FPos;
        if (c == '-' && FPos > start && FEcho && !FLookAhead)
            ScriptPrint(FSource.substr(start, FPos - start));
        return true;
    }
    if ((c == '(' || c == '/') && next == '*') {
        FPos += 2;
        SkipBlockComment(c == '(' ? ')' : '/');
        return true;
    }
    if (c == '{') {
        ++FPos;
        while (FPos < FSource.size() && PeekChar() != '}')
            ++FPos;
        if (FPos >= FSource.size())
            Error(TCompilerMessage::cmEofInComment);
        ++FPos;
        return true;
    }
    return false;
}

void TLMCompiler::SkipBlockComment(unsigned char closing)
{
    while (true) {
        if (FPos >= FSource.size())
            Error(TCompilerMessage::cmEofInComment);
        if (ReadChar() == '*' && PeekChar() == closing) {
            ++FPos;
            return;
        }
    }
}

void TLMCompiler::ReadToken(TToken& token)
{
    while (SkipBlanksAndComments()) {
    }
    token.Text.clear();
    token.Index = 0;
    token.Start = FPos;
    const unsigned char c = PeekChar();
    if (IsPunctuation(c)) {
        ++FPos;
        token.Kind = c;
        FHexSwitch = c == '$';
    } else if (FPos >= FSource.size()) {
        ++FPos;
        token.Kind = tkEnd;
    } else if (c == '\'' || c == '"') {
        ReadString(token, c);
    } else {
        ReadWord(token);
    }
}

void TLMCompiler::ReadString(TToken& token, unsigned char quote)
{
    ++FPos;
    const std::size_t start = FPos;
    const auto end = FSource.find(char(quote), start);
    if (end == std::string_view::npos) {
        FPos = FSource.size() + 1;
        Error(TCompilerMessage::cmEofInString);
    }
    token.Kind = tkString;
    token.Text.assign(FSource.substr(start, end - start));
    FPos = end + 1;
}

void TLMCompiler::ReadWord(TToken& token)
{
    const std::size_t start = FPos;
    ++FPos;
    while (FPos < FSource.size() && !IsWordEnd(PeekChar()))
        ++FPos;
    token.Text = AnsiUpper(FSource.substr(start, FPos - start));
    ClassifyWord(token);
}

void TLMCompiler::ClassifyWord(TToken& token)
{
    const std::string& word = token.Text;
    const auto first = static_cast<unsigned char>(word[0]);
    if (IsIdentifierStart(first)) {
        if (!std::all_of(word.begin() + 1, word.end(),
                         [](char ch) { return IsIdentifierChar(static_cast<unsigned char>(ch)); }))
            Error(TCompilerMessage::cmBadIdentifierName, word);
        if (const std::int32_t keyword = FindKeyword(word)) {
            token.Kind = keyword;
        } else if (const std::int32_t constant = ScriptRegistry().FindConstant(word);
                   constant >= 0 && !IsRoutineCall(word)) {
            token.Kind = tkConstant;
            token.Index = constant;
        } else {
            token.Kind = tkIdentifier;
        }
        return;
    }
    if (word.size() >= 2 && word[1] == 'X') {
        token.Kind = tkHexNumber;
        token.Text = word.substr(2);
        return;
    }
    const bool number = std::all_of(word.begin(), word.end(), [this](char ch) {
        const auto u = static_cast<unsigned char>(ch);
        return IsDigit(u) || (FHexSwitch && IsHexLetter(u));
    });
    if (!number)
        Error(TCompilerMessage::cmBadIdentifier, word);
    token.Kind = tkDigits;
}

// A name that is both a constant and a routine names the routine when an argument list follows
// it (an opening bracket that opens no comment); alone it stays the constant.
bool TLMCompiler::IsRoutineCall(const std::string& word) const
{
    std::size_t at = FPos;
    while (at < FSource.size() && static_cast<unsigned char>(FSource[at]) <= 32)
        ++at;
    if (at >= FSource.size() || FSource[at] != '(' || (at + 1 < FSource.size() && FSource[at + 1] == '*'))
        return false;
    return ScriptRegistry().FindRoutine(word) >= 0;
}

int TLMCompiler::LineNumber() const
{
    const std::size_t end = std::min(FPos, FSource.size());
    return 1 + int(std::count(FSource.begin(), FSource.begin() + std::ptrdiff_t(end), '\n'));
}

void TLMCompiler::Error(TCompilerMessage id, std::string_view arg)
{
    const QByteArray quoted = ToCp1250(QuotedCp1250(QByteArrayView(arg.data(), qsizetype(arg.size()))));
    const std::string message = FormatMessage(CompilerMessageText(id), quoted.toStdString());
    const std::string withLine =
        FormatMessage(CompilerMessageText(TCompilerMessage::cmSyntaxError), std::to_string(LineNumber()));
    const std::string text = FormatMessage(withLine, "\r\n" + message);
    if (FEcho)
        ScriptPrintError(text);
    throw ECompilerError(text);
}

} // namespace kredix

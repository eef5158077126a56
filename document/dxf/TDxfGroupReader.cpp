#include "document/dxf/TDxfGroupReader.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace kredix {

namespace {

bool IsBlank(char c)
{
    return c == ' ' || c == '\t';
}

QByteArrayView TrimBlanks(QByteArrayView text)
{
    while (!text.isEmpty() && IsBlank(text.front()))
        text = text.sliced(1);
    while (!text.isEmpty() && IsBlank(text.back()))
        text.chop(1);
    return text;
}

// A '+' is taken off before a digit or a point; the standard parser does not accept it.
QByteArrayView SkipPlus(QByteArrayView text)
{
    if (text.size() >= 2 && text[0] == '+' && text[1] != '-' && text[1] != '+')
        return text.sliced(1);
    return text;
}

} // namespace

TDxfGroupReader::TDxfGroupReader(QByteArrayView bytes) : FBytes(bytes)
{
    FCleaned.reserve(kMaxLineLength);
}

int TDxfGroupReader::Fail()
{
    FFailed = true;
    FCode = kNoGroup;
    FValue = {};
    return kNoGroup;
}

// line = bytes up to LF (or the end), without CR, at most 255 of them.
bool TDxfGroupReader::ReadLine(QByteArrayView& line)
{
    if (FFailed || FPosition >= FBytes.size())
        return false;
    const char* start = FBytes.data() + FPosition;
    const qsizetype rest = FBytes.size() - FPosition;
    const auto* lf = static_cast<const char*>(std::memchr(start, '\n', static_cast<std::size_t>(rest)));
    const qsizetype length = lf ? lf - start : rest;
    FPosition += lf ? length + 1 : length;
    ++FLineNumber;
    const QByteArrayView raw(start, length);
    if (!std::memchr(start, '\r', static_cast<std::size_t>(length))) {
        line = raw.first(std::min(length, kMaxLineLength));
        return true;
    }
    FCleaned.clear();
    for (char c : raw)
        if (c != '\r' && static_cast<qsizetype>(FCleaned.size()) < kMaxLineLength)
            FCleaned.push_back(c);
    line = QByteArrayView(FCleaned.data(), static_cast<qsizetype>(FCleaned.size()));
    return true;
}

int TDxfGroupReader::NextGroupCode()
{
    if (FPushedBack) {
        FPushedBack = false;
        return FCode;
    }
    QByteArrayView line;
    do {
        if (!ReadLine(line))
            return Fail();
    } while (line.isEmpty());
    const std::optional<std::int32_t> code = ParseInteger(line);
    if (!code)
        return Fail();
    if (!ReadLine(FValue))
        return Fail();
    FCode = *code;
    return FCode;
}

std::optional<double> TDxfGroupReader::ParseDouble(QByteArrayView text)
{
    text = SkipPlus(TrimBlanks(text));
    if (text.isEmpty())
        return std::nullopt;
    double value = 0.0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value, std::chars_format::general);
    if (error != std::errc() || stop != end || !std::isfinite(value))
        return std::nullopt;
    return value;
}

std::optional<std::int32_t> TDxfGroupReader::ParseInteger(QByteArrayView text)
{
    text = TrimBlanks(text);
    const char* p = text.data();
    const char* end = p + text.size();
    const bool negative = p != end && *p == '-';
    if (p != end && (*p == '-' || *p == '+'))
        ++p;
    if (p == end || end - p > 10)
        return std::nullopt;
    std::int64_t value = 0;
    for (; p != end; ++p) {
        if (*p < '0' || *p > '9')
            return std::nullopt;
        value = value * 10 + (*p - '0');
    }
    value = negative ? -value : value;
    if (value < INT32_MIN || value > INT32_MAX)
        return std::nullopt;
    return static_cast<std::int32_t>(value);
}

} // namespace kredix

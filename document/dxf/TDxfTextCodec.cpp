#include "document/dxf/TDxfTextCodec.h"

#include "platform/system/CodePages.h"
#include "platform/system/TTextCodec.h"

#include <algorithm>

namespace kredix {

namespace {

constexpr int kFirstUtf8Release = 1021; // "AC1021"

bool IsAscii(QByteArrayView bytes)
{
    return std::all_of(bytes.begin(), bytes.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

int HexDigit(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= '0' && u <= '9')
        return u - '0';
    if (u >= 'A' && u <= 'F')
        return u - 'A' + 10;
    if (u >= 'a' && u <= 'f')
        return u - 'a' + 10;
    return -1;
}

// The code of "\U+XXXX" at position i of text, or -1.
int EscapedCharacter(const QString& text, qsizetype i)
{
    if (i + 7 > text.size() || text[i] != u'\\' || text[i + 1] != u'U' || text[i + 2] != u'+')
        return -1;
    int code = 0;
    for (qsizetype k = i + 3; k < i + 7; ++k) {
        const int digit = HexDigit(text[k]);
        if (digit < 0)
            return -1;
        code = code * 16 + digit;
    }
    return code;
}

QString ReplaceEscapes(const QString& text)
{
    QString result;
    result.reserve(text.size());
    for (qsizetype i = 0; i < text.size();) {
        const int code = EscapedCharacter(text, i);
        if (code < 0) {
            result.append(text[i++]);
            continue;
        }
        result.append(QChar(static_cast<char16_t>(code)));
        i += 7;
    }
    return result;
}

} // namespace

void TDxfTextCodec::SetCodePage(QByteArrayView name)
{
    const QByteArrayView prefix("ANSI_125");
    if (name.size() == prefix.size() + 1 && name.startsWith(prefix) && name.back() >= '0' && name.back() <= '8')
        FCodePage = 1250 + (name.back() - '0');
}

void TDxfTextCodec::SetVersion(QByteArrayView version)
{
    if (version.size() == 6 && version.startsWith("AC")) {
        bool ok = false;
        const int release = version.sliced(2).toByteArray().toInt(&ok);
        FUtf8 = ok && release >= kFirstUtf8Release;
    }
}

QString TDxfTextCodec::DecodeBytes(QByteArrayView bytes) const
{
    if (IsAscii(bytes))
        return QString::fromLatin1(bytes);
    if (FUtf8)
        return QString::fromUtf8(bytes);
    if (FCodePage == kProgramCodePage)
        return FromCp1250(bytes);
    return AnsiToWideCP(bytes.toByteArray(), FCodePage);
}

QString TDxfTextCodec::Decode(QByteArrayView bytes) const
{
    QString text = DecodeBytes(bytes);
    if (text.contains(QLatin1String("\\U+")))
        return ReplaceEscapes(text);
    return text;
}

} // namespace kredix

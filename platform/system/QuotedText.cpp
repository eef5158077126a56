#include "platform/system/QuotedText.h"

#include "platform/system/TTextCodec.h"

#include <algorithm>

namespace kredix {

namespace {

// A UTF-8 character takes at most four bytes and gives at most two UTF-16 units, so this many
// bytes hold more than kQuotedTextLength units whenever more follow.
constexpr std::size_t kUtf8BytesShown = 4 * (kQuotedTextLength + 1);

bool IsControl(QChar ch)
{
    return ch.category() == QChar::Other_Control || ch == QChar::LineSeparator || ch == QChar::ParagraphSeparator;
}

// The units of `text` a quote keeps: all of a short text, else the limit, less one where the
// limit would end on the first half of a surrogate pair.
qsizetype KeptLength(QStringView text)
{
    if (text.size() <= kQuotedTextLength)
        return text.size();
    return text[kQuotedTextLength - 1].isHighSurrogate() ? kQuotedTextLength - 1 : kQuotedTextLength;
}

} // namespace

QString QuotedText(QStringView text)
{
    QString quoted = text.first(KeptLength(text)).toString();
    std::replace_if(quoted.begin(), quoted.end(), IsControl, QLatin1Char(' '));
    if (quoted.size() < text.size())
        quoted.append(kQuotedTextCut);
    return quoted;
}

QString QuotedUtf8(std::string_view text)
{
    const std::size_t shown = std::min(text.size(), kUtf8BytesShown);
    return QuotedText(QString::fromUtf8(text.data(), qsizetype(shown)));
}

QString QuotedCp1250(QByteArrayView bytes)
{
    // One byte is one character, so one byte past the limit tells whether the text goes on.
    return QuotedText(FromCp1250(bytes.first(std::min(bytes.size(), kQuotedTextLength + 1))));
}

} // namespace kredix

#include "model/text/KeepAlphaNumeric.h"

namespace kredix {

namespace {
bool IsAsciiAlphaNumeric(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= u'0' && u <= u'9') || (u >= u'a' && u <= u'z') || (u >= u'A' && u <= u'Z');
}
} // namespace

QString KeepAlphaNumeric(const QString& text)
{
    QString result;
    result.reserve(text.size());
    for (const QChar c : text) {
        if (IsAsciiAlphaNumeric(c))
            result.append(c);
    }
    return result;
}

} // namespace kredix

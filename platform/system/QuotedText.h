#pragma once
// How a message quotes a line, a token, a name or a value that came from a file or from typed or
// pasted text: on one line and short enough to read in a box that fits the screen. One traced
// path can be a single line of a megabyte; a message shows its start and says it goes on.

#include <QByteArrayView>
#include <QString>
#include <QStringView>

#include <string_view>

namespace kredix {

// The most characters (UTF-16 units) a quoted text keeps before its "…".
inline constexpr qsizetype kQuotedTextLength = 60;
// What ends a text that was cut.
inline constexpr QChar kQuotedTextCut = u'…';

// `text` with every control character (line breaks and tabs too) as a blank, cut after
// kQuotedTextLength units and then ending in "…"; a cut never splits a surrogate pair.
QString QuotedText(QStringView text);
// The same for UTF-8 text; only the start that can show is decoded.
QString QuotedUtf8(std::string_view text);
// The same for a Windows-1250 value as a file holds it; only the start that can show is decoded.
QString QuotedCp1250(QByteArrayView bytes);

} // namespace kredix

#pragma once
// Code-page helpers of the rich-text support: the ANSI code page and the font character set of a
// locale identifier, and conversion between a code page's bytes and text. The platform has no
// locale identifiers, so the mapping is a table of the languages' usual Windows code pages.

#include <QByteArray>
#include <QString>

#include <cstdint>

namespace kredix {

// A locale identifier (0..65535), as rich text stores its language.
using TLanguage = std::uint16_t;

// The program's own ANSI code page, used where a locale is unknown.
constexpr int kProgramCodePage = 1250;

// The locale's default ANSI code page; kProgramCodePage for an unknown locale.
int CodePageOfLocale(TLanguage language);
// The font character set of that code page (1, the default set, when it has none of its own).
int CharsetOfLocale(TLanguage language);

// Conversion through the code page; an empty input gives an empty result. A code page the
// platform cannot convert is treated as kProgramCodePage.
QString AnsiToWideCP(const QByteArray& text, int codePage);
QByteArray WideToAnsiCP(const QString& wide, int codePage);

} // namespace kredix

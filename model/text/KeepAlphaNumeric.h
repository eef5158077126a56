#pragma once

#include <QString>

namespace kredix {

// The characters of text that are ASCII digits or ASCII letters, in order; every other
// character (blanks, punctuation, letters with diacritics) is dropped. Used to make identifiers.
QString KeepAlphaNumeric(const QString& text);

} // namespace kredix

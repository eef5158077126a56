#pragma once
// The name a save dialog's answer gets before anything is written under it: a name typed without
// an extension gets the one of the filter entry the user chose, so the question whether to replace
// an existing file, and the write after it, both see the name the file will really have.

#include <QString>

namespace kredix {

// "cmf", ".cmf" and "*.cmf" all give "cmf".
QString DefaultSuffix(const QString& defaultExt);

// The extension, without its dot and in lower case, that entry `entry` (counted from 1; one
// outside the filter: the first) of a "Name|*.a;*.b|Name2|*.*" filter gives a name: its first
// pattern's; for an entry that names no extension ("*.*", "*"), or a filter with no entries,
// defaultExt's. Empty when neither names one.
QString FilterEntryExtension(const QString& filter, int entry, const QString& defaultExt);

// `chosen` as it is when it has an extension, else with the extension that entry gives.
QString WithFilterExtension(const QString& chosen, const QString& filter, int entry, const QString& defaultExt);

} // namespace kredix

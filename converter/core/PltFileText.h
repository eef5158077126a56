#pragma once
// Reading HPGL files into the HPGL pane, and choosing the file the converter loads at start.

#include <QString>
#include <QStringList>
#include <QStringView>

namespace frezik {

// A file larger than this is refused rather than read into memory.
inline constexpr qint64 kMaxPltFileSize = qint64(512) * 1024 * 1024;

// The text lines of a file (Windows-1250, CR LF or LF; a final line break ends the last line
// rather than starting an empty one). False with a Polish message in `error` when the file
// cannot be read or is too large.
bool ReadTextLines(const QString& fileName, QStringList& lines, QString& error);

// Splits one file line into commands for the pane, each trimmed: every text up to and including
// a ";" that is not the last character is one command; what remains (ending in ";", without any
// ";", or empty) is the last one. "IN;SP1;" gives "IN;" and "SP1;"; "" and "SP0;  " end in "".
void SplitPltLine(QStringView line, QStringList& commands);
QStringList SplitPltCommands(const QStringList& fileLines);

// A conversion starts after loading only for this exact extension (compared with case).
bool HasConvertibleExtension(const QString& fileName);

// The file to load at start: the first argument when it includes a folder; with no argument at
// all, the first line of "toopen.txt" in `programFolder` when that file exists. An empty or
// blank line there names nothing. Empty when nothing is to be loaded.
QString ChooseStartFile(const QStringList& arguments, const QString& programFolder);

// The hand-off file written by the drawing editor.
inline constexpr QStringView kHandOffFileName = u"toopen.txt";

} // namespace frezik

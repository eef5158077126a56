#pragma once
// Reading HPGL files into the HPGL pane, and choosing the file the converter loads at start.
// A file is read as bytes and split into commands in one pass over them, without a string per
// line, so a file of a million commands loads at about the speed of the disk.

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <string_view>

namespace frezik {

// A file larger than this is refused rather than read: the window holds a file's commands, its
// G-code (about twice the size) and their preview, some ten times the file's size in all.
inline constexpr qint64 kMaxPltFileSize = qint64(64) * 1024 * 1024;

// Splits the lines of a file (CR LF or LF; a final line break ends the last line rather than
// starting an empty one) into commands, one per output line, each trimmed of blanks: every text
// up to and including a ";" that is not the last character of what remains of its line is one
// command; what remains (ending in ";", without any ";", or empty) is the line's last one. So
// "IN;SP1;" gives "IN;" and "SP1;", and "" and "SP0;  " end in an empty command. The commands are
// joined by '\n', with no line break after the last; the bytes themselves are kept as they are.
QByteArray SplitPltCommands(std::string_view fileText);

// Takes the next command off the front of `rest`, what remains of one line, as SplitPltCommands
// splits a line: the text up to and including a ";" that is not the last character of `rest`,
// else all of `rest`; trimmed of blanks. `rest` is empty after the line's last command.
std::string_view TakePltCommand(std::string_view& rest);

// The commands of an HPGL file (Windows-1250) as UTF-8 text for the HPGL pane and the conversion,
// split as SplitPltCommands does. False with a Polish message in `error` saying why when the file
// cannot be read (missing, no permission, a pipe or other file that is no regular file, too large).
bool ReadPltFile(const QString& fileName, QByteArray& commands, QString& error);

// A conversion starts after loading only for this exact extension (compared with case).
bool HasConvertibleExtension(const QString& fileName);

// The file to load at start: the first argument, a name relative to the current folder made
// absolute; with no argument at all, the first line of "toopen.txt" in `programFolder` when that
// is a regular file of at most 64 KiB. An empty or blank line there names nothing. Empty when nothing is to be loaded.
QString ChooseStartFile(const QStringList& arguments, const QString& programFolder);

// The hand-off file written by the drawing editor.
inline constexpr QStringView kHandOffFileName = u"toopen.txt";

} // namespace frezik

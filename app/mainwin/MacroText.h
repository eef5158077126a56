#pragma once
// Makrolin text as the macro pane and the command line hand it to the drawing: ".cmf" files
// (Windows-1250, one line of text per line, read with LF or CR LF, written with CR LF after
// every line), the template of a new macro and the program one command-line statement makes.

#include <QString>
#include <QStringList>

namespace kdraw {

// A macro file is text a person writes; a larger file is refused.
constexpr qint64 kMaxMacroFileSize = 16 * 1024 * 1024;

// The file's lines. Throws kredix::Exception when it cannot be read or is too large.
QStringList ReadMacroFile(const QString& fileName);
// Writes the lines, each followed by CR LF, replacing the file only once complete. Throws
// kredix::Exception when it cannot be written.
void WriteMacroFile(const QString& fileName, const QStringList& lines);

// "begin", an empty line, "refresh;", "end.".
QStringList NewMacroTemplate();
// The program of a command-line text: nothing for an empty text, else "begin", the statement
// (the text, with ";" added when it holds none), "refresh;", "end.".
QStringList CommandLineProgram(const QString& text);

} // namespace kdraw

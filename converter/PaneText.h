#pragma once
// The text of the window's HPGL and G-code panes as UTF-8 bytes, handed to and taken from the
// editor in one piece: no string per line and no undo record of the loaded text, so panes of a
// million lines fill quickly and hold the text once.

#include <QByteArray>
#include <QStringList>

#include <string_view>

class QsciScintilla;

namespace frezik {

// Replaces the pane's text; the user's undo history starts afresh and the pane counts as unchanged.
void SetPaneText(QsciScintilla& pane, const QByteArray& utf8);
// Empties the pane, as SetPaneText with no text.
void ClearPane(QsciScintilla& pane);
// The pane holds text the user has changed since it was last filled, emptied or saved (an edit
// taken back by undo is no change). A pane with no text has nothing to lose.
bool PaneChanged(const QsciScintilla& pane);
// Makes room for `bytes` of text at once, so a pane filled a piece at a time never holds its
// text twice while its buffer grows.
void ReservePaneText(QsciScintilla& pane, qsizetype bytes);
// Appends to the pane's text without an undo record; whether the pane counts as changed stays as it was.
void AppendPaneText(QsciScintilla& pane, std::string_view utf8);
// The pane's text, copied.
QByteArray PaneText(const QsciScintilla& pane);
// The pane's lines; an empty pane has none.
QStringList PaneLines(const QsciScintilla& pane);
// A pane's line as a save writes it and a send sends it: Windows-1250, ended by CR LF.
QByteArray LineBytes(const QString& line);
// All of `lines` so, one after another.
QByteArray LinesBytes(const QStringList& lines);

} // namespace frezik

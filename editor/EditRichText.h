#pragma once
// The rich-text editing entry point that the rich-text figure's content editor reaches through
// the model's editing interface: RTF bytes in, RTF bytes out.

#include <QByteArray>

class QWidget;

namespace kredix {

// Shows the rich-text editor dialog modally over parent with rtf as its content. Closing the
// dialog always keeps the edit, so the result is true; rtf then holds the edited text as RTF.
// When the user changed nothing, rtf is left byte for byte as it came. Content that is not RTF
// is taken as plain Windows-1250 text; malformed RTF is reported in the error box and the
// editor starts with what could be read.
bool EditRichText(QByteArray& rtf, QWidget* parent);

} // namespace kredix

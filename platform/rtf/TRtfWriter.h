#pragma once
// Writes a QTextDocument as RTF that TRtfReader reads back: a font table and a colour table,
// then each paragraph with its alignment and numbering (a {\*\pn ...} group: bullets, or numbers
// or letters with their first number) and each run of text with its font, size, bold, italic,
// underline, strike-out, colours and super- or subscript. Text is Windows-1250 (\ansicpg1250,
// \'hh for bytes above 127); other characters become \uN with a '?' fallback.

#include <QByteArray>

class QTextDocument;

namespace kredix {

class TRtfWriter {
public:
    static QByteArray Write(const QTextDocument& document);
};

} // namespace kredix

#pragma once
// Reads RTF into a QTextDocument: fonts, sizes, bold, italic, underline, strike-out, text and
// background colours, super- and subscript, paragraph alignment, paragraph numbering (bullets,
// numbers, letters; the first number kept in the list format's kListStartProperty), tabs and
// line breaks. Text
// bytes and \'hh escapes are Windows-1250; \uN escapes honour the \ucN fallback count.
// Pictures, objects, style sheets and every other destination it does not read are skipped.
//
// The input is untrusted: group nesting, control word and number lengths are bounded, every
// step consumes input, and malformed input ends with an error and whatever could be read.

#include <QByteArrayView>
#include <QString>

class QTextDocument;

namespace kredix {

class TRtfReader {
public:
    // Deepest group nesting accepted; deeper input stops reading with an error.
    static constexpr int kMaxDepth = 200;
    // Property of a QTextListFormat holding the list's first number (1 when absent); the
    // writer writes it and the reader sets it, within 0 to kMaxListStart.
    static constexpr int kListStartProperty = 0x100000 + 1; // QTextFormat::UserProperty + 1
    static constexpr int kMaxListStart = 32767;

    // Replaces the document's content with the RTF text. Returns false, with a Polish message
    // in error when given, for input that is not RTF (the document is then left empty) or that
    // is malformed (the document then holds what was read up to the fault).
    static bool Read(QByteArrayView rtf, QTextDocument& document, QString* error = nullptr);

    // True when the bytes start like RTF ("{\rtf", after white space).
    static bool LooksLikeRtf(QByteArrayView data);
};

} // namespace kredix

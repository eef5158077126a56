#pragma once
// EImportError: a file the import cannot read, a value in it that is not what its place needs,
// or a file that ends before its data does. The message names the line (counted from 1) where
// the fault was found when there is one. Nothing has been drawn when it is raised.

#include "platform/system/Exception.h"

#include <QByteArrayView>

namespace kdraw {

class EImportError : public kredix::Exception {
public:
    // A fault of the whole file (no line).
    explicit EImportError(const QString& message);
    // A fault at line number `line` (from 1).
    EImportError(int line, const QString& fault);

    // The conversion faults of a value that is not a number or not an integer; the value is
    // quoted as the file holds it (Windows-1250), cut to a few dozen characters.
    static EImportError NotAFloat(int line, QByteArrayView value);
    static EImportError NotAnInteger(int line, QByteArrayView value);
    // The file ended while reading the line after `lastLine`.
    static EImportError EndsEarly(int lastLine);

    // The same fault with the file named, as every reader of the program names a file it refuses.
    EImportError InFile(const QString& fileName) const;

    int Line() const { return FLine; }

private:
    int FLine = 0;
};

} // namespace kdraw

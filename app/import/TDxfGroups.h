#pragma once
// TDxfGroups: the groups of a DXF file as the main window's import reads them, each a group code
// line and its value line, read in place front to back over TFileLines (lines end at LF, CR LF or
// a lone CR). A group code is a whole number, however the line pads it ("  0", "0" and " 0 " are
// the same code); empty lines before a code line are stepped over, and so is a UTF-8 byte order
// mark before the first, as the document's DXF reader steps over it. The bytes must outlive the
// reader.
//
// Every read checks that its lines are there: a file that ends between a code and its value, or
// where a reader still needs a group, raises EImportError with the last line, and a code line
// that is no whole number raises it with that line.

#include "app/import/TFileLines.h"

#include <string_view>

namespace kdraw {

class TDxfGroups {
public:
    explicit TDxfGroups(std::string_view text);

    // Reads the next group; false at the end of the file.
    bool Next();
    // Next that must find a group.
    void Require();
    // The group just read is read again by the next Next.
    void StepBack() { FLines.Reset(FBefore); }

    int Code() const { return FCode; }
    // The value line of the group just read, without blanks and control characters at its ends.
    std::string_view Value() const { return FValue; }

    TFileLines::TMark Mark() const { return FLines.Mark(); }
    void Reset(TFileLines::TMark mark) { FLines.Reset(mark); }
    bool AtEnd() const { return FLines.AtEnd(); }
    // The number of the line read last: after Next, the value line's.
    int Line() const { return FLines.LineNumber(); }

private:
    TFileLines FLines;
    TFileLines::TMark FBefore;
    int FCode = 0;
    std::string_view FValue;
};

} // namespace kdraw

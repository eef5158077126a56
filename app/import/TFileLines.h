#pragma once
// TFileLines: the lines of a text file read in place, front to back, as a text list would split
// them: a line ends at LF, at CR LF or at a lone CR, and a break at the very end ends the last
// line rather than starting an empty one. Lines are numbered from 1. A mark remembers a place to
// come back to. The bytes must outlive the reader; nothing is copied.

#include <QByteArrayView>

#include <string_view>

namespace kdraw {

class TFileLines {
public:
    struct TMark {
        qsizetype Position = 0;
        int Line = 0;
    };

    explicit TFileLines(QByteArrayView bytes) : FBytes(bytes.data(), std::size_t(bytes.size())) {}

    // The next line without its break; false at the end of the text.
    bool Next(std::string_view& line);
    bool AtEnd() const { return FPosition >= qsizetype(FBytes.size()); }
    // The number of the line Next returned last; 0 before the first.
    int LineNumber() const { return FLine; }

    TMark Mark() const { return {FPosition, FLine}; }
    void Reset(TMark mark)
    {
        FPosition = mark.Position;
        FLine = mark.Line;
    }

private:
    std::string_view FBytes;
    qsizetype FPosition = 0;
    int FLine = 0;
};

// The text without the blanks and control characters (bytes up to the blank) at either end.
std::string_view TrimControls(std::string_view text);
// True when text equals upperWord, the letters of text compared in either case (ASCII).
bool EqualsUpper(std::string_view text, std::string_view upperWord);

} // namespace kdraw

#pragma once
// Writes G-code lines into a text buffer and keeps the line-number counter. Owned by one
// conversion; the buffer is handed out in batches and cleared, keeping its capacity.
//
// Counter: starts at the rounded first number, and after every written or skipped line becomes
// (counter + step) rem 10000. Numbers beyond what a machine reads (a negative start or step, a
// start past four digits, a step of 0), which older settings may hold, are taken as the nearest
// number the boxes allow, so every "N" is four digits and none has a sign.

#include "converter/core/TConversionOptions.h"

#include <string>
#include <string_view>

namespace frezik {

class TGCodeWriter {
public:
    explicit TGCodeWriter(const TConversionOptions& options);

    // Starts a line: the "N" prefix for the current counter when line numbers are on.
    void BeginLine();
    void Word(std::string_view text) { FText.append(text); }
    // Appends a number in fixed point with the given decimals and precision; false when it has
    // no fixed form (more than 15 integer digits), appending nothing.
    bool Number(double value, int decimals, int precision);
    // Ends the line and advances the counter.
    void EndLine();
    // Advances the counter for a line that is not written.
    void SkipLine();

    // A whole line: prefix, text, end.
    void Line(std::string_view text);

    const std::string& Text() const { return FText; }
    void ClearText() { FText.clear(); }
    int LineCount() const { return FLineCount; }

private:
    void Advance();

    std::string FText;
    std::string FSeparator; // decimal separator, UTF-8
    long long FCounter;
    long long FStep;
    bool FLineNumbers;
    int FLineCount = 0;
};

} // namespace frezik

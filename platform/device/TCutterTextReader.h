#pragma once
// Reading the text Kdraw sends to a pen plotter or drag-knife cutter as the device reads it, for
// the check before the send. The text is a stream of instructions parted by blanks or none:
// ";:" (start), "H" (home, a move to the origin), "A" (absolute), "L" digits (line type), "EC"
// "N" or digits (coordinate unit), "V" digits (speed), "@" (end), and "U" (pen or knife up) and
// "D" (down), each followed by pairs x "," y {"," x "," y}: straight moves, absolute, in the
// device's steps from the origin. A pair after blanks still belongs to the last "U" or "D".
// What the reader cannot tell the reach of (another letter, a pair with no "U" or "D" before it,
// a number it cannot read, stray text) is counted and named, so the send can ask.
//
// The reader lives for one check; it holds a view of the text, never a copy.

#include "platform/device/TMoveRisks.h"

#include <cstddef>
#include <string_view>

namespace kredix {

// What sending `text` (ASCII; lines parted by '\n') risks on a device with the given steps per
// inch along X and Y: a move reaches steps * 25.4 / steps per inch millimetres from the origin.
TMoveRisks SendRisksOfCutterText(std::string_view text, double xStepsPerInch, double yStepsPerInch);

class TCutterTextReader {
public:
    TCutterTextReader(std::string_view text, double xStepsPerInch, double yStepsPerInch)
        : FText(text), FXStepsPerInch(xStepsPerInch), FYStepsPerInch(yStepsPerInch)
    {}

    TMoveRisks Read();

private:
    void ReadInstruction();
    // The digits after a one- or two-letter instruction; "EC" takes "N" too.
    void SkipDigits();
    void ReadPairs();
    // One number up to the next character that cannot continue it; false when it cannot be read.
    bool ReadNumber(double& value);
    void ReadStray();
    std::size_t RunEnd(std::size_t from) const;

    // A move to (x, y), steps, named by the text from `pairStart` to the reading position.
    void MoveTo(double x, double y, std::size_t pairStart);
    void NoteUnread(std::size_t from);

    const std::string_view FText;
    const double FXStepsPerInch;
    const double FYStepsPerInch;
    std::size_t FPos = 0;
    int FLine = 1;
    char FPen = '\0';             // "U" or "D" while pairs may follow, else '\0'
    bool FInstructionFar = false; // the "U" or "D" being read has been noted as far
    double FX = 0, FY = 0;        // the head, steps
    TMoveRisks FRisks;
};

} // namespace kredix

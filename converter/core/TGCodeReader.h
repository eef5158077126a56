#pragma once
// Reading a G-code program as a milling machine's controller reads it, for the check before the
// program is saved: the dialect the conversion writes and what a user types by hand into the
// G-code pane. A line is one block: an optional "/" and "N" number, then words of a letter and a
// number in any order and case, several on a line, blanks between them, comments in parentheses
// and after ";"; a line holding only "%" marks the program's start or end.
//
// G90/G91 (absolute, relative) and G20/G21 (inches, millimetres) hold from the line that names
// them, whatever the word order on it; G00 and G01 move straight, G02 and G03 turn about the
// centre that I and J give from the start, and a motion holds for the lines after it. Every point
// a move reaches counts in millimetres along X and Y, arcs with their centre and far side, as the
// conversion counts them. A line holding more than one motion is read as its moves in turn.
// What the reader cannot tell the reach of (a word or G code it does not know, an arc given by its
// radius, a comment left open, a number too long) is counted and named, and the line is passed over.
//
// The reader lives for one check; it holds a view of the text, never a copy.

#include "platform/device/TMoveRisks.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

namespace frezik {

// What running `gcode` on a machine risks. The text is Windows-1250 bytes as a save writes them,
// lines parted by '\n' (a '\r' before it is dropped); the texts named are decoded from it.
kredix::TMoveRisks MoveRisksOfGCode(std::string_view gcode);

class TGCodeReader {
public:
    explicit TGCodeReader(std::string_view gcode) : FText(gcode) {}

    kredix::TMoveRisks Read();

private:
    // The axis and centre words of one move, in the order of kAxisLetters.
    enum TAxis { aX, aY, aZ, aI, aJ, aCount };
    static constexpr int kNoMotion = -1;
    // Moves on one line beyond which the line is not read.
    static constexpr int kMostMoves = 8;

    // One motion of a line with the words that go with it: those before the line's first motion
    // word go with that motion; each later motion word starts a move of its own.
    struct TMove {
        int Motion = kNoMotion; // 0 to 3 for G00 to G03, kNoMotion when the line names none
        std::array<std::optional<double>, aCount> Words;
        bool Turns = false; // a P word: an arc of more than one turn
    };
    // The words of one line; false from Parse when the line cannot be read.
    struct TBlock {
        std::array<TMove, kMostMoves> Moves;
        int MoveCount = 1;
        std::optional<bool> Inches;
        std::optional<bool> Relative;
    };

    void ReadLine(std::string_view line);
    static bool Parse(std::string_view line, TBlock& block);
    static bool TakeWord(char letter, double value, std::string_view number, TBlock& block);
    // False when a move of the block is no move a controller runs: an arc without its centre,
    // a centre without an arc.
    bool CanRun(const TBlock& block) const;
    void Run(const TBlock& block);
    void Straight(const TMove& move, double unit);
    void Arc(const TMove& move, double unit, bool counterClockwise);
    // Where a word of the move puts the tool along an axis, in millimetres.
    double Target(const TMove& move, TAxis axis, double from, double unit) const;

    void NoteReach(double reachX, double reachY);
    void NoteUnread();
    QString LineText() const;

    const std::string_view FText;
    std::string_view FLine; // the line being read
    int FLineNumber = 0;    // its 1-based number
    bool FLineFar = false;  // the line has been noted as far
    int FMotion = kNoMotion;
    bool FInches = false;
    bool FRelative = false;
    double FX = 0, FY = 0; // the tool, millimetres
    kredix::TMoveRisks FRisks;
};

} // namespace frezik

#pragma once
// The one rule for a move farther from the origin than any plotter, cutter or milling machine
// reaches, shared by every check of what goes to a device or into a program: Kdraw's plot, cut and
// test, Frezik's send, and the conversion's word on the G-code it makes.

#include <QString>

namespace kredix {

inline constexpr double kFarMoveLimitMm = 10000;
inline constexpr double kMillimetresPerInch = 25.4;

// Counts one more of a kind the checks name: the first is named by its line and by `textOf()`,
// which is asked only then.
template <class TextOf>
void NoteAndNameFirst(int& count, int& firstLine, QString& firstText, int line, TextOf textOf)
{
    if (count++ == 0) {
        firstLine = line;
        firstText = textOf();
    }
}

// The first far move of a text and how many commands make one.
struct TFarMoves {
    int Count = 0;     // commands (or input lines) with such a move
    int FirstLine = 0; // 1-based line of the first, 0 when none
    QString FirstText; // its command as a message quotes it (QuotedText)

    // Counts one more command with a far move (NoteAndNameFirst).
    template <class TextOf>
    void Note(int line, TextOf textOf)
    {
        NoteAndNameFirst(Count, FirstLine, FirstText, line, textOf);
    }
};

// The larger distance from the origin of two coordinates along one axis; NaN when either is no
// number, so that a point no number gives counts as far.
double FartherReach(double a, double b);

// True when `reach`, a distance from the origin along one axis in units of which `unitsPerInch`
// make an inch, lies beyond kFarMoveLimitMm; a reach that is no number is far too, and a
// `unitsPerInch` that is not positive leaves no room beyond the origin.
bool IsFarMove(double reach, double unitsPerInch);

} // namespace kredix

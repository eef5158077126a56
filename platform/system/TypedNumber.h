#pragma once
// Numbers as the user types them into number boxes and number prompts. A comma and a point both
// mean the decimal mark, whatever the process locale, and no character is read as a thousands
// separator: "-1,5" and "-1.5" are both -1.5, while "1,000.5", "1 000" and "1e3" are no numbers.
// Stateless; Qt Core only, so that both programs and every layer can read numbers the same way.

#include <QChar>
#include <QString>
#include <QStringView>

#include <cstdint>
#include <optional>

namespace kredix {

// What a box can take: its bounds and the digits it shows after the decimal mark.
struct TNumberLimits {
    double Min = 0;
    double Max = 0;
    int Decimals = 0;
};

enum class TTypedState : std::uint8_t {
    tsNumber = 0,     // a number the box takes
    tsUnfinished = 1, // not a number the box takes, but more typing may make one ("", "-", "0" below 0.5)
    tsRefused = 2     // no typing after it makes a number the box takes
};

enum class TTypedFault : std::uint8_t {
    tfNone = 0,
    tfNotANumber = 1, // a character that is no digit, a second sign or a second decimal mark
    tfFraction = 2,   // a decimal mark where the box takes whole numbers only
    tfDecimals = 3,   // more digits after the mark than the box shows
    tfOutOfRange = 4, // a number beyond the box's bounds
    tfIncomplete = 5  // no digit yet
};

struct TTypedNumber {
    TTypedState State = TTypedState::tsUnfinished;
    TTypedFault Fault = TTypedFault::tfIncomplete;
    double Value = 0; // the number read, where there are digits
};

// Judges a text typed into a box with these limits. Blanks around the text are ignored; one
// leading sign and one decimal mark (comma or point) are allowed.
TTypedNumber JudgeTypedNumber(QStringView text, const TNumberLimits& limits);

// The number a prompt's text gives (any count of decimals, no bounds), or nothing.
std::optional<double> ReadTypedNumber(QStringView text);

// The value with exactly `decimals` digits after `mark`, never with a thousands separator.
QString ShowTypedNumber(double value, int decimals, QChar mark);

// The decimal mark a box shows: the locale's when it is a comma or a point, else a point.
QChar ShownDecimalMark(QStringView localeDecimalPoint);

// The Polish note telling the user why a box refuses what was typed.
QString TypedNumberNote(const TTypedNumber& verdict, const TNumberLimits& limits, QChar mark);

} // namespace kredix

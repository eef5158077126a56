#pragma once
// Reading the fields of one HPGL command line of the converter's dialect. Every function takes
// a view of the line and never reads outside it.

#include <QStringView>

namespace frezik {

// The text without leading and trailing characters up to and including the blank.
QStringView TrimBlanks(QStringView text);

// Reads a trimmed decimal number: [+-] digits [. digits], or [+-] . digits. At most 64
// characters; no exponent, no comma. False when the text is not such a number.
bool ParseHpglNumber(QStringView text, double& value);

// Reads a trimmed integer: [+-] digits, within the int range.
bool ParseHpglInteger(QStringView text, int& value);

// The coordinate pair of a "PA", "PD" or "PU" line: the line must hold a ";" with a decimal digit
// just before it; X runs from the third character to the separator, Y from the separator to the
// first ";". The separator is the first comma (the first blank when there is none) when
// `commaFirst`, else the first blank (the first comma when there is none).
bool ReadCoordinatePair(QStringView line, bool commaFirst, double& x, double& y);

// The three numbers of an "AA" line: centre X from the third character to the first comma,
// centre Y up to the second comma, the sweep angle up to the first ";" after it.
bool ReadArc(QStringView line, double& centreX, double& centreY, double& sweep);

} // namespace frezik

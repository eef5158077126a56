#pragma once
// The messages of the formula parser.

#include <QString>

namespace kredix::texts {

inline const QString ParserHasBlanks = QStringLiteral("Wyrażenie zawiera spacje.");
inline const QString ParserMissingBracket = QStringLiteral("W wyrażeniu zabrakło nawiasu(-ów).");
// The piece that fits no form, after the two parts of the last split tried on it.
inline const QString ParserSyntaxErrorSplit = QStringLiteral("Błąd w interpretacji wyrażenia:\r%1\r%2");
// The piece that fits no form, when no split was tried on it.
inline const QString ParserSyntaxError = QStringLiteral("Błąd w interpretacji wyrażenia:\r%1");
inline const QString ParserTooManyNestings = QStringLiteral("Wyrażenie zawiera za dużo operacji zagnieżdżonych.");
inline const QString ParserTooComplex = QStringLiteral("Wyrażenie jest zbyt skomplikowane.");
// A value of the formula that cannot be computed (division by zero, a logarithm or root out of
// range, an overflow).
inline const QString ParserCannotEvaluate = QStringLiteral("Nie można obliczyć wartości wyrażenia.");

} // namespace kredix::texts

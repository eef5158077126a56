#pragma once
// The Polish texts of the function graph figure: its formula prompt and its context menu.

#include <QString>

namespace kredix::texts {

inline const QString GraphFormulaCaption = QStringLiteral("Wykresy funkcji");
inline const QString GraphFormulaPrompt = QStringLiteral("Wprowadź funkcję f(x)");

inline const QString GraphCentreOrigin = QStringLiteral("Ustaw punkt początkowy na środku wykresu");
inline const QString GraphEnlarge = QStringLiteral("Powiększ wykres");
inline const QString GraphReduce = QStringLiteral("Zmniejsz wykres");

} // namespace kredix::texts

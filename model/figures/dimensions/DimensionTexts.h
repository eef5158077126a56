#pragma once
// The texts of the dimension figures: context-menu items, the caption prompt and the units of
// the circle dimension's label. Four items of the circle dimension are English.

#include <QString>

namespace kredix::texts {

inline const QString DimEndStyleMenu = QStringLiteral("Rodzaj zakończenia");
inline const QString DimNoEnd = QStringLiteral("Bez zakończenia");
inline const QString DimArrow = QStringLiteral("Strzałką");
inline const QString DimArrows = QStringLiteral("Strzałkami");
inline const QString DimDot = QStringLiteral("Kropką");
inline const QString DimDots = QStringLiteral("Kropkami");
inline const QString DimTick = QStringLiteral("Kreską");
inline const QString DimTicks = QStringLiteral("Kreskami");
inline const QString DimShowCaption = QStringLiteral("Pokaż podpis linii");
inline const QString DimCaptionText = QStringLiteral("Tekst podpisu...");
inline const QString DimTextPosition = QStringLiteral("Pozycja tekstu");
inline const QString DimLabelPosition = QStringLiteral("Pozycja podpisu");
inline const QString DimLineLabel = QStringLiteral("Podpis linii");
inline const QString DimOnLine = QStringLiteral("Na linii");
inline const QString DimAboveLine = QStringLiteral("Nad linią");
inline const QString DimOverLine = QStringLiteral("Ponad linią");
inline const QString DimBelowLine = QStringLiteral("Pod linią");
inline const QString DimInside = QStringLiteral("Wewnątrz");
inline const QString DimLeft = QStringLiteral("Z lewej");
inline const QString DimRight = QStringLiteral("Z prawej");
inline const QString DimTop = QStringLiteral("Na górze");
inline const QString DimBottom = QStringLiteral("Na dole");
inline const QString DimTopLeft = QStringLiteral("U góry z lewej");
inline const QString DimTopRight = QStringLiteral("U góry z prawej");
inline const QString DimBottomLeft = QStringLiteral("U dołu z lewej");
inline const QString DimBottomRight = QStringLiteral("U dołu z prawej");
inline const QString DimAlwaysHorizontal = QStringLiteral("Zawsze poziomo");

// The circle dimension's menu.
inline const QString DimNickEnd = QStringLiteral("Nick end");
inline const QString DimAutolabel = QStringLiteral("Autolabel");
inline const QString DimOnLineLower = QStringLiteral("na linii");
inline const QString DimAboveLineLower = QStringLiteral("nad linią");
inline const QString DimBelowLineLower = QStringLiteral("pod linią");
inline const QString DimInsideLower = QStringLiteral("wewnątrz");
inline const QString DimLeftLower = QStringLiteral("z lewej");
inline const QString DimRightLower = QStringLiteral("z prawej");
inline const QString DimAlwaysHorizontalLower = QStringLiteral("zawsze poziomo");
inline const QString DimInnerGuide = QStringLiteral("Inner guide");
inline const QString DimOuterGuide = QStringLiteral("Outer guide");

// The caption prompt.
inline const QString DimCaptionTitle = QStringLiteral("Podpisy");
inline const QString DimCaptionPrompt = QStringLiteral("Wprowadź tekst podpisu:");

// Units of the circle dimension's value.
inline const QString DimMetres = QStringLiteral(" m");
inline const QString DimFeet = QStringLiteral(" ft");

} // namespace kredix::texts

#pragma once
// The Polish texts of the basic figure classes: context-menu captions, prompts and messages.

#include <QString>

namespace kredix::texts {

// Arc menu.
inline const QString ArcOpen = QStringLiteral("Otwórz łuk");
inline const QString ArcPie = QStringLiteral("Tort");
inline const QString ArcChord = QStringLiteral("Cięciwa");
inline const QString ArcInvert = QStringLiteral("Odwróć łuk");

// Group and block menu.
inline const QString GroupCommonPart = QStringLiteral("Część wspólna");
inline const QString GroupUngroup = QStringLiteral("Rozgrupuj");

// Polyline menu.
inline const QString PolyAllToCurves = QStringLiteral("Całość w krzywą");
inline const QString PolyAllToLines = QStringLiteral("Całość w linie");
inline const QString PolyOpen = QStringLiteral("Otwórz figurę");
inline const QString PolyClose = QStringLiteral("Zamknij figurę");
inline const QString PolyControlLine = QStringLiteral("Linia kontrolna");
inline const QString PolySymmetric = QStringLiteral("Symertyczna");
inline const QString PolyAsymmetric = QStringLiteral("Niesymetryczna");
inline const QString PolyAddPoint = QStringLiteral("Dodaj punkt");
inline const QString PolySegment = QStringLiteral("Segment");
inline const QString PolySegmentLine = QStringLiteral("Linia");
inline const QString PolySegmentCurve = QStringLiteral("Krzywa");
inline const QString PolySegmentArc = QStringLiteral("Łuk");
inline const QString PolyInvertArc = QStringLiteral("Odwróć łuk");
inline const QString PolyRadius = QStringLiteral("Promień");
inline const QString PolyDeletePoint = QStringLiteral("Usuń punkt");
inline const QString PolyPattern = QStringLiteral("Wzorek linii");
inline const QString PolyNoPattern = QStringLiteral("Brak");
inline const QString MenuSeparator = QStringLiteral("-");

// The arc-radius prompt of a polyline segment and the message of a radius too small.
inline const QString ArcRadiusCaption = QStringLiteral("Promień łuku segmentu");
inline const QString ArcRadiusPrompt = QStringLiteral("Wprowadź nowy promień, nie mniejszy niż:");
inline const QString ArcRadiusTooSmall = QStringLiteral("Nie można utworzyć łuku o tak małym promieniu !");

} // namespace kredix::texts

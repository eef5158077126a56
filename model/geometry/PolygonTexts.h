#pragma once
// The Polish messages of the polygon operations: the boolean operations on selected outlines and
// the join of outlines into one path.

#include <QString>

namespace kredix::texts {

inline const QString BooleanNeedsTwo = QStringLiteral("Funkcja działa na conajmniej dwóch obiektach!");
inline const QString BooleanOutlinesOnly = QStringLiteral("Funkcja działa tylko na wieloboki i prostokącty!");
inline const QString BooleanNoGroups = QStringLiteral("Obiekty nie mogą być zgrupowane!");
inline const QString JoinOutlinesOnly =
    QStringLiteral("Zaznaczaj tylko wieloboki, prostokąty lub linie. Rozgrupuj grupy.");
// Coordinates that the polygon grid cannot hold (not finite, or beyond kMaxBooleanCoordinate).
inline const QString BooleanCoordinateRange =
    QStringLiteral("Współrzędne obiektów są poza zakresem operacji na wielobokach!");

} // namespace kredix::texts

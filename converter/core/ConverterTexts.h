#pragma once
// The converter's own user-visible texts, defined once.

#include <QString>
#include <QStringView>

namespace frezik::texts {

inline constexpr QStringView kLineNotConvertible = u"Linia nie możliwa do skonwertowania.";
inline constexpr QStringView kLineNotAnalysable = u"Linia nie możliwa do zanalizowania.";
inline constexpr QStringView kLineNumberPa = u"Nr linii ";
inline constexpr QStringView kLineNumberPd = u"Numer linii: ";
inline constexpr QStringView kLineNumberPu = u"Linia numer: ";
inline constexpr QStringView kConversionEnded = u"Koniec konwersji.";

inline const QString kFileMissing = QStringLiteral("Nie można otworzyć pliku: ");
inline const QString kFileTooLarge = QStringLiteral("Plik jest za duży: ");

} // namespace frezik::texts

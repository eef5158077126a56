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
// A command other than "PA", "PD" and "PU" that cannot be converted; %1 is its name.
inline constexpr QStringView kCommandNotConvertible = u"Nie można skonwertować polecenia %1.";

} // namespace frezik::texts

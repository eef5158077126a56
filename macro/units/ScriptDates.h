#pragma once
// Dates of the host routines: a number counting days from 30 December 1899, the time of day as
// its fraction. Texts are read and written in the short date format "yyyy-mm-dd".

#include <QDateTime>
#include <QString>

namespace kredix {

class TCommandCall;

double DateTimeToDays(const QDateTime& moment);
// The date and time of a day number; false for one outside the years 1 to 9999.
bool DaysToDateTime(double days, QDateTime& moment);
// The short date text of a day number, and a day number read from such a text (false when the
// text is no date).
QString DateToText(double days);
bool TextToDate(const QString& text, double& days);
// Days formatted by a format of date and time tokens (yyyy yy mmmm mmm mm m dddd ddd dd d hh h
// nn n ss s zzz, "/" and ":" separators, quoted literals; m after h is the minute).
QString FormatDays(const QString& format, double days);

// A date argument: a text is read as a date (a conversion error when it is none), anything else
// as a number of days.
double DateArgument(const TCommandCall& call, int index);

} // namespace kredix

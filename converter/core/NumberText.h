#pragma once
// Number text of the preview exports and the window's labels. Independent of the process locale:
// the separator is always given by the caller.

#include <QChar>
#include <QString>

namespace frezik {

// The value in fixed point with exactly `decimals` digits after the separator.
QString FormatFixed(double value, int decimals, QChar separator = QLatin1Char('.'));

} // namespace frezik

#include "converter/core/NumberText.h"

namespace frezik {

QString FormatFixed(double value, int decimals, QChar separator)
{
    QString text = QString::number(value, 'f', decimals);
    if (separator != QLatin1Char('.'))
        text.replace(QLatin1Char('.'), separator);
    return text;
}

} // namespace frezik

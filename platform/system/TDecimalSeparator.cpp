#include "platform/system/TDecimalSeparator.h"

#include <QLocale>

namespace kredix {

namespace {
QChar gSeparator = QLatin1Char('.');
}

QChar DecimalSeparator()
{
    return gSeparator;
}

void SetDecimalSeparator(QChar separator)
{
    gSeparator = separator;
}

void SetDecimalSeparatorFromSystemLocale()
{
    const QString sep = QLocale::system().decimalPoint();
    gSeparator = sep.isEmpty() ? QLatin1Char('.') : sep.front();
}

} // namespace kredix

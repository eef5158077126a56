#pragma once
// The process-wide decimal separator that formatted labels and the macro host routines use.
// It is set once from the system locale at start; tests set it explicitly. File formats never
// use it: they always write ".".

#include <QChar>

namespace kredix {

QChar DecimalSeparator();
void SetDecimalSeparator(QChar separator);
void SetDecimalSeparatorFromSystemLocale();

} // namespace kredix

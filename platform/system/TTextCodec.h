#pragma once
// Every byte string stored in or read from a file is Windows-1250; in memory text is QString.

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

namespace kredix {

QString FromCp1250(QByteArrayView bytes);
QByteArray ToCp1250(const QString& text);
// Writes text.size() bytes, one per UTF-16 unit, to out.
void ToCp1250(QStringView text, char* out);

} // namespace kredix

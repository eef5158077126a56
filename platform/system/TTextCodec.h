#pragma once
// Every byte string stored in or read from a file is Windows-1250; in memory text is QString.

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

#include <cstddef>

namespace kredix {

QString FromCp1250(QByteArrayView bytes);
// Orders Windows-1250 byte strings by their text without decoding them: 0 exactly when both
// decode to the same text (the bytes that stand for no character all decode to U+FFFD).
int CompareCp1250(QByteArrayView a, QByteArrayView b);
// A hash of a Windows-1250 byte string's text, equal for strings that CompareCp1250 finds equal;
// every bit of it depends on every byte, so its top bits alone may pick a bucket.
std::size_t HashCp1250(QByteArrayView bytes);
QByteArray ToCp1250(const QString& text);
// Writes text.size() bytes, one per UTF-16 unit, to out.
void ToCp1250(QStringView text, char* out);

} // namespace kredix

#pragma once
// Turns the byte strings of a DXF file into text. Files are Windows-1250 unless their header names
// another Windows code page ($DWGCODEPAGE "ANSI_1250" to "ANSI_1258"); files of release 2007 and
// later ($ACADVER "AC1021" and above) are UTF-8 whatever the code page says. A character the code
// page lacks is written as "\U+XXXX" in the file and becomes that character.

#include <QByteArrayView>
#include <QString>

namespace kredix {

class TDxfTextCodec {
public:
    // The value of $DWGCODEPAGE; other names than ANSI_1250 to ANSI_1258 keep the current page.
    void SetCodePage(QByteArrayView name);
    // The value of $ACADVER.
    void SetVersion(QByteArrayView version);

    QString Decode(QByteArrayView bytes) const;

private:
    QString DecodeBytes(QByteArrayView bytes) const;

    int FCodePage = 1250;
    bool FUtf8 = false;
};

} // namespace kredix

#include "document/dxf/DxfTexts.h"

#include "platform/system/QuotedText.h"

namespace kredix::dxftext {

QString TooManyVertices(int limit)
{
    return QStringLiteral("Wielobok zawiera więcej niż %1 odcinków.").arg(limit);
}

QString TooManyAttributes(int limit)
{
    return QStringLiteral("Ta wersja obsługuje tylko %1 wpisów ATTRIB!").arg(limit);
}

QString CyclicBlock(const QString& blockName)
{
    return QStringLiteral("Blok %1 wstawia sam siebie (bezpośrednio lub przez inne bloki).").arg(QuotedText(blockName));
}

QString BlocksNestedTooDeep(int limit)
{
    return QStringLiteral("Bloki są zagnieżdżone w więcej niż %1 poziomach.").arg(limit);
}

QString TooManyPlacedEntities(int limit)
{
    return QStringLiteral("Wstawienia bloków dają więcej niż %1 obiektów.").arg(limit);
}

QString EntityFault(const QString& fileName, const QString& fault)
{
    if (fileName.isEmpty())
        return fault;
    return QStringLiteral("Nie można odczytać obiektu z pliku %1:\r\n%2").arg(fileName, fault);
}

QString FileEnds(int line, const QString& section)
{
    if (section.isEmpty())
        return QStringLiteral("Plik kończy się w wierszu %1, przed sekcją ENTITIES.").arg(line);
    return QStringLiteral("Plik kończy się w wierszu %1, w sekcji %2, przed jej końcem.")
        .arg(line)
        .arg(QuotedText(section));
}

QString NotAGroupCode(int line, const QString& section)
{
    if (section.isEmpty())
        return QStringLiteral("Wiersz %1 nie jest kodem grupy; dalszej części pliku nie odczytano.").arg(line);
    return QStringLiteral("Wiersz %1 w sekcji %2 nie jest kodem grupy; dalszej części pliku nie odczytano.")
        .arg(line)
        .arg(QuotedText(section));
}

QString WhatWasRead(int entities, int blocks)
{
    return QStringLiteral("Odczytano obiekty: %1, bloki: %2.").arg(entities).arg(blocks);
}

} // namespace kredix::dxftext

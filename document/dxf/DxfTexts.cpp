#include "document/dxf/DxfTexts.h"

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
    return QStringLiteral("Blok %1 wstawia sam siebie (bezpośrednio lub przez inne bloki).").arg(blockName);
}

QString BlocksNestedTooDeep(int limit)
{
    return QStringLiteral("Bloki są zagnieżdżone w więcej niż %1 poziomach.").arg(limit);
}

QString TooManyPlacedEntities(int limit)
{
    return QStringLiteral("Wstawienia bloków dają więcej niż %1 obiektów.").arg(limit);
}

} // namespace kredix::dxftext

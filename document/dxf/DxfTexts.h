#pragma once
// The Polish captions and messages of the DXF import, defined once.

#include <QString>

namespace kredix::dxftext {

inline const QString ReadErrorCaption = QStringLiteral("Błąd odczytu pliku DXF");
inline const QString EntityErrorCaption = QStringLiteral("Błąd w pliku DXF!");
inline const QString LineSuffix = QStringLiteral("Błąd wystąpił w linii o numerze: ");

inline const QString BadReal = QStringLiteral("Zły zapis liczby zmiennoprzecinkowej!");
inline const QString BadInteger = QStringLiteral("Zły zapis liczby całkowitej!");
inline const QString BadEntity = QStringLiteral("Błąd odczytu definicji "); // followed by the type name
inline const QString NoEntities = QStringLiteral("Brak wpisów definicji obiektów w pliku DXF!");
inline const QString Cancelled = QStringLiteral("Wczytywanie przerwano.");
inline const QString UndefinedBlock = QStringLiteral("Nie mogę odnieść się do niezdefinowanego BLOKU\r\n\r\n"
                                                     "(plik najprawdopodobniej nie zawiera bloków)\r\n");

// "Wielobok zawiera więcej niż 8192 odcinków."
QString TooManyVertices(int limit);
// "Ta wersja obsługuje tylko 16 wpisów ATTRIB!"
QString TooManyAttributes(int limit);

// Faults the reader refuses beyond the ones above.
inline const QString BinaryFile = QStringLiteral("Plik DXF zapisany w postaci binarnej nie jest obsługiwany.\r\n"
                                                 "Zapisz rysunek jako tekstowy plik DXF.");
// The block named, which inserts itself directly or through other blocks.
QString CyclicBlock(const QString& blockName);
QString BlocksNestedTooDeep(int limit);
QString TooManyPlacedEntities(int limit);

// A fault of one entity, after which the reading goes on: the file named, when it is known, as
// "Nie można odczytać obiektu z pliku <name>:" and the fault on the next line.
QString EntityFault(const QString& fileName, const QString& fault);
// Where the reading stopped before the end of the ENTITIES section, and what it had read: the
// file ends at the line (inside the section named, or between sections), or that line is no group
// code and nothing after it is read.
QString FileEnds(int line, const QString& section);
QString NotAGroupCode(int line, const QString& section);
QString WhatWasRead(int entities, int blocks);

// An import that drew nothing and had no other message to say why.
inline const QString NothingDrawn =
    QStringLiteral("Nie narysowano niczego: plik DXF nie zawiera obiektów, które program potrafi narysować.");

// The one message after reading that names the entity types left out, with their counts.
inline const QString SkippedCaption = QStringLiteral("Odczyt pliku DXF");
inline const QString SkippedIntro = QStringLiteral("Pominięto obiekty, których program nie odczytuje:");

} // namespace kredix::dxftext

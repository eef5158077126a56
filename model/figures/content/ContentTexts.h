#pragma once
// The Polish texts of the text, picture, metafile, rich-text and embedded-object figures:
// prompts, context-menu items, file-dialog filters and default content.

#include <QString>

namespace kredix::texts {

// Text figure.
inline const QString TextCaption = QStringLiteral("Napisy");
inline const QString TextEditPrompt = QStringLiteral("Wprowadź tekst napisu");
inline const QString TextCreatePrompt = QStringLiteral("Wprowadź tekst");
inline const QString TextSpacingItem = QStringLiteral("Odstęp międzyliterowy");
inline const QString TextStandardSpacingItem = QStringLiteral("Odstęp standardowy");
inline const QString TextSpacingPrompt = QStringLiteral("Wprowadź odstęp:");
// %1: the length of the text given, %2: the most a text figure holds.
inline const QString TextTooLong = QStringLiteral("Napis ma %1 znaków, a jedna linia tekstu mieści najwyżej %2.\r\n"
                                                  "Zachowano pierwsze %2 znaków.");

// Picture figure.
inline const QString PictureTransparentItem = QStringLiteral("Przezroczysty");
inline const QString PictureFlipItem = QStringLiteral("Do góry nogami");
inline const QString PictureMirrorItem = QStringLiteral("Odbicie lustrzane");
inline const QString PictureSelectBitmapItem = QStringLiteral("Wybierz mapę bitową");
inline const QString PictureSelectClipItem = QStringLiteral("Wybierz figurę przycinającą");
inline const QString PictureSelectGroupItem = QStringLiteral("Wybierz grupę");
inline const QString PictureFileFilter =
    QStringLiteral("Pliki graficzne (*.bmp, *.jpg, *.wmf *.emf)|*.WMF;*.EMF;*.BMP;*.JPG");
// %1: the file.
inline const QString PictureCannotRead = QStringLiteral("Nie można odczytać obrazu z pliku %1.");

// Metafile figure.
inline const QString MetafileFileFilter = QStringLiteral("Metapliki Windows (*.emf;*.wmf)|*.emf;*.wmf");

// Rich-text figure.
inline const QString RichTextDefault = QStringLiteral("Kliknij dwukrotnie, aby zmienić ten tekst.");

// Embedded-object figure: the verb looked for among the object's verbs.
inline const QString OleOpenVerb = QStringLiteral("Otwórz");

} // namespace kredix::texts

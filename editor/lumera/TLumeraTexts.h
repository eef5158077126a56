#pragma once
// Texts of the editor component that users see, defined once.

#include <QString>

namespace kredix::texts {

// Status panels: hints and the prefixes of what they show.
inline const QString kXPosHint = QStringLiteral("Pozycja kursora w poziomie");
inline const QString kYPosHint = QStringLiteral("Pozycja kursora w pionie");
inline const QString kLengthHint = QStringLiteral("Długość odcinka");
inline const QString kInfoHint = QStringLiteral("Informacje dodatkowe");
inline const QString kXPosPrefix = QStringLiteral(" x: ");
inline const QString kYPosPrefix = QStringLiteral(" y: ");
inline const QString kLengthPrefix = QStringLiteral(" L: ");
inline const QString kAnglePrefix = QStringLiteral(" <: ");
inline const QString kVertexAnglePrefix = QStringLiteral(" <<: ");
inline const QString kDegreeSign = QStringLiteral("°");
inline const QString kStatusFont = QStringLiteral("Tahoma");

// Context menu.
inline const QString kMenuOrder = QStringLiteral("Kolejność");
inline const QString kMenuToFront = QStringLiteral("Na wierzch");
inline const QString kMenuToBack = QStringLiteral("Na spód");
inline const QString kMenuOneUp = QStringLiteral("Do góry");
inline const QString kMenuOneDown = QStringLiteral("Na dół");
inline const QString kMenuGroup = QStringLiteral("Zgrupuj");
inline const QString kMenuRotate = QStringLiteral("Obrót");
inline const QString kMenuLock = QStringLiteral("Zablokuj");
inline const QString kMenuUnlock = QStringLiteral("Odblokuj");
inline const QString kMenuLinesToPolyline = QStringLiteral("Utwórz wielobok z linii");
inline const QString kMenuSeparator = QStringLiteral("-");

// Questions of the numbered commands.
inline const QString kMakeBlockCaption = QStringLiteral("Utwórz blok");
inline const QString kMakeBlockPrompt = QStringLiteral("Podaj nazwę tworzonego bloku:");
inline const QString kGridStepCaption = QStringLiteral("Odstęp siatki");
inline const QString kGridStepPrompt = QStringLiteral("Wprowadź odstęp siatki w mm:");
inline const QString kMapScaleCaption = QStringLiteral("Skala rysunku");
inline const QString kMapScalePrompt = QStringLiteral("Wprowadź nową wartość skali (1/x):");

// Block tools.
inline const QString kBlockFileFilter = QStringLiteral("Bloki Kredix (*.lmb)|*.LMB");

// File commands.
inline const QString kSaveBeforeClear =
    QStringLiteral("Czy chcesz zapisać zmiany przed\r\nskasowaniem całej zawartości rysunku?");
inline const QString kSaveBeforeOpen = QStringLiteral("Czy chcesz zapisać zmiany przed wczytaniem rysunku?");
inline const QString kSaveBeforeExit = QStringLiteral("Czy chcesz zapisać zmiany przed zakończeniem pracy?");
inline const QString kPrintDone = QStringLiteral("Wydruk zakończony.");
inline const QString kPictureFilter = QStringLiteral(
    "Pliki Windows Metafile (*.wmf)|*.WMF|Pliki bitmapowe (*.bmp)|*.BMP|Pliki JPEG (*.jpg)|*.JPG|Pliki PNG "
    "(*.png)|*.PNG|Pliki GIF (*.gif)|*.GIF");
inline const QString kVectorFilter =
    QStringLiteral("Pliki wektorowe (*.dxf,*.wmf,*.emf,*.lmd)|*.DXF;*.WMF;*.EMF;*.LMD");
inline const QString kDrawingsFolder = QStringLiteral("rysunki");
inline const QString kDrawingExtension = QStringLiteral(".lmd");

} // namespace kredix::texts

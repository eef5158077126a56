#pragma once
// Captions of the drawing file dialogs, defined once.

#include <QString>

namespace kredix::texts {

inline const QString kOpenDrawingTitle = QStringLiteral("Otwórz rysunek");
inline const QString kSaveDrawingTitle = QStringLiteral("Zapisz rysunek Kredix");
inline const QString kDrawingFilter = QStringLiteral("Rysunki Kredix|*.lmd");
inline const QString kPreviewHint = QStringLiteral("Podgląd");

} // namespace kredix::texts

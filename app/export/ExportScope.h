#pragma once
// How much of the drawing a plotter job or a hand-off to the converter takes: the selected
// figures, of all those that selecting everything would take (figures on hidden layers count only
// when selected). The commands take the selection as it stands, and a macro or an earlier command
// may have left only a part selected, so the plotter dialog and the hand-off name the scope before
// anything goes out, and the saves of a file name it in their message.

#include "app/export/TExportWalker.h"

#include <QString>

#include <cstddef>

namespace kdraw {

struct TExportScope {
    std::size_t Selected = 0;
    std::size_t Total = 0;

    bool IsWholeDrawing() const { return Selected == Total; }
};

TExportScope ExportScopeOf(TFigureList figures);

// "Wysyłane: cały rysunek, 301 obiektów" or "Wysyłane: zaznaczone obiekty, 150 z 301".
QString ExportScopeText(const TExportScope& scope);

// The message after a file of the format was saved to path: for the whole drawing, wholeMessage
// followed by the path; for a part, "Zapisano 150 z 301 obiektów rysunku (tylko zaznaczone) do
// pliku PLT: path".
QString ExportSavedText(const TExportScope& scope, const QString& wholeMessage, const QString& formatName,
                        const QString& path);

} // namespace kdraw

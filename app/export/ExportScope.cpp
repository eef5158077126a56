#include "app/export/ExportScope.h"

#include "app/export/ExportTexts.h"
#include "model/figures/TLayer.h"

namespace kdraw {

namespace {

// "1 obiekt", "2 obiekty", "5 obiektów", "22 obiekty", "112 obiektów".
QString ObjectCount(std::size_t count)
{
    const std::size_t units = count % 10;
    const std::size_t tens = count % 100;
    const QString& word = count == 1                                             ? texts::kObjectOne
                          : units >= 2 && units <= 4 && (tens < 12 || tens > 14) ? texts::kObjectFew
                                                                                 : texts::kObjectMany;
    return QString::number(count) + QLatin1Char(' ') + word;
}

bool OnHiddenLayer(const kredix::TFigure& figure)
{
    const kredix::TLayer* layer = figure.GetLayer();
    return layer && layer->IsHidden();
}

} // namespace

TExportScope ExportScopeOf(TFigureList figures)
{
    TExportScope scope;
    for (const kredix::TFigure* figure : figures) {
        if (!figure)
            continue;
        if (figure->GetSelected())
            ++scope.Selected;
        if (figure->GetSelected() || !OnHiddenLayer(*figure))
            ++scope.Total;
    }
    return scope;
}

QString ExportScopeText(const TExportScope& scope)
{
    if (scope.IsWholeDrawing())
        return texts::kScopeWhole.arg(ObjectCount(scope.Total));
    return texts::kScopeSelection.arg(scope.Selected).arg(scope.Total);
}

QString ExportSavedText(const TExportScope& scope, const QString& wholeMessage, const QString& formatName,
                        const QString& path)
{
    if (scope.IsWholeDrawing())
        return wholeMessage + path;
    return texts::kPartSaved.arg(scope.Selected).arg(scope.Total).arg(formatName, path);
}

} // namespace kdraw

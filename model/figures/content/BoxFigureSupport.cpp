#include "model/figures/content/BoxFigureSupport.h"

#include "model/figures/TFigure.h"

#include <QFileInfo>

namespace kredix {

TFrameCorners FrameOf(const TFigure& figure)
{
    return {figure.GetPoint(1), figure.GetPoint(2), figure.GetPoint(3), figure.GetPoint(4)};
}

void PlaceBox(TFigure& figure, double x, double y, double width, double height)
{
    const double w = figure.GetHorizontalZero() == 1 ? -width : width;
    const double h = figure.GetVerticalZero() == 1 ? -height : height;
    const TDoublePoint corners[4] = {{x, y}, {x + w, y}, {x + w, y - h}, {x, y - h}};
    for (int i = 1; i <= 4; ++i) {
        figure.SetBasePoint(i, corners[i - 1]);
        figure.SetPoint(i, corners[i - 1]);
    }
}

QString FileNameOnly(const QString& path)
{
    return QFileInfo(path).fileName();
}

QString UpperExtension(const QString& path)
{
    const QString suffix = QFileInfo(path).suffix();
    return suffix.isEmpty() ? QString() : QLatin1Char('.') + suffix.toUpper();
}

} // namespace kredix

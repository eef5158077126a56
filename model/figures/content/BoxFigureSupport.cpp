#include "model/figures/content/BoxFigureSupport.h"

#include "model/figures/TFigure.h"
#include "platform/metafile/TEmfCanvasBackend.h"
#include "platform/system/TRounding.h"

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

TMetafile RenderedContent(double width, double height, const std::function<void(TCanvas&, const TRect&)>& render)
{
    // A content box is at most a few metres wide; beyond that it is no picture to render.
    constexpr double kMaxUnits = 1 << 16;
    const double w = RoundHalfEvenWhole(width * kContentUnitsPerMm) + 1;
    const double h = RoundHalfEvenWhole(height * kContentUnitsPerMm) + 1;
    // The content rectangle (1, 1)-(w - 3, h - 3) must hold a unit each way: checked on the whole
    // numbers as doubles (NaN refused) before either becomes an int.
    constexpr double kMinUnits = 5;
    if (!(w >= kMinUnits && w <= kMaxUnits && h >= kMinUnits && h <= kMaxUnits))
        return {};
    const TRect content{1, 1, int(w) - 3, int(h) - 3};
    TEmfCanvasBackend backend(QRect(0, 0, int(w), int(h)), kContentUnitsPerMm);
    TCanvas canvas(&backend);
    render(canvas, content);
    TMetafile metafile;
    metafile.LoadFromBytes(backend.Finish());
    return metafile;
}

void DrawRenderedContent(TLMDrawEngine& engine, TFigure& figure, const TMetafile& content)
{
    if (!content.IsEmpty()) {
        engine.DrawPictureInPolygon(FrameOf(figure), {clWhite, 0, TPenStyle::psClear}, content, true,
                                    figure.RegionRef());
        return;
    }
    if (figure.RegionRef().IsNone()) {
        TDoublePointArr corners = figure.GetFirstPoints(4);
        figure.RegionRef() = engine.PolygonRegion(corners);
    }
}

void DrawContentGuides(TLMDrawEngine& engine, TFigure& figure)
{
    if (figure.GetReal() == 0)
        return;
    engine.GetCanvas().SetPenMode(TPenMode::pmCopy);
    TDoublePointArr corners = figure.GetFirstPoints(4);
    engine.DrawPolygon(corners, {clRed, 1, TPenStyle::psDash}, {clBlack, TBrushStyle::bsClear}, figure.RegionRef());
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

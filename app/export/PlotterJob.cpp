#include "app/export/PlotterJob.h"

#include "app/export/ExportCurves.h"
#include "app/export/ExportNumbers.h"
#include "app/export/TExportSettings.h"
#include "model/figures/basic/TArc.h"
#include "model/figures/basic/TPolyline.h"
#include "platform/system/TRounding.h"

#include <algorithm>

namespace kdraw {

using namespace kredix;

namespace {

constexpr double kMmPerInch = 25.4;

class TJobBuilder {
public:
    TJobBuilder(TExportSettings& settings, const TPlotJobSettings& plot, const TDoubleRect& bounds)
        : FSettings(settings), FPlot(plot), FMinX(bounds.Left), FMinY(bounds.Top)
    {}

    std::string Build(TFigureList figures)
    {
        ForEachExported(figures, PlotterJobPolicy(),
                        [this](const TFigure& figure, TExportShape shape) { Figure(figure, shape); });
        return std::move(FOut);
    }

private:
    void Figure(const TFigure& figure, TExportShape shape)
    {
        switch (shape) {
        case TExportShape::esVertex: Cross(figure.GetPoint(figure.GetPointCount())); return;
        case TExportShape::esCircle: CirclePoints(figure, FSettings.TakeSegmentCount(), FPoints); break;
        case TExportShape::esArc:
            ArcPoints(static_cast<const TArc&>(figure), FSettings.TakeSegmentCount(), FPoints);
            break;
        case TExportShape::esEllipse: EllipsePoints(figure, FSettings.TakeSegmentCount(), FPoints); break;
        case TExportShape::esPolyline: {
            const auto& polyline = static_cast<const TPolyline&>(figure);
            PolylinePoints(polyline, FSettings.TakeArcStep(), FPoints);
            FPoints = CuttingPathPoints(FPoints, polyline.IsClosed(), FPlot.Cutting);
            break;
        }
        case TExportShape::esRectangle: FigurePoints(figure, true, FPoints); break;
        case TExportShape::esLine: FigurePoints(figure, false, FPoints); break;
        case TExportShape::esOther: return;
        }
        Stroke();
    }

    long long StepsX(double x) const { return RoundHalfAway(CheckedUnits((x - FMinX) * FPlot.XDpi / kMmPerInch)); }
    long long StepsY(double y) const { return RoundHalfAway(CheckedUnits((y - FMinY) * FPlot.YDpi / kMmPerInch)); }

    void Token(char command, long long x, long long y)
    {
        FOut.push_back(command);
        AppendInteger(FOut, x);
        FOut.push_back(',');
        AppendInteger(FOut, y);
        FOut.push_back(' ');
    }

    // The first point with the pen up, the others down.
    void Stroke()
    {
        for (std::size_t i = 0; i < FPoints.size(); ++i)
            Token(i == 0 ? 'U' : 'D', StepsX(FPoints[i].X), StepsY(FPoints[i].Y));
    }

    // A horizontal and a vertical stroke of twice kPointCrossHalf steps, kept off negative steps.
    void Cross(TDoublePoint p)
    {
        const long long x0 = StepsX(p.X);
        const long long y0 = StepsY(p.Y);
        long long u = std::max(x0 - kPointCrossHalf, 0LL);
        Token('U', u, y0);
        Token('D', u + 2 * kPointCrossHalf, y0);
        u += kPointCrossHalf;
        const long long v = std::max(y0 - kPointCrossHalf, 0LL);
        Token('U', u, v);
        Token('D', u, v + 2 * kPointCrossHalf);
    }

    TExportSettings& FSettings;
    const TPlotJobSettings& FPlot;
    const double FMinX;
    const double FMinY;
    std::string FOut;
    TDoublePointArr FPoints;
};

} // namespace

TPlotJob BuildPlotterJob(TFigureList figures, TExportSettings& settings, const TPlotJobSettings& plot)
{
    const TDoubleRect bounds = SelectionBounds(figures);
    TPlotJob job;
    job.Text = TJobBuilder(settings, plot, bounds).Build(figures);
    job.Width = (bounds.Right - bounds.Left) * plot.XDpi / kMmPerInch;
    job.Height = (bounds.Bottom - bounds.Top) * plot.YDpi / kMmPerInch;
    job.Scope = ExportScopeOf(figures);
    return job;
}

} // namespace kdraw

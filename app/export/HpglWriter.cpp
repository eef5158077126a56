#include "app/export/HpglWriter.h"

#include "app/export/ExportCurves.h"
#include "app/export/ExportNumbers.h"
#include "app/export/TExportSettings.h"
#include "model/figures/basic/TArc.h"
#include "model/figures/basic/TPolyline.h"
#include "platform/system/TRounding.h"

namespace kdraw {

using namespace kredix;

namespace {

// Writes the commands of one text; keeps one point buffer for all figures.
class THpglBuilder {
public:
    THpglBuilder(TExportSettings& settings, const TCuttingOptions* cutting) : FSettings(settings), FCutting(cutting) {}

    std::string Build(TFigureList figures, const TExportPolicy& policy)
    {
        AppendLine(FOut, "IN;");
        ForEachExported(figures, policy, [this](const TFigure& figure, TExportShape shape) { Figure(figure, shape); });
        AppendLine(FOut, "SP0;");
        return std::move(FOut);
    }

private:
    void Figure(const TFigure& figure, TExportShape shape)
    {
        SelectPen(HpglPen(figure.GetPenColor()));
        switch (shape) {
        case TExportShape::esVertex: Drill(figure.GetPoint(figure.GetPointCount())); return;
        case TExportShape::esCircle: CirclePoints(figure, FSettings.TakeSegmentCount(), FPoints); break;
        case TExportShape::esArc:
            ArcPoints(static_cast<const TArc&>(figure), FSettings.TakeSegmentCount(), FPoints);
            break;
        case TExportShape::esEllipse: EllipsePoints(figure, FSettings.TakeSegmentCount(), FPoints); break;
        case TExportShape::esPolyline: Polyline(static_cast<const TPolyline&>(figure)); break;
        case TExportShape::esRectangle: FigurePoints(figure, true, FPoints); break;
        case TExportShape::esLine: FigurePoints(figure, false, FPoints); break;
        case TExportShape::esOther: return;
        }
        Stroke(FPoints);
    }

    void Polyline(const TPolyline& polyline)
    {
        PolylinePoints(polyline, FSettings.TakeArcStep(), FPoints);
        if (FCutting)
            FPoints = CuttingPathPoints(FPoints, polyline.IsClosed(), *FCutting);
    }

    void SelectPen(int pen)
    {
        FOut.append("SP", 2);
        AppendInteger(FOut, pen);
        FOut.append(";\r\n", 3);
    }

    void Move(const char* command, TDoublePoint p)
    {
        FOut.append(command, 2);
        AppendInteger(FOut, RoundHalfAway(CheckedUnits(p.X * kHpglUnitsPerMm)));
        FOut.push_back(' ');
        AppendInteger(FOut, RoundHalfAway(CheckedUnits(p.Y * kHpglUnitsPerMm)));
        FOut.append(";\r\n", 3);
    }

    void Drill(TDoublePoint p)
    {
        Move("PU", p);
        SelectPen(FSettings.UsedDrillPen());
        AppendLine(FOut, "PD;");
    }

    void Stroke(const TDoublePointArr& points)
    {
        for (std::size_t i = 0; i < points.size(); ++i)
            Move(i == 0 ? "PU" : "PD", points[i]);
    }

    TExportSettings& FSettings;
    const TCuttingOptions* FCutting;
    std::string FOut;
    TDoublePointArr FPoints;
};

// The cutting variant walks like the plotter job, from the bottom up.
const TExportPolicy& HpglCuttingPolicy()
{
    return PlotterJobPolicy();
}

} // namespace

int HpglPen(TColor penColor)
{
    switch (penColor) {
    case clBlue: return 2;
    case clRed: return 3;
    case clGreen: return 4;
    case clPurple: return 5;
    case clYellow: return 6;
    case clAqua: return 7;
    case clMaroon: return 8;
    default: return 1;
    }
}

std::string HpglText(TFigureList figures, TExportSettings& settings)
{
    return THpglBuilder(settings, nullptr).Build(figures, HpglPolicy());
}

std::string HpglCuttingText(TFigureList figures, TExportSettings& settings, const TCuttingOptions& options)
{
    return THpglBuilder(settings, &options).Build(figures, HpglCuttingPolicy());
}

} // namespace kdraw

#include "app/export/EssiWriter.h"

#include "app/export/ExportCurves.h"
#include "app/export/ExportNumbers.h"
#include "app/export/TExportSettings.h"
#include "model/figures/basic/TArc.h"
#include "model/figures/basic/TPolyline.h"
#include "model/geometry/Geometry.h"
#include "platform/system/TRounding.h"
#include "platform/system/TTextCodec.h"

#include <cmath>
#include <cstdlib>

namespace kdraw {

using namespace kredix;

namespace {

// The comment's file name: the letters a to z in capitals, everything else as it is.
std::string UpperAsciiName(const QString& fileName)
{
    QByteArray bytes = ToCp1250(fileName);
    for (char& c : bytes)
        if (c >= 'a' && c <= 'z')
            c = char(c - 'a' + 'A');
    return bytes.toStdString();
}

// The kerf code of a pen colour, or nothing.
const char* KerfCode(TColor penColor)
{
    switch (penColor) {
    case clRed: return "30";
    case clBlue: return "29";
    default: return nullptr;
    }
}

class TEssiBuilder {
public:
    TEssiBuilder(TExportSettings& settings, const TEssiOptions& options)
        : FSettings(settings), FScale(options.Inches ? 1.0 / 25.4 : 1.0)
    {
        AppendLine(FOut, "%");
        if (!options.FileName.isEmpty()) {
            AppendLine(FOut, "3");
            AppendLine(FOut, UpperAsciiName(options.FileName));
            AppendLine(FOut, "4");
        }
    }

    std::string Build(TFigureList figures)
    {
        ForEachExported(figures, EssiPolicy(), [this](const TFigure& figure, TExportShape shape) {
            if (CollectCut(figure, shape))
                WriteCut(figure, shape);
        });
        AppendLine(FOut, "/");
        return std::move(FOut);
    }

private:
    // Fills the points of a figure that cuts; false for one that cuts nothing.
    bool CollectCut(const TFigure& figure, TExportShape shape)
    {
        switch (shape) {
        case TExportShape::esCircle:
        case TExportShape::esArc: return true;
        case TExportShape::esRectangle: FigurePoints(figure, true, FPoints); return !FPoints.empty();
        case TExportShape::esLine: FigurePoints(figure, false, FPoints); return FPoints.size() >= 2;
        case TExportShape::esEllipse: EllipsePoints(figure, FSettings.TakeSegmentCount(), FPoints); return true;
        case TExportShape::esPolyline:
            PolylinePoints(static_cast<const TPolyline&>(figure), FSettings.TakeArcStep(), FPoints);
            return !FPoints.empty();
        case TExportShape::esVertex:
        case TExportShape::esOther: return false;
        }
        return false;
    }

    void WriteCut(const TFigure& figure, TExportShape shape)
    {
        const char* kerf = KerfCode(figure.GetPenColor());
        if (kerf)
            AppendLine(FOut, kerf);
        switch (shape) {
        case TExportShape::esCircle: Circle(figure); break;
        case TExportShape::esArc: Arc(static_cast<const TArc&>(figure)); break;
        case TExportShape::esLine: Line(FPoints, kerf); return;
        default: Path(FPoints); break;
        }
        EndCut(kerf);
    }

    void EndCut(const char* kerf)
    {
        AppendLine(FOut, "8");
        if (kerf)
            AppendLine(FOut, "38");
    }

    TDoublePoint Scaled(TDoublePoint p) const { return {p.X * FScale, p.Y * FScale}; }
    int Tenths(double v) const { return RoundHalfEven(CheckedUnits(10.0 * v)); }

    static void AppendStep(std::string& out, long long step)
    {
        out.push_back(step > 0 ? '+' : '-');
        AppendInteger(out, std::llabs(step));
    }

    // The relative move to p (in the unit) as text, and the position becomes p's.
    void AppendMove(TDoublePoint p)
    {
        const int x = Tenths(p.X);
        const int y = Tenths(p.Y);
        AppendStep(FOut, (long long)x - FP);
        AppendStep(FOut, (long long)y - FQ);
        FP = x;
        FQ = y;
    }

    void MoveLine(TDoublePoint p)
    {
        AppendMove(Scaled(p));
        FOut.append("\r\n", 2);
    }

    // A rapid move to the figure's start when the head is not there already.
    void Rapid(TDoublePoint start)
    {
        const TDoublePoint p = Scaled(start);
        if (Tenths(p.X) == FP && Tenths(p.Y) == FQ)
            return;
        AppendLine(FOut, "5");
        MoveLine(start);
        AppendLine(FOut, "6");
    }

    void Circle(const TFigure& circle)
    {
        const TDoublePoint c = circle.GetPoint(1);
        const double r = circle.GetRadius();
        Rapid({c.X + r, c.Y});
        AppendLine(FOut, "7");
        FOut.append("++-", 3);
        AppendInteger(FOut, Tenths(r * FScale));
        FOut.append("++\r\n", 4);
    }

    // The arc record: the step from start to end, the centre's offset from the start, and "+"
    // for the counter-clockwise direction.
    void Arc(const TArc& arc)
    {
        const TDoublePoint c = arc.GetPoint(1);
        const double r = arc.GetRadius();
        const auto [s, e] = ArcAnglesOf(arc);
        Rapid({c.X + r * std::cos(s), c.Y + r * std::sin(s)});
        AppendLine(FOut, "7");
        const int startX = FP;
        const int startY = FQ;
        AppendMove(Scaled({c.X + r * std::cos(e), c.Y + r * std::sin(e)}));
        const TDoublePoint centre = Scaled(c);
        AppendStep(FOut, (long long)Tenths(centre.X) - startX);
        AppendStep(FOut, (long long)Tenths(centre.Y) - startY);
        FOut.append("+\r\n", 3);
    }

    void Path(const TDoublePointArr& points)
    {
        Rapid(points.front());
        AppendLine(FOut, "7");
        for (std::size_t i = 1; i < points.size(); ++i)
            MoveLine(points[i]);
    }

    // A line is cut piece by piece, each piece a cut of its own.
    void Line(const TDoublePointArr& points, const char* kerf)
    {
        Rapid(points.front());
        for (std::size_t i = 1; i < points.size(); ++i) {
            AppendLine(FOut, "7");
            MoveLine(points[i]);
            EndCut(kerf);
        }
    }

    TExportSettings& FSettings;
    const double FScale;
    std::string FOut;
    TDoublePointArr FPoints;
    int FP = 0; // the head's position in tenths of the unit
    int FQ = 0;
};

} // namespace

std::string EssiText(TFigureList figures, TExportSettings& settings, const TEssiOptions& options)
{
    return TEssiBuilder(settings, options).Build(figures);
}

} // namespace kdraw

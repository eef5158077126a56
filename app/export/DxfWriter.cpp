#include "app/export/DxfWriter.h"

#include "app/export/ExportCurves.h"
#include "app/export/ExportNumbers.h"
#include "app/export/TExportSettings.h"
#include "model/figures/basic/TArc.h"
#include "model/figures/basic/TPolyline.h"
#include "platform/system/TTextCodec.h"

namespace kdraw {

using namespace kredix;

namespace {

constexpr double kMmPerInch = 25.4;

class TDxfBuilder {
public:
    explicit TDxfBuilder(TExportSettings& settings) : FSettings(settings) {}

    std::string Build(TFigureList figures, const QString& fileName)
    {
        if (!fileName.isEmpty())
            Comment(fileName);
        Header(SelectionBounds(figures));
        for (const char* item : {"  0", "SECTION", "  2", "ENTITIES", "  0"})
            AppendLine(FOut, item);
        ForEachExported(figures, DxfPolicy(),
                        [this](const TFigure& figure, TExportShape shape) { Entity(figure, shape); });
        for (const char* item : {"ENDSEC", "  0", "EOF"})
            AppendLine(FOut, item);
        return std::move(FOut);
    }

private:
    // The file name in capitals (letters a to z only).
    void Comment(const QString& fileName)
    {
        QByteArray bytes = ToCp1250(fileName);
        for (char& c : bytes)
            if (c >= 'a' && c <= 'z')
                c = char(c - 'a' + 'A');
        AppendLine(FOut, "999");
        AppendLine(FOut, bytes.toStdString());
    }

    // The version, the units and the extents. The units are said twice: "$MEASUREMENT" 0 (the
    // imperial system) for readers that look only at it, and "$INSUNITS" 1 (inches) for readers
    // that take a file without it as millimetres.
    void Header(const TDoubleRect& bounds)
    {
        for (const char* item :
             {"  0", "SECTION", "  2", "HEADER", "  9", "$ACADVER", "  1", "AC1006", "  9", "$MEASUREMENT", " 70",
              "     0", "  9", "$INSUNITS", " 70", "     1", "  9", "$EXTMIN"})
            AppendLine(FOut, item);
        Point(" 10", " 20", {bounds.Left, bounds.Top});
        AppendLine(FOut, "  9");
        AppendLine(FOut, "$EXTMAX");
        Point(" 10", " 20", {bounds.Right, bounds.Bottom});
        AppendLine(FOut, "  0");
        AppendLine(FOut, "ENDSEC");
    }

    void Entity(const TFigure& figure, TExportShape shape)
    {
        const int color = DxfColor(figure.GetPenColor());
        switch (shape) {
        case TExportShape::esVertex: PointEntity(figure.GetPoint(1), color); break;
        case TExportShape::esArc:
            ArcPoints(static_cast<const TArc&>(figure), FSettings.TakeSegmentCount(), FPoints);
            Polyline(FPoints, false, color);
            break;
        case TExportShape::esCircle: Circle(figure, color); break;
        case TExportShape::esEllipse:
            EllipsePoints(figure, FSettings.TakeSegmentCount(), FPoints);
            Polyline(FPoints, false, color);
            break;
        case TExportShape::esPolyline: {
            const auto& polyline = static_cast<const TPolyline&>(figure);
            PolylinePoints(polyline, FSettings.TakeArcStep(), FPoints);
            Polyline(FPoints, polyline.IsClosed(), color);
            break;
        }
        case TExportShape::esRectangle:
            FigurePoints(figure, false, FPoints);
            Polyline(FPoints, true, color);
            break;
        case TExportShape::esLine: Line(figure, color); break;
        case TExportShape::esOther: break;
        }
    }

    void Length(const char* code, double mm)
    {
        AppendLine(FOut, code);
        AppendFixed4(FOut, mm / kMmPerInch);
        FOut.append("\r\n", 2);
    }

    void Point(const char* xCode, const char* yCode, TDoublePoint p)
    {
        Length(xCode, p.X);
        Length(yCode, p.Y);
    }

    void ZeroZ(const char* code)
    {
        AppendLine(FOut, code);
        AppendLine(FOut, "0.0");
    }

    // Type name, layer and colour; the "  0" before the type name is already written.
    void Start(const char* type, int color)
    {
        AppendLine(FOut, type);
        AppendLine(FOut, "  8");
        AppendLine(FOut, "WARSTWA_1");
        AppendLine(FOut, " 62");
        FOut.append("     ", 5);
        AppendInteger(FOut, color);
        FOut.append("\r\n", 2);
    }

    void PointEntity(TDoublePoint p, int color)
    {
        Start("POINT", color);
        Point(" 10", " 20", p);
        ZeroZ(" 30");
        AppendLine(FOut, "  0");
    }

    void Line(const TFigure& line, int color)
    {
        Start("LINE", color);
        AppendLine(FOut, "  6");
        AppendLine(FOut, "CONTINUOUS");
        Point(" 10", " 20", line.GetPoint(1));
        ZeroZ(" 30");
        Point(" 11", " 21", line.GetPoint(2));
        ZeroZ(" 31");
        AppendLine(FOut, "  0");
    }

    void Circle(const TFigure& circle, int color)
    {
        Start("CIRCLE", color);
        Point(" 10", " 20", circle.GetPoint(1));
        ZeroZ(" 30");
        Length(" 40", circle.GetRadius());
        AppendLine(FOut, "  0");
    }

    // A polyline with no vertex is left out: readers reject one.
    void Polyline(const TDoublePointArr& points, bool closed, int color)
    {
        if (points.empty())
            return;
        Start("POLYLINE", color);
        for (const char* item : {"  6", "CONTINUOUS", " 66", "     1", " 40", "0.003000", " 41", "0.003000"})
            AppendLine(FOut, item);
        if (closed) {
            AppendLine(FOut, " 70");
            AppendLine(FOut, "     1");
        }
        for (const TDoublePoint& p : points) {
            AppendLine(FOut, "  0");
            Start("VERTEX", color);
            AppendLine(FOut, "  6");
            AppendLine(FOut, "CONTINUOUS");
            Point(" 10", " 20", p);
        }
        for (const char* item : {"  0", "SEQEND", "  0"})
            AppendLine(FOut, item);
    }

    TExportSettings& FSettings;
    std::string FOut;
    TDoublePointArr FPoints;
};

} // namespace

int DxfColor(TColor penColor)
{
    switch (penColor) {
    case clBlack: return 39;
    case clRed: return 20;
    case clGreen: return 114;
    case clYellow: return 2;
    case clNavy: return 184;
    case clPurple: return 230;
    case clBlue: return 150;
    default: return 0;
    }
}

std::string DxfText(TFigureList figures, TExportSettings& settings, const QString& fileName)
{
    return TDxfBuilder(settings).Build(figures, fileName);
}

} // namespace kdraw

#include "app/import/DxfToMacro.h"

#include "app/import/EImportError.h"
#include "app/import/ImportTexts.h"
#include "app/import/TFileLines.h"
#include "app/import/TMacroStatementWriter.h"
#include "document/dxf/DxfShapes.h"
#include "document/dxf/TDxfGroupReader.h"

#include <algorithm>
#include <cmath>

namespace kdraw {

using kredix::TDoublePoint;

namespace {

constexpr double kMillimetresPerInch = 25.4;
constexpr std::string_view kEntityEnd = "  0";
// The chords drawn for a bulge arc stray from it by at most this many millimetres; with the
// text's three decimals every drawn point and chord stays within 0.01 mm of the arc.
constexpr double kBulgeTolerance = 0.005;
// At most so many chords per arc, and so many points between arc ends in one file, so that a
// file cannot make a text of unbounded size.
constexpr int kMaxChordsPerArc = 4096;
constexpr std::int64_t kMaxArcPoints = 1'000'000;

// The chords an arc of the radius and sweep needs to stay within kBulgeTolerance.
int ChordsFor(double radius, double sweep)
{
    const double step = 2.0 * std::acos(std::max(-1.0, 1.0 - kBulgeTolerance / radius));
    const double chords = std::ceil(sweep / step);
    return chords >= kMaxChordsPerArc ? kMaxChordsPerArc : std::max(1, int(chords));
}

QByteArrayView View(std::string_view text)
{
    return QByteArrayView(text.data(), qsizetype(text.size()));
}

TMacroColour DxfColour(std::int32_t number)
{
    switch (number) {
    case 2: return TMacroColour::mcYellow;
    case 20: return TMacroColour::mcLowerRed;
    case 30: return TMacroColour::mcOrange;
    case 114: return TMacroColour::mcLowerGreen;
    case 150: return TMacroColour::mcLowerBlue;
    case 184: return TMacroColour::mcViolet;
    case 230: return TMacroColour::mcPink;
    default: return TMacroColour::mcBlack;
    }
}

// The groups of the file: a code line, then its value line. Every read checks that the line is
// there; a file that ends before a value, or where a reader still needs a group, raises
// EImportError with the last line.
class TDxfGroups {
public:
    explicit TDxfGroups(std::string_view text) : FLines(View(text)) {}

    // The next code line (empty lines are stepped over); false at the end of the file.
    bool NextCode()
    {
        FBefore = FLines.Mark();
        while (FLines.Next(FRawCode))
            if (!TrimControls(FRawCode).empty())
                return true;
        return false;
    }
    // NextCode that must find one.
    void RequireCode()
    {
        if (!NextCode())
            throw EImportError::EndsEarly(FLines.LineNumber());
    }
    std::string_view Code() const { return TrimControls(FRawCode); }
    bool CodeIs(std::string_view code) const { return Code() == code; }
    bool AtEntityEnd() const { return FRawCode == kEntityEnd; }
    // The value line of the code just read, trimmed.
    std::string_view Value()
    {
        std::string_view value;
        if (!FLines.Next(value))
            throw EImportError::EndsEarly(FLines.LineNumber());
        return TrimControls(value);
    }
    // The code just read is read again by the next NextCode.
    void StepBack() { FLines.Reset(FBefore); }

    TFileLines::TMark Mark() const { return FLines.Mark(); }
    void Reset(TFileLines::TMark mark) { FLines.Reset(mark); }
    bool AtEnd() const { return FLines.AtEnd(); }
    int Line() const { return FLines.LineNumber(); }

private:
    TFileLines FLines;
    TFileLines::TMark FBefore;
    std::string_view FRawCode;
};

class TDxfTranslator {
public:
    TDxfTranslator(std::string_view text, const TDxfImportOptions& options)
        : FGroups(text)
        , FLengthFactor(options.ScalePercent / 100.0 * (options.Metric ? 1.0 : kMillimetresPerInch))
        , FWriter(text.size())
    {}

    std::string Translate()
    {
        FindEntities();
        ScanEntities();
        return FWriter.Finish();
    }

private:
    // Places the reading after the last value "ENTITIES"; unreadable without one or when it is
    // the file's last line.
    void FindEntities()
    {
        std::optional<TFileLines::TMark> start;
        while (FGroups.NextCode()) {
            const std::string_view value = FGroups.Value();
            if (EqualsUpper(value, "ENTITIES"))
                start = FGroups.Mark();
        }
        if (!start)
            throw EImportError(texts::kDxfUnreadable);
        FGroups.Reset(*start);
        if (FGroups.AtEnd())
            throw EImportError(texts::kDxfUnreadable);
    }

    void ScanEntities()
    {
        for (;;) {
            FGroups.RequireCode();
            const bool named = FGroups.CodeIs("0");
            const std::string_view value = FGroups.Value();
            if (!named)
                continue;
            if (EqualsUpper(value, "ENDSEC"))
                return;
            if (EqualsUpper(value, "POLYLINE"))
                Polyline();
            else if (EqualsUpper(value, "LWPOLYLINE"))
                LightPolyline();
            else if (EqualsUpper(value, "LINE"))
                Line();
            else if (EqualsUpper(value, "ARC"))
                Arc();
            else if (EqualsUpper(value, "CIRCLE"))
                Circle();
        }
    }

    // --- Entities ------------------------------------------------------------------------------

    void Polyline()
    {
        TPolylinePoints points;
        TDoublePoint point;
        bool closed = false;
        for (;;) {
            FGroups.RequireCode();
            const bool named = FGroups.CodeIs("0");
            if (FGroups.CodeIs("62")) {
                FWriter.SetPenColor(Colour());
            } else if (FGroups.CodeIs("70")) {
                closed = FGroups.Value() == "1";
            } else {
                const std::string_view value = FGroups.Value();
                if (named && EqualsUpper(value, "VERTEX")) {
                    double bulge = 0.0;
                    Vertex(point, bulge);
                    AddVertex(points, point);
                    points.Bulge = bulge;
                } else if (named && EqualsUpper(value, "SEQEND")) {
                    EndPolyline(points, closed);
                    return;
                }
            }
        }
    }

    // The groups of one vertex up to the next entity's "  0", which is read again after it.
    void Vertex(TDoublePoint& point, double& bulge)
    {
        for (;;) {
            FGroups.RequireCode();
            if (FGroups.AtEntityEnd()) {
                FGroups.StepBack();
                return;
            }
            if (FGroups.CodeIs("10"))
                point.X = Length();
            else if (FGroups.CodeIs("20"))
                point.Y = Length();
            else if (FGroups.CodeIs("42"))
                bulge = Checked(Number());
            else
                FGroups.Value();
        }
    }

    // A bulge (group 42) belongs to the vertex read last.
    void LightPolyline()
    {
        TPolylinePoints points;
        bool closed = false;
        for (;;) {
            FGroups.RequireCode();
            if (FGroups.AtEntityEnd()) {
                FGroups.StepBack();
                EndPolyline(points, closed);
                return;
            }
            if (FGroups.CodeIs("62"))
                FWriter.SetPenColor(Colour());
            else if (FGroups.CodeIs("90"))
                Count();
            else if (FGroups.CodeIs("70"))
                closed = FGroups.Value() == "1";
            else if (FGroups.CodeIs("10"))
                AddVertex(points, LightVertex());
            else if (FGroups.CodeIs("42"))
                points.Bulge = Checked(Number());
            else
                FGroups.Value();
        }
    }

    // X from the "10" group, Y from the value of the group after it.
    TDoublePoint LightVertex()
    {
        TDoublePoint point;
        point.X = Length();
        FGroups.RequireCode();
        point.Y = Length();
        return point;
    }

    // The point list of a polyline as it is written: the vertices so far, the first and the last
    // of them, and the bulge of the last one (the segment that starts there).
    struct TPolylinePoints {
        std::int64_t Count = 0;
        TDoublePoint First;
        TDoublePoint Last;
        double Bulge = 0.0;
    };

    // The points of the arc from the last vertex when it has a bulge, then the vertex.
    void AddVertex(TPolylinePoints& points, TDoublePoint vertex)
    {
        if (points.Count == 0)
            points.First = vertex;
        else
            AddArcPoints(points, vertex);
        FWriter.SetPointArray(points.Count++, vertex);
        points.Last = vertex;
        points.Bulge = 0.0;
    }

    // The points strictly between the ends of the segment from the last vertex to `to` on the arc
    // its bulge gives (the document's DXF reader's arc of a bulge); none for a straight segment.
    void AddArcPoints(TPolylinePoints& points, TDoublePoint to)
    {
        const std::optional<kredix::TDxfArcShape> arc =
            kredix::TDxfArcShape::FromBulge({points.Last.X, points.Last.Y, 0.0}, {to.X, to.Y, 0.0}, points.Bulge);
        if (!arc)
            return;
        const int chords = ChordsFor(arc->Radius(), arc->End - arc->Start);
        FArcPoints += chords - 1;
        if (FArcPoints > kMaxArcPoints)
            throw EImportError(FGroups.Line(), texts::kTooManyArcPoints);
        for (int k = 1; k < chords; ++k) {
            const kredix::Point3D p = arc->PointAt(arc->Start + (arc->End - arc->Start) * k / chords);
            FWriter.SetPointArray(points.Count++, {Checked(p.x), Checked(p.y)});
        }
    }

    // A closed polyline's last bulge bends the segment back to the first vertex.
    void EndPolyline(TPolylinePoints& points, bool closed)
    {
        if (points.Count == 0)
            return;
        if (closed) {
            AddArcPoints(points, points.First);
            FWriter.Polygon();
        } else {
            FWriter.PolyLine();
        }
    }

    void Line()
    {
        TMacroColour colour = TMacroColour::mcBlack;
        TDoublePoint from, to;
        while (NextEntityCode()) {
            if (FGroups.CodeIs("62"))
                colour = Colour();
            else if (FGroups.CodeIs("10"))
                from.X = Length();
            else if (FGroups.CodeIs("20"))
                from.Y = Length();
            else if (FGroups.CodeIs("11"))
                to.X = Length();
            else if (FGroups.CodeIs("21"))
                to.Y = Length();
            else
                FGroups.Value();
        }
        FWriter.SetPenColor(colour);
        FWriter.Line(from, to);
    }

    void Arc()
    {
        TMacroColour colour = TMacroColour::mcBlack;
        TDoublePoint centre;
        double radius = 0.0, start = 0.0, end = 360.0;
        while (NextEntityCode()) {
            if (FGroups.CodeIs("62"))
                colour = Colour();
            else if (!CentreOrRadius(centre, radius)) {
                if (FGroups.CodeIs("50"))
                    start = Angle();
                else if (FGroups.CodeIs("51"))
                    end = Angle();
                else
                    FGroups.Value();
            }
        }
        FWriter.SetPenColor(colour);
        FWriter.Arc(centre, radius, start, end);
        FWriter.DeSelectAll();
    }

    void Circle()
    {
        TMacroColour colour = TMacroColour::mcBlack;
        TDoublePoint centre;
        double radius = 0.0;
        while (NextEntityCode()) {
            if (FGroups.CodeIs("62"))
                colour = Colour();
            else if (!CentreOrRadius(centre, radius))
                FGroups.Value();
        }
        FWriter.SetPenColor(colour);
        FWriter.Circle(centre, radius);
        FWriter.DeSelectAll();
    }

    // --- Groups --------------------------------------------------------------------------------

    // The next code of the entity; false at its "  0", which is read again after it.
    bool NextEntityCode()
    {
        FGroups.RequireCode();
        if (!FGroups.AtEntityEnd())
            return true;
        FGroups.StepBack();
        return false;
    }

    // Reads the group when its code is 10, 20 (the centre) or 40 (the radius).
    bool CentreOrRadius(TDoublePoint& centre, double& radius)
    {
        if (FGroups.CodeIs("10"))
            centre.X = Length();
        else if (FGroups.CodeIs("20"))
            centre.Y = Length();
        else if (FGroups.CodeIs("40"))
            radius = Length();
        else
            return false;
        return true;
    }

    double Number()
    {
        const std::string_view text = FGroups.Value();
        const std::optional<double> value = kredix::TDxfGroupReader::ParseDouble(View(text));
        if (!value)
            throw EImportError::NotAFloat(FGroups.Line(), View(text));
        return *value;
    }

    double Checked(double value)
    {
        if (!TMacroStatementWriter::Writable(value))
            throw EImportError(FGroups.Line(), texts::kNumberOutOfRange.arg(value));
        return value;
    }

    double Length() { return Checked(Number() * FLengthFactor); }
    double Angle() { return Checked(Number()); }

    std::int32_t Integer()
    {
        const std::string_view text = FGroups.Value();
        const std::optional<std::int32_t> value = kredix::TDxfGroupReader::ParseInteger(View(text));
        if (!value)
            throw EImportError::NotAnInteger(FGroups.Line(), View(text));
        return *value;
    }

    TMacroColour Colour() { return DxfColour(Integer()); }

    void Count()
    {
        const std::string_view text = FGroups.Value();
        if (!text.empty() && !kredix::TDxfGroupReader::ParseInteger(View(text)))
            throw EImportError::NotAnInteger(FGroups.Line(), View(text));
    }

    TDxfGroups FGroups;
    const double FLengthFactor;
    TMacroStatementWriter FWriter;
    std::int64_t FArcPoints = 0;
};

} // namespace

std::optional<bool> DxfHeaderMetric(std::string_view fileText)
{
    TDxfGroups groups(fileText);
    std::optional<bool> metric;
    while (groups.NextCode()) {
        if (!EqualsUpper(groups.Value(), "$MEASUREMENT"))
            continue;
        groups.RequireCode();
        metric = groups.Value() == "1";
    }
    return metric;
}

std::string DxfToMacro(std::string_view fileText, const TDxfImportOptions& options)
{
    return TDxfTranslator(fileText, options).Translate();
}

} // namespace kdraw

#include "app/import/DxfToMacro.h"

#include "app/import/EImportError.h"
#include "app/import/ImportTexts.h"
#include "app/import/TDxfGroups.h"
#include "app/import/TMacroStatementWriter.h"
#include "document/dxf/DxfGeometry.h"
#include "document/dxf/DxfShapes.h"
#include "document/dxf/TDxfGroupReader.h"
#include "document/dxf/TDxfRangeCheck.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <vector>

namespace kdraw {

using kredix::Matrix4;
using kredix::Point3D;
using kredix::TDoublePoint;
using kredix::TDxfArcShape;
using kredix::TDxfRangeCheck;

namespace {

constexpr double kDegreesPerRadian = 180.0 / std::numbers::pi;
// The chords drawn for an arc stray from it by at most this many millimetres; the text's three
// decimals move a point by less than 0.001 mm more, so every drawn point and chord stays within
// 0.01 mm of the arc.
constexpr double kArcTolerance = 0.009;
// At most so many chords per arc, and so many points between arc ends in one file: a floor, and
// one more for every kFileBytesPerArcPoint bytes of the file. A point takes some 40 bytes of text,
// so a file's text stays within about twenty times its size beyond the floor's 80 MB.
constexpr int kMaxChordsPerArc = 4096;
constexpr std::int64_t kMinArcPoints = 2'000'000;
constexpr std::int64_t kFileBytesPerArcPoint = 2;

// POLYLINE flags (group 70).
constexpr int kClosed = 1; // a mesh: closed in M
constexpr int kPolyline3D = 8;
constexpr int kPolygonMesh = 16;
constexpr int kClosedInN = 32;
constexpr int kPolyfaceMesh = 64;
// VERTEX flags.
constexpr int kSplineFrameVertex = 16;
constexpr int kMeshVertex = 64;
constexpr int kFaceRecord = 128;

// The chords an arc of the radius and sweep (radians) needs to stay within kArcTolerance.
int ChordsFor(double radius, double sweep)
{
    const double step = 2.0 * std::acos(std::max(-1.0, 1.0 - kArcTolerance / radius));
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

// The map from an entity's own coordinates to the world's for its extrusion direction; none for
// the world's own plane.
std::optional<Matrix4> PlaneOf(const Point3D& extrusion)
{
    return kredix::OcsMatrix(kredix::NormalizeExtrusion(extrusion));
}

Point3D Placed(const std::optional<Matrix4>& plane, const Point3D& p)
{
    return plane ? kredix::TransformPoint3D(*plane, p) : p;
}

TDxfArcShape Placed(const std::optional<Matrix4>& plane, const TDxfArcShape& arc)
{
    return plane ? arc.Transformed(*plane) : arc;
}

// A vertex of a polyline in its own plane, with the bulge of the segment that starts there.
struct TDxfVertex {
    Point3D Point;
    double Bulge = 0.0;
};

// Up to four vertex numbers of a polyface's face, from 0; -1 where the face has no more.
using TDxfFace = std::array<int, 4>;

// The header groups of a POLYLINE.
struct TPolylineHeader {
    std::optional<TMacroColour> Colour;
    int Flags = 0;
    double Elevation = 0.0;
    std::int32_t M = 0;
    std::int32_t N = 0;
    Point3D Extrusion = kredix::AxisZ3D;
};

class TDxfTranslator {
public:
    TDxfTranslator(std::string_view text, const TDxfImportOptions& options)
        : FGroups(text)
        , FLengthFactor(options.ScalePercent / 100.0 * kredix::MillimetresPerDxfUnit(options.Units))
        , FWriter(text.size())
        , FArcPointBudget(kMinArcPoints + std::int64_t(text.size()) / kFileBytesPerArcPoint)
    {}

    TDxfTranslation Translate()
    {
        FindEntities();
        ScanEntities();
        return {FWriter.Finish(), std::move(FSkipped)};
    }

private:
    // Places the reading after the group 2 "ENTITIES" that follows a group 0 "SECTION" (the last
    // such section header when there are more): a block, an attribute or any other group 2 of that
    // name elsewhere starts nothing. Unreadable without such a section or when its name is the
    // file's last line.
    void FindEntities()
    {
        std::optional<TFileLines::TMark> start;
        bool sectionStart = false;
        while (FGroups.Next()) {
            if (sectionStart && FGroups.Code() == 2 && EqualsUpper(FGroups.Value(), "ENTITIES"))
                start = FGroups.Mark();
            sectionStart = FGroups.Code() == 0 && EqualsUpper(FGroups.Value(), "SECTION");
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
            FGroups.Require();
            if (FGroups.Code() != 0)
                continue;
            const std::string_view name = FGroups.Value();
            if (EqualsUpper(name, "ENDSEC"))
                return;
            FEntityLine = FGroups.Line();
            if (EqualsUpper(name, "POLYLINE"))
                Polyline();
            else if (EqualsUpper(name, "LWPOLYLINE"))
                LightPolyline();
            else if (EqualsUpper(name, "LINE"))
                Line();
            else if (EqualsUpper(name, "ARC"))
                Arc();
            else if (EqualsUpper(name, "CIRCLE"))
                Circle();
            else if (!EqualsUpper(name, "ATTRIB") && !EqualsUpper(name, "SEQEND"))
                FSkipped.Count(View(name));
        }
    }

    // --- Polylines -----------------------------------------------------------------------------

    void Polyline()
    {
        TPolylineHeader header;
        PolylineHeader(header);
        FVertices.clear();
        FFaces.clear();
        Point3D point;
        for (;;) {
            FGroups.Require();
            if (FGroups.Code() != 0)
                continue;
            if (EqualsUpper(FGroups.Value(), "VERTEX"))
                Vertex(header.Flags, point);
            else if (EqualsUpper(FGroups.Value(), "SEQEND"))
                break;
        }
        if (header.Colour)
            FWriter.SetPenColor(*header.Colour);
        if (header.Flags & kPolygonMesh)
            PolygonMesh(header);
        else if (header.Flags & kPolyfaceMesh)
            PolyfaceMesh();
        else
            PolylineOf(header);
    }

    void PolylineHeader(TPolylineHeader& header)
    {
        while (NextEntityGroup()) {
            switch (FGroups.Code()) {
            case 62: header.Colour = Colour(); break;
            case 70: header.Flags = Integer(); break;
            case 30: header.Elevation = Length(); break;
            case 71: header.M = Integer(); break;
            case 72: header.N = Integer(); break;
            default: ExtrusionGroup(header.Extrusion); break;
            }
        }
    }

    // A vertex's groups up to the next group 0; its point starts as the last vertex's.
    void Vertex(int polylineFlags, Point3D& point)
    {
        double bulge = 0.0;
        int flags = 0;
        TDxfFace face = {-1, -1, -1, -1};
        while (NextEntityGroup()) {
            const int code = FGroups.Code();
            if (code == 10)
                point.x = Length();
            else if (code == 20)
                point.y = Length();
            else if (code == 30)
                point.z = Length();
            else if (code == 42)
                bulge = Checked(Number());
            else if (code == 70)
                flags = Integer();
            else if (code >= 71 && code <= 74)
                face[std::size_t(code - 71)] = FaceIndex();
        }
        const bool mesh = (polylineFlags & (kPolygonMesh | kPolyfaceMesh)) != 0;
        if (mesh && (flags & kFaceRecord) && !(flags & kMeshVertex))
            FFaces.push_back(face);
        else if (mesh || !(flags & kSplineFrameVertex))
            FVertices.push_back({point, bulge});
    }

    // A face's vertex number as an index from 0; -1 for 0, which ends the face.
    int FaceIndex()
    {
        const std::int64_t number = Integer();
        return number == 0 ? -1 : int(std::abs(number) - 1);
    }

    // A 2D polyline lies in its own plane at its elevation; a 3D one in the world.
    void PolylineOf(const TPolylineHeader& header)
    {
        if (header.Flags & kPolyline3D) {
            for (TDxfVertex& vertex : FVertices)
                vertex.Bulge = 0.0;
            WritePath(FVertices, header.Flags & kClosed, std::nullopt);
            return;
        }
        for (TDxfVertex& vertex : FVertices)
            vertex.Point.z = header.Elevation;
        WritePath(FVertices, header.Flags & kClosed, PlaneOf(header.Extrusion));
    }

    // Rows of N vertices, M of them, then the columns.
    void PolygonMesh(const TPolylineHeader& header)
    {
        const std::int64_t m = header.M, n = header.N;
        if (m < 1 || n < 1 || m * n != std::int64_t(FVertices.size())) {
            FSkipped.Count("POLYLINE");
            return;
        }
        std::vector<TDxfVertex> line;
        for (std::int64_t row = 0; row < m; ++row) {
            line.assign(FVertices.begin() + row * n, FVertices.begin() + (row + 1) * n);
            WriteMeshLine(line, header.Flags & kClosedInN);
        }
        for (std::int64_t column = 0; column < n; ++column) {
            line.clear();
            for (std::int64_t row = 0; row < m; ++row)
                line.push_back(FVertices[std::size_t(row * n + column)]);
            WriteMeshLine(line, header.Flags & kClosed);
        }
    }

    void WriteMeshLine(std::vector<TDxfVertex>& line, bool closed)
    {
        for (TDxfVertex& vertex : line)
            vertex.Bulge = 0.0;
        if (line.size() >= 2)
            WritePath(line, closed && line.size() > 2, std::nullopt);
    }

    // Each face's outline through the vertices it names; a number that names no vertex is left out.
    void PolyfaceMesh()
    {
        std::vector<TDxfVertex> outline;
        for (const TDxfFace& face : FFaces) {
            outline.clear();
            for (int index : face) {
                if (index < 0)
                    break;
                if (std::size_t(index) < FVertices.size())
                    outline.push_back({FVertices[std::size_t(index)].Point});
            }
            if (outline.size() >= 2)
                WritePath(outline, outline.size() > 2, std::nullopt);
        }
    }

    // A bulge (group 42) belongs to the vertex read last.
    void LightPolyline()
    {
        FVertices.clear();
        std::optional<TMacroColour> colour;
        bool closed = false;
        double elevation = 0.0;
        Point3D extrusion = kredix::AxisZ3D;
        while (NextEntityGroup()) {
            switch (FGroups.Code()) {
            case 62: colour = Colour(); break;
            case 90: Count(); break;
            case 70: closed = (Integer() & kClosed) != 0; break;
            case 38: elevation = Length(); break;
            case 10: FVertices.push_back({LightVertex()}); break;
            case 42: LightBulge(); break;
            default: ExtrusionGroup(extrusion); break;
            }
        }
        if (colour)
            FWriter.SetPenColor(*colour);
        for (TDxfVertex& vertex : FVertices)
            vertex.Point.z = elevation;
        WritePath(FVertices, closed, PlaneOf(extrusion));
    }

    // X from the "10" group, Y from the value of the group after it.
    Point3D LightVertex()
    {
        Point3D point;
        point.x = Length();
        FGroups.Require();
        point.y = Length();
        return point;
    }

    void LightBulge()
    {
        const double bulge = Checked(Number());
        if (!FVertices.empty())
            FVertices.back().Bulge = bulge;
    }

    // --- Writing points ------------------------------------------------------------------------

    // The vertices and the points of the arcs between them as one point list, drawn as a polygon
    // when closed (the last bulge bending the way back to the first vertex), else as a polyline.
    void WritePath(const std::vector<TDxfVertex>& vertices, bool closed, const std::optional<Matrix4>& plane)
    {
        if (vertices.empty())
            return;
        CheckPath(vertices, closed, plane);
        std::int64_t index = 0;
        for (std::size_t i = 0; i < vertices.size(); ++i) {
            WritePoint(index, Placed(plane, vertices[i].Point));
            const bool last = i + 1 == vertices.size();
            if (!last || closed)
                WriteBulgeArc(index, vertices[i], vertices[last ? 0 : i + 1].Point, plane);
        }
        if (closed)
            FWriter.Polygon();
        else
            FWriter.PolyLine();
    }

    // The vertices and the arcs between them, placed, within the range of every import.
    void CheckPath(const std::vector<TDxfVertex>& vertices, bool closed, const std::optional<Matrix4>& plane)
    {
        TDxfRangeCheck check(1.0);
        for (std::size_t i = 0; i < vertices.size(); ++i) {
            check.Point(Placed(plane, vertices[i].Point));
            const bool last = i + 1 == vertices.size();
            if (last && !closed)
                continue;
            if (const std::optional<TDxfArcShape> arc = BulgeArc(vertices[i], vertices[last ? 0 : i + 1].Point))
                check.SegmentArc(Placed(plane, *arc));
        }
        ThrowOutOfRange(check);
    }

    // The arc of the segment's bulge in its own plane (the document's DXF reader's arc of a bulge);
    // none for a straight segment.
    static std::optional<TDxfArcShape> BulgeArc(const TDxfVertex& from, const Point3D& to)
    {
        return TDxfArcShape::FromBulge(from.Point, to, from.Bulge);
    }

    // The points strictly between the ends of the segment on the arc its bulge gives; none for a
    // straight segment, or one whose arc is no finite curve, which both imports draw straight.
    void WriteBulgeArc(std::int64_t& index, const TDxfVertex& from, const Point3D& to,
                       const std::optional<Matrix4>& plane)
    {
        const std::optional<TDxfArcShape> arc = BulgeArc(from, to);
        if (arc && Placed(plane, *arc).IsFinite())
            WriteArcPoints(index, *arc, plane, false, false);
    }

    void ThrowOutOfRange(const TDxfRangeCheck& check) const
    {
        if (const QString fault = check.Fault(); !fault.isEmpty())
            throw EImportError(FEntityLine, fault);
    }

    // The points that split the arc (in its own plane) into chords within kArcTolerance, its
    // start and its end only when asked for.
    void WriteArcPoints(std::int64_t& index, const TDxfArcShape& arc, const std::optional<Matrix4>& plane,
                        bool withStart, bool withEnd)
    {
        const int chords = ChordsFor(arc.Radius(), arc.End - arc.Start);
        const int first = withStart ? 0 : 1;
        const int last = withEnd ? chords : chords - 1;
        FArcPoints += std::max(0, last - first + 1);
        if (FArcPoints > FArcPointBudget)
            throw EImportError(FGroups.Line(), texts::kTooManyArcPoints);
        const TDxfArcShape placed = Placed(plane, arc);
        for (int k = first; k <= last; ++k)
            WritePoint(index, placed.PointAt(placed.Start + (placed.End - placed.Start) * k / chords));
    }

    void WritePoint(std::int64_t& index, const Point3D& p) { FWriter.SetPointArray(index++, {p.x, p.y}); }

    // An arc or circle of another plane: as one when it stays circular seen from above (an arc
    // counter-clockwise from its start, which a mirroring plane moves to the other end), else as
    // the points of its outline.
    void WritePlacedArc(const TDxfArcShape& arc, const Matrix4& plane, bool circle)
    {
        const TDxfArcShape placed = arc.Transformed(plane);
        if (placed.IsCircular()) {
            const TDoublePoint centre{placed.Centre.x, placed.Centre.y};
            if (circle) {
                FWriter.Circle(centre, placed.Radius());
                return;
            }
            const double sweep = (arc.End - arc.Start) * kDegreesPerRadian;
            const double start = placed.StartAngle() * kDegreesPerRadian;
            FWriter.Arc(centre, placed.Radius(), start, start + sweep > 360.0 ? start + sweep - 360.0 : start + sweep);
            return;
        }
        std::int64_t index = 0;
        WriteArcPoints(index, arc, plane, true, !circle);
        if (circle)
            FWriter.Polygon();
        else
            FWriter.PolyLine();
    }

    // --- Lines, arcs and circles ---------------------------------------------------------------

    void Line()
    {
        TMacroColour colour = TMacroColour::mcBlack;
        TDoublePoint from, to;
        while (NextEntityGroup()) {
            switch (FGroups.Code()) {
            case 62: colour = Colour(); break;
            case 10: from.X = Length(); break;
            case 20: from.Y = Length(); break;
            case 11: to.X = Length(); break;
            case 21: to.Y = Length(); break;
            default: break;
            }
        }
        TDxfRangeCheck check(1.0);
        check.Point({from.X, from.Y, 0.0});
        check.Point({to.X, to.Y, 0.0});
        ThrowOutOfRange(check);
        FWriter.SetPenColor(colour);
        FWriter.Line(from, to);
    }

    // The groups of an arc or circle.
    struct TRound {
        TMacroColour Colour = TMacroColour::mcBlack;
        Point3D Centre;
        double Radius = 0.0;
        double Start = 0.0;
        double End = 360.0;
        Point3D Extrusion = kredix::AxisZ3D;
    };

    TRound RoundEntity()
    {
        TRound round;
        while (NextEntityGroup()) {
            switch (FGroups.Code()) {
            case 62: round.Colour = Colour(); break;
            case 10: round.Centre.x = Length(); break;
            case 20: round.Centre.y = Length(); break;
            case 30: round.Centre.z = Length(); break;
            case 40: round.Radius = Length(); break;
            case 50: round.Start = Angle(); break;
            case 51: round.End = Angle(); break;
            default: ExtrusionGroup(round.Extrusion); break;
            }
        }
        return round;
    }

    void Arc()
    {
        const TRound arc = RoundEntity();
        const TDxfArcShape shape = TDxfArcShape::FromAngles(arc.Centre, arc.Radius, arc.Start / kDegreesPerRadian,
                                                            arc.End / kDegreesPerRadian);
        const std::optional<Matrix4> plane = PlaneOf(arc.Extrusion);
        CheckRound(Placed(plane, shape));
        FWriter.SetPenColor(arc.Colour);
        if (plane)
            WritePlacedArc(shape, *plane, false);
        else
            FWriter.Arc({arc.Centre.x, arc.Centre.y}, arc.Radius, arc.Start, arc.End);
        FWriter.DeSelectAll();
    }

    void Circle()
    {
        const TRound circle = RoundEntity();
        const TDxfArcShape shape = TDxfArcShape::Circle(circle.Centre, circle.Radius);
        const std::optional<Matrix4> plane = PlaneOf(circle.Extrusion);
        CheckRound(Placed(plane, shape));
        FWriter.SetPenColor(circle.Colour);
        if (plane)
            WritePlacedArc(shape, *plane, true);
        else
            FWriter.Circle({circle.Centre.x, circle.Centre.y}, circle.Radius);
        FWriter.DeSelectAll();
    }

    void CheckRound(const TDxfArcShape& placed) const
    {
        TDxfRangeCheck check(1.0);
        check.Arc(placed);
        ThrowOutOfRange(check);
    }

    // --- Groups --------------------------------------------------------------------------------

    // The next group of the entity; false at its group 0, which is read again after it.
    bool NextEntityGroup()
    {
        FGroups.Require();
        if (FGroups.Code() != 0)
            return true;
        FGroups.StepBack();
        return false;
    }

    // Reads the group into the extrusion direction when its code is 210, 220 or 230.
    void ExtrusionGroup(Point3D& extrusion)
    {
        switch (FGroups.Code()) {
        case 210: extrusion.x = Checked(Number()); break;
        case 220: extrusion.y = Checked(Number()); break;
        case 230: extrusion.z = Checked(Number()); break;
        default: break;
        }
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
        if (!kredix::InImportRange(value))
            throw EImportError(FGroups.Line(), kredix::NumberOutOfRange(value));
        return value;
    }

    // A length as written is checked; what it makes, in millimetres, is checked with its entity.
    double Length() { return Checked(Number()) * FLengthFactor; }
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
    TSkippedEntities FSkipped;
    // The vertices of the polyline being read, and the faces of a polyface mesh.
    std::vector<TDxfVertex> FVertices;
    std::vector<TDxfFace> FFaces;
    std::int64_t FArcPoints = 0;
    const std::int64_t FArcPointBudget;
    // The line of the type of the entity being read.
    int FEntityLine = 0;
};

} // namespace

std::optional<kredix::TDxfUnit> DxfHeaderUnits(std::string_view fileText)
{
    TDxfGroups groups(fileText);
    std::optional<kredix::TDxfUnit> measurement;
    std::optional<kredix::TDxfUnit> insUnits;
    while (groups.Next()) {
        const bool isMeasurement = EqualsUpper(groups.Value(), "$MEASUREMENT");
        if (!isMeasurement && !EqualsUpper(groups.Value(), "$INSUNITS"))
            continue;
        groups.Require();
        if (isMeasurement) {
            measurement = groups.Value() == "1" ? kredix::TDxfUnit::duMillimetre : kredix::TDxfUnit::duInch;
            continue;
        }
        const std::optional<std::int32_t> value = kredix::TDxfGroupReader::ParseInteger(View(groups.Value()));
        insUnits = value ? kredix::DxfUnitOfInsUnits(*value) : std::nullopt;
    }
    return insUnits ? insUnits : measurement;
}

TDxfTranslation DxfToMacro(std::string_view fileText, const TDxfImportOptions& options)
{
    return TDxfTranslator(fileText, options).Translate();
}

} // namespace kdraw

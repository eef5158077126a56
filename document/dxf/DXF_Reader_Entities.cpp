// The entity level of the DXF reader: one entity's groups, the simple entities, INSERT with its
// attributes, and POLYLINE with its vertices.

#include "document/dxf/DXF_Reader.h"

#include "document/dxf/DXF_read_exception.h"
#include "document/dxf/DxfTexts.h"

#include <cstdlib>
#include <iterator>

namespace kredix {

namespace {

// The entity types read, in the order they are looked for; the index is the entity's kind.
constexpr QByteArrayView kEntityTypes[] = {"POINT", "INSERT", "TEXT", "LINE",   "POLYLINE", "3DFACE",
                                           "SOLID", "CIRCLE", "ARC",  "ATTDEF", "ATTRIB"};
enum TEntityKind : int {
    ekPoint,
    ekInsert,
    ekText,
    ekLine,
    ekPolyline,
    ek3DFace,
    ekSolid,
    ekCircle,
    ekArc,
    ekAttdef,
    ekAttrib
};

int KindOf(QByteArrayView typeName)
{
    for (int kind = 0; kind < static_cast<int>(std::size(kEntityTypes)); ++kind)
        if (kEntityTypes[kind] == typeName)
            return kind;
    return -1;
}

// Three corners when the third and fourth are exactly equal, else four.
std::vector<Point3D> Corners(const Point3D (&points)[4])
{
    const bool triangle = points[2] == points[3];
    return std::vector<Point3D>(points, points + (triangle ? 3 : 4));
}

// A face index as stored: the absolute value minus 1, so that 0 (or a missing one) becomes -1.
int FaceIndex(int stored)
{
    return static_cast<int>(std::llabs(static_cast<long long>(stored)) - 1);
}

double OneWhenZero(double scale)
{
    return scale == 0.0 ? 1.0 : scale;
}

} // namespace

void DXF_Reader::abstract_entity::Reset()
{
    Text.clear();
    Name.clear();
    Third.clear();
    Layer.clear();
    for (Point3D& p : Points)
        p = Origin3D;
    Thickness = Real40 = Real41 = Real42 = Real43 = Angle50 = Angle51 = 0.0;
    // An entity without group 62 has its colour by layer.
    Colour = kDxfByLayer;
    AttributesFollow = 0;
    for (int& f : Flags)
        f = 0;
    Extrusion = AxisZ3D;
}

bool DXF_Reader::ReadEntity(QByteArrayView typeName, QByteArrayView terminator, TEntityPlace place, int& layerIndex,
                            std::unique_ptr<DXF_Entity>& entity)
{
    entity.reset();
    const int kind = KindOf(typeName);
    if (kind < 0) {
        if (typeName == terminator)
            return true;
        if (typeName != "VERTEX" && typeName != "SEQEND")
            CountSkipped(typeName);
        return false;
    }
    bool read = false;
    if (kind == ekInsert) {
        read = ReadInsert(place, layerIndex, entity);
    } else if (kind == ekPolyline) {
        read = ReadPolyline(layerIndex, entity);
    } else if (ReadEntityHeader(FRecord, layerIndex)) {
        entity = MakeSimpleEntity(kind, FRecord);
        read = true;
    }
    if (!read) {
        entity.reset();
        throw DXF_read_exception(dxftext::BadEntity + QString::fromLatin1(kEntityTypes[kind]), FGroups.LineNumber());
    }
    return false;
}

// entity data = { code value } up to the next group 0, which is pushed back.
bool DXF_Reader::ReadEntityData(abstract_entity& record)
{
    record.Reset();
    for (;;) {
        const int code = NextGroupCode();
        if (code < 0)
            return false;
        if (code == 0)
            break;
        StoreGroup(record, code);
    }
    FGroups.PushBack();
    record.Extrusion = NormalizeExtrusion(record.Extrusion);
    return true;
}

void DXF_Reader::StoreGroup(abstract_entity& r, int code)
{
    const QByteArrayView value = FGroups.Value();
    switch (code) {
    case 1: r.Text.assign(value.data(), static_cast<std::size_t>(value.size())); break;
    case 2: r.Name.assign(value.data(), static_cast<std::size_t>(value.size())); break;
    case 3: r.Third.assign(value.data(), static_cast<std::size_t>(value.size())); break;
    case 8: r.Layer.assign(value.data(), static_cast<std::size_t>(value.size())); break;
    case 10:
    case 11:
    case 12:
    case 13: r.Points[code - 10].x = ReadEntityNumber(); break;
    case 20:
    case 21:
    case 22:
    case 23: r.Points[code - 20].y = ReadEntityNumber(); break;
    case 30:
    case 31:
    case 32:
    case 33: r.Points[code - 30].z = ReadEntityNumber(); break;
    case 38: ReadEntityNumber(); break;
    case 39: r.Thickness = ReadEntityNumber(); break;
    case 40: r.Real40 = ReadEntityNumber(); break;
    case 41: r.Real41 = ReadEntityNumber(); break;
    case 42: r.Real42 = ReadEntityNumber(); break;
    case 43: r.Real43 = ReadEntityNumber(); break;
    case 50: r.Angle50 = ReadEntityNumber(); break;
    case 51: r.Angle51 = ReadEntityNumber(); break;
    case 62: r.Colour = ReadInteger(); break;
    case 66: r.AttributesFollow = ReadInteger(); break;
    case 70:
    case 71:
    case 72:
    case 73:
    case 74: r.Flags[code - 70] = ReadInteger(); break;
    case 210: r.Extrusion.x = ReadEntityNumber(); break;
    case 220: r.Extrusion.y = ReadEntityNumber(); break;
    case 230: r.Extrusion.z = ReadEntityNumber(); break;
    default: break;
    }
}

bool DXF_Reader::ReadEntityHeader(abstract_entity& record, int& layerIndex)
{
    if (!ReadEntityData(record))
        return false;
    layerIndex = LayerIndexOf(record.Layer);
    return true;
}

std::unique_ptr<DXF_Entity> DXF_Reader::MakeSimpleEntity(int kind, const abstract_entity& r) const
{
    const Point3D* p = r.Points;
    switch (kind) {
    case ekPoint: return std::make_unique<Point_>(AxisZ3D, p[0], r.Colour);
    case ekText:
        return std::make_unique<Text_>(r.Extrusion, p[0], p[1], Decode(r.Text), r.Real40, r.Colour, r.Flags[2],
                                       r.Angle50);
    case ekLine: return std::make_unique<Line_>(p[0], p[1], r.Colour);
    case ek3DFace: return std::make_unique<Face3D_>(Corners(r.Points), r.Colour);
    case ekSolid: return std::make_unique<Solid_>(r.Extrusion, Corners(r.Points), r.Colour, r.Thickness);
    case ekCircle: return std::make_unique<Circle_>(r.Extrusion, p[0], r.Real40, r.Colour);
    case ekArc: return std::make_unique<Arc_>(r.Extrusion, p[0], r.Real40, r.Angle50, r.Angle51, r.Colour);
    case ekAttdef:
        return std::make_unique<Attdef_>(r.Extrusion, p[0], p[1], Decode(r.Name), Decode(r.Text), Decode(r.Third),
                                         r.Flags[0], r.Flags[2], r.Real40, r.Colour, r.Angle50);
    default: return MakeAttrib(r);
    }
}

std::unique_ptr<Attrib_> DXF_Reader::MakeAttrib(const abstract_entity& r) const
{
    return std::make_unique<Attrib_>(r.Extrusion, r.Points[0], r.Points[1], Decode(r.Name), Decode(r.Text), r.Flags[0],
                                     r.Flags[2], r.Real40, r.Colour, r.Angle50);
}

// insert = 0 INSERT groups [66 1] { 0 ATTRIB groups } [0 SEQEND]
bool DXF_Reader::ReadInsert(TEntityPlace place, int& layerIndex, std::unique_ptr<DXF_Entity>& entity)
{
    if (!ReadEntityHeader(FRecord, layerIndex))
        return false;
    std::vector<std::unique_ptr<Attrib_>> attributes;
    const bool read = FRecord.AttributesFollow != 1 || ReadAttributes(place, attributes);
    const abstract_entity& r = FRecord;
    const Point3D scale{OneWhenZero(r.Real41), OneWhenZero(r.Real42), OneWhenZero(r.Real43)};
    auto insert = std::make_unique<Insert_>(r.Extrusion, Decode(r.Name), std::move(attributes), r.Colour, r.Angle50,
                                            scale, r.Points[0], FGroups.LineNumber());
    if (place == TEntityPlace::epEntities)
        PlaceInsert(*insert);
    entity = std::move(insert);
    return read;
}

// Attributes up to SEQEND, which is taken too; false when the list breaks off. One beyond the limit
// is kept so the INSERT can refuse them; later ones are read and dropped.
bool DXF_Reader::ReadAttributes(TEntityPlace place, std::vector<std::unique_ptr<Attrib_>>& attributes)
{
    for (;;) {
        if (NextGroupCode() != 0)
            return false;
        if (FGroups.ValueIs("SEQEND"))
            return true;
        if (!FGroups.ValueIs("ATTRIB"))
            continue;
        int layerIndex = 0;
        if (!ReadEntityHeader(FPartRecord, layerIndex))
            return false;
        if (attributes.size() <= static_cast<std::size_t>(Insert_::kMaxAttributes)) {
            attributes.push_back(MakeAttrib(FPartRecord));
            SetLayerOf(*attributes.back(), layerIndex, place);
        }
    }
}

// A top-level INSERT finds its block and counts the entities it places against the limit.
void DXF_Reader::PlaceInsert(Insert_& insert)
{
    insert.ResolveBlocks(FBlockIndex, 1);
    FPlacedByInserts += insert.PlacedCount();
    if (FPlacedByInserts > Insert_::kMaxPlacedEntities) {
        FPlacedByInserts -= insert.PlacedCount();
        throw DXF_read_exception(dxftext::TooManyPlacedEntities(static_cast<int>(Insert_::kMaxPlacedEntities)),
                                 FGroups.LineNumber());
    }
}

void DXF_Reader::AddVertex(std::vector<Point3D>& points, const Point3D& p) const
{
    if (points.size() >= static_cast<std::size_t>(kMaxVertices))
        throw DXF_read_exception(dxftext::TooManyVertices(kMaxVertices), FGroups.LineNumber());
    points.push_back(p);
}

// polyline = 0 POLYLINE groups { 0 VERTEX groups } 0 SEQEND. The flags choose a polygon mesh (16),
// a polyface mesh (64) or a plain polyline; a plain one passes over spline frame vertices (16).
bool DXF_Reader::ReadPolyline(int& layerIndex, std::unique_ptr<DXF_Entity>& entity)
{
    if (!ReadEntityHeader(FRecord, layerIndex))
        return false;
    const int flags = FRecord.Flags[0];
    const bool mesh = (flags & 16) != 0;
    const bool polyface = !mesh && (flags & 64) != 0;
    std::vector<Point3D> points;
    std::vector<double> bulges;
    std::vector<Polyface_mesh_::TFace> faces;
    long long vertexCount = 0;
    for (;;) {
        if (NextGroupCode() < 0)
            return false;
        if (IsGroup(0, "VERTEX")) {
            if (!ReadEntityData(FPartRecord))
                return false;
            ++vertexCount;
            const abstract_entity& v = FPartRecord;
            const int vertexFlags = v.Flags[0];
            if (mesh || (polyface && (vertexFlags & 64))) {
                if (!(vertexFlags & 64) || (polyface && !(vertexFlags & 128)))
                    return false;
                AddVertex(points, v.Points[0]);
            } else if (polyface) {
                if (!(vertexFlags & 128))
                    return false;
                faces.push_back(
                    {FaceIndex(v.Flags[1]), FaceIndex(v.Flags[2]), FaceIndex(v.Flags[3]), FaceIndex(v.Flags[4])});
            } else if (!(vertexFlags & 16)) {
                AddVertex(points, v.Points[0]);
                bulges.push_back(v.Real42);
            }
        }
        if (IsGroup(0, "SEQEND"))
            break;
    }
    if (NextGroupCode() != 0)
        return false;
    const abstract_entity& r = FRecord;
    if (mesh) {
        const int m = r.Flags[1];
        const int n = r.Flags[2];
        if (static_cast<long long>(m) * n == vertexCount)
            entity = std::make_unique<Polygon_mesh_>(std::move(points), r.Colour, flags, n, m);
    } else if (polyface) {
        entity = std::make_unique<Polyface_mesh_>(std::move(points), r.Colour, std::move(faces));
    } else {
        entity =
            std::make_unique<Polyline_>(r.Extrusion, std::move(points), r.Colour, (flags & 1) != 0, std::move(bulges));
    }
    return true;
}

} // namespace kredix

#pragma once
// Reads the text form of a DXF file (releases 12 to 2018) into DXF layers holding entity lists,
// together with the drawing's extents. The reader is used once per import: made on the file's
// bytes, ReadFile called, the extents and the layers taken.
//
// It reads the sections HEADER (extents, code page, release, units), TABLES (the LAYER table),
// BLOCKS and ENTITIES and passes over every other section. Faults are shown through the prompt
// service as the program's DXF import shows them: a fault inside ENTITIES in a box per entity (OK
// goes on with the next entity, Cancel stops), every other fault in the read-error box, after
// which reading stops and what was read so far stays. Messages name the file when it is known and
// the line of the fault where there is one. A file that stops before the end of its ENTITIES
// section (cut short, or at a line that is no group code) says where, and what was read; "no
// entities" is said only of a file without sections or one that ends whole without ENTITIES.
// After reading, entity types the reader does not convert are named with their counts in one
// message.
//
// Bounds: every number of an entity is finite and below kMaxImportNumber in magnitude, and so is
// every size its shapes take in millimetres, after the units, the INSERTs' scales and the bulges
// (TDxfRangeCheck, the range the main window's import takes too; a number or shape beyond it is a
// fault of its entity, named at the number's line or at the entity's), a polyline
// holds at most kMaxVertices vertices, an INSERT at most 16 attributes, blocks nest at most
// Block_::kMaxBlockNesting deep, and INSERTs place at most Insert_::kMaxPlacedEntities entities in
// all; everything else grows only with the input.

#include "document/dxf/DXF_Blocks.h"
#include "document/dxf/DXF_Layer.h"
#include "document/dxf/DXF_Polylines.h"
#include "document/dxf/DxfShapes.h"
#include "document/dxf/TDxfGroupReader.h"
#include "document/dxf/TDxfTextCodec.h"

#include <QByteArray>
#include <QHash>
#include <QString>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace kredix {

class DXF_Reader {
public:
    static constexpr int kMaxVertices = 8192;

    // The file's name, when given, is named in every fault shown.
    explicit DXF_Reader(QByteArray bytes, QString fileName = {});
    DXF_Reader(const DXF_Reader&) = delete;
    DXF_Reader& operator=(const DXF_Reader&) = delete;

    // Reads the whole input, showing its faults; returns true.
    bool ReadFile();

    // The header's extents when they are given, sensible and hold every shape read, else those of
    // the shapes read (the origin when nothing was read).
    Point3D GetExtMin() const { return FExtMin; }
    Point3D GetExtMax() const { return FExtMax; }
    // The length in millimetres of one drawing unit: 25.4 for a file whose "$INSUNITS" says
    // inches, 304.8 for feet, 1 otherwise (DxfUnits.h). The extents and the shapes are in drawing units.
    double MillimetresPerUnit() const { return FMillimetresPerUnit; }
    // The box around the shapes read; empty when nothing was read.
    const TDxfExtents& ShapeExtents() const { return FShapeExtents; }
    const std::vector<std::unique_ptr<DXF_Layer>>& Layers() const { return FLayers; }
    // Hands the layers over; the reader keeps none.
    std::vector<std::unique_ptr<DXF_Layer>> TakeLayers() { return std::move(FLayers); }
    // True once reading showed a message (a fault, or the entity types passed over).
    bool ShowedMessage() const { return FShowedMessage; }
    // Entity types passed over, with their counts, in the order first met.
    const std::vector<std::pair<QString, int>>& SkippedEntities() const { return FSkipped; }

private:
    // The groups of one entity as read; reset before each entity.
    struct abstract_entity {
        std::string Text;  // 1
        std::string Name;  // 2
        std::string Third; // 3
        std::string Layer; // 8
        Point3D Points[4]; // 10-13, 20-23, 30-33
        double Thickness = 0.0;
        double Real40 = 0.0;
        double Real41 = 0.0;
        double Real42 = 0.0; // a scale factor, or a vertex's bulge
        double Real43 = 0.0;
        double Angle50 = 0.0;
        double Angle51 = 0.0;
        int Colour = kDxfByLayer;
        int AttributesFollow = 0;
        int Flags[5] = {}; // 70-74
        Point3D Extrusion = AxisZ3D;

        void Reset();
    };
    enum class TEntityPlace : std::uint8_t { epEntities, epBlock };

    // Groups and numbers.
    int NextGroupCode() { return FGroups.NextGroupCode(); }
    bool IsGroup(int code, QByteArrayView value) const;
    double ReadDouble() const;
    // A number of an entity: refused beyond the range every import takes (kMaxImportNumber).
    double ReadEntityNumber() const;
    int ReadInteger() const;
    QString Decode(const std::string& bytes) const;

    // Sections.
    bool ReadSections();
    bool SkipSection();
    bool ReadHeader();
    bool ReadHeaderVariable();
    bool ReadHeaderPoint(std::optional<Point3D>& point);
    bool ReadTables();
    bool ReadLayerTable();
    bool ReadBlocks();
    bool ReadBlock();
    void ResolveBlocks();
    bool ReadEntities();
    void ReadOneEntity();
    // Throws DXF_read_exception at the line given when the entity's shapes leave the range.
    void CheckRange(const DXF_Entity& entity, int entityLine) const;

    // Entities (DXF_Reader_Entities.cpp). TypeName is the value of the entity's group 0, read
    // before anything else is.
    bool ReadEntity(QByteArrayView typeName, QByteArrayView terminator, TEntityPlace place, int& layerIndex,
                    std::unique_ptr<DXF_Entity>& entity);
    bool ReadEntityData(abstract_entity& record);
    void StoreGroup(abstract_entity& record, int code);
    bool ReadEntityHeader(abstract_entity& record, int& layerIndex);
    std::unique_ptr<DXF_Entity> MakeSimpleEntity(int kind, const abstract_entity& r) const;
    std::unique_ptr<Attrib_> MakeAttrib(const abstract_entity& r) const;
    bool ReadInsert(TEntityPlace place, int& layerIndex, std::unique_ptr<DXF_Entity>& entity);
    bool ReadAttributes(TEntityPlace place, std::vector<std::unique_ptr<Attrib_>>& attributes);
    void PlaceInsert(Insert_& insert);
    bool ReadPolyline(int& layerIndex, std::unique_ptr<DXF_Entity>& entity);
    void AddVertex(std::vector<Point3D>& points, const Point3D& p) const;
    void CountSkipped(QByteArrayView typeName);

    // Layers.
    int LayerIndexOf(const std::string& name);
    int FindLayer(const QString& name) const { return FLayerByName.value(name, -1); }
    DXF_Layer& AppendLayer(const QString& name);
    // Gives the entity its layer's colour number for colours by layer.
    void SetLayerOf(DXF_Entity& entity, int layerIndex, TEntityPlace place) const;

    // After reading.
    void SettleExtents();
    void ReportSkipped();
    QString WhyReadingStopped() const;
    void ShowReadError(const QString& text);

    QByteArray FBytes;
    QString FFileName;
    TDxfGroupReader FGroups;
    TDxfTextCodec FCodec;
    std::vector<std::unique_ptr<DXF_Layer>> FLayers;
    QHash<QString, int> FLayerByName;
    // Layer indexes by the bytes of their names as entities give them.
    struct TBytesHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view bytes) const { return std::hash<std::string_view>()(bytes); }
    };
    std::unordered_map<std::string, int, TBytesHash, std::equal_to<>> FLayerByBytes;
    TDxfBlockIndex FBlockIndex;
    std::vector<Block_*> FBlocks;
    std::int64_t FPlacedByInserts = 0;
    double FMillimetresPerUnit = 1.0;
    std::optional<Point3D> FHeaderMin;
    std::optional<Point3D> FHeaderMax;
    TDxfExtents FShapeExtents;
    Point3D FExtMin;
    Point3D FExtMax;
    std::vector<std::pair<QString, int>> FSkipped;
    bool FShowedMessage = false;
    // Entities of the ENTITIES section read and kept so far.
    int FEntitiesRead = 0;
    // The section being read (empty between sections), whether any was met, and whether the
    // file's end marker (0 EOF) was.
    QString FSection;
    bool FSectionMet = false;
    bool FEndMet = false;
    abstract_entity FRecord;
    abstract_entity FPartRecord;
};

} // namespace kredix

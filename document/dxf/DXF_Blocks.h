#pragma once
// Blocks and their insertions. A BLOCK owns the entities of its definition; an INSERT places a
// block, found by name, turned, scaled and moved, and owns the attributes that follow it. Every
// INSERT is resolved to its block once all blocks are read: a name with no block, a block that
// inserts itself (directly or through other blocks), a nesting deeper than kMaxBlockNesting and
// more than kMaxPlacedEntities entities placed by one INSERT are refused, so walking the shapes
// of an INSERT always ends and stays bounded.

#include "document/dxf/DXF_PointEntities.h"

#include <QHash>
#include <QString>

#include <cstdint>
#include <memory>
#include <vector>

namespace kredix {

class Block_;

// The blocks of a file by name; the first block of a name counts.
class TDxfBlockIndex {
public:
    void Add(Block_& block);
    Block_* Find(const QString& name) const { return FBlocks.value(name, nullptr); }

private:
    QHash<QString, Block_*> FBlocks;
};

class Block_ : public DXF_Entity {
public:
    static constexpr int kMaxBlockNesting = 64;

    Block_(const QString& name, const Point3D& basePoint);

    std::string_view ClassName() const override { return "Block_"; }
    // The entities, placed by the block's base point and then by Placement; attribute definitions
    // are left out (the INSERT's own attributes stand in for them).
    void AddShapes(const Matrix4& placement, TDxfShapeSink& sink) const override;

    const QString& Name() const { return FName; }
    const Point3D& BasePoint() const { return FBasePoint; }
    const std::vector<std::unique_ptr<DXF_Entity>>& Entities() const { return FEntities; }
    void AddEntity(std::unique_ptr<DXF_Entity> entity) { FEntities.push_back(std::move(entity)); }

    // Resolves every INSERT of the definition; depth counts the blocks being resolved around it.
    // Throws DXF_read_exception at an INSERT that cannot be resolved.
    void ResolveBlocks(const TDxfBlockIndex& index, int depth);
    bool IsResolving() const { return FState == TState::Resolving; }
    // Entities that one insertion of the block places, nested insertions counted through; valid
    // once resolved, and never above kMaxPlacedEntities + 1.
    std::int64_t PlacedCount() const { return FPlacedCount; }

private:
    enum class TState : std::uint8_t { Unresolved, Resolving, Resolved };

    QString FName;
    Point3D FBasePoint;
    std::vector<std::unique_ptr<DXF_Entity>> FEntities;
    TState FState = TState::Unresolved;
    std::int64_t FPlacedCount = 0;
};

class Insert_ : public Point_ {
public:
    static constexpr int kMaxAttributes = 16;
    static constexpr std::int64_t kMaxPlacedEntities = 1000000;

    // Throws Exception with "Ta wersja obsługuje tylko 16 wpisów ATTRIB!" for more attributes.
    // LineNumber names the INSERT in messages about its block.
    Insert_(const Point3D& extrusion, const QString& blockName, std::vector<std::unique_ptr<Attrib_>> attributes,
            int colourNumber, double rotationDegrees, const Point3D& scale, const Point3D& insertion, int lineNumber);

    std::string_view ClassName() const override { return "Insert_"; }
    // The visible attributes (placed as the INSERT itself is), then the block's entities.
    void AddShapes(const Matrix4& placement, TDxfShapeSink& sink) const override;

    const QString& BlockName() const { return FBlockName; }
    const std::vector<std::unique_ptr<Attrib_>>& Attributes() const { return FAttributes; }
    const Point3D& Scale() const { return FScale; }
    double Rotation() const { return FRotation; }
    // The matrix from block to INSERT coordinates: scale, turn, move, then the object system.
    const Matrix4& InsertionMatrix() const { return FInsertion; }

    // Finds the block by name and resolves it (see Block_::ResolveBlocks); depth is the nesting
    // of this INSERT, 1 at the top level. Throws DXF_read_exception naming the INSERT's line.
    void ResolveBlocks(const TDxfBlockIndex& index, int depth);
    const Block_* FindBlock() const { return FBlock; }
    // Entities that this INSERT places: itself, its attributes and its block's entities.
    std::int64_t PlacedCount() const;

private:
    QString FBlockName;
    std::vector<std::unique_ptr<Attrib_>> FAttributes;
    Point3D FScale;
    double FRotation;
    Matrix4 FInsertion;
    int FLineNumber;
    const Block_* FBlock = nullptr;
};

} // namespace kredix

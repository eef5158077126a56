#include "document/dxf/DXF_Blocks.h"

#include "document/dxf/DXF_read_exception.h"
#include "document/dxf/DxfShapes.h"
#include "document/dxf/DxfTexts.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace kredix {

namespace {

Matrix4 MakeInsertionMatrix(const Point3D& extrusion, const Point3D& scale, double rotation, const Point3D& insertion)
{
    Point3D ax;
    Point3D ay;
    ArbitraryAxes(extrusion, ax, ay);
    Matrix4 m = ScaleMatrix(scale);
    m = MultiplyMatrix(m, RotationMatrixZ(std::sin(-rotation), std::cos(-rotation)));
    m = MultiplyMatrix(m, TranslationMatrix(insertion));
    return MultiplyMatrix(m, AxesMatrix(ax, ay, extrusion));
}

} // namespace

void TDxfBlockIndex::Add(Block_& block)
{
    if (!FBlocks.contains(block.Name()))
        FBlocks.insert(block.Name(), &block);
}

Block_::Block_(const QString& name, const Point3D& basePoint) : FName(name), FBasePoint(basePoint)
{
    if (basePoint != Origin3D)
        SetMatrix(TranslationMatrix(SubPoint3D(Origin3D, basePoint)));
}

void Block_::AddShapes(const Matrix4& placement, TDxfShapeSink& sink) const
{
    const Matrix4 m = OwnPlacement(placement);
    for (const auto& entity : FEntities)
        if (entity->ClassName() != "Attdef_")
            entity->AddShapes(m, sink);
}

void Block_::ResolveBlocks(const TDxfBlockIndex& index, int depth)
{
    if (FState != TState::Unresolved)
        return;
    FState = TState::Resolving;
    std::int64_t count = 0;
    for (const auto& entity : FEntities) {
        auto* insert = dynamic_cast<Insert_*>(entity.get());
        if (insert)
            insert->ResolveBlocks(index, depth + 1);
        count = std::min(count + (insert ? insert->PlacedCount() : 1), Insert_::kMaxPlacedEntities + 1);
    }
    FPlacedCount = count;
    FState = TState::Resolved;
}

Insert_::Insert_(const Point3D& extrusion, const QString& blockName, std::vector<std::unique_ptr<Attrib_>> attributes,
                 int colourNumber, double rotationDegrees, const Point3D& scale, const Point3D& insertion,
                 int lineNumber)
    : Point_(extrusion, insertion, colourNumber)
    , FBlockName(blockName)
    , FAttributes(std::move(attributes))
    , FScale(scale)
    , FRotation(rotationDegrees * std::numbers::pi / 180.0)
    , FInsertion(MakeInsertionMatrix(extrusion, scale, FRotation, insertion))
    , FLineNumber(lineNumber)
{
    if (FAttributes.size() > kMaxAttributes)
        throw Exception(dxftext::TooManyAttributes(kMaxAttributes));
    SetMatrix(FInsertion);
}

void Insert_::AddShapes(const Matrix4& placement, TDxfShapeSink& sink) const
{
    const TDxfShapeSink::TInsertColours colours(sink, *this);
    for (const auto& attribute : FAttributes)
        attribute->AddShapes(placement, sink);
    if (FBlock)
        FBlock->AddShapes(OwnPlacement(placement), sink);
}

void Insert_::ResolveBlocks(const TDxfBlockIndex& index, int depth)
{
    if (FBlockName.isEmpty())
        return;
    Block_* block = index.Find(FBlockName);
    if (!block)
        throw DXF_read_exception(dxftext::UndefinedBlock, FLineNumber);
    if (block->IsResolving())
        throw DXF_read_exception(dxftext::CyclicBlock(FBlockName), FLineNumber);
    if (depth > Block_::kMaxBlockNesting)
        throw DXF_read_exception(dxftext::BlocksNestedTooDeep(Block_::kMaxBlockNesting), FLineNumber);
    block->ResolveBlocks(index, depth);
    FBlock = block;
}

std::int64_t Insert_::PlacedCount() const
{
    const std::int64_t own = 1 + static_cast<std::int64_t>(FAttributes.size());
    return std::min(own + (FBlock ? FBlock->PlacedCount() : 0), kMaxPlacedEntities + 1);
}

} // namespace kredix

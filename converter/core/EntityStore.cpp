#include "converter/core/EntityStore.h"

#include <algorithm>
#include <cmath>

namespace frezik {

namespace {

constexpr int DefaultLayer = 252;

int StoredLineType(int lineType)
{
    if (lineType == 10)
        return 1;
    if (lineType == 20)
        return 2;
    return lineType;
}

} // namespace

EntityStore::EntityStore() : FLayerVisible(LayerCount, true) {}

bool EntityStore::ValuesAcceptable(TEntityType type, const std::array<double, 6>& values)
{
    if (!std::all_of(values.begin(), values.end(), [](double v) { return std::isfinite(v); }))
        return false;
    if (!InRange(values[0]) || !InRange(values[1]))
        return false;
    // For a line this is the second point's X, for an arc the radius; a point has no fourth value.
    return type == TEntityType::etPoint || InRange(values[3]);
}

const EntityRecord* EntityStore::AddEntity(int slot, TEntityType type, TColor colour,
                                           const std::array<double, 6>& values, int lineType, int layer,
                                           int entityClass, int plane)
{
    if (!ValuesAcceptable(type, values))
        return nullptr;
    if (slot > MaxSlots)
        FOverflow = true;
    if (FOverflow || slot < 1)
        return nullptr;
    if (static_cast<int>(FSlots.size()) < slot)
        FSlots.resize(slot);
    EntityRecord& record = FSlots[slot - 1].emplace();
    record.Type = type;
    record.Colour = colour;
    record.LineType = StoredLineType(lineType);
    record.Plane = plane;
    record.Layer = (layer >= 1 && layer <= 254) ? layer : DefaultLayer;
    record.Class = static_cast<std::uint8_t>(std::clamp(entityClass, 0, 255));
    record.V = values;
    if (!InRange(record.V[2]))
        record.V[2] = 0;
    if (type == TEntityType::etArc && std::abs(record.V[5] - record.V[4]) < 0.0001) {
        record.V[4] = 0;
        record.V[5] = 360;
    }
    FCount = std::max(FCount, slot);
    if (lineType != 10 && lineType != 20)
        WidenBy(record);
    return &record;
}

int EntityStore::LowestFreeSlot()
{
    int slot = FFirstFreeHint;
    while (slot <= MaxSlots && slot <= static_cast<int>(FSlots.size()) && FSlots[slot - 1].has_value())
        ++slot;
    FFirstFreeHint = slot;
    if (slot > MaxSlots)
        return MaxSlots + 1;
    FCount = std::max(FCount, slot);
    return slot;
}

const EntityRecord* EntityStore::AddLine(const TLineEntity& line)
{
    const std::array<double, 6> values{line.From.X, line.From.Y, line.From.Z, line.To.X, line.To.Y, line.To.Z};
    return AddEntity(LowestFreeSlot(), TEntityType::etLine, line.Colour, values, line.LineType, line.Layer, 0, 1);
}

int EntityStore::AddLines(const std::vector<TLineEntity>& lines)
{
    int added = 0;
    for (const TLineEntity& line : lines) {
        if (FOverflow)
            break;
        if (AddLine(line))
            ++added;
    }
    return added;
}

void EntityStore::Clear()
{
    FSlots.clear();
    FSlots.shrink_to_fit();
    FCount = 0;
    FFirstFreeHint = 1;
    FOverflow = false;
    FBox = TDrawingBox{};
}

const EntityRecord* EntityStore::Entity(int slot) const
{
    if (slot < 1 || slot > static_cast<int>(FSlots.size()) || !FSlots[slot - 1])
        return nullptr;
    return &*FSlots[slot - 1];
}

void EntityStore::SetLayerVisible(int layer, bool visible)
{
    if (layer >= 0 && layer < LayerCount)
        FLayerVisible[layer] = visible;
}

bool EntityStore::IsLayerVisible(int layer) const
{
    return layer >= 0 && layer < LayerCount && FLayerVisible[layer];
}

void EntityStore::Widen(double x, double y)
{
    FBox.MinX = std::min(FBox.MinX, x);
    FBox.MaxX = std::max(FBox.MaxX, x);
    FBox.MinY = std::min(FBox.MinY, y);
    FBox.MaxY = std::max(FBox.MaxY, y);
}

void EntityStore::WidenBy(const EntityRecord& record)
{
    const auto& v = record.V;
    switch (record.Type) {
    case TEntityType::etPoint: Widen(v[0], v[1]); break;
    case TEntityType::etLine:
        Widen(v[0], v[1]);
        Widen(v[3], v[4]);
        break;
    case TEntityType::etArc: {
        if (v[5] - v[4] > 180) {
            Widen(v[0] - v[3], v[1] - v[3]);
            Widen(v[0] + v[3], v[1] + v[3]);
            break;
        }
        for (const double angle : {v[4], v[5]}) {
            const TDPoint end = ArcPointAt(record, angle);
            Widen(end.X, end.Y);
        }
        break;
    }
    }
    ClampBox();
}

void EntityStore::ClampBox()
{
    FBox.MinX = std::clamp(FBox.MinX, -CoordLimit, CoordLimit);
    FBox.MaxX = std::clamp(FBox.MaxX, -CoordLimit, CoordLimit);
    FBox.MinY = std::clamp(FBox.MinY, -CoordLimit, CoordLimit);
    FBox.MaxY = std::clamp(FBox.MaxY, -CoordLimit, CoordLimit);
}

} // namespace frezik

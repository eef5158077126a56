#include "converter/core/TEntityStore.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace frezik {

namespace {

constexpr int kDefaultLayer = 252;

int StoredLineType(int lineType)
{
    if (lineType == 10)
        return 1;
    if (lineType == 20)
        return 2;
    return lineType;
}

} // namespace

std::size_t TEntityStore::TStyleHash::operator()(const TStyle& s) const
{
    std::size_t h = std::hash<std::uint32_t>()(s.Colour);
    for (const std::int64_t part :
         {std::int64_t(s.Type), std::int64_t(s.LineType), std::int64_t(s.Plane), std::int64_t(s.Layer),
          std::int64_t(s.Class), std::int64_t(s.Hidden), std::int64_t(s.Guide)})
        h = h * 31 + std::hash<std::int64_t>()(part);
    return h;
}

TEntityStore::TEntityStore() : FLayerVisible(kLayerCount, true) {}

bool TEntityStore::ValuesAcceptable(TEntityType type, const std::array<double, 6>& values)
{
    if (!std::all_of(values.begin(), values.end(), [](double v) { return std::isfinite(v); }))
        return false;
    if (!InRange(values[0]) || !InRange(values[1]))
        return false;
    // For a line this is the second point's X, for an arc the radius; a point has no fourth value.
    return type == TEntityType::etPoint || InRange(values[3]);
}

std::optional<EntityRecord> TEntityStore::AddEntity(int slot, TEntityType type, TColor colour,
                                                    const std::array<double, 6>& values, int lineType, int layer,
                                                    int entityClass, int plane, bool guide)
{
    if (!ValuesAcceptable(type, values))
        return std::nullopt;
    if (slot > kMaxSlots)
        FOverflow = true;
    if (FOverflow || slot < 1)
        return std::nullopt;
    EntityRecord record;
    record.Type = type;
    record.Colour = colour;
    record.LineType = StoredLineType(lineType);
    record.Plane = plane;
    record.Layer = (layer >= 1 && layer <= 254) ? layer : kDefaultLayer;
    record.Class = static_cast<std::uint8_t>(std::clamp(entityClass, 0, 255));
    record.Guide = guide;
    record.V = values;
    if (type == TEntityType::etPoint)
        std::fill(record.V.begin() + 3, record.V.end(), 0.0);
    if (!InRange(record.V[2]))
        record.V[2] = 0;
    if (type == TEntityType::etArc && std::abs(record.V[5] - record.V[4]) < 0.0001) {
        record.V[4] = 0;
        record.V[5] = 360;
    }
    while (FSlots.size() < static_cast<std::size_t>(slot))
        FSlots.push_back(TSlot{});
    TSlot& stored = FSlots[slot - 1];
    const bool wasGuide = stored.Style != kEmptySlot && FStyles[stored.Style].Guide;
    FGuideCount += int(guide) - int(wasGuide);
    stored.Style = StyleIndex({record.Type, record.Colour, record.LineType, record.Plane, record.Layer, record.Class,
                               record.Hidden, record.Guide});
    stored.Offset = StoreValues(type, record.V);
    FCount = std::max(FCount, slot);
    if (lineType != 10 && lineType != 20)
        WidenBy(record);
    return record;
}

std::uint32_t TEntityStore::StyleIndex(const TStyle& style)
{
    if (FLastStyle != kEmptySlot && FStyles[FLastStyle] == style)
        return FLastStyle;
    const auto [at, added] = FStyleIndex.try_emplace(style, static_cast<std::uint32_t>(FStyles.size()));
    if (added)
        FStyles.push_back(style);
    FLastStyle = at->second;
    return FLastStyle;
}

// A line whose first point is the end point that closes the pool shares it.
bool TEntityStore::SharesLastEnd(const std::array<double, 6>& values) const
{
    if (FChainEnd != FValues.size())
        return false;
    const std::size_t end = FValues.size();
    return FValues[end - 3] == values[0] && FValues[end - 2] == values[1] && FValues[end - 1] == values[2];
}

std::uint32_t TEntityStore::StoreValues(TEntityType type, const std::array<double, 6>& values)
{
    const bool line = type == TEntityType::etLine;
    if (line && SharesLastEnd(values)) {
        const auto offset = static_cast<std::uint32_t>(FValues.size() - 3);
        for (int i = 3; i < 6; ++i)
            FValues.push_back(values[i]);
        FChainEnd = FValues.size();
        return offset;
    }
    const auto offset = static_cast<std::uint32_t>(FValues.size());
    for (int i = 0; i < ValueCount(type); ++i)
        FValues.push_back(values[i]);
    FChainEnd = line ? FValues.size() : SIZE_MAX;
    return offset;
}

int TEntityStore::LowestFreeSlot()
{
    int slot = FFirstFreeHint;
    while (slot <= kMaxSlots && static_cast<std::size_t>(slot) <= FSlots.size() && FSlots[slot - 1].Style != kEmptySlot)
        ++slot;
    FFirstFreeHint = slot;
    if (slot > kMaxSlots)
        return kMaxSlots + 1;
    FCount = std::max(FCount, slot);
    return slot;
}

std::optional<EntityRecord> TEntityStore::AddLine(const TLineEntity& line)
{
    const std::array<double, 6> values{line.From.X, line.From.Y, line.From.Z, line.To.X, line.To.Y, line.To.Z};
    return AddEntity(LowestFreeSlot(), TEntityType::etLine, line.Colour, values, line.LineType, line.Layer, 0, 1,
                     line.Guide);
}

int TEntityStore::AddLines(const std::vector<TLineEntity>& lines)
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

void TEntityStore::Clear()
{
    FSlots.clear();
    FValues.clear();
    FChainEnd = SIZE_MAX;
    FStyles.clear();
    FStyleIndex.clear();
    FLastStyle = kEmptySlot;
    FCount = 0;
    FGuideCount = 0;
    FFirstFreeHint = 1;
    FOverflow = false;
    FBox = TDrawingBox{};
}

std::optional<EntityRecord> TEntityStore::Entity(int slot) const
{
    if (slot < 1 || static_cast<std::size_t>(slot) > FSlots.size() || FSlots[slot - 1].Style == kEmptySlot)
        return std::nullopt;
    const TSlot& stored = FSlots[slot - 1];
    const TStyle& style = FStyles[stored.Style];
    EntityRecord record;
    record.Type = style.Type;
    record.Colour = style.Colour;
    record.LineType = style.LineType;
    record.Plane = style.Plane;
    record.Layer = style.Layer;
    record.Class = style.Class;
    record.Hidden = style.Hidden;
    record.Guide = style.Guide;
    for (int i = 0; i < ValueCount(style.Type); ++i)
        record.V[i] = FValues[stored.Offset + i];
    return record;
}

void TEntityStore::SetLayerVisible(int layer, bool visible)
{
    if (layer >= 0 && layer < kLayerCount)
        FLayerVisible[layer] = visible;
}

bool TEntityStore::IsLayerVisible(int layer) const
{
    return layer >= 0 && layer < kLayerCount && FLayerVisible[layer];
}

// The reset box (minimum 100, maximum -100) holds nothing: the first point sets it, so a drawing
// away from the origin is not stretched towards 100.
void TEntityStore::Widen(double x, double y, double z)
{
    if (FBox.MinX > FBox.MaxX) {
        FBox = {x, y, x, y, z, z};
        return;
    }
    FBox.MinX = std::min(FBox.MinX, x);
    FBox.MaxX = std::max(FBox.MaxX, x);
    FBox.MinY = std::min(FBox.MinY, y);
    FBox.MaxY = std::max(FBox.MaxY, y);
    FBox.MinZ = std::min(FBox.MinZ, z);
    FBox.MaxZ = std::max(FBox.MaxZ, z);
}

void TEntityStore::WidenBy(const EntityRecord& record)
{
    const auto& v = record.V;
    switch (record.Type) {
    case TEntityType::etPoint: Widen(v[0], v[1], v[2]); break;
    case TEntityType::etLine:
        Widen(v[0], v[1], v[2]);
        Widen(v[3], v[4], v[5]);
        break;
    case TEntityType::etArc: {
        if (v[5] - v[4] > 180) {
            Widen(v[0] - v[3], v[1] - v[3], v[2]);
            Widen(v[0] + v[3], v[1] + v[3], v[2]);
            break;
        }
        for (const double angle : {v[4], v[5]}) {
            const TDPoint end = ArcPointAt(record, angle);
            Widen(end.X, end.Y, end.Z);
        }
        break;
    }
    }
    ClampBox();
}

void TEntityStore::ClampBox()
{
    for (double* bound : {&FBox.MinX, &FBox.MaxX, &FBox.MinY, &FBox.MaxY, &FBox.MinZ, &FBox.MaxZ})
        *bound = std::clamp(*bound, -kCoordLimit, kCoordLimit);
}

} // namespace frezik

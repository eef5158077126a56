#pragma once
// The viewer's entity store: numbered slots from 1, each empty or holding one entity, the
// drawing box that every addition widens, the overflow flag and the visibility of layers 0 to
// 254. The store grows as entities arrive, up to kMaxSlots; beyond that additions are refused
// until a clear. Nothing removes a single entity; a clear empties everything. Used on the window
// thread only; the conversion hands its lines over in batches (`AddLines`).
//
// Storage is compact, since a large drawing holds millions of moves: the values of all entities
// lie in one pool of doubles, a line that starts where the line before it ended shares that end
// point, and each slot keeps only its pool offset and an index into a table of the distinct
// kind/colour/layer/line-type combinations. Records are handed out by value.

#include "converter/core/ViewerTypes.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

namespace frezik {

// A growable array in fixed-size blocks: appending never moves what is stored, and growing never
// needs twice the memory, as one contiguous array would while it is copied.
template <class T, std::size_t kBlock = 65536>
class TBlockArray {
public:
    std::size_t size() const { return FSize; }
    void push_back(const T& value)
    {
        if (FSize % kBlock == 0)
            FBlocks.push_back(std::make_unique<T[]>(kBlock));
        FBlocks.back()[FSize % kBlock] = value;
        ++FSize;
    }
    T& operator[](std::size_t i) { return FBlocks[i / kBlock][i % kBlock]; }
    const T& operator[](std::size_t i) const { return FBlocks[i / kBlock][i % kBlock]; }
    void clear()
    {
        FBlocks.clear();
        FBlocks.shrink_to_fit();
        FSize = 0;
    }

private:
    std::vector<std::unique_ptr<T[]>> FBlocks;
    std::size_t FSize = 0;
};

class TEntityStore {
public:
    // A safety bound on memory: about 32 bytes per chained line, so a few hundred megabytes at most.
    static constexpr int kMaxSlots = 10'000'000;
    static constexpr int kLayerCount = 255;
    static constexpr double kCoordLimit = 10000;

    TEntityStore();

    // Fills `slot` (1 to kMaxSlots) with a new entity; returns the record as stored, or nothing
    // when the values are out of range, the slot is beyond the store or the store has overflowed.
    std::optional<EntityRecord> AddEntity(int slot, TEntityType type, TColor colour,
                                          const std::array<double, 6>& values, int lineType, int layer, int entityClass,
                                          int plane, bool guide = false);
    // The lowest empty slot; raises the entity count when beyond it; kMaxSlots + 1 when all are taken.
    int LowestFreeSlot();
    // Adds a line of class 0 in plane 1 in the lowest free slot, a guide when the line is one.
    std::optional<EntityRecord> AddLine(const TLineEntity& line);
    // Adds a batch of lines in order; returns how many were stored.
    int AddLines(const std::vector<TLineEntity>& lines);

    // Frees every record, count 0, overflow off, drawing box reset.
    void Clear();

    // The highest slot used since the last clear.
    int Count() const { return FCount; }
    // The entities of the drawing: Count() less the guides.
    int DrawingCount() const { return FCount - FGuideCount; }
    bool Overflowed() const { return FOverflow; }
    // The record in `slot`, or nothing for an empty or invalid slot.
    std::optional<EntityRecord> Entity(int slot) const;
    const TDrawingBox& Box() const { return FBox; }
    // Calls `visit` with every stored record of the drawing, neither hidden nor a guide, in slot order.
    template <class Visit>
    void ForEachExported(Visit&& visit) const
    {
        for (int slot = 1; slot <= FCount; ++slot) {
            const std::optional<EntityRecord> record = Entity(slot);
            if (record && !record->Hidden && !record->Guide)
                visit(*record);
        }
    }

    void SetLayerVisible(int layer, bool visible);
    bool IsLayerVisible(int layer) const;

private:
    // Everything of a record but its values.
    struct TStyle {
        TEntityType Type = TEntityType::etLine;
        TColor Colour = 0;
        std::int32_t LineType = 0;
        std::int32_t Plane = 1;
        std::int32_t Layer = 1;
        std::uint8_t Class = 0;
        bool Hidden = false;
        bool Guide = false;

        friend bool operator==(const TStyle&, const TStyle&) = default;
    };
    struct TStyleHash {
        std::size_t operator()(const TStyle& s) const;
    };
    struct TSlot {
        std::uint32_t Style = kEmptySlot;
        std::uint32_t Offset = 0; // where the record's values start in the pool
    };
    static constexpr std::uint32_t kEmptySlot = UINT32_MAX;

    static bool InRange(double v) { return v >= -kCoordLimit && v <= kCoordLimit; }
    static bool ValuesAcceptable(TEntityType type, const std::array<double, 6>& values);
    static int ValueCount(TEntityType type) { return type == TEntityType::etPoint ? 3 : 6; }
    std::uint32_t StyleIndex(const TStyle& style);
    std::uint32_t StoreValues(TEntityType type, const std::array<double, 6>& values);
    bool SharesLastEnd(const std::array<double, 6>& values) const;
    void Widen(double x, double y, double z);
    void WidenBy(const EntityRecord& record);
    void ClampBox();

    TBlockArray<TSlot> FSlots; // index 0 is slot 1
    TBlockArray<double> FValues;
    std::size_t FChainEnd = SIZE_MAX; // pool size just after the last line's end point, if it ends the pool
    std::vector<TStyle> FStyles;
    std::unordered_map<TStyle, std::uint32_t, TStyleHash> FStyleIndex;
    std::uint32_t FLastStyle = kEmptySlot;
    int FCount = 0;
    int FGuideCount = 0;
    int FFirstFreeHint = 1;
    bool FOverflow = false;
    TDrawingBox FBox;
    std::vector<bool> FLayerVisible;
};

} // namespace frezik

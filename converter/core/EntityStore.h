#pragma once
// The viewer's entity store: slots 1 to 9999, each empty or holding one record that the store
// owns, the drawing box that every addition widens, the overflow flag and the visibility of
// layers 0 to 254. Nothing removes a single entity; a clear empties everything. Used on the
// window thread only; the conversion hands its lines over in batches (`AddLines`).

#include "converter/core/ViewerTypes.h"

#include <optional>
#include <vector>

namespace frezik {

class EntityStore {
public:
    static constexpr int MaxSlots = 9999;
    static constexpr int LayerCount = 255;
    static constexpr double CoordLimit = 10000;

    EntityStore();

    // Fills `slot` (1 to 9999) with a new entity; returns the record, or nullptr when the values
    // are out of range, the slot is beyond the store or the store has overflowed.
    const EntityRecord* AddEntity(int slot, TEntityType type, TColor colour, const std::array<double, 6>& values,
                                  int lineType, int layer, int entityClass, int plane);
    // The lowest empty slot; raises the entity count when beyond it; MaxSlots + 1 when all are taken.
    int LowestFreeSlot();
    // Adds a line of class 0 in plane 1 in the lowest free slot.
    const EntityRecord* AddLine(const TLineEntity& line);
    // Adds a batch of lines in order; returns how many were stored.
    int AddLines(const std::vector<TLineEntity>& lines);

    // Frees every record, count 0, overflow off, drawing box reset.
    void Clear();

    // The highest slot used since the last clear.
    int Count() const { return FCount; }
    bool Overflowed() const { return FOverflow; }
    // The record in `slot`, or nullptr for an empty or invalid slot.
    const EntityRecord* Entity(int slot) const;
    const TDrawingBox& Box() const { return FBox; }
    // Calls `visit` with every stored record that is not hidden, in slot order.
    template <class Visit>
    void ForEachShown(Visit&& visit) const
    {
        for (const std::optional<EntityRecord>& slot : FSlots)
            if (slot && !slot->Hidden)
                visit(*slot);
    }

    void SetLayerVisible(int layer, bool visible);
    bool IsLayerVisible(int layer) const;

private:
    static bool InRange(double v) { return v >= -CoordLimit && v <= CoordLimit; }
    static bool ValuesAcceptable(TEntityType type, const std::array<double, 6>& values);
    void Widen(double x, double y);
    void WidenBy(const EntityRecord& record);
    void ClampBox();

    std::vector<std::optional<EntityRecord>> FSlots; // index 0 is slot 1
    int FCount = 0;
    int FFirstFreeHint = 1;
    bool FOverflow = false;
    TDrawingBox FBox;
    std::vector<bool> FLayerVisible;
};

} // namespace frezik

#include "platform/metafile/TMetafileObjectSlots.h"

#include <algorithm>

namespace kredix {

TMetafileObjectSlots::TMetafileObjectSlots(int firstSlot) : FFirst(std::max(firstSlot, 0)), FPeak(FFirst) {}

int TMetafileObjectSlots::Insert()
{
    const auto freeSlot = std::find(FUsed.begin() + std::min<std::size_t>(FFirst, FUsed.size()), FUsed.end(), false);
    int slot = static_cast<int>(freeSlot - FUsed.begin());
    if (freeSlot == FUsed.end()) {
        slot = std::max(static_cast<int>(FUsed.size()), FFirst);
        FUsed.resize(slot + 1, false);
    }
    FUsed[slot] = true;
    FPeak = std::max(FPeak, slot + 1);
    return slot;
}

bool TMetafileObjectSlots::Remove(int slot)
{
    if (!InUse(slot))
        return false;
    FUsed[slot] = false;
    return true;
}

bool TMetafileObjectSlots::InUse(int slot) const
{
    return slot >= FFirst && slot < static_cast<int>(FUsed.size()) && FUsed[slot];
}

} // namespace kredix

#pragma once
// The object table of a metafile's device context. Each created object (pen, brush, font,
// palette, region) takes the lowest free slot, as the window system assigns them; deleting an
// object frees its slot. The table grows only as far as the live objects need, so it has no
// fixed cap. Used by the metafile reader to bound object indices and by the writers to number
// the objects they create.

#include <vector>

namespace kredix {

class TMetafileObjectSlots {
public:
    // firstSlot is the lowest slot objects may take: 1 in an enhanced metafile (slot 0 is the
    // metafile itself), 0 in a Windows metafile.
    explicit TMetafileObjectSlots(int firstSlot);

    // Takes the lowest free slot and returns it.
    int Insert();
    // Frees a slot; false when the slot holds no object.
    bool Remove(int slot);
    bool InUse(int slot) const;
    // One past the highest slot ever taken: the table size a header has to announce.
    int Peak() const { return FPeak; }

private:
    std::vector<bool> FUsed;
    int FFirst;
    int FPeak;
};

} // namespace kredix

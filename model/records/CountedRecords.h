#pragma once
// Walks a run of counted records: a dword count, then per record a dword length and the record's
// bytes (the layers and figures sections of a drawing file, the figures on the clipboard).
//
// The run is whole when the count is there, every record it counts lies whole within the bytes
// and is sound (as its kind's writer writes it), and no byte is left after them. Anything else is
// damage, and the walk says so; it never reads outside the bytes and takes at least one byte a
// step, so it ends with them.
//
// Past damage the walk can go on: when the rules give an anchor, it looks at every later byte
// for the start of a record that the anchor accepts (its length word and a start no damage
// would make, such as a registered class name), and reads on from the first it finds, up to the
// end of the bytes whatever the count says. A record whose bytes the run ends inside (a file cut
// short) is handed out as cut, with the bytes that are there, when it is sound and accepted by
// the anchor; the walk ends there, since whatever lies inside it is no record of the run.

#include <QByteArrayView>

#include <functional>

namespace kredix {

struct TCountedRecordRules {
    // A record as its writer writes it; a record it refuses is damage. Never empty.
    std::function<bool(QByteArrayView record)> Sound;
    // The start of a record to go on from after damage; empty: the walk ends at damage.
    std::function<bool(QByteArrayView record)> Anchor;
    // Bytes may follow the counted records and are no damage (data that a system hands over
    // padded, as the clipboard's may be); the walk ends after the records.
    bool Padded = false;
};

// Hands each record to take (cut: the run ended inside it); take answers whether the record read
// whole. True when the run was whole and every record read whole.
bool WalkCountedRecords(QByteArrayView run, const TCountedRecordRules& rules,
                        const std::function<bool(QByteArrayView record, bool cut)>& take);

// Hands each record that the rules' anchor finds in bytes that hold no count (what follows a lost
// header: a run's count and first records gone) to take, as the walk does after damage.
void WalkAnchoredRecords(QByteArrayView bytes, const TCountedRecordRules& rules,
                         const std::function<bool(QByteArrayView record, bool cut)>& take);

} // namespace kredix

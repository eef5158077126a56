#include "model/records/CountedRecords.h"

#include <QtEndian>

#include <cstdint>
#include <optional>

namespace kredix {

namespace {

constexpr qsizetype kLengthWordSize = 4;

// A record whose length word starts at a position of the run: its bytes, or when they run past
// the run's end, the bytes that are there.
struct TRecordAt {
    QByteArrayView Bytes;
    bool Cut = false;
};

std::uint32_t DwordAt(QByteArrayView run, qsizetype at)
{
    return qFromLittleEndian<std::uint32_t>(run.data() + at);
}

// Nothing when the length word is not all there or says no bytes at all: no writer writes an
// empty record, and a run of zeros reads as one.
std::optional<TRecordAt> RecordAt(QByteArrayView run, qsizetype at)
{
    if (run.size() - at <= kLengthWordSize)
        return std::nullopt;
    const std::uint32_t length = DwordAt(run, at);
    const qsizetype start = at + kLengthWordSize;
    if (length == 0)
        return std::nullopt;
    if (static_cast<std::uint64_t>(length) > static_cast<std::uint64_t>(run.size() - start))
        return TRecordAt{run.sliced(start), true};
    return TRecordAt{run.sliced(start, static_cast<qsizetype>(length)), false};
}

// A cut record must also look like the start of a record to go on from: what a damaged length
// word makes run past the end is none.
bool Accepted(const TRecordAt& record, const TCountedRecordRules& rules)
{
    return rules.Sound(record.Bytes) && (!record.Cut || !rules.Anchor || rules.Anchor(record.Bytes));
}

// The first position from `from` on where a record starts that the anchor accepts; the end of
// the run when there is none or the rules give no anchor.
qsizetype NextAnchor(QByteArrayView run, qsizetype from, const TCountedRecordRules& rules)
{
    if (!rules.Anchor)
        return run.size();
    for (qsizetype at = from; at < run.size(); ++at) {
        const std::optional<TRecordAt> record = RecordAt(run, at);
        if (record && rules.Anchor(record->Bytes) && rules.Sound(record->Bytes))
            return at;
    }
    return run.size();
}

// The walk from position at on, for count records; damaged: the walk already met damage, so the
// next record taken is one the anchor accepts.
bool WalkFrom(QByteArrayView run, qsizetype at, std::uint32_t count, bool damaged, const TCountedRecordRules& rules,
              const std::function<bool(QByteArrayView record, bool cut)>& take)
{
    std::uint32_t taken = 0;
    bool readWhole = true;
    if (damaged)
        at = NextAnchor(run, at, rules);
    while (at < run.size()) {
        if (!damaged && taken == count) {
            if (rules.Padded)
                break;
            damaged = true;
            at = NextAnchor(run, at, rules);
            continue;
        }
        const std::optional<TRecordAt> record = RecordAt(run, at);
        if (!record || !Accepted(*record, rules)) {
            damaged = true;
            at = NextAnchor(run, at + 1, rules);
            continue;
        }
        readWhole = take(record->Bytes, record->Cut) && readWhole;
        if (record->Cut)
            return false;
        at += kLengthWordSize + record->Bytes.size();
        ++taken;
    }
    return !damaged && taken == count && readWhole;
}

} // namespace

bool WalkCountedRecords(QByteArrayView run, const TCountedRecordRules& rules,
                        const std::function<bool(QByteArrayView record, bool cut)>& take)
{
    if (run.size() < kLengthWordSize)
        return false;
    return WalkFrom(run, kLengthWordSize, DwordAt(run, 0), false, rules, take);
}

void WalkAnchoredRecords(QByteArrayView bytes, const TCountedRecordRules& rules,
                         const std::function<bool(QByteArrayView record, bool cut)>& take)
{
    WalkFrom(bytes, 0, 0, true, rules, take);
}

} // namespace kredix

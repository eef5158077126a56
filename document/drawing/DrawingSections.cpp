#include "document/drawing/DrawingSections.h"

#include "model/figures/TFigure.h"
#include "model/records/TDrawingFileFormat.h"

#include <QtEndian>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <optional>

namespace kredix {

namespace {

constexpr qsizetype kLengthWordSize = 4;
// Section names are short words; a longer run without its zero byte is no name.
constexpr qsizetype kMaxSectionNameLength = 64;
constexpr const char* kDrawingSectionNames[] = {kPreviewSectionName, kDocumentSectionName, kLayersSectionName,
                                                kFiguresSectionName, kJoinsSectionName};

// The sections every writer writes, one bit each: once all were read, bytes behind the table that
// form no section are padding, and no byte of them is looked at for figure records.
constexpr const char* kWriterSectionNames[] = {kDocumentSectionName, kLayersSectionName, kFiguresSectionName,
                                               kJoinsSectionName};
constexpr int kAllWriterSections = (1 << std::size(kWriterSectionNames)) - 1;

int WriterSectionBit(QByteArrayView name)
{
    for (std::size_t i = 0; i < std::size(kWriterSectionNames); ++i)
        if (name == QByteArrayView(kWriterSectionNames[i]))
            return 1 << i;
    return 0;
}

// A section whose header starts at a position: its payload, or when that runs past the end of the
// bytes, the bytes of it that are there.
struct TSectionAt {
    QByteArray Name;
    QByteArrayView Payload;
    bool Cut = false;
    qsizetype End = 0;
};

std::uint32_t DwordAt(QByteArrayView stream, qsizetype at)
{
    return qFromLittleEndian<std::uint32_t>(stream.data() + at);
}

bool IsSectionNameChar(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
}

bool IsDrawingSectionName(QByteArrayView name)
{
    return std::any_of(std::begin(kDrawingSectionNames), std::end(kDrawingSectionNames),
                       [&](const char* known) { return name == QByteArrayView(known); });
}

// Nothing when no header starts there: the length word or the name is not all there, or the name
// is empty (what zeroed bytes read as) or holds a byte no section name holds.
std::optional<TSectionAt> SectionAt(QByteArrayView stream, qsizetype at)
{
    if (stream.size() - at <= kLengthWordSize)
        return std::nullopt;
    const QByteArrayView rest = stream.sliced(at + kLengthWordSize);
    const qsizetype nul = rest.first(std::min(rest.size(), kMaxSectionNameLength + 1)).indexOf('\0');
    if (nul <= 0)
        return std::nullopt;
    const QByteArrayView name = rest.first(nul);
    if (!std::all_of(name.begin(), name.end(), IsSectionNameChar))
        return std::nullopt;
    const qsizetype start = at + kLengthWordSize + nul + 1;
    const std::uint32_t length = DwordAt(stream, at);
    const bool cut = static_cast<std::uint64_t>(length) > static_cast<std::uint64_t>(stream.size() - start);
    TSectionAt section{name.toByteArray(), cut ? stream.sliced(start) : stream.sliced(start, length), cut, 0};
    section.End = start + section.Payload.size();
    return section;
}

// True when a whole section named as a drawing's starts at the position. Its length word is
// looked at first, so that a run of bytes is passed over quickly.
bool DrawingSectionAt(QByteArrayView stream, qsizetype at)
{
    if (stream.size() - at <= kLengthWordSize)
        return false;
    const std::uint64_t room = static_cast<std::uint64_t>(stream.size() - at - kLengthWordSize);
    const std::uint32_t length = DwordAt(stream, at);
    if (length >= room)
        return false;
    const QByteArrayView rest = stream.sliced(at + kLengthWordSize);
    return std::any_of(std::begin(kDrawingSectionNames), std::end(kDrawingSectionNames), [&](const char* known) {
        const QByteArrayView header(known, static_cast<qsizetype>(std::strlen(known)) + 1);
        return rest.startsWith(header) && length <= room - static_cast<std::uint64_t>(header.size());
    });
}

qsizetype NextDrawingSection(QByteArrayView stream, qsizetype from)
{
    for (qsizetype at = from; at < stream.size(); ++at)
        if (DrawingSectionAt(stream, at))
            return at;
    return stream.size();
}

// What follows damage at a position: the figure records in the bytes up to the next drawing
// section go to the walker. Next: that section (the end when there is none); Found: a record or a
// section was found.
struct TRecovery {
    qsizetype Next = 0;
    bool Found = false;
};

TRecovery RecoverAfter(QByteArrayView stream, qsizetype at, const TSectionWalker& walker)
{
    TRecovery recovery{NextDrawingSection(stream, at + 1), false};
    recovery.Found = recovery.Next < stream.size();
    WalkAnchoredRecords(stream.sliced(at, recovery.Next - at), FigureRecordRules(),
                        [&](QByteArrayView record, bool cut) {
                            recovery.Found = true;
                            walker.StrayFigure(record, cut);
                            return true;
                        });
    return recovery;
}

} // namespace

TSectionTable WalkSectionTable(QByteArrayView stream, qsizetype at, int count, const TSectionWalker& walker)
{
    bool damaged = false;
    int counted = 0;
    int writerSections = 0;
    QByteArray lastName;
    bool lastEmpty = false;
    while (at < stream.size()) {
        const std::optional<TSectionAt> section = SectionAt(stream, at);
        if (!damaged && counted >= count && !(section && !section->Cut)) {
            const QByteArrayView behind = stream.sliced(at);
            if (lastEmpty && walker.ReadsWholeAs(lastName, behind)) {
                walker.Section(lastName, behind);
                return {false, stream.size()};
            }
            if (writerSections == kAllWriterSections)
                break;
            const TRecovery recovery = RecoverAfter(stream, at, walker);
            if (!recovery.Found)
                break;
            damaged = true;
            at = recovery.Next;
            continue;
        }
        if (!section || (section->Cut && !IsDrawingSectionName(section->Name))) {
            damaged = true;
            at = RecoverAfter(stream, at, walker).Next;
            continue;
        }
        damaged = damaged || counted >= count;
        walker.Section(section->Name, section->Payload);
        ++counted;
        writerSections |= WriterSectionBit(section->Name);
        lastName = section->Name;
        lastEmpty = section->Payload.isEmpty();
        if (section->Cut)
            return {false, stream.size()};
        at = section->End;
    }
    return {!damaged && counted == count, at};
}

const TCountedRecordRules& FigureRecordRules()
{
    static const TCountedRecordRules rules{
        [](QByteArrayView record) { return FigureRecordStart(record) != TFigureRecordStart::frsDamaged; },
        [](QByteArrayView record) { return FigureRecordStart(record) == TFigureRecordStart::frsRegistered; }};
    return rules;
}

} // namespace kredix

#pragma once
// The section table of a drawing file: after the header (magic, version, byte section count), per
// section a dword payload length, the name and its zero byte, then the payload.
//
// The table is whole when exactly the counted sections follow, each named in letters and digits,
// and nothing after them but bytes that form no part of a drawing (padding, which the reader
// reports). Anything else is damage, and the walk goes on where it can, so that the readable part
// holds every figure record that lies whole in the file:
// - a header that is none (zeroed bytes; a length word run past the end before a name no drawing
//   section has) ends the table there; the walk then takes the figure records it finds in the
//   bytes after it, as the figures section does after damage, up to the next whole section named
//   as a drawing's are, and goes on from that section;
// - a whole section behind the counted ones (a count made smaller) is read as one of them;
// - bytes behind an empty last section that read whole as its payload are its payload, cut off
//   by a zeroed length word;
// - bytes behind a table that lacks one of the sections every writer writes ("Document",
//   "Layers", "Figures", "Joins"; a count and headers zeroed) are walked as after a broken header
//   when they hold a whole drawing section or a figure record.
// A file cut short inside a known section's payload hands over the bytes of it that are there,
// and the walk ends. The walk never reads outside the bytes and takes at least one byte a step.

#include "model/records/CountedRecords.h"

#include <QByteArray>
#include <QByteArrayView>

#include <functional>

namespace kredix {

struct TSectionWalker {
    // Each section found, with the bytes of its payload that are there.
    std::function<void(const QByteArray& name, QByteArrayView payload)> Section;
    // A figure record found outside the sections after damage (cut: the file ended inside it).
    std::function<void(QByteArrayView record, bool cut)> StrayFigure;
    // Whether bytes read whole as the payload of a section of the name; changes nothing.
    std::function<bool(const QByteArray& name, QByteArrayView payload)> ReadsWholeAs;
};

struct TSectionTable {
    bool Whole = true;
    // Where the sections end; what lies behind a whole table is padding.
    qsizetype End = 0;
};

// Walks the table from position at (just after the header) for count sections.
TSectionTable WalkSectionTable(QByteArrayView stream, qsizetype at, int count, const TSectionWalker& walker);

// The records of figures as a writer writes them (a class name a writer writes; one of a
// registered class is where a walk goes on after damage), for the figures section and for the
// figure records found outside it.
const TCountedRecordRules& FigureRecordRules();

} // namespace kredix

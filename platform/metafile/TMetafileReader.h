#pragma once
// Checks the bytes of a metafile and fills a TMetafile with them. Used only by TMetafile's
// loaders. Every size, count and index read from the input is checked against the bytes that
// remain before it is used; each record advances the walk by at least its minimal size, so the
// walk always ends; the record list never holds more entries than the input has minimal records.

#include "platform/metafile/TMetafile.h"
#include "platform/metafile/TMetafileObjectSlots.h"
#include "platform/metafile/TMetafileRecordView.h"

namespace kredix {

class TMetafileReader {
public:
    explicit TMetafileReader(const QByteArray& bytes) : FBytes(bytes), FFile(bytes) {}

    // Reads the whole metafile into target; on failure target is left as it was.
    TMetafileError Read(TMetafile& target);

private:
    const QByteArray& FBytes;
    // Bounded little-endian reads of FBytes; offsets count from the start of the input.
    TMetafileRecordView FFile;
    TMetafile FResult;

    TMetafileError ReadEnhanced();
    TMetafileError WalkEnhancedRecords(std::uint32_t limit);
    TMetafileError CheckEnhancedRecord(std::uint32_t offset, std::uint32_t type, std::uint32_t size) const;
    TMetafileError CheckEnhancedObject(std::uint32_t offset, std::uint32_t type) const;

    TMetafileError ReadPlaceable();
    TMetafileError ReadWindows(std::uint32_t start);
    TMetafileError WalkWindowsRecords(std::uint32_t start, std::uint32_t limit);
    TMetafileError CheckWindowsRecord(std::uint32_t offset, std::uint32_t function, std::uint32_t size) const;
    TMetafileError TrackWindowsObject(std::uint32_t offset, std::uint32_t function,
                                      TMetafileObjectSlots& objectSlots) const;
    void SetWindowsBoundsFromRecords();
};

} // namespace kredix

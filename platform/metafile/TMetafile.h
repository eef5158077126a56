#pragma once
// A Windows metafile held as its file bytes: an enhanced metafile (EMF), a placeable Windows
// metafile or an old Windows metafile without the placeable header. Loading checks every record
// (sizes, internal counts and offsets through libUEMF's safe checks, object indices against the
// header's object count) and keeps the bytes unchanged; the record list holds offsets into them.
// Only const access to the bytes is offered, so a player or an import walks the records without
// ever changing the stored picture. A value type: copies share the byte buffer (copy on write).

#include <QByteArray>
#include <QByteArrayView>
#include <QRect>
#include <QString>
#include <cstdint>
#include <vector>

namespace kredix {

// The clipboard types under which enhanced and placeable Windows metafiles travel between programs.
inline constexpr char kEmfMimeType[] = "image/x-emf";
inline constexpr char kWmfMimeType[] = "image/x-wmf";

enum class TMetafileFormat : std::uint8_t {
    mfNone = 0,      // nothing loaded
    mfEnhanced = 1,  // EMF
    mfPlaceable = 2, // Windows metafile with the placeable header
    mfWindows = 3,   // Windows metafile without the placeable header
};

enum class TMetafileError : std::uint8_t {
    meNone = 0,
    meCannotRead = 1,     // the file could not be opened or read
    meUnknownFormat = 2,  // neither an enhanced nor a Windows metafile
    meBadHeader = 3,      // the header is truncated or its fields are impossible
    meBadChecksum = 4,    // the placeable header's checksum does not match
    meTruncated = 5,      // the file ends before the size its header announces
    meBadRecordSize = 6,  // a record size is too small, misaligned or runs past the end
    meBadRecord = 7,      // a record's own counts or offsets run outside the record
    meUnknownRecord = 8,  // a record type that no metafile defines
    meBadObjectIndex = 9, // an object index outside the object table
    meNoEndRecord = 10,   // the records end without the end-of-file record
};

// The Polish message for an error, as shown to the user.
QString MetafileErrorText(TMetafileError error);
// The message for a file that LoadFromFile refused: why it could not be read, or what is wrong
// with its content.
QString MetafileLoadErrorText(const QString& fileName, TMetafileError error, const QString& reason);

// One record: its type (EMF record type or WMF function number) and where its bytes lie.
struct TMetafileRecord {
    std::uint32_t Type = 0;
    std::uint32_t Offset = 0; // from the start of Bytes()
    std::uint32_t Size = 0;   // in bytes, header included
};

class TMetafile {
public:
    TMetafile() = default;

    // Loads and checks a metafile. On failure returns the error and leaves this value as it was.
    TMetafileError LoadFromBytes(const QByteArray& bytes);
    // meCannotRead, with the reason in reason when given, for a file that cannot be read (a pipe
    // or other file that is no regular file is not opened).
    TMetafileError LoadFromFile(const QString& fileName, QString* reason = nullptr);

    bool IsEmpty() const { return FFormat == TMetafileFormat::mfNone; }
    TMetafileFormat Format() const { return FFormat; }

    // The picture's bounds in device (logical) units, both corners inclusive: an EMF header's
    // bounds, a placeable header's box, or the window origin and extent of an old WMF.
    QRect Bounds() const { return FBounds; }
    // The picture's frame in hundredths of a millimetre: an EMF header's frame; for a WMF the
    // bounds scaled by the units per inch (96 when an old WMF does not say).
    QRect FrameHundredthsMm() const { return FFrame; }
    // Logical units per inch of a WMF (placeable header's value; 96 for an old WMF); 0 for EMF.
    int UnitsPerInch() const { return FUnitsPerInch; }
    // Size of the object table the header announces.
    int ObjectCount() const { return FObjectCount; }

    // The kept file bytes (up to the end-of-file record) and the records in file order. For EMF
    // the first record is the header; for WMF the headers are not records and the list starts
    // with the first drawing record. The last record is always the end-of-file record.
    const QByteArray& Bytes() const { return FBytes; }
    const std::vector<TMetafileRecord>& Records() const { return FRecords; }
    // The bytes of one record of this metafile.
    QByteArrayView RecordBytes(const TMetafileRecord& record) const;

private:
    TMetafileFormat FFormat = TMetafileFormat::mfNone;
    QRect FBounds;
    QRect FFrame;
    int FUnitsPerInch = 0;
    int FObjectCount = 0;
    QByteArray FBytes;
    std::vector<TMetafileRecord> FRecords;

    friend class TMetafileReader;
};

} // namespace kredix

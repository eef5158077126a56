#include "platform/metafile/TMetafileReader.h"

#include "platform/metafile/MetafileRecordParts.h"
#include "platform/metafile/TMetafileRecordView.h"
#include "platform/metafile/WmfFunctions.h"
#include "platform/system/TRounding.h"

#include <uemf.h>
#include <uemf_safe.h>
#include <uwmf.h>

namespace kredix {

namespace {

constexpr std::uint32_t EmfSignature = 0x464D4520; // " EMF"
constexpr std::uint32_t EmfMinHeaderSize = 88;
constexpr std::uint32_t EmfStockObject = 0x80000000;
constexpr std::uint32_t EmfLastStockObject = 0x80000013; // DC_PEN
constexpr std::uint32_t PlaceableKey = 0x9AC6CDD7;
constexpr std::uint32_t PlaceableSize = 22;
constexpr std::uint32_t WmfHeaderSize = 18;
constexpr std::uint32_t WmfMinRecordWords = 3;
constexpr int DefaultUnitsPerInch = 96;

// An inclusive rectangle of four 32-bit values: left, top, right, bottom.
QRect RectL(const TMetafileRecordView& bytes, std::uint32_t offset)
{
    return QRect(bytes.PointL(offset), bytes.PointL(offset + 8));
}

int ToHundredthsMm(int units, int unitsPerInch)
{
    return RoundHalfEven(static_cast<double>(units) * 2540.0 / unitsPerInch);
}

QRect FrameFromBounds(const QRect& bounds, int unitsPerInch)
{
    return QRect(QPoint(ToHundredthsMm(bounds.left(), unitsPerInch), ToHundredthsMm(bounds.top(), unitsPerInch)),
                 QPoint(ToHundredthsMm(bounds.right(), unitsPerInch), ToHundredthsMm(bounds.bottom(), unitsPerInch)));
}

bool IsEnhancedObjectCreation(std::uint32_t type)
{
    switch (type) {
    case U_EMR_CREATEPEN:
    case U_EMR_CREATEBRUSHINDIRECT:
    case U_EMR_EXTCREATEFONTINDIRECTW:
    case U_EMR_EXTCREATEPEN:
    case U_EMR_CREATEPALETTE:
    case U_EMR_CREATEMONOBRUSH:
    case U_EMR_CREATEDIBPATTERNBRUSHPT:
    case U_EMR_CREATECOLORSPACE:
    case U_EMR_CREATECOLORSPACEW:
    case U_EMR_SETPALETTEENTRIES:
    case U_EMR_RESIZEPALETTE: return true;
    default: return false;
    }
}

bool IsEnhancedObjectUse(std::uint32_t type)
{
    return type == U_EMR_SELECTOBJECT || type == U_EMR_DELETEOBJECT || type == U_EMR_SELECTPALETTE;
}

// libUEMF names WMF records by the low byte of their function number, which is unique.
bool IsWindowsObjectCreation(std::uint32_t function)
{
    switch (function & 0xFF) {
    case U_WMR_CREATEPALETTE:
    case U_WMR_CREATEPATTERNBRUSH:
    case U_WMR_CREATEPENINDIRECT:
    case U_WMR_CREATEFONTINDIRECT:
    case U_WMR_CREATEBRUSHINDIRECT:
    case U_WMR_DIBCREATEPATTERNBRUSH:
    case U_WMR_CREATEREGION: return true;
    default: return false;
    }
}

// Record functions whose first parameter is an object index.
bool IsWindowsObjectUse(std::uint32_t function)
{
    switch (function & 0xFF) {
    case U_WMR_SELECTOBJECT:
    case U_WMR_DELETEOBJECT:
    case U_WMR_SELECTPALETTE:
    case U_WMR_SELECTCLIPREGION:
    case U_WMR_INVERTREGION:
    case U_WMR_PAINTREGION:
    case U_WMR_FILLREGION:
    case U_WMR_FRAMEREGION: return true;
    default: return false;
    }
}

// Region fills name a region and a brush.
bool HasSecondObjectIndex(std::uint32_t function)
{
    return (function & 0xFF) == U_WMR_FILLREGION || (function & 0xFF) == U_WMR_FRAMEREGION;
}

// Records that libUEMF knows but gives no properties, as it gives none to undefined numbers.
bool IsRecordWithoutProperties(std::uint32_t function)
{
    switch (function) {
    case wmf::kSetRelAbs:
    case wmf::kSetTextCharExtra:
    case wmf::kOffsetWindowOrg:
    case wmf::kScaleWindowExt:
    case wmf::kPatBlt:
    case wmf::kSetDibToDev: return true;
    default: return false;
    }
}

// Point list records: a 16-bit count, then that many 16-bit x, y pairs.
bool PointListFits(const TMetafileRecordView& params)
{
    return params.Size() >= 2 && params.Fits(2, params.U16(0), 4);
}

// A 16-bit polygon count, the counts, then all the points.
bool PolyPolygonFits(const TMetafileRecordView& params)
{
    if (params.Size() < 2)
        return false;
    const std::uint32_t polygons = params.U16(0);
    if (!params.Fits(2, polygons, 2))
        return false;
    std::uint64_t points = 0;
    for (std::uint32_t i = 0; i < polygons; ++i)
        points += params.U16(2 + 2ULL * i);
    return params.Fits(2 + 2ULL * polygons, points, 4);
}

// A 16-bit string length, the string padded to whole words, then y and x.
bool TextOutFits(const TMetafileRecordView& params)
{
    if (params.Size() < 2)
        return false;
    const std::uint64_t padded = (params.U16(0) + 1ULL) & ~1ULL;
    return 2 + padded + 4 <= params.Size();
}

// y, x, a 16-bit length, options, a rectangle when the options ask for one, then the string.
bool ExtTextOutFits(const TMetafileRecordView& params)
{
    if (params.Size() < 8)
        return false;
    const std::uint64_t length = params.U16(4);
    const bool hasRect = (params.U16(6) & wmf::kEtoOpaqueOrClipped) != 0;
    return 8 + (hasRect ? 8 : 0) + length <= params.Size();
}

} // namespace

TMetafileError TMetafileReader::Read(TMetafile& target)
{
    TMetafileError error = TMetafileError::meUnknownFormat;
    const auto size = static_cast<std::uint64_t>(FBytes.size());
    if (size > 0xFFFFFFFFULL)
        return TMetafileError::meBadHeader;
    if (size >= 44 && FFile.U32(0) == U_EMR_HEADER && FFile.U32(40) == EmfSignature)
        error = ReadEnhanced();
    else if (size >= 4 && FFile.U32(0) == PlaceableKey)
        error = ReadPlaceable();
    else if (size >= 4 && (FFile.U16(0) == 1 || FFile.U16(0) == 2) && FFile.U16(2) == 9)
        error = ReadWindows(0);
    if (error == TMetafileError::meNone)
        target = std::move(FResult);
    return error;
}

// EMF: a header record (type 1, " EMF" at byte 40), then records of (type, size, data) up to and
// including EMR_EOF. The header's file size and record count are hints: writers miscount them
// (one counts its records without the end record), so the records are read to the end record,
// and bytes after it are left out. A file that ends before its end record is cut, and called
// so when its header promised more bytes.
TMetafileError TMetafileReader::ReadEnhanced()
{
    const auto size = static_cast<std::uint32_t>(FBytes.size());
    const std::uint32_t headerSize = FFile.U32(4);
    if (size < EmfMinHeaderSize || headerSize < EmfMinHeaderSize || headerSize % 4 != 0 || headerSize > size)
        return TMetafileError::meBadHeader;
    FResult.FFormat = TMetafileFormat::mfEnhanced;
    FResult.FBounds = RectL(FFile, 8);
    FResult.FFrame = RectL(FFile, 24);
    FResult.FObjectCount = FFile.U16(56);
    const TMetafileError error = WalkEnhancedRecords(size);
    const bool promisedMore = FFile.U32(48) > size;
    if (promisedMore && (error == TMetafileError::meNoEndRecord || error == TMetafileError::meBadRecordSize))
        return TMetafileError::meTruncated;
    if (error != TMetafileError::meNone)
        return error;
    const TMetafileRecord& end = FResult.FRecords.back();
    FResult.FBytes = FBytes.left(end.Offset + end.Size);
    return TMetafileError::meNone;
}

TMetafileError TMetafileReader::WalkEnhancedRecords(std::uint32_t limit)
{
    FResult.FRecords.reserve(limit / 8);
    std::uint32_t offset = 0;
    while (offset < limit) {
        if (limit - offset < 8)
            return TMetafileError::meBadRecordSize;
        const std::uint32_t type = FFile.U32(offset);
        const std::uint32_t recordSize = FFile.U32(offset + 4);
        if (recordSize < 8 || recordSize % 4 != 0 || recordSize > limit - offset)
            return TMetafileError::meBadRecordSize;
        if ((type == U_EMR_HEADER) != (offset == 0))
            return TMetafileError::meBadRecord;
        if (const TMetafileError error = CheckEnhancedRecord(offset, type, recordSize); error != TMetafileError::meNone)
            return error;
        FResult.FRecords.push_back({type, offset, recordSize});
        offset += recordSize;
        if (type == U_EMR_EOF)
            return TMetafileError::meNone;
    }
    return TMetafileError::meNoEndRecord;
}

TMetafileError TMetafileReader::CheckEnhancedRecord(std::uint32_t offset, std::uint32_t type, std::uint32_t size) const
{
    if (type < U_EMR_MIN || type > U_EMR_MAX)
        return TMetafileError::meUnknownRecord;
    // The safe check trusts the record's own size, which the walk has bounded by the input.
    if (!U_emf_record_safe(FBytes.constData() + offset))
        return TMetafileError::meBadRecord;
    if (size < 12 && (IsEnhancedObjectCreation(type) || IsEnhancedObjectUse(type)))
        return TMetafileError::meBadRecord;
    return CheckEnhancedObject(offset, type);
}

// Object indices: a created object takes a slot 1 .. count-1 (slot 0 is the metafile itself);
// a selected or deleted one is such a slot or a stock object.
TMetafileError TMetafileReader::CheckEnhancedObject(std::uint32_t offset, std::uint32_t type) const
{
    const std::uint32_t index = FFile.U32(offset + 8);
    const auto count = static_cast<std::uint32_t>(FResult.FObjectCount);
    const bool inTable = index >= 1 && index < count;
    if (IsEnhancedObjectCreation(type) && !inTable)
        return TMetafileError::meBadObjectIndex;
    const bool stock = index >= EmfStockObject && index <= EmfLastStockObject;
    if (IsEnhancedObjectUse(type) && !inTable && !stock)
        return TMetafileError::meBadObjectIndex;
    return TMetafileError::meNone;
}

// Placeable WMF: key, handle, box (four 16-bit values), units per inch, reserved, the checksum of
// the ten words before it; then an ordinary WMF.
TMetafileError TMetafileReader::ReadPlaceable()
{
    if (static_cast<std::uint32_t>(FBytes.size()) < PlaceableSize)
        return TMetafileError::meBadHeader;
    if (PlaceableChecksum(FBytes) != FFile.U16(20))
        return TMetafileError::meBadChecksum;
    const int unitsPerInch = FFile.U16(14);
    if (unitsPerInch == 0)
        return TMetafileError::meBadHeader;
    if (const TMetafileError error = ReadWindows(PlaceableSize); error != TMetafileError::meNone)
        return error;
    FResult.FFormat = TMetafileFormat::mfPlaceable;
    FResult.FUnitsPerInch = unitsPerInch;
    FResult.FBounds = QRect(FFile.Point16(6), FFile.Point16(10));
    FResult.FFrame = FrameFromBounds(FResult.FBounds, unitsPerInch);
    return TMetafileError::meNone;
}

// WMF header: type (1 or 2), header size 9 words, version, file size in words (32 bits), object
// count, largest record in words (32 bits), unused; then records of (size in words, function,
// parameters) up to and including the end record (function 0). The file size and the largest
// record are hints, as an enhanced metafile's counts are (some writers count the placeable header
// in the size): the records are read to the end record, and bytes after it are left out. A file
// that ends before its end record is cut, and called so when its header promised more bytes.
TMetafileError TMetafileReader::ReadWindows(std::uint32_t start)
{
    const auto size = static_cast<std::uint32_t>(FBytes.size());
    if (size - start < WmfHeaderSize)
        return TMetafileError::meBadHeader;
    const std::uint16_t version = FFile.U16(start + 4);
    const std::uint16_t type = FFile.U16(start);
    if ((type != 1 && type != 2) || FFile.U16(start + 2) != 9 || (version != 0x0100 && version != 0x0300))
        return TMetafileError::meBadHeader;
    FResult.FFormat = TMetafileFormat::mfWindows;
    FResult.FObjectCount = FFile.U16(start + 10);
    const TMetafileError error = WalkWindowsRecords(start + WmfHeaderSize, size);
    const bool promisedMore = 2ULL * FFile.U32(start + 6) > size - start;
    if (promisedMore && (error == TMetafileError::meNoEndRecord || error == TMetafileError::meBadRecordSize))
        return TMetafileError::meTruncated;
    if (error != TMetafileError::meNone)
        return error;
    FResult.FUnitsPerInch = DefaultUnitsPerInch;
    SetWindowsBoundsFromRecords();
    const TMetafileRecord& end = FResult.FRecords.back();
    FResult.FBytes = FBytes.left(end.Offset + end.Size);
    return TMetafileError::meNone;
}

TMetafileError TMetafileReader::WalkWindowsRecords(std::uint32_t start, std::uint32_t limit)
{
    TMetafileObjectSlots objectSlots(0);
    FResult.FRecords.reserve((limit - start) / (2 * WmfMinRecordWords));
    std::uint32_t offset = start;
    while (offset < limit) {
        if (limit - offset < 2 * WmfMinRecordWords)
            return TMetafileError::meBadRecordSize;
        const std::uint32_t words = FFile.U32(offset);
        if (words < WmfMinRecordWords || 2ULL * words > limit - offset)
            return TMetafileError::meBadRecordSize;
        const std::uint32_t function = FFile.U16(offset + 4);
        const std::uint32_t recordSize = 2 * words;
        if (const TMetafileError error = CheckWindowsRecord(offset, function, recordSize);
            error != TMetafileError::meNone)
            return error;
        if (const TMetafileError error = TrackWindowsObject(offset, function, objectSlots);
            error != TMetafileError::meNone)
            return error;
        FResult.FRecords.push_back({function, offset, recordSize});
        offset += recordSize;
        if (function == U_WMR_EOF)
            return TMetafileError::meNone;
    }
    return TMetafileError::meNoEndRecord;
}

TMetafileError TMetafileReader::CheckWindowsRecord(std::uint32_t offset, std::uint32_t function,
                                                   std::uint32_t size) const
{
    const std::uint32_t properties = U_wmr_properties(function & 0xFF);
    if (properties == U_WMR_INVALID || (properties == 0 && !IsRecordWithoutProperties(function)))
        return TMetafileError::meUnknownRecord;
    const char* record = FBytes.constData() + offset;
    if (U_WMRRECSAFE_get(record, record + size) == 0)
        return TMetafileError::meBadRecord;
    const TMetafileRecordView params(QByteArrayView(record + 6, size - 6));
    bool fits = true;
    if (function == wmf::kPolygon || function == wmf::kPolyline)
        fits = PointListFits(params);
    else if (function == wmf::kPolyPolygon)
        fits = PolyPolygonFits(params);
    else if (function == wmf::kTextOut)
        fits = TextOutFits(params);
    else if (function == wmf::kExtTextOut)
        fits = ExtTextOutFits(params);
    else if (IsWindowsObjectUse(function))
        fits = params.Size() >= (HasSecondObjectIndex(function) ? 4U : 2U);
    return fits ? TMetafileError::meNone : TMetafileError::meBadRecord;
}

// A created object takes the lowest free slot, which must lie inside the announced table; an
// object index used by a record must lie inside it too.
TMetafileError TMetafileReader::TrackWindowsObject(std::uint32_t offset, std::uint32_t function,
                                                   TMetafileObjectSlots& objectSlots) const
{
    const int count = FResult.FObjectCount;
    if (IsWindowsObjectCreation(function))
        return objectSlots.Insert() < count ? TMetafileError::meNone : TMetafileError::meBadObjectIndex;
    if (!IsWindowsObjectUse(function))
        return TMetafileError::meNone;
    const int index = FFile.U16(offset + 6);
    if (index >= count || (HasSecondObjectIndex(function) && FFile.U16(offset + 8) >= count))
        return TMetafileError::meBadObjectIndex;
    if ((function & 0xFF) == U_WMR_DELETEOBJECT)
        objectSlots.Remove(index);
    return TMetafileError::meNone;
}

// An old WMF has no bounds in its header: they come from its first window origin and extent
// (both stored y first), with a zero origin when only the extent is set.
void TMetafileReader::SetWindowsBoundsFromRecords()
{
    QPoint origin;
    QPoint extent;
    bool haveOrigin = false;
    bool haveExtent = false;
    for (const TMetafileRecord& record : FResult.FRecords) {
        if (record.Size < 10)
            continue;
        const QPoint value = FFile.Point16YX(record.Offset + 6ULL);
        if (record.Type == wmf::kSetWindowOrg && !haveOrigin) {
            origin = value;
            haveOrigin = true;
        } else if (record.Type == wmf::kSetWindowExt && !haveExtent) {
            extent = value;
            haveExtent = true;
        }
    }
    FResult.FBounds = haveExtent ? QRect(origin, origin + extent) : QRect();
    FResult.FFrame = FrameFromBounds(FResult.FBounds, DefaultUnitsPerInch);
}

} // namespace kredix

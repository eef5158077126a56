#pragma once
// Reads one tagged record through a bounded cursor. The record's bytes belong to the caller and
// must outlive the reader and the fields it hands out (blob and string payloads are views).
//
// Every length is checked against what remains: a fixed-size payload cut short by the end of the
// record is zero-filled and handed out as the last field, and so is a string that reaches the end
// without its NUL; a blob whose length word or bytes run
// past the end is not handed out (a blob whose bytes run past it is kept as CutBlob, so that a
// reader of nested records can still take the whole ones in it). In both cases Truncated()
// becomes true and reading stops, so a corrupt record can neither overrun its buffer nor make the
// reader allocate.

#include "model/geometry/TDoublePoint.h"
#include "model/records/TRecordField.h"

#include <QByteArrayView>
#include <QString>

#include <cstdint>
#include <functional>
#include <optional>

namespace kredix {

class TRecordReader {
public:
    explicit TRecordReader(QByteArrayView record) : FRecord(record) {}

    // Reads the next field; false when the record is exhausted or was found cut short.
    bool Next(TRecordField& field);

    // An untagged string (as some records begin with): bytes up to a NUL, which is consumed, or
    // to the end of the record. False when nothing remained to read.
    bool ReadTagString(QString& text);

    // Runs read over bytes with a reader of their own (a payload nested in a record). True when
    // read answers true and the reader ended exactly at the bytes' end, never reaching past it:
    // bytes that their reader stops short of, or would read beyond, are damaged.
    static bool ReadsExactly(QByteArrayView bytes, const std::function<bool(TRecordReader&)>& read);

    // The next count untagged bytes; false, consuming nothing, when fewer remain (the record then
    // ended inside a value: Truncated).
    bool ReadBytes(qsizetype count, QByteArrayView& bytes);
    // Untagged little-endian values (line-pattern streams are made of them); each returns false,
    // consuming nothing and leaving value unchanged, when fewer bytes remain than it needs; the
    // record then ended inside the value (Truncated).
    bool ReadByte(std::uint8_t& value);
    bool ReadInt32(std::int32_t& value);
    bool ReadDouble(double& value);
    // Two doubles, X then Y; on failure point may hold the X already read.
    bool ReadPoint(TDoublePoint& point);

    // The blob the record ended inside, with the bytes of it that are there; nullptr when none.
    const TRecordField* CutBlob() const { return FCutBlob ? &*FCutBlob : nullptr; }

    bool AtEnd() const { return FPos >= FRecord.size(); }
    // True when the record ended inside a field or an untagged value.
    bool Truncated() const { return FTruncated; }
    qsizetype Position() const { return FPos; }
    qsizetype Remaining() const { return FRecord.size() - FPos; }

private:
    void ReadFixed(TRecordField& field, int size);
    bool ReadBlob(TRecordField& field);
    // False, noting the record ended inside a value, when fewer than count bytes remain.
    bool Holds(qsizetype count);
    QByteArrayView ReadUntilNul();
    void StopTruncated();

    QByteArrayView FRecord;
    qsizetype FPos = 0;
    bool FTruncated = false;
    std::optional<TRecordField> FCutBlob;
};

} // namespace kredix

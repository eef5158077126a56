#pragma once
// Splits the text of a DXF file into groups: a group code line, then its value line. It reads
// the bytes in place, front to back, and keeps no text of its own but one line with its carriage
// returns taken out. Every read moves forward or fails; once a read has failed (the end of the
// input, or a group code line that is no whole number) every later read fails too.
//
// Lines end at LF; a CR anywhere in a line is dropped; the last line may lack its LF. A value is
// cut to its first 255 bytes. Empty lines before a group code are skipped. The bytes must outlive
// the reader.

#include <QByteArrayView>

#include <cstdint>
#include <optional>
#include <string>

namespace kredix {

class TDxfGroupReader {
public:
    static constexpr int kNoGroup = -2;
    static constexpr qsizetype kMaxLineLength = 255;

    explicit TDxfGroupReader(QByteArrayView bytes);

    // The next group's code, leaving its value as Value(); kNoGroup at the end or after a failure.
    int NextGroupCode();
    // The next NextGroupCode() returns the current group again.
    void PushBack() { FPushedBack = true; }

    int Code() const { return FCode; }
    QByteArrayView Value() const { return FValue; }
    bool ValueIs(QByteArrayView text) const { return FValue == text; }
    // Lines read so far: after NextGroupCode() the number of the value line.
    int LineNumber() const { return FLineNumber; }
    bool Failed() const { return FFailed; }
    // Whether every byte was read: a failure there is the end of the input, one before it a group
    // code line that is no whole number.
    bool AtEnd() const { return FPosition >= FBytes.size(); }

    // Numbers as DXF files write them: blanks around them allowed (some writers end every line of
    // their header with one), "." before the decimals, nothing else.
    static std::optional<double> ParseDouble(QByteArrayView text);
    static std::optional<std::int32_t> ParseInteger(QByteArrayView text);

private:
    bool ReadLine(QByteArrayView& line);
    int Fail();

    QByteArrayView FBytes;
    qsizetype FPosition = 0;
    int FLineNumber = 0;
    int FCode = kNoGroup;
    QByteArrayView FValue;
    bool FPushedBack = false;
    bool FFailed = false;
    // A line that held a CR, without it.
    std::string FCleaned;
};

} // namespace kredix

#include "model/records/TRecordReader.h"
#include "model/records/TRecordWriter.h"
#include "tests/TestSupport.h"

#include <gtest/gtest.h>

#include <functional>

#include <memory>
#include <vector>

using namespace kredix;

namespace {

using test::ExactRecord;

std::vector<TRecordField> ReadAll(TRecordReader& reader)
{
    std::vector<TRecordField> fields;
    TRecordField field;
    while (reader.Next(field))
        fields.push_back(field);
    return fields;
}

QByteArray WriteAllRanges()
{
    QByteArray bytes;
    TRecordWriter writer(bytes);
    writer.WriteMarkTag(5);
    writer.WriteIntTag(20, -255);
    writer.WriteIntTag(89, 0x12345678);
    writer.WriteByteTag(90, 0xAB);
    writer.WriteByteTag(119, 7);
    writer.WriteWordTag(120, -2);
    writer.WriteWordTag(149, 0x1234);
    writer.WriteBlobTag(150, "xyz");
    writer.WriteBlobTag(179, {});
    writer.WriteStringTag(180, QStringLiteral("Łódź"));
    writer.WriteStringTag(219, QString());
    writer.WriteDoubleTag(220, 1.5);
    writer.WriteDoubleTag(239, -0.25);
    for (std::uint8_t tag : {240, 255, 0, 19})
        writer.WriteMarkTag(tag);
    return bytes;
}

} // namespace

TEST(TaggedRecord, WriterProducesTheHandWrittenBytes)
{
    const QByteArray fixture = test::ReadFixture("records/all-ranges.rec");
    ASSERT_FALSE(fixture.isEmpty());
    EXPECT_EQ(WriteAllRanges().toHex(' '), fixture.toHex(' '));
}

TEST(TaggedRecord, EveryRangeReadsBack)
{
    const ExactRecord record(test::ReadFixture("records/all-ranges.rec"));
    TRecordReader reader(record.View());
    const auto f = ReadAll(reader);
    ASSERT_EQ(f.size(), 17u);
    EXPECT_FALSE(reader.Truncated());

    const std::uint8_t tags[] = {5, 20, 89, 90, 119, 120, 149, 150, 179, 180, 219, 220, 239, 240, 255, 0, 19};
    for (std::size_t i = 0; i < f.size(); ++i)
        EXPECT_EQ(f[i].Tag, tags[i]) << i;
    EXPECT_EQ(f[0].Payload, TTagPayload::None);
    EXPECT_EQ(f[1].AsInt(), -255);
    EXPECT_EQ(f[2].AsInt(), 0x12345678);
    EXPECT_EQ(f[3].AsByte(), 0xAB);
    EXPECT_EQ(f[4].AsByte(), 7);
    EXPECT_EQ(f[5].AsWord(), -2);
    EXPECT_EQ(f[6].AsWord(), 0x1234);
    EXPECT_EQ(f[7].AsBlob(), QByteArrayView("xyz"));
    EXPECT_TRUE(f[8].AsBlob().isEmpty());
    EXPECT_EQ(f[9].AsString(), QStringLiteral("Łódź"));
    EXPECT_EQ(f[10].AsString(), QString());
    EXPECT_EQ(f[11].AsDouble(), 1.5);
    EXPECT_EQ(f[12].AsDouble(), -0.25);
    for (std::size_t i = 13; i < f.size(); ++i)
        EXPECT_EQ(f[i].Payload, TTagPayload::None);
}

TEST(TaggedRecord, CutOrOverlongPayloadsStopWithoutOverrun)
{
    struct Case {
        const char* fixture;
        std::vector<std::uint8_t> tags; // fields handed out
        qint32 lastInt;                 // value of the last field when it is an integer
    };
    const Case cases[] = {
        {"records/truncated-int.rec", {30, 40}, 0x1234},
        {"records/overlong-blob.rec", {91}, 0},
        {"records/short-blob-length.rec", {}, 0},
        {"records/unterminated-string.rec", {180}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fixture);
        const ExactRecord record(test::ReadFixture(c.fixture));
        TRecordReader reader(record.View());
        const auto fields = ReadAll(reader);
        EXPECT_TRUE(reader.Truncated());
        EXPECT_TRUE(reader.AtEnd());
        ASSERT_EQ(fields.size(), c.tags.size());
        for (std::size_t i = 0; i < fields.size(); ++i)
            EXPECT_EQ(fields[i].Tag, c.tags[i]);
        if (!fields.empty() && fields.back().Payload == TTagPayload::Int32) {
            EXPECT_EQ(fields.back().AsInt(), c.lastInt);
        }
        // The blob that ran past the end is kept aside with the bytes that are there.
        const TRecordField* cut = reader.CutBlob();
        EXPECT_EQ(cut != nullptr, std::string(c.fixture) == "records/overlong-blob.rec");
        if (cut) {
            EXPECT_EQ(cut->Tag, 150);
            EXPECT_EQ(cut->AsBlob(), QByteArrayView("abc"));
        }
    }
}

TEST(TaggedRecord, EveryCutOfAValidRecordEndsCleanly)
{
    const QByteArray whole = WriteAllRanges();
    for (qsizetype size = 0; size < whole.size(); ++size) {
        const ExactRecord record(whole.first(size));
        TRecordReader reader(record.View());
        const auto fields = ReadAll(reader);
        EXPECT_LE(fields.size(), 17u);
        EXPECT_TRUE(reader.AtEnd());
    }
}

TEST(TaggedRecord, UnterminatedStringKeepsWhatWasRead)
{
    const ExactRecord record(test::ReadFixture("records/unterminated-string.rec"));
    TRecordReader reader(record.View());
    TRecordField field;
    ASSERT_TRUE(reader.Next(field));
    EXPECT_EQ(field.AsString(), QStringLiteral("ab"));
}

TEST(TaggedRecord, NestedRecordWrittenInPlace)
{
    QByteArray bytes;
    TRecordWriter writer(bytes);
    writer.WriteTagString(QStringLiteral("TLine"));
    const qsizetype mark = writer.BeginBlobTag(160);
    writer.WriteIntTag(21, 7);
    writer.WriteDoubleTag(225, 2.5);
    writer.EndBlobTag(mark);
    writer.WriteByteTag(95, 1);

    TRecordReader reader(bytes);
    QString className;
    ASSERT_TRUE(reader.ReadTagString(className));
    EXPECT_EQ(className, QStringLiteral("TLine"));
    TRecordField field;
    ASSERT_TRUE(reader.Next(field));
    EXPECT_EQ(field.Tag, 160);
    EXPECT_EQ(field.AsBlob().size(), 5 + 9);

    TRecordReader inner(field.AsBlob());
    const auto innerFields = ReadAll(inner);
    ASSERT_EQ(innerFields.size(), 2u);
    EXPECT_EQ(innerFields[0].AsInt(), 7);
    EXPECT_EQ(innerFields[1].AsDouble(), 2.5);

    ASSERT_TRUE(reader.Next(field));
    EXPECT_EQ(field.AsByte(), 1);
    EXPECT_FALSE(reader.Next(field));
    EXPECT_FALSE(reader.Truncated());
}

TEST(TaggedRecord, TextIsCutAtNulSoTheRecordStaysReadable)
{
    QByteArray bytes;
    TRecordWriter writer(bytes);
    writer.WriteStringTag(181, QStringLiteral("ab") + QChar(u'\0') + QStringLiteral("\x14zz"));
    writer.WriteIntTag(22, 3);
    TRecordReader reader(bytes);
    const auto fields = ReadAll(reader);
    ASSERT_EQ(fields.size(), 2u);
    EXPECT_EQ(fields[0].AsString(), QStringLiteral("ab"));
    EXPECT_EQ(fields[1].AsInt(), 3);
}

TEST(TaggedRecord, WriterAppendsBehindWhatTheTargetHolds)
{
    // The target is shared with a copy, then grows far past its first allocation while one of
    // its own earlier blobs is written again: the copy keeps its bytes, the repeated blob is
    // whole.
    QByteArray bytes("head");
    const QByteArray copy = bytes;
    TRecordWriter writer(bytes);
    writer.WriteBlobTag(150, "payload");
    const qsizetype payloadAt = 4 + 1 + kBlobLengthSize;
    for (int i = 0; i < 1000; ++i)
        writer.WriteBlobTag(151, QByteArrayView(bytes).sliced(payloadAt, 7));
    EXPECT_EQ(copy, QByteArray("head"));
    ASSERT_TRUE(bytes.startsWith("head"));
    TRecordReader reader(QByteArrayView(bytes).sliced(4));
    const auto fields = ReadAll(reader);
    ASSERT_EQ(fields.size(), 1001u);
    for (const TRecordField& field : fields)
        EXPECT_EQ(field.AsBlob(), QByteArrayView("payload"));
    EXPECT_FALSE(reader.Truncated());
}

TEST(TaggedRecord, UntaggedBytesAreBounded)
{
    const QByteArray bytes("abcd");
    TRecordReader reader(bytes);
    QByteArrayView part;
    EXPECT_FALSE(reader.ReadBytes(5, part));
    EXPECT_FALSE(reader.ReadBytes(-1, part));
    EXPECT_EQ(reader.Position(), 0);
    ASSERT_TRUE(reader.ReadBytes(3, part));
    EXPECT_EQ(part, QByteArrayView("abc"));
    EXPECT_EQ(reader.Remaining(), 1);
}

// A value that the bytes end inside marks the record cut short; nested bytes read exactly only
// when their reader says so, ends at their end and never reached past it.
TEST(TaggedRecord, UntaggedValuesTheBytesEndInsideMarkThemCut)
{
    const QByteArray bytes("abcdefgh", 8);
    const std::function<bool(TRecordReader&)> reads[] = {
        [](TRecordReader& r) {
            double d;
            return r.ReadDouble(d);
        },
        [](TRecordReader& r) {
            std::int32_t i;
            return r.ReadInt32(i) && r.ReadInt32(i);
        },
        [](TRecordReader& r) {
            std::int32_t i;
            double d;
            return r.ReadInt32(i) && (r.ReadDouble(d), true) && r.ReadInt32(i);
        },
        [](TRecordReader& r) {
            std::int32_t i;
            return r.ReadInt32(i);
        },
        [](TRecordReader& r) {
            std::int32_t i;
            return r.ReadInt32(i) && r.ReadInt32(i) && !r.ReadInt32(i);
        },
        [](TRecordReader& r) {
            std::uint8_t b;
            return r.ReadByte(b) && r.ReadByte(b) && r.ReadByte(b);
        },
    };
    const bool exact[] = {true, true, false, false, false, false};
    for (std::size_t i = 0; i < std::size(reads); ++i)
        EXPECT_EQ(TRecordReader::ReadsExactly(bytes, reads[i]), exact[i]) << i;

    TRecordReader reader(QByteArrayView(bytes).first(3));
    std::int32_t value = 7;
    EXPECT_FALSE(reader.ReadInt32(value));
    EXPECT_EQ(value, 7);
    EXPECT_EQ(reader.Position(), 0);
    EXPECT_TRUE(reader.Truncated());
}

// The tagged record reader. Any bytes read field by field to the end, each field making
// progress, and blobs read again as nested records. A record that reads without being cut short
// is written back field by field to the same bytes (where its strings survive Windows-1250).
// links: kredix_model
// seeds: records figures

#include "model/records/TRecordReader.h"
#include "model/records/TRecordWriter.h"
#include "platform/system/TTextCodec.h"
#include "tests/fuzz/FuzzSupport.h"

using namespace kredix;
using namespace kredix::fuzz;

namespace {

constexpr int kMaxNesting = 4;

bool SurvivesCodec(QByteArrayView bytes)
{
    return ToCp1250(FromCp1250(bytes)) == bytes;
}

// Writes the field as it was read; false when its text would not come back as the same bytes.
bool WriteBack(const TRecordField& field, TRecordWriter& writer)
{
    switch (field.Payload) {
    case TTagPayload::None: writer.WriteMarkTag(field.Tag); return true;
    case TTagPayload::Blob: writer.WriteBlobTag(field.Tag, field.AsBlob()); return true;
    case TTagPayload::String: writer.WriteStringTag(field.Tag, field.AsString()); return SurvivesCodec(field.Bytes);
    default: writer.WriteTag(field.Tag, field.Fixed.data(), FixedPayloadSize(field.Payload)); return true;
    }
}

void ReadRecord(QByteArrayView record, int nesting)
{
    TRecordReader reader(record);
    QByteArray written;
    TRecordWriter writer(written);
    bool comparable = true;
    TRecordField field;
    qsizetype before = reader.Position();
    while (reader.Next(field)) {
        Require(reader.Position() > before && reader.Position() <= record.size(), "each field moves forward");
        before = reader.Position();
        comparable = WriteBack(field, writer) && comparable;
        if (field.Payload == TTagPayload::Blob && nesting < kMaxNesting)
            ReadRecord(field.AsBlob(), nesting + 1);
    }
    Require(reader.AtEnd(), "a record is read to its end");
    if (!reader.Truncated() && comparable)
        Require(written == record, "a whole record is written back to the same bytes");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    ReadRecord(InputBytes(data, size), 0);
    return 0;
}

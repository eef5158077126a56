#include "platform/metafile/TEmfWriter.h"
#include "platform/metafile/TMetafile.h"
#include "platform/metafile/TMetafileRecordView.h"
#include "platform/metafile/TWmfWriter.h"
#include "platform/system/TTextCodec.h"
#include "tests/TestSupport.h"
#include "tests/platform/metafile/MetafileSamples.h"
#include "tests/platform/metafile/MetafileTestSupport.h"

#include <gtest/gtest.h>
#include <uemf.h>
#include <uwmf.h>

using namespace kredix;
using namespace kredix::test;

namespace {

constexpr std::uint32_t WmfSelectObject = 0x012D;
constexpr std::uint32_t WmfPolygon = 0x0324;

std::vector<std::uint32_t> Types(const TMetafile& m)
{
    std::vector<std::uint32_t> types;
    for (const TMetafileRecord& r : m.Records())
        types.push_back(r.Type);
    return types;
}

// Offset of the first record of the given type.
int OffsetOf(const QByteArray& bytes, std::uint32_t type)
{
    TMetafile m;
    EXPECT_EQ(m.LoadFromBytes(bytes), TMetafileError::meNone);
    for (const TMetafileRecord& r : m.Records())
        if (r.Type == type)
            return static_cast<int>(r.Offset);
    ADD_FAILURE() << "no record " << type;
    return 0;
}

} // namespace

TEST(Metafile, EmfRoundTripKeepsRecordsAndBounds)
{
    TMetafile m;
    ASSERT_EQ(m.LoadFromBytes(SampleEmf()), TMetafileError::meNone);
    EXPECT_EQ(m.Format(), TMetafileFormat::mfEnhanced);
    EXPECT_EQ(m.Bounds(), QRect(QPoint(0, 0), QPoint(399, 199)));
    EXPECT_EQ(m.FrameHundredthsMm(), QRect(QPoint(0, 0), QPoint(9975, 4975)));
    EXPECT_EQ(m.ObjectCount(), 3);
    const std::vector<std::uint32_t> expected = {U_EMR_HEADER,
                                                 U_EMR_CREATEPEN,
                                                 U_EMR_CREATEBRUSHINDIRECT,
                                                 U_EMR_SELECTOBJECT,
                                                 U_EMR_SELECTOBJECT,
                                                 U_EMR_MOVETOEX,
                                                 U_EMR_LINETO,
                                                 U_EMR_POLYLINE,
                                                 U_EMR_POLYGON,
                                                 U_EMR_POLYPOLYGON,
                                                 U_EMR_POLYBEZIER,
                                                 U_EMR_RECTANGLE,
                                                 U_EMR_ELLIPSE,
                                                 U_EMR_ARC,
                                                 U_EMR_BEGINPATH,
                                                 U_EMR_MOVETOEX,
                                                 U_EMR_POLYBEZIERTO,
                                                 U_EMR_CLOSEFIGURE,
                                                 U_EMR_ENDPATH,
                                                 U_EMR_STROKEANDFILLPATH,
                                                 U_EMR_SAVEDC,
                                                 U_EMR_INTERSECTCLIPRECT,
                                                 U_EMR_SETWORLDTRANSFORM,
                                                 U_EMR_STRETCHDIBITS,
                                                 U_EMR_RESTOREDC,
                                                 U_EMR_DELETEOBJECT,
                                                 U_EMR_EOF};
    EXPECT_EQ(Types(m), expected);
    // The polygon's points come back through the record bytes.
    const QByteArrayView polygon = m.RecordBytes(m.Records()[8]);
    const auto* record = reinterpret_cast<const U_EMRPOLYGON*>(polygon.data());
    ASSERT_EQ(record->cptl, 3u);
    EXPECT_EQ(record->aptl[2].x, 40);
    EXPECT_EQ(record->aptl[2].y, 20);
}

TEST(Metafile, EmfTextRecordCarriesTheText)
{
    TEmfWriter w(QRect(0, 0, 100, 100), 4.0);
    w.SelectObject(w.CreateFont(QStringLiteral("DejaVu Sans"), -20, 0, 0, 400, false, false, false, 238));
    w.TextOut({3, 4}, QStringLiteral("Żółw"));
    TMetafile m;
    ASSERT_EQ(m.LoadFromBytes(w.Finish()), TMetafileError::meNone);
    const TMetafileRecord& text = m.Records()[3];
    ASSERT_EQ(text.Type, static_cast<std::uint32_t>(U_EMR_EXTTEXTOUTW));
    const char* bytes = m.RecordBytes(text).data();
    const auto* record = reinterpret_cast<const U_EMREXTTEXTOUTW*>(bytes);
    ASSERT_EQ(record->emrtext.nChars, 4u);
    const auto* chars = reinterpret_cast<const char16_t*>(bytes + record->emrtext.offString);
    EXPECT_EQ(QString::fromUtf16(chars, 4), QStringLiteral("Żółw"));
    EXPECT_EQ(record->emrtext.ptlReference.x, 3);
}

TEST(Metafile, PlaceableWmfRoundTripKeepsRecordsAndBounds)
{
    TMetafile m;
    ASSERT_EQ(m.LoadFromBytes(SampleWmf()), TMetafileError::meNone);
    EXPECT_EQ(m.Format(), TMetafileFormat::mfPlaceable);
    EXPECT_EQ(m.Bounds(), QRect(QPoint(0, 0), QPoint(399, 199)));
    EXPECT_EQ(m.UnitsPerInch(), 102);
    EXPECT_EQ(m.FrameHundredthsMm(), QRect(QPoint(0, 0), QPoint(9936, 4955)));
    EXPECT_EQ(m.ObjectCount(), 2);
    const std::vector<std::uint32_t> expected = {0x020B, 0x020C, 0x02FA, 0x02FC, 0x012D, 0x012D, 0x0214, 0x0213,
                                                 0x0325, 0x0324, 0x0538, 0x041B, 0x081A, 0x0A32, 0x01F0, 0x0000};
    EXPECT_EQ(Types(m), expected);
    const QByteArrayView text = m.RecordBytes(m.Records()[13]);
    EXPECT_EQ(FromCp1250(text.sliced(14, 4)), QStringLiteral("Łódź"));
}

TEST(Metafile, OldWmfTakesBoundsFromItsWindow)
{
    TMetafile m;
    ASSERT_EQ(m.LoadFromBytes(SampleWmf().mid(22)), TMetafileError::meNone);
    EXPECT_EQ(m.Format(), TMetafileFormat::mfWindows);
    EXPECT_EQ(m.Bounds(), QRect(QPoint(0, 0), QPoint(400, 200)));
    EXPECT_EQ(m.UnitsPerInch(), 96);
    EXPECT_EQ(m.Records().front().Offset, 18u);
}

TEST(Metafile, FixturesReadAndMatchTheWriters)
{
    const QByteArray emf = test::ReadFixture(QStringLiteral("metafile/sample.emf"));
    const QByteArray wmf = test::ReadFixture(QStringLiteral("metafile/sample.wmf"));
    EXPECT_EQ(emf, SampleEmf());
    TMetafile m;
    ASSERT_EQ(m.LoadFromFile(test::FixturePath(QStringLiteral("metafile/sample.emf"))), TMetafileError::meNone);
    EXPECT_EQ(m.Records().size(), 27u);
    EXPECT_EQ(m.Bytes(), emf);
    ASSERT_EQ(m.LoadFromBytes(wmf), TMetafileError::meNone);
    EXPECT_EQ(m.Format(), TMetafileFormat::mfPlaceable);
    EXPECT_EQ(m.Records().size(), 16u);
    EXPECT_EQ(m.LoadFromFile(QStringLiteral("/nonexistent/x.emf")), TMetafileError::meCannotRead);
}

struct FaultCase {
    const char* name;
    QByteArray (*make)();
    TMetafileError expected;
};

const FaultCase FaultCases[] = {
    {"empty", [] { return QByteArray(); }, TMetafileError::meUnknownFormat},
    {"text", [] { return QByteArray("not a metafile at all"); }, TMetafileError::meUnknownFormat},
    {"emf header cut", [] { return SampleEmf().left(60); }, TMetafileError::meBadHeader},
    {"emf file cut", [] { return SampleEmf().chopped(4); }, TMetafileError::meTruncated},
    {"emf record past end",
     [] {
         QByteArray b = SampleEmf();
         Put32(b, OffsetOf(b, U_EMR_LINETO) + 4, 0x7FFFFFF0);
         return b;
     },
     TMetafileError::meBadRecordSize},
    {"emf size not multiple of 4",
     [] {
         QByteArray b = SampleEmf();
         Put32(b, OffsetOf(b, U_EMR_LINETO) + 4, 18);
         return b;
     },
     TMetafileError::meBadRecordSize},
    {"emf size 0",
     [] {
         QByteArray b = SampleEmf();
         Put32(b, OffsetOf(b, U_EMR_LINETO) + 4, 0);
         return b;
     },
     TMetafileError::meBadRecordSize},
    {"emf polygon count lies",
     [] {
         QByteArray b = SampleEmf();
         Put32(b, OffsetOf(b, U_EMR_POLYGON) + 24, 1000);
         return b;
     },
     TMetafileError::meBadRecord},
    {"emf select out of range",
     [] {
         QByteArray b = SampleEmf();
         Put32(b, OffsetOf(b, U_EMR_SELECTOBJECT) + 8, 3);
         return b;
     },
     TMetafileError::meBadObjectIndex},
    {"emf create at slot 0",
     [] {
         QByteArray b = SampleEmf();
         Put32(b, OffsetOf(b, U_EMR_CREATEPEN) + 8, 0);
         return b;
     },
     TMetafileError::meBadObjectIndex},
    {"emf unknown record",
     [] {
         QByteArray b = SampleEmf();
         Put32(b, OffsetOf(b, U_EMR_LINETO), 500);
         return b;
     },
     TMetafileError::meUnknownRecord},
    {"emf second header",
     [] {
         QByteArray b = SampleEmf();
         Put32(b, OffsetOf(b, U_EMR_LINETO), U_EMR_HEADER);
         return b;
     },
     TMetafileError::meBadRecord},
    {"emf no end record",
     [] {
         QByteArray b = SampleEmf();
         Put32(b, b.size() - 20, U_EMR_SAVEDC);
         Put32(b, b.size() - 16, 8);
         Put32(b, b.size() - 12, U_EMR_SAVEDC);
         Put32(b, b.size() - 8, 12);
         return b;
     },
     TMetafileError::meNoEndRecord},
    {"wmf bad checksum",
     [] {
         QByteArray b = SampleWmf();
         b[20] = static_cast<char>(b[20] ^ 1);
         return b;
     },
     TMetafileError::meBadChecksum},
    {"wmf zero units per inch",
     [] {
         QByteArray b = SampleWmf();
         Put16(b, 14, 0);
         Put16(b, 20, 0);
         std::uint16_t c = 0;
         for (int i = 0; i < 10; ++i)
             c ^= static_cast<std::uint16_t>(static_cast<uchar>(b[2 * i]) | static_cast<uchar>(b[2 * i + 1]) << 8);
         Put16(b, 20, c);
         return b;
     },
     TMetafileError::meBadHeader},
    {"wmf file cut", [] { return SampleWmf().chopped(2); }, TMetafileError::meTruncated},
    {"wmf record past end",
     [] {
         QByteArray b = SampleWmf();
         Put32(b, OffsetOf(b, 0x0213), 0x100000);
         return b;
     },
     TMetafileError::meBadRecordSize},
    {"wmf record size 0",
     [] {
         QByteArray b = SampleWmf();
         Put32(b, OffsetOf(b, 0x0213), 0);
         return b;
     },
     TMetafileError::meBadRecordSize},
    {"wmf polygon count lies",
     [] {
         QByteArray b = SampleWmf();
         Put16(b, OffsetOf(b, WmfPolygon) + 6, 900);
         return b;
     },
     TMetafileError::meBadRecord},
    {"wmf select out of range",
     [] {
         QByteArray b = SampleWmf();
         Put16(b, OffsetOf(b, WmfSelectObject) + 6, 2);
         return b;
     },
     TMetafileError::meBadObjectIndex},
    {"wmf object count lies",
     [] {
         QByteArray b = SampleWmf();
         Put16(b, 22 + 10, 1);
         return b;
     },
     TMetafileError::meBadObjectIndex},
    {"wmf unknown record",
     [] {
         QByteArray b = SampleWmf();
         Put16(b, OffsetOf(b, 0x0213) + 4, 0x0077);
         return b;
     },
     TMetafileError::meUnknownRecord},
    {"wmf size counting the placeable header, end record cut",
     [] {
         QByteArray b = SampleWmf();
         Put32(b, 22 + 6, b.size() / 2);
         return b.chopped(2);
     },
     TMetafileError::meTruncated},
};

TEST(Metafile, FaultyFilesAreRejectedAndLeaveTheValueAsItWas)
{
    for (const FaultCase& c : FaultCases) {
        TMetafile m;
        ASSERT_EQ(m.LoadFromBytes(SampleWmf()), TMetafileError::meNone);
        const QByteArray before = m.Bytes();
        EXPECT_EQ(m.LoadFromBytes(c.make()), c.expected) << c.name;
        EXPECT_EQ(m.Bytes(), before) << c.name;
        EXPECT_EQ(m.Format(), TMetafileFormat::mfPlaceable) << c.name;
    }
}

// Some writers count the placeable header in the size of the metafile behind it; the records
// still end with the end record at the end of the file, so nothing is missing.
TEST(Metafile, PlaceableSizeCountingItsHeaderIsAccepted)
{
    QByteArray counted = SampleWmf();
    Put32(counted, 22 + 6, counted.size() / 2);
    TMetafile m;
    ASSERT_EQ(m.LoadFromBytes(counted), TMetafileError::meNone);
    TMetafile plain;
    ASSERT_EQ(plain.LoadFromBytes(SampleWmf()), TMetafileError::meNone);
    EXPECT_EQ(Types(m), Types(plain));
    EXPECT_EQ(m.Bounds(), plain.Bounds());
    ASSERT_EQ(m.LoadFromFile(test::FixturePath(QStringLiteral("metafile/strokes.wmf"))), TMetafileError::meNone);
    EXPECT_EQ(m.Format(), TMetafileFormat::mfPlaceable);
    EXPECT_EQ(m.Records().back().Type, 0u);
}

// The header's file size and record count are hints: the records are read to the end record
// (bytes after it are left out), and only a file that ends before its end record is refused.
TEST(Metafile, AnEnhancedMetafileIsReadToItsEndRecordWhateverItsHeaderCounts)
{
    struct TCase {
        const char* Name;
        std::uint32_t Records; // written into the header
        std::uint32_t Bytes;   // written into the header; 0: the file's own size
        int Appended;          // zero bytes after the end record
    };
    const QByteArray sample = SampleEmf();
    const auto size = static_cast<std::uint32_t>(sample.size());
    const TCase cases[] = {
        {"one record fewer", 26, 0, 0},
        {"one record more", 28, 0, 0},
        {"no records", 0, 0, 0},
        {"bytes after the end record", 27, size + 8, 8},
        {"fewer bytes than the records", 27, 200, 0},
        {"bytes after the end record, uncounted", 27, size, 12},
    };
    for (const TCase& c : cases) {
        QByteArray bytes = sample;
        bytes.append(c.Appended, '\0');
        Put32(bytes, 52, c.Records);
        Put32(bytes, 48, c.Bytes == 0 ? static_cast<std::uint32_t>(bytes.size()) : c.Bytes);
        TMetafile m;
        ASSERT_EQ(m.LoadFromBytes(bytes), TMetafileError::meNone) << c.Name;
        EXPECT_EQ(m.Records().size(), 27u) << c.Name;
        EXPECT_EQ(m.Records().back().Type, static_cast<std::uint32_t>(U_EMR_EOF)) << c.Name;
        EXPECT_EQ(m.Bytes(), bytes.left(sample.size())) << c.Name;
    }
}

// A Windows metafile's file size and largest record are hints too: some writers count the
// placeable header in the size, and a file whose records end with the end record is whole.
TEST(Metafile, AWindowsMetafileIsReadToItsEndRecordWhateverItsHeaderCounts)
{
    struct TCase {
        const char* Name;
        int SizeWords;    // added to the file size the header gives
        int LargestWords; // written as the largest record; 0: as written
        int Appended;     // zero bytes after the end record
    };
    const QByteArray sample = SampleWmf();
    const TCase cases[] = {
        {"size counting the placeable header", 11, 0, 0},
        {"size past the end by more than the placeable header", 12, 0, 0},
        {"size smaller than the records", -20, 0, 0},
        {"bytes after the end record", 3, 0, 6},
        {"bytes after the end record, uncounted", 0, 0, 6},
        {"largest record too small", 0, 4, 0},
    };
    for (const TCase& c : cases) {
        QByteArray bytes = sample;
        bytes.append(c.Appended, '\0');
        Put32(bytes, 22 + 6, static_cast<std::uint32_t>((sample.size() - 22) / 2 + c.SizeWords));
        if (c.LargestWords != 0)
            Put32(bytes, 22 + 12, static_cast<std::uint32_t>(c.LargestWords));
        TMetafile m;
        ASSERT_EQ(m.LoadFromBytes(bytes), TMetafileError::meNone) << c.Name;
        EXPECT_EQ(m.Records().size(), 16u) << c.Name;
        EXPECT_EQ(m.Records().back().Type, 0u) << c.Name;
        EXPECT_EQ(m.Bytes(), bytes.left(sample.size())) << c.Name;
    }
}

// LibreOffice 7.4 counts its records without the end record (tests/fixtures/metafile/README.md).
TEST(Metafile, LibreOfficesEnhancedMetafilesLoad)
{
    for (const char* name : {"libreoffice-frame.emf", "libreoffice-band.emf"}) {
        const QByteArray bytes = test::ReadFixture(QStringLiteral("metafile/") + QString::fromLatin1(name));
        const TMetafileRecordView header(bytes);
        TMetafile m;
        ASSERT_EQ(m.LoadFromBytes(bytes), TMetafileError::meNone) << name;
        EXPECT_EQ(m.Records().size(), header.U32(52) + 1) << name;
        EXPECT_EQ(m.Bytes(), bytes) << name;
    }
}

TEST(Metafile, EveryTruncationIsRejected)
{
    for (const QByteArray& whole : {SampleEmf(), SampleWmf()}) {
        for (qsizetype length = 0; length < whole.size(); ++length) {
            TMetafile m;
            EXPECT_NE(m.LoadFromBytes(whole.left(length)), TMetafileError::meNone) << length;
            EXPECT_TRUE(m.IsEmpty());
        }
    }
}

TEST(Metafile, ObjectSlotsAreReusedLowestFirst)
{
    TEmfWriter w(QRect(0, 0, 10, 10), 4.0);
    const int a = w.CreatePen(0, 1, clBlack);
    const int b = w.CreatePen(0, 1, clBlack);
    w.DeleteObject(a);
    EXPECT_EQ(w.CreateBrush(0, clWhite), a);
    EXPECT_EQ(b, 2);
    TMetafile m;
    ASSERT_EQ(m.LoadFromBytes(w.Finish()), TMetafileError::meNone);
    EXPECT_EQ(m.ObjectCount(), 3);
}

TEST(Metafile, ErrorsHavePolishMessages)
{
    EXPECT_TRUE(MetafileErrorText(TMetafileError::meNone).isEmpty());
    EXPECT_EQ(MetafileErrorText(TMetafileError::meBadChecksum),
              QStringLiteral("Suma kontrolna nagłówka metapliku jest błędna."));
}

TEST(Metafile, EmfHeaderDescriptionNamesApplicationAndTitle)
{
    struct TCase {
        QString Application;
        QString Title;
        QString Description; // as stored, nulls included; empty: the header has none
    };
    const TCase cases[] = {
        {QString(), QString(), QString()},
        {QStringLiteral("CadDraw"), QString(), QStringLiteral("CadDraw") + QChar(0) + QChar(0)},
        {QStringLiteral("Kdraw"), QStringLiteral("Rysunek łuku"),
         QStringLiteral("Kdraw") + QChar(0) + QStringLiteral("Rysunek łuku") + QChar(0)},
    };
    for (const TCase& c : cases) {
        TMetafile emf;
        ASSERT_EQ(emf.LoadFromBytes(TEmfWriter(QRect(0, 0, 10, 10), 4.0, c.Application, c.Title).Finish()),
                  TMetafileError::meNone);
        const TMetafileRecordView header(emf.RecordBytes(emf.Records().front()));
        const std::uint32_t characters = header.U32(60);
        EXPECT_EQ(characters, static_cast<std::uint32_t>(c.Description.size())) << c.Application.toStdString();
        if (characters == 0)
            EXPECT_EQ(header.U32(64), 0u);
        else
            EXPECT_EQ(header.Utf16(header.U32(64), characters), c.Description);
    }
}

// Figure records through the class registry: a hand-made record read and written back byte for
// byte, the older encodings, unknown classes, corrupt point counts and truncated records, and an
// undo-style reload into the same object.

#include "tests/TestSupport.h"
#include "tests/model/figures/FigureTestSupport.h"

#include "model/geometry/Geometry.h"
#include "model/records/TRecordReader.h"

#include <QtEndian>

#include <gtest/gtest.h>

#include <climits>
#include <cstring>

namespace kredix {
namespace {

using test::TFakeFigureHost;
using test::TRegisteredClasses;
using test::TTestFigure;
using test::TTestFigureClass;

// The test classes the records name.
class FigureRecordTest : public ::testing::Test {
protected:
    TTestFigureClass FLine{QStringLiteral("TTestLine"), TShapeKind::skTwoPoint};
    TTestFigureClass FBox{QStringLiteral("TTestBox"), TShapeKind::skBox};
    TRegisteredClasses FRegistered{&FLine, &FBox};
    TFakeFigureHost FHost;

    static QByteArray Save(const TFigure& figure)
    {
        QByteArray bytes;
        TRecordWriter writer(bytes);
        figure.SaveToStream(writer);
        return bytes;
    }

    std::unique_ptr<TTestFigure> Read(QByteArrayView record)
    {
        std::unique_ptr<TFigure> figure = CreateFigureFromStream(record, FHost.GetLayer(0), &FHost, 1);
        return std::unique_ptr<TTestFigure>(static_cast<TTestFigure*>(figure.release()));
    }
};

// A record of class TTestLine with the given common tags after the two names and "BaseEnd" last.
QByteArray LineRecord(const QByteArray& tags)
{
    return QByteArray("TTestLine\0L\0", 12) + tags
           + QByteArray("\xb4"
                        "BaseEnd\0",
                        9);
}

QByteArray LengthWord(std::int32_t value)
{
    char raw[4];
    qToLittleEndian(value, raw);
    return QByteArray(raw, 4);
}

QByteArray IntTag(std::uint8_t tag, std::int32_t value)
{
    return QByteArray(1, static_cast<char>(tag)) + LengthWord(value);
}

QByteArray BlobTag(std::uint8_t tag, const QByteArray& payload)
{
    return IntTag(tag, static_cast<std::int32_t>(payload.size())) + payload;
}

QByteArray DoublePoints(int count)
{
    QByteArray bytes;
    for (int i = 0; i < count; ++i) {
        const double xy[2] = {i + 1.0, -(i + 1.0)};
        bytes.append(reinterpret_cast<const char*>(xy), sizeof xy);
    }
    return bytes;
}

TEST_F(FigureRecordTest, HandMadeRecordReadsEveryFieldAndWritesBackByteForByte)
{
    const QByteArray fixture = test::ReadFixture(QStringLiteral("figures/box.rec"));
    ASSERT_FALSE(fixture.isEmpty());

    const auto box = Read(fixture);
    ASSERT_TRUE(box);
    EXPECT_EQ(&box->GetClass(), &FBox);
    EXPECT_EQ(box->Name(), QStringLiteral("Pudełko"));
    EXPECT_FALSE(box->GetCornerHandlesOnly());
    EXPECT_EQ(box->GetLayer(), FHost.GetLayer(1));
    EXPECT_EQ(box->GetAngle(), 0.5);
    EXPECT_EQ(box->GetAngle2(), -0.25);
    EXPECT_EQ(box->GetPenWidth(), 3);
    EXPECT_EQ(box->GetPenColor(), clLayerColor);
    EXPECT_EQ(box->GetPenStyle(), TPenStyle::psDot);
    EXPECT_EQ(box->GetPoints(), (TDoublePointArr{{10, 20}, {40.5, 20}, {40.5, -5.25}, {10, -5.25}}));
    EXPECT_EQ(box->PointsAdded, 4);
    EXPECT_FALSE(box->GetOldFormat());
    EXPECT_EQ(box->Marker, 7);
    EXPECT_EQ(box->Label, QStringLiteral("Opis"));

    EXPECT_EQ(Save(*box), fixture);
}

TEST_F(FigureRecordTest, FigureOfEveryFieldRoundTripsAndLocksComeBackCleared)
{
    auto line = FLine.Make(&FHost, FHost.GetLayer(1), TDoublePoint{1.25, -3}, TDoublePoint{1e-9, 7e5});
    line->SetAngle(kPi / 3);
    line->SetAngle2(-2);
    line->SetPenWidth(4);
    line->SetPenColor(0x123456);
    line->SetPenStyle(TPenStyle::psInsideFrame);
    line->SetCornerHandlesOnly(false);
    line->SetEditLocked(1);
    line->SetMoveLocked(1);
    line->SetName(QStringLiteral("Linia ze spacją"));
    const QByteArray record = Save(*line);

    const auto copy = Read(record);
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->Name(), line->Name());
    EXPECT_EQ(copy->GetAngle(), line->GetAngle());
    EXPECT_EQ(copy->GetAngle2(), line->GetAngle2());
    EXPECT_EQ(copy->GetPenWidth(), 4);
    EXPECT_EQ(copy->GetPenColor(), 0x123456);
    EXPECT_EQ(copy->GetPenStyle(), TPenStyle::psInsideFrame);
    EXPECT_EQ(copy->GetPoints(), line->GetPoints());
    EXPECT_EQ(copy->GetLayer(), FHost.GetLayer(1));
    EXPECT_EQ(copy->GetEditLocked(), 0);
    EXPECT_EQ(copy->GetMoveLocked(), 0);
    EXPECT_NE(copy->GetHandle(), line->GetHandle());
    EXPECT_EQ(Save(*copy), record);
}

TEST_F(FigureRecordTest, OlderEncodingsOfAnglesAndPoints)
{
    const auto line = Read(test::ReadFixture(QStringLiteral("figures/old-line.rec")));
    ASSERT_TRUE(line);
    EXPECT_DOUBLE_EQ(line->GetAngle(), kPi / 2);
    EXPECT_DOUBLE_EQ(line->GetAngle2(), -kPi / 4);
    EXPECT_EQ(line->GetPoints(), (TDoublePointArr{{10, 20}, {-5, 0}}));
    EXPECT_TRUE(line->GetOldFormat());
}

TEST_F(FigureRecordTest, UnregisteredClassGivesNoFigureAndTheCallerSkipsItsRecord)
{
    // A figures section: each record behind its length, the middle one of an unknown class.
    QByteArray section;
    const auto append = [&](const QByteArray& record) {
        section += LengthWord(static_cast<std::int32_t>(record.size())) + record;
    };
    auto first = FLine.Make(&FHost, nullptr, TDoublePoint{1, 1}, TDoublePoint{2, 2});
    auto last =
        FBox.Make(&FHost, nullptr, TDoublePoint{0, 0}, TDoublePoint{1, 0}, TDoublePoint{1, 1}, TDoublePoint{0, 1});
    QByteArray unknown = Save(*first);
    unknown.replace(0, 9, "TUnknownClass");
    append(Save(*first));
    append(unknown);
    append(Save(*last));

    std::vector<QString> read;
    int skipped = 0;
    for (qsizetype at = 0; at + 4 <= section.size();) {
        const auto length = qFromLittleEndian<std::uint32_t>(section.constData() + at);
        const QByteArrayView record = QByteArrayView(section).sliced(at + 4, length);
        if (auto figure = CreateFigureFromStream(record, nullptr, &FHost, 1))
            read.push_back(figure->ClassName());
        else
            ++skipped;
        at += 4 + length;
    }
    EXPECT_EQ(read, (std::vector<QString>{QStringLiteral("TTestLine"), QStringLiteral("TTestBox")}));
    EXPECT_EQ(skipped, 1);
}

TEST_F(FigureRecordTest, ClassNamesAreMatchedExactly)
{
    auto line = FLine.Make(&FHost, nullptr, TDoublePoint{1, 1}, TDoublePoint{2, 2});
    QByteArray record = Save(*line);
    record[1] = 't'; // "TtestLine"
    EXPECT_FALSE(Read(record));
    EXPECT_EQ(FindFigureClassNoCase(u"ttestline"), &FLine);
    EXPECT_EQ(FindFigureClass(u"ttestline"), nullptr);
}

// How a record starts tells an unknown class, whose record is skipped, from damage: no name a
// writer writes, or an unknown name whose common part does not read to "BaseEnd".
TEST_F(FigureRecordTest, TheStartOfARecordTellsAnUnknownClassFromDamage)
{
    const QByteArray line = LineRecord(QByteArray("\x15\0\0\0\0", 5));
    const QByteArray commonPart = line.mid(line.indexOf('\0'));
    QByteArray zeroedName = line;
    zeroedName.replace(5, 3, QByteArray(3, '\0'));
    const struct {
        QByteArray Record;
        TFigureRecordStart Start;
    } cases[] = {
        {line, TFigureRecordStart::frsRegistered},
        {"TKolo_2" + commonPart, TFigureRecordStart::frsUnregistered},
        {QByteArray(64, 'T') + commonPart, TFigureRecordStart::frsUnregistered},
        {QByteArray(), TFigureRecordStart::frsDamaged},
        {commonPart, TFigureRecordStart::frsDamaged},
        {QByteArray(12, '\0'), TFigureRecordStart::frsDamaged},
        {QByteArray("TTestLine"), TFigureRecordStart::frsDamaged},
        {"TTest\xb4Line" + commonPart, TFigureRecordStart::frsDamaged},
        {"T Line" + commonPart, TFigureRecordStart::frsDamaged},
        {QByteArray(65, 'T') + commonPart, TFigureRecordStart::frsDamaged},
        // "TTest" and zeros: no class has that name, and its common part runs into them.
        {zeroedName, TFigureRecordStart::frsDamaged},
        // An unknown class whose common part is cut before "BaseEnd".
        {"TKolo_2" + commonPart.chopped(3), TFigureRecordStart::frsDamaged},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Record.toHex(' ').toStdString());
        EXPECT_EQ(FigureRecordStart(c.Record), c.Start);
    }
}

// No writer writes tag 0; zeroed bytes read as such tags, in the common part (where "BaseEnd" is
// then never met) or in the class part, and the record is then damaged.
TEST_F(FigureRecordTest, ZeroedBytesWhereTagsBelongMakeTheRecordDamaged)
{
    auto line = FLine.Make(&FHost, nullptr, TDoublePoint{1, 1}, TDoublePoint{2, 2});
    const QByteArray record = Save(*line);
    const qsizetype baseEnd = record.indexOf("BaseEnd") - 1;
    ASSERT_GT(baseEnd, 0);
    ASSERT_TRUE(Read(record)->ReadWhole());
    QByteArray common = record;
    common.replace(baseEnd, 9, QByteArray(9, '\0'));
    QByteArray classPart = record + QByteArray(8, '\0');
    for (const QByteArray& damaged : {common, classPart}) {
        const auto figure = Read(damaged);
        ASSERT_TRUE(figure);
        EXPECT_FALSE(figure->ReadWhole());
    }
}

// The common part ends at "BaseEnd" under tag 180, as every writer writes it. A record whose
// marker has any byte changed, or that has none, is damaged, also where the class part that the
// reader then takes for more of the common part holds no tag 0; so is the record of a class that
// is not registered. The marker whole, the record reads whole with its class tags.
TEST_F(FigureRecordTest, ACommonPartThatDoesNotEndWithItsMarkerIsDamaged)
{
    const QByteArray classPart("\x5b\x05\xb5Opis\0", 8);
    const QByteArray common = QByteArray("TTestLine\0L\0", 12) + IntTag(24, 0);
    const auto record = [&](const char* marker, qsizetype size) {
        return common + QByteArray(marker, size) + classPart;
    };
    const auto whole = Read(record("\xb4"
                                   "BaseEnd\0",
                                   9));
    ASSERT_TRUE(whole->ReadWhole());
    EXPECT_EQ(whole->Marker, 5);
    EXPECT_EQ(whole->Label, QStringLiteral("Opis"));
    const QByteArray damaged[] = {
        common + classPart,
        record("\xb5"
               "BaseEnd\0",
               9),
        record("\xb4"
               "CaseEnd\0",
               9),
        record("\xb4"
               "BaseE\0d\0",
               9),
        record("\xb4"
               "BaseEndx",
               8),
        record("\xb4"
               "BaseEn\0",
               8),
        record("\xb4"
               "BaseEndd\0",
               10),
        record("\x34"
               "BaseEnd\0",
               9),
    };
    for (const QByteArray& bytes : damaged) {
        SCOPED_TRACE(bytes.toHex(' ').toStdString());
        const auto figure = Read(bytes);
        ASSERT_TRUE(figure);
        EXPECT_FALSE(figure->ReadWhole());
        EXPECT_EQ(FigureRecordStart("TKolo_2" + bytes.mid(9)), TFigureRecordStart::frsDamaged);
    }
    EXPECT_EQ(FigureRecordStart("TKolo_2"
                                + record("\xb4"
                                         "BaseEnd\0",
                                         9)
                                      .mid(9)),
              TFigureRecordStart::frsUnregistered);
}

struct TPointCountCase {
    const char* Name;
    std::int32_t Claimed; // tag 24
    int PayloadPoints;    // points the tag 152 payload holds
    int ExtraBytes;       // bytes of a partial point after them
    int Expected;
};

class PointCountTest : public FigureRecordTest, public ::testing::WithParamInterface<TPointCountCase> {};

// The payload, not the claimed count, bounds what is read; PointCount then counts the points held.
TEST_P(PointCountTest, ReadsOnlyWhatThePayloadHolds)
{
    const TPointCountCase& c = GetParam();
    const QByteArray payload = DoublePoints(c.PayloadPoints) + QByteArray(c.ExtraBytes, '\x7f');
    // A class tag after the record shows the reader resumes exactly after the payload.
    const QByteArray record = LineRecord(IntTag(24, c.Claimed) + BlobTag(152, payload)) + QByteArray("\x5b\x05", 2);

    const auto line = Read(record);
    ASSERT_TRUE(line);
    EXPECT_EQ(line->GetPointCount(), c.Expected);
    ASSERT_EQ(line->Points().size(), static_cast<std::size_t>(c.Expected));
    for (int i = 1; i <= c.Expected; ++i)
        EXPECT_EQ(line->GetPoint(i), (TDoublePoint{double(i), -double(i)}));
    EXPECT_EQ(line->Marker, 5);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PointCountTest,
    ::testing::Values(TPointCountCase{"Agreeing", 3, 3, 0, 3}, TPointCountCase{"ClaimsMore", 5, 2, 0, 2},
                      TPointCountCase{"ClaimsHuge", INT_MAX, 1, 0, 1}, TPointCountCase{"Negative", -3, 2, 0, 0},
                      TPointCountCase{"PayloadLonger", 2, 4, 0, 2}, TPointCountCase{"PartialPoint", 3, 2, 15, 2},
                      TPointCountCase{"EmptyPayload", 2, 0, 0, 0}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST_F(FigureRecordTest, OldPointsAreBoundedByTheirPayloadToo)
{
    const QByteArray payload("\x64\0\0\0\xc8\0\0\0", 8); // one point (100, 200) in tenths
    const auto line = Read(LineRecord(IntTag(24, 1000000) + BlobTag(150, payload)));
    ASSERT_TRUE(line);
    EXPECT_EQ(line->GetPoints(), (TDoublePointArr{{10, 20}}));
    EXPECT_TRUE(line->GetOldFormat());
}

TEST_F(FigureRecordTest, PointsBeforeTheirCountAreNotRead)
{
    const auto line = Read(LineRecord(BlobTag(152, DoublePoints(2)) + IntTag(24, 2)));
    ASSERT_TRUE(line);
    EXPECT_EQ(line->GetPointCount(), 0);
    EXPECT_TRUE(line->Points().empty());
}

TEST_F(FigureRecordTest, LayerIndexOutsideTheListKeepsTheConstructedLayer)
{
    for (const std::int32_t index : {-1, 2, INT_MAX}) {
        const auto line = Read(LineRecord(IntTag(21, index)));
        ASSERT_TRUE(line);
        EXPECT_EQ(line->GetLayer(), FHost.GetLayer(0)) << index;
    }
}

TEST_F(FigureRecordTest, EveryTruncationOfARecordLoadsWithinItsBytes)
{
    const QByteArray fixture = test::ReadFixture(QStringLiteral("figures/box.rec"));
    for (qsizetype size = 0; size < fixture.size(); ++size) {
        // A copy of exactly that size, so the sanitizers catch any read past it.
        const std::unique_ptr<char[]> bytes(new char[static_cast<std::size_t>(std::max<qsizetype>(size, 1))]);
        std::memcpy(bytes.get(), fixture.constData(), static_cast<std::size_t>(size));
        const auto box = Read(QByteArrayView(bytes.get(), size));
        // The class is known once its whole name is there, with or without its NUL.
        ASSERT_EQ(box != nullptr, size >= 8) << size;
        if (!box)
            continue;
        EXPECT_EQ(box->Points().size(), static_cast<std::size_t>(box->GetPointCount())) << size;
    }
}

// A count above the points held writes the missing points as (0, 0); reading them back adds
// every point once.
TEST_F(FigureRecordTest, ACountAboveThePointsHeldWritesZeroPoints)
{
    auto line = FLine.Make(&FHost, nullptr, TDoublePoint{1.5, -2}, TDoublePoint{3, 4});
    line->SetPointCount(4);
    const auto copy = Read(Save(*line));
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->Points(), (TDoublePointArr{{1.5, -2}, {3, 4}, {0, 0}, {0, 0}}));
    EXPECT_EQ(copy->PointsAdded, 4);
    EXPECT_EQ(copy->GetPointCount(), 4);
}

// Undo reloads the record taken before a change into the same object: whatever the change did,
// also to fields the record leaves out at their defaults, the figure is as the record says.
TEST_F(FigureRecordTest, ReloadIntoTheSameObjectRestoresItExactly)
{
    auto box = FBox.Make(&FHost, FHost.GetLayer(0), TDoublePoint{0, 0}, TDoublePoint{4, 0}, TDoublePoint{4, 3},
                         TDoublePoint{0, 3});
    const QByteArray before = Save(*box);

    box->SetPoint(7, {9, 9});
    box->SetPointCount(7);
    box->Rotate({1, 1}, 0.3);
    box->SetPenColor(clRed);
    box->SetCornerHandlesOnly(false);
    box->SetLayer(FHost.GetLayer(1));
    box->Marker = 3;
    box->Label = QStringLiteral("po zmianie");
    box->SetName(QStringLiteral("Inna"));
    const QByteArray after = Save(*box);
    ASSERT_NE(after, before);

    ASSERT_TRUE(box->ReloadFromRecord(before));
    EXPECT_EQ(Save(*box), before);
    EXPECT_EQ(box->Marker, 0);
    EXPECT_TRUE(box->Label.isEmpty());
    EXPECT_EQ(box->Points().size(), 4u);
    EXPECT_TRUE(box->BasePoints().empty());
    EXPECT_TRUE(box->GetChanged());

    ASSERT_TRUE(box->ReloadFromRecord(after));
    EXPECT_EQ(Save(*box), after);

    auto line = FLine.Make(&FHost, nullptr, TDoublePoint{1, 1}, TDoublePoint{2, 2});
    EXPECT_FALSE(box->ReloadFromRecord(Save(*line)));
    EXPECT_EQ(Save(*box), after);
}

TEST_F(FigureRecordTest, DefaultNamesNeverRepeatANameReadFromARecord)
{
    auto probe = FLine.Make(nullptr, nullptr, TDoublePoint{}, TDoublePoint{});
    const THandle ahead = probe->GetHandle() + 1000;
    const QString readName = QStringLiteral("TestLine%1").arg(ahead);

    QByteArray record = Save(*probe);
    record.replace(QByteArray("TTestLine\0", 10) + probe->Name().toLatin1(),
                   QByteArray("TTestLine\0", 10) + readName.toLatin1());
    const auto read = Read(record);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->Name(), readName);

    auto fresh = FLine.Make(nullptr, nullptr, TDoublePoint{}, TDoublePoint{});
    EXPECT_GT(fresh->GetHandle(), ahead);
    EXPECT_EQ(fresh->Name(), QStringLiteral("TestLine%1").arg(fresh->GetHandle()));
}

TEST_F(FigureRecordTest, NamesThatCannotBeDefaultNamesReserveNothing)
{
    auto probe = FLine.Make(nullptr, nullptr, TDoublePoint{}, TDoublePoint{});
    const THandle before = probe->GetHandle();
    for (const char* name : {"Line0999999999", "Line99999999999", "Line", "12a"}) {
        QByteArray record = LineRecord(QByteArray());
        record.replace(QByteArray("\0L\0", 3), QByteArray(1, '\0') + name + QByteArray(1, '\0'));
        ASSERT_TRUE(Read(record)) << name;
    }
    auto fresh = FLine.Make(nullptr, nullptr, TDoublePoint{}, TDoublePoint{});
    EXPECT_LT(fresh->GetHandle(), before + 100);
}

TEST_F(FigureRecordTest, NamesEndingNearTheEndOfTheHandlesDoNotWrapThem)
{
    auto gone = FLine.Make(nullptr, nullptr, TDoublePoint{}, TDoublePoint{});
    const TFigureRef link(gone.get());
    const QString goneName = gone->Name();
    const QByteArray record = Save(*gone);
    gone.reset();

    QStringList readNames;
    std::vector<std::unique_ptr<TTestFigure>> read;
    for (const char* number : {"4294967295", "4294967294", "2147483647", "2000000000"}) {
        const QString name = QStringLiteral("TestLine") + QLatin1String(number);
        QByteArray renamed = record;
        renamed.replace(QByteArray("TTestLine\0", 10) + goneName.toLatin1(),
                        QByteArray("TTestLine\0", 10) + name.toLatin1());
        read.push_back(Read(renamed));
        ASSERT_TRUE(read.back()) << number;
        EXPECT_EQ(read.back()->Name(), name);
        EXPECT_GT(read.back()->GetHandle(), link.Handle()) << number;
        EXPECT_LT(read.back()->GetHandle(), link.Handle() + 100) << number;
        readNames << name;
    }

    THandle last = link.Handle();
    for (int i = 0; i < 3; ++i) {
        auto fresh = FLine.Make(nullptr, nullptr, TDoublePoint{}, TDoublePoint{});
        EXPECT_GT(fresh->GetHandle(), last);
        EXPECT_LT(fresh->GetHandle(), link.Handle() + 100);
        EXPECT_FALSE(readNames.contains(fresh->Name())) << fresh->Name().toStdString();
        EXPECT_EQ(link.Get(), nullptr);
        last = fresh->GetHandle();
    }
}

} // namespace
} // namespace kredix

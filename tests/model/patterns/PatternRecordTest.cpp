// Line-pattern streams: the built-in patterns, byte-for-byte round trips of every segment and
// object kind, the older forms (vector in tenths, figure motif), and a sweep of corrupt streams
// that must each read as a pattern without motif.

#include "tests/TestSupport.h"
#include "tests/model/figures/FigureTestSupport.h"

#include "model/geometry/Geometry.h"
#include "model/patterns/TPattern.h"
#include "model/patterns/TPatternList.h"
#include "model/records/TRecordWriter.h"

#include <QtEndian>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace kredix {
namespace {

using test::ExactRecord;

QByteArray Save(const TPattern& pattern)
{
    QByteArray bytes;
    TRecordWriter writer(bytes);
    pattern.SaveToStream(writer);
    return bytes;
}

// Reads the bytes from a block of exactly their size.
TPattern Load(QByteArrayView bytes)
{
    const ExactRecord record(bytes);
    TPattern pattern;
    pattern.LoadFromStream(record.View());
    return pattern;
}

// Whether the bytes, in a block of exactly their size, read whole as a pattern stream.
bool ReadsWhole(QByteArrayView bytes)
{
    const ExactRecord record(bytes);
    TPattern pattern;
    return pattern.LoadFromStream(record.View());
}

// A motif with both segment kinds and every object kind.
TVector EveryKindMotif()
{
    TVector motif(-0.75);
    motif.AddPoint({1.0, 1.5});
    motif.AddSegment({4.0, 0.0}, {2.0, 3.0}, {3.5, -1.25});
    motif.AddObject(TVectorObject::CreateLine({0, 0}, {1, 2}));
    motif.AddObject(TVectorObject::CreateBezier({0, 0}, {1, 2}, {3, 2}, {4, 0}));
    motif.AddObject(TVectorObject::CreateEllipse({2, 0}, 1.5, 0.5));
    motif.AddObject(TVectorObject::CreateCircle({1.5, 0}, 1.5));
    motif.AddObject(TVectorObject::CreatePolyline({{0, 0}, {1, 1}, {2, 0}}));
    motif.AddObject(TVectorObject::CreatePolygon({{0, 0}, {0, 3}, {3, 3}, {3, 0}}));
    motif.AddObject(TVectorObject::CreatePoint({2, 1}));
    return motif;
}

TPattern EveryKindPattern()
{
    const TVector motif = EveryKindMotif();
    TPattern pattern(&motif, 0.25, 4.0);
    pattern.SetName(QStringLiteral("Żółw"));
    return pattern;
}

void PutInt(QByteArray& bytes, qsizetype at, std::int32_t value)
{
    qToLittleEndian(value, bytes.data() + at);
}

// --- Built-in patterns -------------------------------------------------------------------------------

TEST(PatternListTest, BuiltInPatternsInMenuOrder)
{
    struct Row {
        QString Name;
        double Length, Gap;
        int Segments, Curves, Objects;
    };
    const Row rows[] = {
        {QStringLiteral("ZygZag"), 4.0, 0.0, 2, 0, 0},   {QStringLiteral("Kwiatek"), 3.0, 0.0, 1, 1, 0},
        {QStringLiteral("Sinus"), 6.0, 0.0, 2, 2, 0},    {QStringLiteral("Przycisk"), 3.0, 0.5, 0, 0, 1},
        {QStringLiteral("Kwadraty"), 3.0, 0.5, 0, 0, 1},
    };
    test::TFakeFigureHost host;
    ASSERT_EQ(host.GetPatternCount(), 5);
    for (int i = 0; i < 5; ++i) {
        const Row& row = rows[i];
        const TPattern* pattern = host.GetPattern(i);
        ASSERT_NE(pattern, nullptr);
        EXPECT_EQ(pattern->GetName(), row.Name);
        EXPECT_EQ(pattern->GetLength(), row.Length) << row.Name.toStdString();
        EXPECT_EQ(pattern->GetGap(), row.Gap) << row.Name.toStdString();
        ASSERT_NE(pattern->GetMotif(), nullptr);
        const TVector& motif = *pattern->GetMotif();
        EXPECT_EQ(motif.GetStartY(), 0.0);
        EXPECT_EQ(static_cast<int>(motif.GetSegments().size()), row.Segments) << row.Name.toStdString();
        EXPECT_EQ(std::count_if(motif.GetSegments().begin(), motif.GetSegments().end(),
                                [](const TVectorSegment& s) { return s.IsCurve(); }),
                  row.Curves);
        EXPECT_EQ(static_cast<int>(motif.GetObjects().size()), row.Objects) << row.Name.toStdString();
        EXPECT_EQ(host.Patterns.IndexOfName(row.Name), i);
    }
    EXPECT_EQ(host.GetPattern(-1), nullptr);
    EXPECT_EQ(host.GetPattern(5), nullptr);
    EXPECT_EQ(host.Patterns.IndexOfName(QStringLiteral("zygzag")), -1);

    const TVector& sine = *host.GetPattern(2)->GetMotif();
    EXPECT_EQ(sine.GetSegments()[1], TVectorSegment::CreateCurve({6, 0}, {3, -2}, {6, -2}));
    const TVector& squares = *host.GetPattern(4)->GetMotif();
    EXPECT_EQ(squares.GetObjects()[0], TVectorObject::CreatePolygon({{0, 0}, {0, 3}, {3, 3}, {3, 0}}));
}

TEST(PatternRecordTest, ZygZagIsWrittenAsTheHandMadeStream)
{
    TPatternList list;
    list.AddBuiltInPatterns();
    const QByteArray expected = test::ReadFixture(QStringLiteral("patterns/zygzag.pat"));
    ASSERT_FALSE(expected.isEmpty());
    EXPECT_EQ(Save(*list.GetPattern(0)), expected);
    const TPattern read = Load(expected);
    EXPECT_EQ(read.GetName(), QStringLiteral("ZygZag"));
    ASSERT_NE(read.GetMotif(), nullptr);
    EXPECT_EQ(*read.GetMotif(), *list.GetPattern(0)->GetMotif());
}

// --- Round trips -------------------------------------------------------------------------------------

TEST(PatternRecordTest, EveryKindAndEveryBuiltInRoundTripsByteForByte)
{
    TPatternList list;
    list.AddBuiltInPatterns();
    list.Add(std::make_unique<TPattern>(EveryKindPattern()));
    for (int i = 0; i < list.GetCount(); ++i) {
        const TPattern& original = *list.GetPattern(i);
        const QByteArray bytes = Save(original);
        const TPattern read = Load(bytes);
        EXPECT_EQ(read.GetName(), original.GetName());
        EXPECT_EQ(read.GetGap(), original.GetGap());
        EXPECT_EQ(read.GetLength(), original.GetLength());
        ASSERT_NE(read.GetMotif(), nullptr) << original.GetName().toStdString();
        EXPECT_EQ(*read.GetMotif(), *original.GetMotif()) << original.GetName().toStdString();
        EXPECT_EQ(Save(read), bytes) << original.GetName().toStdString();
    }
}

TEST(PatternRecordTest, CloneIsDeepAndReadingReplacesEverything)
{
    const TPattern original = EveryKindPattern();
    std::unique_ptr<TPattern> clone = original.Clone();
    EXPECT_EQ(Save(*clone), Save(original));
    const TVector other(3.0);
    clone->SetMotif(&other);
    EXPECT_EQ(original.GetMotif()->GetObjects().size(), 7u);

    TPattern reused = EveryKindPattern();
    TPatternList list;
    list.AddBuiltInPatterns();
    reused.LoadFromStream(Save(*list.GetPattern(3)));
    EXPECT_EQ(Save(reused), Save(*list.GetPattern(3)));
}

// --- Older forms -------------------------------------------------------------------------------------

TEST(PatternRecordTest, OlderVectorFormIsReadFromTenths)
{
    const TPattern read = Load(test::ReadFixture(QStringLiteral("patterns/old-vector.pat")));
    EXPECT_EQ(read.GetGap(), 0.5);
    EXPECT_EQ(read.GetLength(), 3.0);
    EXPECT_TRUE(read.GetName().isEmpty());
    ASSERT_NE(read.GetMotif(), nullptr);
    EXPECT_EQ(read.GetMotif()->GetStartY(), 0.5);
    ASSERT_EQ(read.GetMotif()->GetSegments().size(), 2u);
    EXPECT_EQ(read.GetMotif()->GetSegments()[0], TVectorSegment::CreateLine({2, 2}));
    EXPECT_EQ(read.GetMotif()->GetSegments()[1], TVectorSegment::CreateCurve({3, 0}, {0, 2}, {3, 2}));
    EXPECT_TRUE(read.GetMotif()->GetObjects().empty());

    // Written back in the current form.
    const QByteArray saved = Save(read);
    EXPECT_EQ(qFromLittleEndian<std::int32_t>(saved.constData()), TPattern::kFormatMarker);
    EXPECT_EQ(Save(Load(saved)), saved);
}

// The older header: Gap × 10, an ignored double, Length × 10, the motif form.
QByteArray OldHeader(double gap, double length, std::uint8_t form)
{
    QByteArray bytes;
    TRecordWriter writer(bytes);
    writer.WriteDouble(gap * 10.0);
    writer.WriteDouble(-1.0);
    writer.WriteDouble(length * 10.0);
    writer.WriteByte(form);
    return bytes;
}

// A two-point figure that exports its line relative to the origin it is given, then the objects
// of its own line pattern (read from tag 152 of its class part, written from NestedStream): a
// chain of them nested in older pattern streams shows how deep figure motifs are read.
class TMotifFigure : public TFigure {
public:
    static constexpr std::uint8_t kTagPattern = 152;

    using TFigure::TFigure;
    static const TFigureClass& Class();
    const TFigureClass& GetClass() const override { return Class(); }
    void Initialize() override { SetPointCount(2); }

    void SaveToStream(TRecordWriter& writer) const override
    {
        TFigure::SaveToStream(writer);
        if (!NestedStream.isEmpty())
            writer.WriteBlobTag(kTagPattern, NestedStream);
    }
    void ReadProperty(const TRecordField& field) override
    {
        if (field.Tag == kTagPattern)
            Pattern.LoadFromStream(field.AsBlob());
    }
    void GetVectors(TVector& list, TDoublePoint origin) const override
    {
        list.AddObject(TVectorObject::CreateLine(OffsetPoint(GetPoint1(), -origin.X, -origin.Y),
                                                 OffsetPoint(GetPoint2(), -origin.X, -origin.Y)));
        if (Pattern.GetMotif())
            for (const TVectorObject& object : Pattern.GetMotif()->GetObjects())
                list.AddObject(object);
    }

    QByteArray NestedStream;
    TPattern Pattern;
};

class TMotifFigureClass : public TFigureClassOf<TMotifFigure> {
public:
    TMotifFigureClass() : TFigureClassOf(QStringLiteral("TMotifFigure")) {}
    TShapeKind GetShapeKind() const override { return TShapeKind::skTwoPoint; }
};

const TFigureClass& TMotifFigure::Class()
{
    static const TMotifFigureClass descriptor;
    return descriptor;
}

// An older pattern stream whose motif is a motif figure from p1 to p2 with the nested stream.
QByteArray OldFigureStream(double length, TDoublePoint p1, TDoublePoint p2, const QByteArray& nested = {})
{
    auto figure = TFigure::Make<TMotifFigure>(nullptr, 1, nullptr);
    figure->SetPoint(1, p1);
    figure->SetPoint(2, p2);
    figure->NestedStream = nested;
    QByteArray bytes = OldHeader(0.5, length, TPattern::kOldMotifFigure);
    TRecordWriter writer(bytes);
    figure->SaveToStream(writer);
    return bytes;
}

class OldFigureMotifTest : public ::testing::Test {
protected:
    test::TRegisteredClasses FRegistered{&TMotifFigure::Class()};
};

TEST_F(OldFigureMotifTest, FigureShapesBecomeTheMotifFromTheBoxCorner)
{
    struct Row {
        double Length;
        TDoublePoint P1, P2;
        double ExpectedLength;
        TVectorObject ExpectedObject;
    };
    const Row rows[] = {
        {0.0, {8, 4}, {2, 1}, 6.0, TVectorObject::CreateLine({6, 3}, {0, 0})},
        {0.0, {5, 1}, {5, 4}, TPattern::kDefaultFigureMotifLength, TVectorObject::CreateLine({0, 0}, {0, 3})},
        {2.5, {2, 1}, {8, 4}, 2.5, TVectorObject::CreateLine({0, 0}, {6, 3})},
    };
    for (const Row& row : rows) {
        const TPattern read = Load(OldFigureStream(row.Length, row.P1, row.P2));
        EXPECT_EQ(read.GetGap(), 0.5);
        EXPECT_EQ(read.GetLength(), row.ExpectedLength);
        ASSERT_NE(read.GetMotif(), nullptr);
        EXPECT_TRUE(read.GetMotif()->GetSegments().empty());
        ASSERT_EQ(read.GetMotif()->GetObjects().size(), 1u);
        EXPECT_EQ(read.GetMotif()->GetObjects()[0], row.ExpectedObject);
    }
}

TEST_F(OldFigureMotifTest, UnknownFormOrUnregisteredClassLeavesNoMotif)
{
    const QByteArray figure = OldFigureStream(2.0, {0, 0}, {1, 1});
    QByteArray unknownForm = figure;
    unknownForm[24] = 3;
    QByteArray unregistered = figure;
    unregistered.replace(QByteArray("TMotifFigure"), QByteArray("TMotifFigurX"));
    for (const QByteArray& bytes : {unknownForm, unregistered, OldHeader(0.5, 2.0, 2)}) {
        EXPECT_FALSE(ReadsWhole(bytes));
        const TPattern read = Load(bytes);
        EXPECT_EQ(read.GetMotif(), nullptr);
        EXPECT_EQ(read.GetLength(), 2.0);
        EXPECT_EQ(read.GetGap(), 0.5);
    }
}

TEST_F(OldFigureMotifTest, FigureMotifsNestOnlySoDeep)
{
    // Each level's figure exports its line plus the objects of the level below, so the outer
    // motif holds one object per level that was read.
    const auto chain = [](int levels) {
        QByteArray stream;
        for (int i = 0; i < levels; ++i)
            stream = OldFigureStream(1.0, {0, 0}, {1, double(i)}, stream);
        return stream;
    };
    for (int levels : {3, TPattern::kMaxMotifNesting, TPattern::kMaxMotifNesting + 1, 40}) {
        const TPattern read = Load(chain(levels));
        ASSERT_NE(read.GetMotif(), nullptr);
        EXPECT_EQ(static_cast<int>(read.GetMotif()->GetObjects().size()), std::min(levels, TPattern::kMaxMotifNesting))
            << levels;
    }
}

// --- Corrupt streams ---------------------------------------------------------------------------------

// Offsets in the stream of EveryKindPattern: marker 0, Gap 4, Length 12, name 20 ("Żółw" NUL:
// 5 bytes), StartY 25, segment count 33, line segment 37, curve segment 54, object count 103,
// first object (line): kind 107, point count 108.
constexpr qsizetype kSegmentCountAt = 33;
constexpr qsizetype kCurveKindAt = 54;
constexpr qsizetype kObjectCountAt = 103;
constexpr qsizetype kFirstObjectKindAt = 107;
constexpr qsizetype kFirstPointCountAt = 108;

TEST(PatternRecordTest, OffsetsOfTheCorruptionTableHold)
{
    const QByteArray bytes = Save(EveryKindPattern());
    EXPECT_EQ(qFromLittleEndian<std::int32_t>(bytes.constData() + kSegmentCountAt), 2);
    EXPECT_EQ(bytes[kCurveKindAt], 1);
    EXPECT_EQ(qFromLittleEndian<std::int32_t>(bytes.constData() + kObjectCountAt), 7);
    EXPECT_EQ(bytes[kFirstObjectKindAt], 0);
    EXPECT_EQ(qFromLittleEndian<std::int32_t>(bytes.constData() + kFirstPointCountAt), 2);
}

TEST(PatternRecordTest, CorruptStreamsReadAsNoMotif)
{
    const QByteArray good = Save(EveryKindPattern());
    const auto withInt = [&](qsizetype at, std::int32_t value) {
        QByteArray bytes = good;
        PutInt(bytes, at, value);
        return bytes;
    };
    const auto withByte = [&](qsizetype at, char value) {
        QByteArray bytes = good;
        bytes[at] = value;
        return bytes;
    };
    QByteArray noNul = good.first(24);
    QByteArray oldVectorCount = OldHeader(0.0, 3.0, TPattern::kOldMotifVector);
    QByteArray oldVectorCut = test::ReadFixture(QStringLiteral("patterns/old-vector.pat"));
    oldVectorCut.chop(1);
    {
        TRecordWriter writer(oldVectorCount);
        writer.WriteInt32(0);
        writer.WriteInt32(std::numeric_limits<std::int32_t>::max());
    }
    const struct {
        const char* Case;
        QByteArray Bytes;
    } rows[] = {
        {"empty", {}},
        {"marker only", good.first(4)},
        {"name without NUL", noNul},
        {"no motif after the name", good.first(25)},
        {"segment count -1", withInt(kSegmentCountAt, -1)},
        {"segment count 3 of 2", withInt(kSegmentCountAt, 3)},
        {"segment count huge", withInt(kSegmentCountAt, std::numeric_limits<std::int32_t>::max())},
        {"segment kind 2", withByte(kCurveKindAt, 2)},
        {"segment kind 255", withByte(kCurveKindAt, char(0xFF))},
        {"object count -5", withInt(kObjectCountAt, -5)},
        {"object count 8 of 7", withInt(kObjectCountAt, 8)},
        {"object count huge", withInt(kObjectCountAt, std::numeric_limits<std::int32_t>::min())},
        {"point count -1", withInt(kFirstPointCountAt, -1)},
        {"point count huge", withInt(kFirstPointCountAt, 0x10000000)},
        {"point count past the end", withInt(kFirstPointCountAt, 100)},
        {"older vector count huge", oldVectorCount},
        {"older vector cut short", oldVectorCut},
        {"older figure record empty", OldHeader(0.0, 3.0, TPattern::kOldMotifFigure)},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(Load(row.Bytes).GetMotif(), nullptr) << row.Case;
        EXPECT_EQ(ReadsWhole(row.Bytes), row.Bytes == good.first(25)) << row.Case;
    }

    // Every stream cut short of its end; a stream read whole is a pattern without motif only
    // where it ends after the name.
    EXPECT_TRUE(ReadsWhole(good));
    for (qsizetype size = 0; size < good.size(); ++size) {
        EXPECT_EQ(Load(good.first(size)).GetMotif(), nullptr) << "cut at " << size;
        EXPECT_EQ(ReadsWhole(good.first(size)), size == 25) << "cut at " << size;
    }
    // Bytes behind the motif are no part of a stream a writer writes.
    EXPECT_FALSE(ReadsWhole(good + '\x01'));
}

TEST(PatternRecordTest, UnusableObjectsAreDroppedAndTheRestKept)
{
    TVector motif;
    motif.AddObject({static_cast<TVectorObjectKind>(9), {{0, 0}, {1, 1}}});
    motif.AddObject({TVectorObjectKind::Bezier, {{0, 0}, {1, 1}, {2, 0}}});
    motif.AddObject({TVectorObjectKind::Circle, {{1, 0}}});
    motif.AddObject({TVectorObjectKind::Point, {}});
    motif.AddObject(TVectorObject::CreateCircle({1.5, 0}, 1.5));
    motif.AddObject({TVectorObjectKind::Polygon, {{0, 0}}});
    motif.AddObject(TVectorObject::CreatePoint({3, 1}));
    const TPattern written(&motif, 0.0, 3.0);

    const TPattern read = Load(Save(written));
    ASSERT_NE(read.GetMotif(), nullptr);
    const std::vector<TVectorObject> expected = {TVectorObject::CreateCircle({1.5, 0}, 1.5),
                                                 TVectorObject::CreatePoint({3, 1})};
    EXPECT_EQ(read.GetMotif()->GetObjects(), expected);
}

// --- Placement ---------------------------------------------------------------------------------------

TEST(VectorObjectTest, PlacedPointsStretchAlongAndNotAcross)
{
    const TDoublePoint start{10, 20};
    const double up = kPi / 2; // the piece runs towards +Y
    TDoublePointArr out;
    struct Row {
        TVectorObject Object;
        TDoublePointArr Expected;
    };
    const Row rows[] = {
        // Circle: the centre placed, the radius stretched.
        {TVectorObject::CreateCircle({1.5, 0}, 1.5), {{10, 23}, {3, 0}}},
        // Ellipse: X radius stretched, Y radius not.
        {TVectorObject::CreateEllipse({1, 1}, 2, 0.5), {{9, 22}, {4, 0.5}}},
        // Positions: X along the piece doubled, Y across it kept, turned a quarter.
        {TVectorObject::CreatePolygon({{0, 0}, {0, 3}, {3, 3}}), {{10, 20}, {7, 20}, {7, 26}}},
        {TVectorObject::CreateLine({1, 0}, {2, -1}), {{10, 22}, {11, 24}}},
    };
    for (const Row& row : rows) {
        ASSERT_TRUE(row.Object.PlacePoints(out, start, up, 2.0));
        ASSERT_EQ(out.size(), row.Expected.size());
        for (std::size_t i = 0; i < out.size(); ++i) {
            EXPECT_NEAR(out[i].X, row.Expected[i].X, 1e-12) << i;
            EXPECT_NEAR(out[i].Y, row.Expected[i].Y, 1e-12) << i;
        }
    }
    EXPECT_FALSE(TVectorObject({TVectorObjectKind::Bezier, {{0, 0}}}).PlacePoints(out, start, up, 1.0));
    EXPECT_TRUE(out.empty());
}

} // namespace
} // namespace kredix

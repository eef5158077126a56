// Layers: the record of name and state, the name limit, the layer colours, and checked links
// from figures to layers.

#include "tests/model/figures/FigureTestSupport.h"

#include "model/engine/TLMDrawEngine.h"
#include "model/records/TRecordWriter.h"

#include <gtest/gtest.h>

namespace kredix {
namespace {

QByteArray Save(const TLayer& layer)
{
    QByteArray bytes;
    TRecordWriter writer(bytes);
    layer.SaveToStream(writer);
    return bytes;
}

TEST(LayerTest, DefaultsAndRecordOfNameAndState)
{
    TLayer layer(QStringLiteral("Wymiary"));
    EXPECT_EQ(layer.GetState(), TLayerState::lsVisible);
    EXPECT_EQ(layer.GetPenColor(), 0);
    EXPECT_EQ(layer.GetBrushColor(), 0x0000FF);
    EXPECT_EQ(layer.GetTextColor(), 0);
    EXPECT_EQ(layer.GetEngine(), nullptr);

    layer.SetState(TLayerState::lsGrayed);
    layer.SetPenColor(clBlue);
    const QByteArray record = Save(layer);
    EXPECT_EQ(record, QByteArray("\xb4Wymiary\0\x5a\x02", 11));

    const auto read = TLayer::CreateFromStream(record, nullptr);
    EXPECT_EQ(read->GetName(), QStringLiteral("Wymiary"));
    EXPECT_TRUE(read->IsGrayed());
    EXPECT_EQ(read->GetPenColor(), 0) << "colours are not stored";
}

TEST(LayerTest, NamesAreCutToTwentyCharacters)
{
    EXPECT_EQ(TLayer(QStringLiteral("ąbcdefghijklmnopqrstuvwxy")).GetName(), QStringLiteral("ąbcdefghijklmnopqrst"));
    const auto read = TLayer::CreateFromStream(QByteArray("\xb4"
                                                          "ABCDEFGHIJKLMNOPQRSTUVWXY\0",
                                                          27),
                                               nullptr);
    EXPECT_EQ(read->GetName(), QStringLiteral("ABCDEFGHIJKLMNOPQRST"));
}

// Tags of ranges the layer does not use are skipped by their payload, so the fields after them
// still read right; no writer writes them, so the record is not whole.
TEST(LayerTest, UnknownTagsOfAnyRangeAreSkipped)
{
    const QByteArray record("\x96\x03\0\0\0\x5a\x5a\x5a\xdc\x01\x02\x03\x04\x05\x06\x07\x08\x7b\x01\x02"
                            "\xb4Nowa\0\x5a\x01\x14\x02\0\0\0",
                            33);
    TLMDrawEngine engine;
    const auto read = TLayer::CreateFromStream(record, &engine);
    EXPECT_EQ(read->GetName(), QStringLiteral("Nowa"));
    EXPECT_TRUE(read->IsHidden());
    EXPECT_EQ(read->GetEngine(), &engine);
    EXPECT_FALSE(TLayer::IsWholeRecord(record));
}

// Every run of zeros inside the name of "Druga warstwa" leaves a record that is not whole, though
// it still reads as a layer (zeros from the third letter on read as "Dr"); the record as written
// is whole, and so is one of every state.
TEST(LayerTest, ZerosInsideTheNameLeaveNoWholeRecord)
{
    TLayer layer(QStringLiteral("Druga warstwa"));
    const QByteArray record = Save(layer);
    EXPECT_TRUE(TLayer::IsWholeRecord(record));
    for (TLayerState state : {TLayerState::lsHidden, TLayerState::lsGrayed}) {
        layer.SetState(state);
        EXPECT_TRUE(TLayer::IsWholeRecord(Save(layer)));
    }
    const qsizetype name = record.indexOf("Druga");
    for (qsizetype start = name; start < name + 13; ++start)
        for (qsizetype length = 1; start + length <= name + 13; ++length) {
            QByteArray zeroed = record;
            zeroed.replace(start, length, QByteArray(length, '\0'));
            EXPECT_FALSE(TLayer::IsWholeRecord(zeroed)) << start << " " << length;
        }
    QByteArray dr = record;
    dr.replace(name + 2, 3, QByteArray(3, '\0'));
    EXPECT_EQ(TLayer::CreateFromStream(dr, nullptr)->GetName(), QStringLiteral("Dr"));
}

TEST(LayerTest, TruncatedRecordsLoadWhatTheyHold)
{
    const QByteArray record("\xb4Nowa\0\x5a\x01", 8);
    for (qsizetype size = 0; size <= record.size(); ++size) {
        const auto read = TLayer::CreateFromStream(QByteArrayView(record).first(size), nullptr);
        EXPECT_EQ(read->IsHidden(), size == record.size()) << size;
        EXPECT_EQ(TLayer::IsWholeRecord(QByteArrayView(record).first(size)), size == record.size()) << size;
    }
}

TEST(LayerTest, FiguresNeverReachAFreedLayer)
{
    auto layer = std::make_unique<TLayer>(QStringLiteral("Tymczasowa"));
    const TLayerRef ref = layer.get();
    EXPECT_EQ(TLayer::FromHandle(layer->GetHandle()), layer.get());

    test::TTestFigureClass mark(QStringLiteral("TTestMark"), TShapeKind::skNone);
    auto figure = mark.Create(layer.get(), 1, nullptr);
    EXPECT_EQ(figure->GetLayer(), layer.get());
    layer.reset();
    EXPECT_EQ(ref.Get(), nullptr);
    EXPECT_EQ(figure->GetLayer(), nullptr);
}

} // namespace
} // namespace kredix

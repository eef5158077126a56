// Block files and the clipboard's figure data: a block made from a group of three holds the three,
// is inserted centred on the point under its file's name, flips from the corners it was saved
// under, and nothing else counts as a block; copy and paste land the figures where they were, as
// one undo step, reading only the counted records of larger data and stopping at lying lengths.

#include "tests/TestSupport.h"
#include "tests/document/drawing/DrawingTestSupport.h"

#include "document/drawing/TDrawingTexts.h"
#include "model/figures/TBlock.h"
#include "model/figures/basic/TLine.h"
#include "model/figures/basic/TPolyline.h"
#include "model/figures/basic/TRectangle.h"
#include "platform/system/SafeFileRead.h"
#include "platform/system/TOleObject.h"
#include "platform/system/TPlatformTexts.h"
#include "platform/system/TScriptedPromptService.h"

#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QtEndian>

#include <gtest/gtest.h>

#include <limits>
#include <string>

namespace kredix {
namespace {

constexpr TFigurePen kPen{1, TPenStyle::psSolid, clBlack};
constexpr TFigureBrush kBrush{TBrushStyle::bsClear, clNone};

class BlocksTest : public ::testing::Test {
protected:
    BlocksTest()
    {
        TLayer* layer = FDrawing.GetLayer(FDrawing.NewLayer(QStringLiteral("Detale")));
        FDrawing.AddFigure(TRectangle::Create(layer, &FDrawing, 1, {0, 0}, {10, 10}, kPen, kBrush));
        FDrawing.AddFigure(TLine::Create(layer, &FDrawing, 1, {0, 0}, {20, 10}, kPen, {}));
        FDrawing.AddFigure(TLine::Create(layer, &FDrawing, 1, {20, 0}, {0, 10}, kPen, {}));
    }
    QString BlockPath(const char* name) const { return FDir.filePath(QLatin1String(name)); }
    void SelectEverything()
    {
        FDrawing.SelectAll(0);
        FDrawing.Refresh();
    }

    QTemporaryDir FDir;
    TDrawingDocument FDrawing;
};

TEST_F(BlocksTest, ABlockOfAGroupIsInsertedCentredUnderItsFilesName)
{
    SelectEverything();
    FDrawing.GroupSelection();
    const auto before = test::Snapshot(FDrawing);
    FDrawing.MakeSelectionBlock(BlockPath("Zawor.lmb"));
    EXPECT_EQ(test::Snapshot(FDrawing), before);
    QFile file(BlockPath("Zawor.lmb"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.readAll().startsWith("TBlock"));

    TDrawingDocument target;
    target.NewLayer(QStringLiteral("Pierwsza"));
    target.NewLayer(QStringLiteral("Cel"));
    const TFigurePtr inserted = target.InsertBlockwithFileName(2, BlockPath("Zawor.lmb"), 100, 50);
    ASSERT_TRUE(inserted);
    auto* block = dynamic_cast<TBlock*>(inserted.get());
    ASSERT_TRUE(block);
    EXPECT_EQ(block->GetBlockName(), QStringLiteral("Zawor"));
    EXPECT_EQ(block->Name(), QStringLiteral("Zawor%1").arg(block->GetHandle()));
    ASSERT_EQ(block->Children().size(), 3u);
    EXPECT_EQ(block->GetBoundsRect(), DoubleRect(90, 45, 110, 55));
    EXPECT_TRUE(block->GetSelected());
    EXPECT_TRUE(target.HasSelection());
    EXPECT_TRUE(target.Modified());
    for (const TFigurePtr& member : block->Children())
        EXPECT_EQ(member->GetLayer(), target.GetLayer(2));
    ASSERT_EQ(target.UndoList().Count(), 1);
    target.Undo();
    EXPECT_TRUE(target.Figures().empty());
}

TEST_F(BlocksTest, ASingleFigureBecomesTheBlocksOnlyMember)
{
    test::SelectOnly(FDrawing, {1});
    FDrawing.Refresh();
    FDrawing.MakeSelectionBlock(BlockPath("Linia.lmb"));
    TDrawingDocument target;
    auto* block = dynamic_cast<TBlock*>(target.InsertBlockwithFileName(7, BlockPath("Linia.lmb"), 0, 0).get());
    ASSERT_TRUE(block);
    ASSERT_EQ(block->Children().size(), 1u);
    EXPECT_EQ(block->Children()[0]->ClassName(), QStringLiteral("TLine"));
    EXPECT_EQ(block->GetLayer(), target.GetLayer(0));
}

TEST_F(BlocksTest, SeveralUngroupedFiguresMakeNoBlock)
{
    SelectEverything();
    TScriptedPromptService prompts;
    prompts.AnswerMessage(TModalResult::mrOk);
    TPromptServiceScope scope(prompts);
    FDrawing.MakeSelectionBlock(BlockPath("Nic.lmb"));
    ASSERT_EQ(prompts.Requests().size(), 1u);
    EXPECT_EQ(prompts.Requests()[0].Text, texts::kUngroupedBlock);
    EXPECT_EQ(prompts.Requests()[0].MessageKind, TMsgDlgType::mtError);
    EXPECT_FALSE(QFile::exists(BlockPath("Nic.lmb")));
}

// A block saved on a page whose origin is at the top lands flipped on a page with the origin at
// the bottom: a member at the top of that page comes to the bottom of this one.
TEST_F(BlocksTest, ABlockSavedUnderOtherCornersIsFlipped)
{
    TDrawingDocument source;
    source.SetPageFrame({1, 0, 100, 100});
    auto diagonal = TLine::Create(source.GetLayer(0), &source, 1, {0, 0}, {10, 20}, kPen, {});
    source.AddFigure(std::move(diagonal));
    source.SelectAll(0);
    source.Refresh();
    source.MakeSelectionBlock(BlockPath("Skos.lmb"));
    TDrawingDocument target;
    target.SetPageFrame({0, 0, 100, 100});
    auto* block = dynamic_cast<TBlock*>(target.InsertBlockwithFileName(0, BlockPath("Skos.lmb"), 50, 50).get());
    ASSERT_TRUE(block);
    const TFigure& line = *block->Children()[0];
    EXPECT_EQ(line.GetPoint(1), (TDoublePoint{45, 60}));
    EXPECT_EQ(line.GetPoint(2), (TDoublePoint{55, 40}));
}

// A polyline's control points flip with its vertices: a curve drawn bulging up on a page whose
// origin is at another corner bulges as the flipped vertices say on this one.
TEST_F(BlocksTest, APolylinesControlPointsFlipWithItsVertices)
{
    const struct {
        const char* Name;
        TPageFrame Source;
        TDoublePoint Out; // Ctrl1 of segment 1 from vertex 1
        TDoublePoint In;  // Ctrl2 of segment 1 from vertex 2
    } rows[] = {
        {"top origin", {1, 0, 100, 100}, {10, -20}, {-10, -20}},
        {"right origin", {0, 1, 100, 100}, {-10, 20}, {10, 20}},
        {"top right origin", {1, 1, 100, 100}, {-10, -20}, {10, -20}},
    };
    for (const auto& row : rows) {
        TDrawingDocument source;
        source.SetPageFrame(row.Source);
        auto curve = TPolyline::Create(source.GetLayer(0), &source, 1, {{10, 10}, {50, 10}}, kPen, kBrush,
                                       TRowStyle::rsNone, false);
        curve->SetSegmentKind(1, TPlSegment::kBezier);
        curve->SetControlPoints(1, {}, {20, 30});
        curve->SetControlPoints(2, {40, 30}, {});
        source.AddFigure(std::move(curve));
        source.SelectAll(0);
        source.Refresh();
        source.MakeSelectionBlock(BlockPath("Luk.lmb"));
        TDrawingDocument target;
        target.SetPageFrame({0, 0, 100, 100});
        auto* block = dynamic_cast<TBlock*>(target.InsertBlockwithFileName(0, BlockPath("Luk.lmb"), 50, 50).get());
        ASSERT_TRUE(block) << row.Name;
        const auto& polyline = dynamic_cast<const TPolyline&>(*block->Children()[0]);
        const TPlSegment* segment = polyline.Segment(1);
        ASSERT_TRUE(segment) << row.Name;
        const auto from = [](TDoublePoint p, TDoublePoint origin) {
            return TDoublePoint{p.X - origin.X, p.Y - origin.Y};
        };
        const TDoublePoint out = from(segment->Ctrl1, polyline.GetPoint(1));
        const TDoublePoint in = from(segment->Ctrl2, polyline.GetPoint(2));
        EXPECT_NEAR(out.X, row.Out.X, 1e-9) << row.Name;
        EXPECT_NEAR(out.Y, row.Out.Y, 1e-9) << row.Name;
        EXPECT_NEAR(in.X, row.In.X, 1e-9) << row.Name;
        EXPECT_NEAR(in.Y, row.In.Y, 1e-9) << row.Name;
    }
}

// Inserts the file's bytes into a drawing of its own and expects nothing inserted, the drawing
// unmarked and one message naming the file.
void ExpectRefusedBlock(const QString& path, const QByteArray& bytes, const std::string& what)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
    file.close();
    TDrawingDocument target;
    TScriptedPromptService prompts;
    prompts.AnswerMessage(TModalResult::mrOk);
    {
        TPromptServiceScope scope(prompts);
        EXPECT_EQ(target.InsertBlockwithFileName(0, path, 0, 0), nullptr) << what;
    }
    EXPECT_FALSE(target.Modified()) << what;
    EXPECT_TRUE(target.Figures().empty()) << what;
    ASSERT_EQ(prompts.Requests().size(), 1u) << what;
    EXPECT_EQ(prompts.Requests()[0].Text, CannotReadFileMessage(path, texts::kReasonBadData)) << what;
}

TEST_F(BlocksTest, FilesThatAreNoBlockInsertNothingAndSaySo)
{
    for (const QByteArray& bytes : {QByteArray("TBlo"), QByteArray(), QByteArray("TLine\0x", 7)})
        ExpectRefusedBlock(BlockPath("inny.lmb"), bytes, bytes.toStdString());
}

// A block file cut short at any byte, or whose figure holds a coordinate that is no number, is
// refused whole: not one of its members comes in.
TEST_F(BlocksTest, DamagedBlocksInsertNothingAndSaySo)
{
    const QByteArray whole = test::ReadFixture(QStringLiteral("blocks/nested.lmb"));
    for (qsizetype size = 0; size < whole.size(); ++size)
        ExpectRefusedBlock(BlockPath("uciety.lmb"), whole.left(size), "cut to " + std::to_string(size));
    const QByteArray points = QByteArrayLiteral("\x98");
    QByteArray nan = whole;
    const qsizetype at = nan.indexOf(points);
    ASSERT_GT(at, 0);
    qToLittleEndian(std::numeric_limits<double>::quiet_NaN(), nan.data() + at + 5);
    ExpectRefusedBlock(BlockPath("nan.lmb"), nan, "NaN");
}

// A block whose member its class refuses (an embedded object whose stored storage runs past its
// end) raises that error; nothing is inserted and the drawing is not marked.
TEST_F(BlocksTest, ABlockWithARefusedMemberRaisesAndInsertsNothing)
{
    TDrawingDocument target;
    try {
        target.InsertBlockwithFileName(0, test::FixturePath(QStringLiteral("blocks/ole-member.lmb")), 0, 0);
        FAIL() << "a block with a refused member was inserted";
    } catch (const EOleError& error) {
        EXPECT_EQ(error.Message(), texts::OleInvalidStreamFormat);
    }
    EXPECT_TRUE(target.Figures().empty());
    EXPECT_FALSE(target.Modified());
}

// --- Clipboard -------------------------------------------------------------------------------------

class ClipboardTest : public BlocksTest {};

TEST_F(ClipboardTest, CopyThenPasteLandsWhereTheCopyWasAsOneUndoStep)
{
    test::SelectOnly(FDrawing, {0, 2});
    FDrawing.Refresh();
    FDrawing.CopyToClipBoard();
    ASSERT_TRUE(QGuiApplication::clipboard()->mimeData()->hasFormat(TDrawingDocument::ClipboardFormat()));
    FDrawing.DeSelectAll(0);
    FDrawing.PasteFromClipBoard(-1);
    ASSERT_EQ(FDrawing.Figures().size(), 5u);
    for (int i : {0, 1}) {
        const TFigure& original = *FDrawing.Figures()[static_cast<std::size_t>(i == 0 ? 0 : 2)];
        const TFigure& pasted = *FDrawing.Figures()[static_cast<std::size_t>(3 + i)];
        EXPECT_EQ(pasted.Points(), original.Points());
        EXPECT_NE(pasted.Name(), original.Name());
        EXPECT_EQ(pasted.GetLayer(), original.GetLayer());
        EXPECT_TRUE(pasted.GetSelected());
    }
    FDrawing.Undo();
    EXPECT_EQ(FDrawing.Figures().size(), 3u);
}

TEST_F(ClipboardTest, PastingOntoALayerAndCuttingRemovesTheFigures)
{
    test::SelectOnly(FDrawing, {1});
    FDrawing.Refresh();
    FDrawing.CutToClipBoard();
    ASSERT_EQ(FDrawing.Figures().size(), 2u);
    FDrawing.PasteFromClipBoard(0);
    ASSERT_EQ(FDrawing.Figures().size(), 3u);
    EXPECT_EQ(FDrawing.Figures()[2]->GetLayer(), FDrawing.GetLayer(0));
}

TEST_F(ClipboardTest, OnlyTheCountedRecordsOfLargerDataAreRead)
{
    test::SelectOnly(FDrawing, {0});
    FDrawing.Refresh();
    QByteArray data = FDrawing.SelectionClipboardData();
    data.append(QByteArray(64, '\x7F'));
    FDrawing.PasteFigureData(data, -1);
    EXPECT_EQ(FDrawing.Figures().size(), 4u);
}

// A count that promises more records than the data holds, or a record length past the end, stops
// the paste with the message; the whole records before the fault come in.
TEST_F(ClipboardTest, LyingDataStopsThePasteWithTheMessage)
{
    SelectEverything();
    QByteArray data = FDrawing.SelectionClipboardData();
    qToLittleEndian<std::uint32_t>(3000000000u, data.data());
    const QByteArray good = FDrawing.SelectionClipboardData();
    QByteArray cut = good;
    const auto first = qFromLittleEndian<std::uint32_t>(good.constData() + 4);
    qToLittleEndian<std::uint32_t>(0x00FFFFFFu, cut.data() + 4 + 4 + first);
    TScriptedPromptService prompts;
    prompts.AnswerMessage(TModalResult::mrOk).AnswerMessage(TModalResult::mrOk);
    TPromptServiceScope scope(prompts);
    FDrawing.PasteFigureData(test::ExactRecord(data).View(), -1);
    EXPECT_EQ(FDrawing.Figures().size(), 6u);
    FDrawing.PasteFigureData(test::ExactRecord(cut).View(), -1);
    EXPECT_EQ(FDrawing.Figures().size(), 7u);
    ASSERT_EQ(prompts.Requests().size(), 2u);
    EXPECT_EQ(prompts.Requests()[1].Text, texts::kBadDataFormat);
}

// Clipboard data the fuzzer found faults in (tests/fixtures/clipboard): pasted, the figures the
// data holds soundly land, the bad data message comes once when a record was refused, the drawing
// saves and reads back, and undo takes the paste back.
struct TBadClipboardCase {
    const char* Name;
    const char* Fixture;
    std::size_t Pasted;
    bool Refused;
};

class BadClipboardDataTest : public ::testing::TestWithParam<TBadClipboardCase> {};

TEST_P(BadClipboardDataTest, PastesWhatItHoldsSoundly)
{
    const TBadClipboardCase& c = GetParam();
    const QByteArray data = test::ReadFixture(QStringLiteral("clipboard/%1").arg(QLatin1String(c.Fixture)));
    TDrawingDocument drawing;
    drawing.SetSaveWithPreview(false);
    TScriptedPromptService prompts;
    if (c.Refused)
        prompts.AnswerMessage(TModalResult::mrOk);
    {
        TPromptServiceScope scope(prompts);
        drawing.PasteFigureData(test::ExactRecord(data).View(), -1);
    }
    EXPECT_TRUE(prompts.AllAnswered());
    if (c.Refused) {
        ASSERT_EQ(prompts.Requests().size(), 1u);
        EXPECT_EQ(prompts.Requests()[0].Text, texts::kBadDataFormat);
    }
    ASSERT_EQ(drawing.Figures().size(), c.Pasted);
    EXPECT_EQ(drawing.HasSelection(), c.Pasted > 0);
    QByteArray saved;
    drawing.SaveToStream(saved);
    TDrawingDocument again;
    EXPECT_TRUE(again.LoadFromStream(saved));
    EXPECT_EQ(again.Figures().size(), c.Pasted);
    drawing.Undo();
    EXPECT_TRUE(drawing.Figures().empty());
}

INSTANTIATE_TEST_SUITE_P(Fuzzed, BadClipboardDataTest,
                         ::testing::Values(TBadClipboardCase{"ArcEndingAtNaN", "nan-arc-end.bin", 0, true},
                                           TBadClipboardCase{"EmbeddedObjectOfNoStreamForm", "ole-no-stream-form.bin",
                                                             2, true}),
                         [](const auto& info) { return std::string(info.param.Name); });

} // namespace
} // namespace kredix

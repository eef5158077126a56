// The metafile box: its box from the metafile's frame, the record (byte for byte, bytes that are
// no metafile), a Windows metafile kept as an enhanced one, drawing and the file dialog.

#include "tests/ImageReference.h"
#include "tests/TestSupport.h"
#include "tests/model/figures/FigureTestSupport.h"

#include "model/engine/TLMDrawEngine.h"
#include "model/figures/basic/TRectangle.h"
#include "model/figures/content/ContentTexts.h"
#include "model/figures/content/TWMFObject.h"
#include "model/geometry/Geometry.h"
#include "model/records/TRecordWriter.h"
#include "platform/canvas/TImageCanvas.h"
#include "platform/canvas/TRecordingCanvasBackend.h"
#include "platform/system/TScriptedPromptService.h"
#include "tests/model/engine/EngineTestSupport.h"

#include <gtest/gtest.h>

namespace kredix {
namespace {

using test::RecordOf;

class MetafileBoxTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        FCanvas.SetBackend(&FRecorder);
        FEngine.SetCanvas(&FCanvas);
        FEngine.SetConverters(test::ScaledConverters(4.0));
        FHost.Engine = &FEngine;
        FRecorder.Clear();
    }

    test::TFakeFigureHost FHost;
    TRecordingCanvasBackend FRecorder;
    TCanvas FCanvas;
    TLMDrawEngine FEngine;
};

struct TFrameRow {
    std::int32_t Vertical;
    std::int32_t Horizontal;
    TDoublePoint Corners[4];
};

class MetafileFrameTest : public MetafileBoxTest, public ::testing::WithParamInterface<TFrameRow> {};

// A frame of 5000 x 2500 hundredths of a millimetre is a box of 50 x 25 mm from the click.
TEST_P(MetafileFrameTest, BoxIsTheMetafilesFrame)
{
    const TFrameRow row = GetParam();
    FHost.VerticalZero = row.Vertical;
    FHost.HorizontalZero = row.Horizontal;
    auto box = TWMFObject::Create(test::FixturePath(QStringLiteral("figures/frame-50x25.emf")), 0, 100,
                                  FHost.GetLayer(0), 1, &FHost);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(box->GetPoint(i + 1), row.Corners[i]) << i + 1;
    EXPECT_EQ(box->GetFileName(), QStringLiteral("frame-50x25.emf"));
    EXPECT_EQ(box->GetPenStyle(), TPenStyle::psClear);
    EXPECT_EQ(box->GetBrushStyle(), TBrushStyle::bsClear);
    EXPECT_EQ(box->GetBrushColor(), clSilver);
}

INSTANTIATE_TEST_SUITE_P(ZeroCorners, MetafileFrameTest,
                         ::testing::Values(TFrameRow{0, 0, {{0, 100}, {50, 100}, {50, 75}, {0, 75}}},
                                           TFrameRow{1, 1, {{0, 100}, {-50, 100}, {-50, 125}, {0, 125}}}));

TEST_F(MetafileBoxTest, RecordMatchesTheHandMadeFixture)
{
    const QByteArray fixture = test::ReadFixture(QStringLiteral("figures/metafile.rec"));
    const test::ExactRecord exact(fixture);
    test::TRegisteredClasses registered{&TWMFObject::Class()};
    auto read = CreateFigureFromStream(exact.View(), nullptr, &FHost, 1);
    ASSERT_NE(read, nullptr);
    const auto& box = static_cast<const TWMFObject&>(*read);
    EXPECT_EQ(box.GetFileName(), QStringLiteral("ramka.emf"));
    EXPECT_EQ(box.GetBrushStyle(), TBrushStyle::bsSolid);
    EXPECT_EQ(box.GetBrushColor(), 255);
    EXPECT_EQ(box.GetMetafile().FrameHundredthsMm(), QRect(QPoint(0, 0), QPoint(5000, 2500)));
    EXPECT_EQ(RecordOf(box), fixture);
}

TEST_F(MetafileBoxTest, BytesThatAreNoMetafileLeaveTheBoxEmptyDamagedAndReadingGoesOn)
{
    test::TRegisteredClasses registered{&TWMFObject::Class()};
    const test::ExactRecord exact(test::ReadFixture(QStringLiteral("figures/metafile-bad.rec")));
    auto read = CreateFigureFromStream(exact.View(), nullptr, &FHost, 1);
    ASSERT_NE(read, nullptr);
    const auto& box = static_cast<const TWMFObject&>(*read);
    EXPECT_TRUE(box.GetMetafile().IsEmpty());
    EXPECT_FALSE(read->ReadWhole()) << "a metafile lost is damage";
    EXPECT_EQ(box.GetBrushColor(), 0x00FF00);
    read->Draw(FEngine, false);
    EXPECT_TRUE(FRecorder.Calls().empty());
}

TEST_F(MetafileBoxTest, WindowsMetafilesAreKeptAsEnhancedOnes)
{
    auto box = TWMFObject::Create(test::FixturePath(QStringLiteral("metafile/sample.wmf")), 0, 50, FHost.GetLayer(0), 1,
                                  &FHost);
    EXPECT_EQ(box->GetMetafile().Format(), TMetafileFormat::mfEnhanced);
    TMetafile source;
    ASSERT_EQ(source.LoadFromFile(test::FixturePath(QStringLiteral("metafile/sample.wmf"))), TMetafileError::meNone);
    const QRect wmfFrame = source.FrameHundredthsMm();
    const double width = (wmfFrame.right() - wmfFrame.left()) / 100.0;
    EXPECT_NEAR(box->GetPoint(2).X, width, 1e-9);
    // The enhanced copy keeps the frame within a pixel of the Windows metafile's.
    const QRect frame = box->GetMetafile().FrameHundredthsMm();
    EXPECT_NEAR(frame.width(), wmfFrame.width(), 30);
    EXPECT_NEAR(frame.height(), wmfFrame.height(), 30);
}

TEST_F(MetafileBoxTest, AFileThatCannotBeReadRaises)
{
    EXPECT_THROW(TWMFObject::Create(test::FixturePath(QStringLiteral("figures/text.rec")), 0, 0, nullptr, 1, &FHost),
                 EPictureLoad);
}

TEST_F(MetafileBoxTest, DrawsItsBrushThenThePictureStretchedIntoTheBox)
{
    auto box = TWMFObject::Create(test::FixturePath(QStringLiteral("metafile/sample.emf")), 10, 40, FHost.GetLayer(0),
                                  1, &FHost);
    box->SetBrushStyle(TBrushStyle::bsSolid);
    box->SetBrushColor(-255);
    box->Draw(FEngine, false);
    ASSERT_FALSE(FRecorder.Calls().empty());
    const TCanvasCall& brush = FRecorder.Calls().front();
    EXPECT_EQ(brush.Kind, TCanvasCallKind::Polygon);
    EXPECT_EQ(brush.State.Brush.Color, FHost.GetLayer(0)->GetBrushColor());
    EXPECT_EQ(brush.State.Pen.Mode, TPenMode::pmCopy);
    EXPECT_GT(FRecorder.Calls().size(), 10u) << "the metafile's records played";
    EXPECT_TRUE(box->GetRegion().IsReal());
    EXPECT_TRUE(box->HitTest(20, 30));
    FRecorder.Clear();
    box->Draw(FEngine, true);
    EXPECT_EQ(FRecorder.Calls().front().State.Brush.Color, 0xC0C0C0);
}

TEST_F(MetafileBoxTest, MadeAtTheFirstClickThroughTheFileDialog)
{
    EXPECT_TRUE(TWMFObject::Class().IsMetafile());
    test::TRegisteredClasses ghosts{&TRectangle::Class()};
    auto temp = TWMFObject::Class().CreateAt(3, 90);
    ASSERT_NE(temp, nullptr);
    TScriptedPromptService prompts;
    prompts.AnswerFile(test::FixturePath(QStringLiteral("figures/frame-50x25.emf"))).AnswerFile({});
    const TPromptServiceScope scope(prompts);
    auto made = TWMFObject::Class().FinishCreate(&FHost, FHost.GetLayer(1), *temp);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->GetPoint(1), (TDoublePoint{3, 90}));
    EXPECT_EQ(made->GetPoint(3), (TDoublePoint{53, 65}));
    EXPECT_EQ(made->GetLayer(), FHost.GetLayer(1));
    EXPECT_EQ(prompts.Requests()[0].Filter, texts::MetafileFileFilter);
    EXPECT_EQ(TWMFObject::Class().FinishCreate(&FHost, FHost.GetLayer(1), *temp), nullptr);
}

TEST_F(MetafileBoxTest, CloneKeepsTheMetafileAndTheStyles)
{
    auto box = TWMFObject::Create(test::FixturePath(QStringLiteral("figures/frame-50x25.emf")), 0, 100,
                                  FHost.GetLayer(0), 1, &FHost);
    box->SetBrushStyle(TBrushStyle::bsSolid);
    box->SetBrushColor(clRed);
    box->SetPenStyle(TPenStyle::psSolid);
    box->Rotate({0, 0}, 0.25);
    auto copy = box->Clone();
    copy->SetName(box->Name());
    EXPECT_EQ(RecordOf(*copy), RecordOf(*box));
}

// The sample metafile stretched into a box of 0.8 its frame's height, turned by 30 degrees, on a
// page whose Y grows upwards.
TEST_F(MetafileBoxTest, MetafileStretchedAndTurnedWithItsBox)
{
    auto box = TWMFObject::Create(test::FixturePath(QStringLiteral("metafile/sample.emf")), 20, 30, FHost.GetLayer(0),
                                  1, &FHost);
    box->Scale({20, 30}, 1.0, 0.8);
    box->Rotate({20, 30}, kPi / 6);
    QImage image(560, 400, QImage::Format_RGB32);
    image.fill(Qt::white);
    // Y grows upwards on this page, as on a drawing whose zero corner is the bottom.
    FEngine.SetConverters({[](double& x, double& y) {
                               x *= 4;
                               y = (100 - y) * 4;
                           },
                           [](double& l) { l *= 4; },
                           {},
                           {}});
    {
        TImageCanvas target(image);
        FEngine.SetCanvas(&target.Canvas);
        box->Draw(FEngine, false);
        FEngine.SetCanvas(&FCanvas);
    }
    int drawn = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            drawn += image.pixel(x, y) != qRgb(255, 255, 255);
    EXPECT_GT(drawn, 1000);
    EXPECT_TRUE(test::MatchesReference(image, QStringLiteral("figures/metafile-box.png"), 0.01));
}

} // namespace
} // namespace kredix

// Every record fixture of the text, picture, metafile, rich-text, embedded-object and dimension
// figures, read by class name: cut at every length, each
// prefix reads without overrunning its bytes; whole, it reads whole (but for the fixtures of bytes
// that are no picture or metafile), saves, reads back and saves again to the same bytes.

#include "tests/TestSupport.h"
#include "tests/model/engine/EngineTestSupport.h"
#include "tests/model/figures/FigureTestSupport.h"

#include "model/figures/content/TBMPObject.h"
#include "model/figures/content/TOLEObject.h"
#include "model/figures/content/TRichText.h"
#include "model/figures/content/TText.h"
#include "model/figures/content/TWMFObject.h"
#include "model/figures/dimensions/TADimLine.h"
#include "model/figures/dimensions/TCDimLine.h"
#include "model/figures/dimensions/THDimLine.h"
#include "model/figures/dimensions/TVDimLine.h"
#include "model/records/TRecordWriter.h"

#include <gtest/gtest.h>

namespace kredix {
namespace {

using test::RecordOf;

class ContentRecordSweepTest : public ::testing::TestWithParam<const char*> {
protected:
    void SetUp() override
    {
        FEngine.SetConverters(test::ScaledConverters(2.0));
        FHost.Engine = &FEngine;
    }

    test::TTestFigureClass FBoxes{QStringLiteral("TTestBox"), TShapeKind::skBox};
    test::TRegisteredClasses FClasses{
        &TText::Class(),     &TBMPObject::Class(), &TWMFObject::Class(), &TRichText::Class(), &TOLEObject::Class(),
        &THDimLine::Class(), &TVDimLine::Class(),  &TADimLine::Class(),  &TCDimLine::Class(), &FBoxes};
    test::TFakeFigureHost FHost;
    TLMDrawEngine FEngine;
};

TEST_P(ContentRecordSweepTest, EveryPrefixReadsSafelyAndTheWholeRecordIsStable)
{
    const QByteArray fixture = test::ReadFixture(QStringLiteral("figures/") + QLatin1String(GetParam()));
    ASSERT_FALSE(fixture.isEmpty());
    for (qsizetype length = 0; length < fixture.size(); ++length) {
        const test::ExactRecord prefix(QByteArrayView(fixture).first(length));
        std::unique_ptr<TFigure> figure = CreateFigureFromStream(prefix.View(), FHost.GetLayer(0), &FHost, 1);
        if (figure)
            figure->Draw(FEngine, false);
    }
    const test::ExactRecord whole(fixture);
    std::unique_ptr<TFigure> figure = CreateFigureFromStream(whole.View(), FHost.GetLayer(0), &FHost, 1);
    ASSERT_NE(figure, nullptr);
    EXPECT_EQ(figure->ReadWhole(), !QByteArrayView(GetParam()).contains("-bad"));
    const QByteArray saved = RecordOf(*figure);
    std::unique_ptr<TFigure> again = CreateFigureFromStream(saved, FHost.GetLayer(0), &FHost, 1);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(RecordOf(*again), saved);
}

INSTANTIATE_TEST_SUITE_P(Fixtures, ContentRecordSweepTest,
                         ::testing::Values("text.rec", "text-old.rec", "hdim.rec", "vdim.rec", "adim.rec", "cdim.rec",
                                           "hdim-old.rec", "cdim-old.rec", "picture.rec", "picture-clip.rec",
                                           "picture-bad.rec", "metafile.rec", "metafile-bad.rec", "richtext.rec",
                                           "ole.rec", "ole-empty.rec"));

} // namespace
} // namespace kredix

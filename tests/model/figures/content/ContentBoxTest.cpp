// The rich-text and embedded-object boxes: default content and editing, records (byte for byte,
// the brush read back, an object only when there is one, stream forms that are no stream form),
// clones of empty boxes, reloads, the size of the rendering, boxes too small to render, and a
// rich-text box from an RTF fixture drawn into an image.

#include "tests/ImageReference.h"
#include "tests/TestSupport.h"
#include "tests/model/engine/EngineTestSupport.h"
#include "tests/model/figures/FigureTestSupport.h"

#include "model/engine/TLMDrawEngine.h"
#include "model/figures/content/ContentTexts.h"
#include "model/figures/content/TOLEObject.h"
#include "model/figures/content/TRichText.h"
#include "model/records/TRecordWriter.h"
#include "model/services/TRichTextEditor.h"
#include "platform/canvas/TImageCanvas.h"
#include "platform/canvas/TRecordingCanvasBackend.h"
#include "platform/system/TPlatformTexts.h"
#include "platform/system/TScriptedPromptService.h"

#include <gtest/gtest.h>

#include <QTextDocument>

namespace kredix {
namespace {

using test::RecordOf;

// An editor that replaces the content with a fixed text and counts its runs.
class TFakeRichTextEditor : public TRichTextEditor {
public:
    void Edit(QByteArray& rtf) override
    {
        ++Runs;
        Seen = rtf;
        rtf = Result;
    }
    QByteArray Result = "{\\rtf1\\ansi Nowy tekst\\par}";
    QByteArray Seen;
    int Runs = 0;
};

class ContentBoxTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        FCanvas.SetBackend(&FRecorder);
        FEngine.SetCanvas(&FCanvas);
        FEngine.SetConverters(test::ScaledConverters(4.0));
        FHost.Engine = &FEngine;
        FRecorder.Clear();
    }

    template <class T>
    std::unique_ptr<T> MakeBox(TDoublePoint p1, TDoublePoint p3, TFigureHost* drawing)
    {
        return T::Create(FHost.GetLayer(0), drawing, 1, p1, p3, {}, {});
    }

    // Reads a fixture of the two box classes.
    std::unique_ptr<TFigure> ReadFixture(const char* name)
    {
        const QByteArray bytes = test::ReadFixture(QStringLiteral("figures/") + QLatin1String(name));
        const test::ExactRecord exact(bytes);
        test::TRegisteredClasses registered{&TRichText::Class(), &TOLEObject::Class()};
        return CreateFigureFromStream(exact.View(), nullptr, &FHost, 1);
    }

    test::TFakeFigureHost FHost;
    TRecordingCanvasBackend FRecorder;
    TCanvas FCanvas;
    TLMDrawEngine FEngine;
};

// --- Rich text ---------------------------------------------------------------------------------------

TEST_F(ContentBoxTest, NewRichTextShowsTheDefaultTextUntilEdited)
{
    auto box = MakeBox<TRichText>({0, 0}, {60, 20}, &FHost);
    ASSERT_NE(box->GetDocument(), nullptr);
    EXPECT_EQ(box->GetDocument()->toPlainText(), texts::RichTextDefault);
    TFakeRichTextEditor editor;
    TRichTextEditor* previous = SetRichTextEditor(&editor);
    EXPECT_TRUE(box->EditContent());
    SetRichTextEditor(previous);
    EXPECT_EQ(editor.Runs, 1);
    EXPECT_EQ(editor.Seen, DefaultRichTextContent());
    EXPECT_EQ(box->GetContent(), editor.Result);
    EXPECT_EQ(box->GetDocument()->toPlainText().trimmed(), QStringLiteral("Nowy tekst"));
    EXPECT_FALSE(box->EditContent()) << "no editor installed";
    auto ghost = MakeBox<TRichText>({0, 0}, {60, 20}, nullptr);
    EXPECT_EQ(ghost->GetDocument(), nullptr);
    EXPECT_FALSE(ghost->EditContent());
}

// The rectangle's brush is read back too; the RTF bytes come back unchanged.
TEST_F(ContentBoxTest, RichTextRecordKeepsItsBrushAndItsBytes)
{
    auto read = ReadFixture("richtext.rec");
    ASSERT_NE(read, nullptr);
    const auto& box = static_cast<const TRichText&>(*read);
    EXPECT_EQ(box.GetBrushColor(), 255);
    EXPECT_EQ(box.GetBrushStyle(), TBrushStyle::bsSolid);
    EXPECT_EQ(box.GetContent(), test::ReadFixture(QStringLiteral("rtf/polski.rtf")));
    EXPECT_TRUE(box.GetDocument()->toPlainText().contains(QStringLiteral("Zajęty żółw")));
    EXPECT_EQ(RecordOf(box), test::ReadFixture(QStringLiteral("figures/richtext.rec")));
}

TEST_F(ContentBoxTest, ReloadingASnapshotRestoresBrushAndContent)
{
    auto box = MakeBox<TRichText>({0, 0}, {60, 20}, &FHost);
    const QByteArray before = RecordOf(*box);
    box->SetBrushColor(clRed);
    box->SetBrushStyle(TBrushStyle::bsSolid);
    box->SetContent("{\\rtf1 inny}");
    ASSERT_TRUE(box->ReloadFromRecord(before));
    EXPECT_EQ(RecordOf(*box), before);
}

TEST_F(ContentBoxTest, CloneCopiesTheContent)
{
    auto box = MakeBox<TRichText>({0, 0}, {60, 20}, &FHost);
    box->SetContent(test::ReadFixture(QStringLiteral("rtf/zawijanie.rtf")));
    box->Rotate({0, 0}, 0.2);
    auto copy = box->Clone();
    copy->SetName(box->Name());
    EXPECT_EQ(RecordOf(*copy), RecordOf(*box));
}

// At four metafile units per millimetre whatever the zoom: 300 x 200 mm is 1201 x 801 units.
TEST_F(ContentBoxTest, RenderingIsFourUnitsPerMillimetre)
{
    auto box = MakeBox<TRichText>({0, 0}, {300, 200}, &FHost);
    box->Draw(FEngine, false);
    const QRect bounds = box->GetMetafile().Bounds();
    EXPECT_EQ(bounds.width(), 1201);
    EXPECT_EQ(bounds.height(), 801);
    EXPECT_TRUE(box->GetRegion().IsReal());
}

// A box under about half a millimetre has no room for its content: nothing is drawn, the box
// still has its region.
TEST_F(ContentBoxTest, BoxesTooSmallForTheirContentDrawNothing)
{
    for (const double side : {0.3, 0.0}) {
        auto text = MakeBox<TRichText>({10, 10}, {10 + side, 40}, &FHost);
        auto object = MakeBox<TOLEObject>({10, 10}, {40, 10 + side}, &FHost);
        object->GetContainer()->LoadFromStream(test::ReadFixture(QStringLiteral("figures/ole.rec")).right(20));
        FRecorder.Clear();
        text->Draw(FEngine, false);
        object->Draw(FEngine, false);
        EXPECT_TRUE(FRecorder.Calls().empty()) << side;
        EXPECT_TRUE(text->GetMetafile().IsEmpty());
        EXPECT_TRUE(text->GetRegion().IsPresent());
        EXPECT_TRUE(object->GetRegion().IsPresent());
    }
}

TEST_F(ContentBoxTest, GuidesAreARedDashedFrameOfRealBoxes)
{
    auto box = MakeBox<TRichText>({0, 0}, {30, 10}, &FHost);
    box->DrawGuides(FEngine);
    ASSERT_EQ(FRecorder.Calls().size(), 1u);
    EXPECT_EQ(FRecorder.Calls()[0].State.Pen.Color, clRed);
    EXPECT_EQ(FRecorder.Calls()[0].State.Pen.Style, TPenStyle::psDash);
    EXPECT_EQ(FRecorder.Calls()[0].State.Pen.Mode, TPenMode::pmCopy);
    FRecorder.Clear();
    auto ghost = box->CreateGhost();
    ghost->DrawGuides(FEngine);
    EXPECT_TRUE(FRecorder.Calls().empty());
}

// The RTF fixture in a 60 x 30 mm box at 4 pixels per millimetre.
TEST_F(ContentBoxTest, RichTextBoxFromAnRtfFixture)
{
    auto box = MakeBox<TRichText>({5, 5}, {65, 35}, &FHost);
    box->SetContent(test::ReadFixture(QStringLiteral("rtf/polski.rtf")));
    QImage image(280, 160, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        TImageCanvas target(image);
        FEngine.SetCanvas(&target.Canvas);
        box->Draw(FEngine, false);
        FEngine.SetCanvas(&FCanvas);
    }
    int inside = 0;
    int outside = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != qRgb(255, 255, 255))
                ++(x >= 20 && x < 260 && y >= 20 && y < 140 ? inside : outside);
    EXPECT_GT(inside, 300);
    EXPECT_EQ(outside, 0);
    EXPECT_TRUE(test::MatchesReference(image, QStringLiteral("figures/richtext.png"), 0.01));
}

// --- Embedded objects ----------------------------------------------------------------------------------

TEST_F(ContentBoxTest, EmbeddedObjectRecordRoundTripsItsStreamForm)
{
    auto read = ReadFixture("ole.rec");
    const auto& box = static_cast<const TOLEObject&>(*read);
    ASSERT_TRUE(box.GetContainer()->HasObject());
    EXPECT_EQ(box.GetContainer()->DrawAspect(), 1u);
    EXPECT_EQ(box.GetBrushColor(), 0x00FF00);
    EXPECT_EQ(box.GetBrushStyle(), TBrushStyle::bsClear);
    EXPECT_EQ(RecordOf(box), test::ReadFixture(QStringLiteral("figures/ole.rec")));
    auto empty = ReadFixture("ole-empty.rec");
    EXPECT_FALSE(static_cast<const TOLEObject&>(*empty).GetContainer()->HasObject());
    EXPECT_EQ(RecordOf(*empty), test::ReadFixture(QStringLiteral("figures/ole-empty.rec")));
}

TEST_F(ContentBoxTest, StreamFormsThatAreNoStreamFormsRaise)
{
    try {
        ReadFixture("ole-long.rec");
        FAIL() << "a storage running past the end was read";
    } catch (const EOleError& error) {
        EXPECT_EQ(error.Message(), texts::OleInvalidStreamFormat);
    }
}

TEST_F(ContentBoxTest, TheCloneOfAnEmptyBoxIsAnEmptyBox)
{
    auto box = MakeBox<TOLEObject>({0, 0}, {30, 10}, &FHost);
    std::unique_ptr<TFigure> copy;
    ASSERT_NO_THROW(copy = box->Clone());
    EXPECT_FALSE(static_cast<TOLEObject&>(*copy).GetContainer()->HasObject());
    auto full = ReadFixture("ole.rec");
    auto fullCopy = full->Clone();
    fullCopy->SetName(full->Name());
    EXPECT_EQ(RecordOf(*fullCopy), RecordOf(*full));
}

TEST_F(ContentBoxTest, ReloadingASnapshotOfAnEmptyBoxEmptiesIt)
{
    auto box = MakeBox<TOLEObject>({0, 0}, {30, 10}, &FHost);
    const QByteArray before = RecordOf(*box);
    box->GetContainer()->LoadFromStream(test::ReadFixture(QStringLiteral("figures/ole.rec")).right(20));
    ASSERT_TRUE(box->ReloadFromRecord(before));
    EXPECT_FALSE(box->GetContainer()->HasObject());
}

TEST_F(ContentBoxTest, EditingAnEmbeddedObjectTellsTheUserItIsNotAvailable)
{
    auto box = MakeBox<TOLEObject>({0, 0}, {30, 10}, &FHost);
    TScriptedPromptService prompts;
    prompts.AnswerMessage(TModalResult::mrOk).AnswerMessage(TModalResult::mrOk);
    const TPromptServiceScope scope(prompts);
    EXPECT_FALSE(box->EditContent());
    box->GetContainer()->LoadFromStream(test::ReadFixture(QStringLiteral("figures/ole.rec")).right(20));
    EXPECT_FALSE(box->EditContent());
    ASSERT_EQ(prompts.Requests().size(), 2u);
    EXPECT_EQ(prompts.Requests()[0].Text, texts::OleNotAvailable);
}

TEST_F(ContentBoxTest, EmbeddedObjectDrawsItsPlaceholderAndGhostsTheirBox)
{
    auto box = MakeBox<TOLEObject>({0, 0}, {30, 10}, &FHost);
    box->GetContainer()->LoadFromStream(test::ReadFixture(QStringLiteral("figures/ole.rec")).right(20));
    box->Draw(FEngine, false);
    EXPECT_FALSE(box->GetMetafile().IsEmpty());
    EXPECT_FALSE(FRecorder.Calls().empty());
    FRecorder.Clear();
    auto ghost = TOLEObject::Create(nullptr, nullptr, 0, {0, 0}, {30, 10}, {}, {});
    EXPECT_EQ(ghost->GetContainer(), nullptr);
    ghost->Draw(FEngine, false);
    ASSERT_EQ(FRecorder.Calls().size(), 1u);
    EXPECT_EQ(FRecorder.Calls()[0].Kind, TCanvasCallKind::Polygon);
    EXPECT_EQ(FRecorder.Calls()[0].State.Pen.Mode, TPenMode::pmXor);
}

// The placeholder of an embedded object in a 50 x 30 mm box at 4 pixels per millimetre.
TEST_F(ContentBoxTest, EmbeddedObjectPlaceholderInItsBox)
{
    auto box = MakeBox<TOLEObject>({5, 5}, {55, 35}, &FHost);
    box->GetContainer()->LoadFromStream(test::ReadFixture(QStringLiteral("figures/ole.rec")).right(20));
    QImage image(240, 160, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        TImageCanvas target(image);
        FEngine.SetCanvas(&target.Canvas);
        box->Draw(FEngine, false);
        FEngine.SetCanvas(&FCanvas);
    }
    EXPECT_EQ(image.pixel(120, 40), qRgb(0xF0, 0xF0, 0xF0)) << "the placeholder's light fill";
    EXPECT_EQ(image.pixel(10, 10), qRgb(255, 255, 255)) << "outside the box";
    EXPECT_TRUE(test::MatchesReference(image, QStringLiteral("figures/ole-placeholder.png"), 0.01));
}

} // namespace
} // namespace kredix

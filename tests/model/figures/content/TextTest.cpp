// The text figure: its record (byte for byte, older forms, a reload that clears style bits), the
// box by zero corners and its independence of the zoom, rotation, mirroring and scaling, the
// handle drags, the text values and the context menu, and the text as drawn at three angles.

#include "tests/ImageReference.h"
#include "tests/TestSupport.h"
#include "tests/model/engine/EngineTestSupport.h"
#include "tests/model/figures/FigureTestSupport.h"

#include "model/engine/TLMDrawEngine.h"
#include "model/figures/TMenuItem.h"
#include "model/figures/content/ContentTexts.h"
#include "model/figures/content/TText.h"
#include "model/geometry/Geometry.h"
#include "model/records/TRecordField.h"
#include "model/records/TRecordWriter.h"
#include "platform/canvas/TImageCanvas.h"
#include "platform/canvas/TRecordingCanvasBackend.h"
#include "platform/system/TScriptedPromptService.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace kredix {
namespace {

constexpr double kPageHeight = 100.0;

// Millimetres to pixels with Y growing upwards on the page, as on a drawing whose zero corner is
// the bottom.
TDrawConverters FlippedConverters(double zoom)
{
    return {
        [=](double& x, double& y) {
            x = x * zoom;
            y = (kPageHeight - y) * zoom;
        },
        [=](double& l) { l *= zoom; },
        [=](double& x, double& y) {
            x = x / zoom;
            y = kPageHeight - y / zoom;
        },
        [=](double& l) { l /= zoom; },
    };
}

using test::RecordOf;

class TextTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        FCanvas.SetBackend(&FRecorder);
        FEngine.SetCanvas(&FCanvas);
        FEngine.SetConverters(FlippedConverters(4.0));
        FHost.Engine = &FEngine;
    }

    std::unique_ptr<TText> MakeText(const QString& text, double height = 5.0)
    {
        return TText::Create(text, 10.0, 20.0, height, 0.0, QStringLiteral("Liberation Sans"), 238, clBlack,
                             FHost.GetLayer(0), 1, &FHost);
    }

    test::TFakeFigureHost FHost;
    TRecordingCanvasBackend FRecorder;
    TCanvas FCanvas;
    TLMDrawEngine FEngine;
};

// --- Record ------------------------------------------------------------------------------------------

TEST_F(TextTest, RecordMatchesTheHandMadeFixtureBothWays)
{
    const QByteArray fixture = test::ReadFixture(QStringLiteral("figures/text.rec"));
    ASSERT_FALSE(fixture.isEmpty());
    const test::ExactRecord exact(fixture);
    test::TRegisteredClasses registered{&TText::Class()};
    std::unique_ptr<TFigure> read = CreateFigureFromStream(exact.View(), nullptr, nullptr, 1);
    ASSERT_NE(read, nullptr);
    const auto& text = static_cast<const TText&>(*read);
    EXPECT_EQ(text.GetText(), QStringLiteral("Zażółć"));
    EXPECT_EQ(text.GetFont().Name, QStringLiteral("Arial"));
    EXPECT_EQ(text.GetColor(), 0x0000FF);
    EXPECT_EQ(text.GetRatio(), 0.8);
    EXPECT_EQ(text.GetHeight(), 5.0);
    EXPECT_EQ(text.GetSpacing(), 0.25);
    EXPECT_EQ(text.GetAngle2(), 0.5);
    EXPECT_EQ(text.FontStyle(), TText::kStyleBold | TText::kStyleUnderline);
    EXPECT_EQ(RecordOf(text), fixture);
}

TEST_F(TextTest, OlderRecordFormsAreRead)
{
    test::TRegisteredClasses registered{&TText::Class()};
    const test::ExactRecord exact(test::ReadFixture(QStringLiteral("figures/text-old.rec")));
    std::unique_ptr<TFigure> read = CreateFigureFromStream(exact.View(), nullptr, nullptr, 1);
    ASSERT_NE(read, nullptr);
    const auto& text = static_cast<const TText&>(*read);
    // Tag 20 holds tenths of a millimetre; a bold tag makes the font bold whatever its byte.
    EXPECT_EQ(text.GetHeight(), 3.5);
    EXPECT_EQ(text.FontStyle(), TText::kStyleBold);
    EXPECT_EQ(text.GetText(), QStringLiteral("Stary napis"));
    EXPECT_EQ(text.GetFont().Name, QStringLiteral("Courier New"));
}

// Undo reloads the snapshot taken before a change into the same object: every style bit the
// change turned on goes again, and the figure saves exactly as before.
TEST_F(TextTest, ReloadingAnOlderSnapshotClearsTheStyleBitsTurnedOnSince)
{
    auto text = MakeText(QStringLiteral("Abc"));
    text->SetTextValue(13, {}, 0, 0, 1); // italic, kept by the snapshot
    const QByteArray before = RecordOf(*text);
    for (std::uint8_t kind : {12, 14, 15})
        text->SetTextValue(kind, {}, 0, 0, 1);
    ASSERT_EQ(text->FontStyle(), 15);
    ASSERT_TRUE(text->ReloadFromRecord(before));
    EXPECT_EQ(text->FontStyle(), TText::kStyleItalic);
    EXPECT_EQ(RecordOf(*text), before);
}

// --- Box -------------------------------------------------------------------------------------------------

struct TZeroCornerRow {
    std::int32_t Vertical;
    std::int32_t Horizontal;
    double WidthSign;  // of point 2 - point 1 along X
    double HeightSign; // of point 4 - point 1 along Y
};

class TextBoxDirectionTest : public TextTest, public ::testing::WithParamInterface<TZeroCornerRow> {};

TEST_P(TextBoxDirectionTest, BoxRunsFromTheAnchorByTheZeroCorners)
{
    const TZeroCornerRow row = GetParam();
    FHost.VerticalZero = row.Vertical;
    FHost.HorizontalZero = row.Horizontal;
    auto text = MakeText(QStringLiteral("Kredix"));
    const TDoublePoint p1 = text->GetPoint(1);
    EXPECT_EQ(p1, (TDoublePoint{10, 20}));
    EXPECT_GT(text->GetBoxWidth(), 10.0);
    EXPECT_DOUBLE_EQ(text->GetBoxHeight(), 5.0);
    EXPECT_DOUBLE_EQ(text->GetPoint(2).X - p1.X, row.WidthSign * text->GetBoxWidth());
    EXPECT_EQ(text->GetPoint(2).Y, p1.Y);
    EXPECT_DOUBLE_EQ(text->GetPoint(4).Y - p1.Y, row.HeightSign * text->GetBoxHeight());
    EXPECT_EQ(text->GetPoint(4).X, p1.X);
    EXPECT_EQ(text->GetPoint(3), (TDoublePoint{text->GetPoint(2).X, text->GetPoint(4).Y}));
    EXPECT_TRUE(text->GetChanged()) << "the first draw measures again";
}

INSTANTIATE_TEST_SUITE_P(FourCorners, TextBoxDirectionTest,
                         ::testing::Values(TZeroCornerRow{0, 0, 1, -1}, TZeroCornerRow{1, 0, 1, 1},
                                           TZeroCornerRow{0, 1, -1, -1}, TZeroCornerRow{1, 1, -1, 1}));

TEST_F(TextTest, WithoutADrawingTheBoxIsTheAnchor)
{
    auto text = TText::Create(QStringLiteral("Abc"), 3, 4, 5, 0, {}, 0, 0, nullptr, 1, nullptr);
    for (int i = 1; i <= 4; ++i)
        EXPECT_EQ(text->GetPoint(i), (TDoublePoint{3, 4}));
}

// The box in millimetres does not depend on the zoom it was drawn at, and it agrees with the
// size of the text the engine draws on a fine canvas.
TEST_F(TextTest, BoxIsTheSameAtEveryZoomAndFitsTheDrawnText)
{
    auto text = MakeText(QStringLiteral("Zakład 12"));
    text->SetSpacing(0.5);
    text->SetRatio(1.5);
    text->SetChanged(true);
    FEngine.SetConverters(FlippedConverters(1.0));
    text->Draw(FEngine, false);
    const double coarse = text->GetBoxWidth();
    FEngine.SetConverters(FlippedConverters(20.0));
    text->SetChanged(true);
    text->Draw(FEngine, false);
    EXPECT_EQ(text->GetBoxWidth(), coarse);
    const TTextExtent drawn = FEngine.DrawText(text->GetText(), text->GetFont(), 0, 0, 0, 5.0, 1.5, 0.5);
    EXPECT_NEAR(drawn.Width / 20.0, coarse, coarse * 0.03);
    EXPECT_NEAR(drawn.Height / 20.0, text->GetBoxHeight(), 0.1);
}

// A face that is not installed falls back to another one: the text is measured and drawn.
TEST_F(TextTest, AMissingFaceFallsBackWithoutFailing)
{
    auto text = TText::Create(QStringLiteral("Abc"), 10, 20, 5, 0, QStringLiteral("Nieistniejąca Czcionka"), 238,
                              clBlack, FHost.GetLayer(0), 1, &FHost);
    text->Draw(FEngine, false);
    EXPECT_GT(text->GetBoxWidth(), 3.0);
    int texts = 0;
    for (const TCanvasCall& call : FRecorder.Calls())
        texts += call.Kind == TCanvasCallKind::TextOut;
    EXPECT_EQ(texts, 1);
}

TEST_F(TextTest, ANegativeOrZeroHeightDrawsNothing)
{
    for (const double height : {0.0, -3.0}) {
        auto text = MakeText(QStringLiteral("Abc"), height);
        FRecorder.Clear();
        text->Draw(FEngine, false);
        for (const TCanvasCall& call : FRecorder.Calls())
            EXPECT_NE(call.Kind, TCanvasCallKind::TextOut) << "height " << height;
        EXPECT_EQ(text->GetBoxWidth(), 0.0);
    }
}

// --- Transforms -------------------------------------------------------------------------------------------

TEST_F(TextTest, RotationTurnsTheTextAngleWithTheBox)
{
    auto text = MakeText(QStringLiteral("Abc"));
    text->Draw(FEngine, false);
    text->Rotate({0, 0}, kPi / 2);
    EXPECT_NEAR(text->GetAngle2(), kPi / 2, 1e-12);
    EXPECT_NEAR(text->GetAngle2(), AngleBetween(text->GetPoint(1), text->GetPoint(2)), 1e-12);
    EXPECT_NEAR(text->GetPoint(1).X, -20.0, 1e-12);
}

TEST_F(TextTest, MirroringMovesTheAnchorAndKeepsTheReadingDirection)
{
    auto text = MakeText(QStringLiteral("Abc"));
    text->Draw(FEngine, false);
    text->Mirror({50, 0}, {50, 10});
    EXPECT_NEAR(text->GetPoint(1).X, 90.0, 1e-12);
    EXPECT_EQ(text->GetAngle2(), 0.0);
    EXPECT_NEAR(text->GetPoint(2).X - text->GetPoint(1).X, text->GetBoxWidth(), 1e-12);
    EXPECT_LT(text->GetPoint(4).Y, text->GetPoint(1).Y);
}

TEST_F(TextTest, ScalingChangesOnlyTheHeightAndTheNextDrawRestoresTheBox)
{
    auto text = MakeText(QStringLiteral("Abc"));
    text->Draw(FEngine, false);
    const double width = text->GetBoxWidth();
    text->Scale({10, 20}, 2.0, 1.0);
    EXPECT_EQ(text->GetHeight(), 5.0);
    EXPECT_NEAR(text->GetPoint(2).X - 10.0, 2 * width, 1e-9);
    text->Draw(FEngine, false);
    EXPECT_NEAR(text->GetPoint(2).X - 10.0, width, 1e-9);
    text->Scale({10, 20}, 1.0, 2.0);
    EXPECT_EQ(text->GetHeight(), 10.0);
}

// --- Handle drags -----------------------------------------------------------------------------------------

struct TDragRow {
    const char* Text;
    int Index;
    double Height; // expected after the drag
    double Ratio;
    double Spacing;
};

class TextDragTest : public TextTest, public ::testing::WithParamInterface<TDragRow> {};

// The ghost's box is 40 wide and 8 high; before the drag the box was 30 wide (spacing 1).
TEST_P(TextDragTest, DraggedBoxBecomesTextProperties)
{
    const TDragRow row = GetParam();
    auto text = MakeText(QString::fromLatin1(row.Text));
    text->SetSpacing(1.0);
    text->SetRatio(0.7);
    for (int i = 1; i <= 4; ++i)
        text->SetPoint(i, std::array<TDoublePoint, 4>{{{0, 10}, {30, 10}, {30, 5}, {0, 5}}}[i - 1]);
    auto ghost = TText::Create({}, 0, 0, 1, 1, {}, 0, 0, nullptr, 0, nullptr);
    const TDoublePoint box[4] = {{0, 10}, {40, 10}, {40, 2}, {0, 2}};
    for (int i = 1; i <= 4; ++i)
        ghost->SetPoint(i, box[i - 1]);
    TModPoint handle(text.get(), THandleKind::hkBox, THandleShape::hsSquare, 0, 3, 0, 0, row.Index);
    text->DragHandle(&FHost, handle, *ghost, 0, 0, {});
    EXPECT_DOUBLE_EQ(text->GetHeight(), row.Height);
    EXPECT_DOUBLE_EQ(text->GetRatio(), row.Ratio);
    EXPECT_DOUBLE_EQ(text->GetSpacing(), row.Spacing);
    EXPECT_TRUE(text->GetChanged());
}

INSTANTIATE_TEST_SUITE_P(Handles, TextDragTest,
                         ::testing::Values(TDragRow{"abcde", 1, 8.0, 0.0, 1.0},  // a corner: the face's own width
                                           TDragRow{"abcde", 5, 8.0, 0.0, 1.0},  // the opposite corner too
                                           TDragRow{"abcde", 4, 5.0, 0.7, 3.5},  // spacing: 1 + (40 - 30) / 4
                                           TDragRow{"abcde", 2, 8.0, -7.2, 1.0}, // -(40 - 4 * 1) / 5
                                           TDragRow{"abcde", 6, 8.0, -7.2, 1.0}, // the bottom side as the top
                                           TDragRow{"abcde", 8, 5.0, -7.2, 1.0}, // the left side keeps the height
                                           TDragRow{"a", 4, 5.0, 0.7, 1.0},      // one letter: no gap to widen
                                           TDragRow{"", 4, 5.0, 0.7, 0.0},       // no letters: the standard spacing
                                           TDragRow{"", 2, 8.0, 0.7, 1.0},       // no letters: the width stays
                                           TDragRow{"", 8, 5.0, 0.7, 1.0}));

// The spacing handle is added as a red triangle at the middle of the right side.
TEST_F(TextTest, HandlesAreTheCornersAndTheSpacingHandle)
{
    auto text = MakeText(QStringLiteral("Abc"));
    text->Select();
    ASSERT_EQ(text->GetHandles().size(), 5u);
    const TModPoint& spacing = *text->GetHandles()[4].Get();
    EXPECT_EQ(spacing.Index, 4);
    EXPECT_EQ(spacing.Shape, THandleShape::hsTriangle);
    EXPECT_EQ(spacing.Color, clRed);
    const TDoublePoint middle = MidPoint(text->GetPoint(2), text->GetPoint(3));
    EXPECT_EQ(spacing.X, middle.X);
    text->Deselect();
    text->SetCornerHandlesOnly(false);
    text->Select();
    ASSERT_EQ(text->GetHandles().size(), 8u);
    EXPECT_EQ(text->GetHandles()[5].Get()->Index, 4);
    EXPECT_EQ(text->GetHandles()[5].Get()->Shape, THandleShape::hsTriangle);
}

// --- Text values and menu ---------------------------------------------------------------------------------

TEST_F(TextTest, TextValuesSetTheirPropertyAndAllButTheColourMarkTheTextChanged)
{
    auto text = MakeText(QStringLiteral("Abc"));
    const auto apply = [&](std::uint8_t kind, const QString& value, double number, std::uint8_t style,
                           std::uint8_t flag) {
        text->SetChanged(false);
        EXPECT_TRUE(text->SetTextValue(kind, value, number, style, flag));
        return text->GetChanged();
    };
    EXPECT_TRUE(apply(6, QStringLiteral("Nowy"), 0, 0, 0));
    EXPECT_EQ(text->GetText(), QStringLiteral("Nowy"));
    EXPECT_TRUE(apply(7, QStringLiteral("Liberation Serif"), 0, 0, 0));
    EXPECT_EQ(text->GetFont().Name, QStringLiteral("Liberation Serif"));
    EXPECT_TRUE(apply(8, {}, 7.5, 0, 0));
    EXPECT_EQ(text->GetHeight(), 7.5);
    EXPECT_TRUE(apply(9, {}, 2.5, 0, 0));
    EXPECT_EQ(text->GetFont().Charset, 2);
    EXPECT_FALSE(apply(10, {}, 255, 0, 0));
    EXPECT_EQ(text->GetColor(), 255);
    EXPECT_EQ(text->GetFont().Color, 255);
    EXPECT_TRUE(apply(11, {}, 0, TText::kStyleItalic | TText::kStyleStrikeOut, 0));
    EXPECT_EQ(text->FontStyle(), TText::kStyleItalic | TText::kStyleStrikeOut);
    EXPECT_TRUE(apply(12, {}, 0, 0, 1));
    EXPECT_TRUE(apply(13, {}, 0, 0, 0));
    EXPECT_EQ(text->FontStyle(), TText::kStyleBold | TText::kStyleStrikeOut);
    EXPECT_FALSE(apply(99, QStringLiteral("x"), 1, 1, 1));
    EXPECT_EQ(text->GetText(), QStringLiteral("Nowy"));
}

TEST_F(TextTest, MenuSetsTheSpacingByPromptOrBackToStandard)
{
    auto text = MakeText(QStringLiteral("Abc"));
    TMenuItem menu;
    int next = 40;
    text->FillPopupMenu(menu, next);
    EXPECT_EQ(next, 42);
    ASSERT_EQ(menu.Items.size(), 2u);
    EXPECT_EQ(menu.Items[0].Caption, texts::TextSpacingItem);
    EXPECT_EQ(menu.Items[1].Caption, texts::TextStandardSpacingItem);
    EXPECT_EQ(menu.Items[1].Tag, 41);
    TScriptedPromptService prompts;
    prompts.AnswerFloat(1.25);
    const TPromptServiceScope scope(prompts);
    text->PopupCommand(40);
    EXPECT_EQ(text->GetSpacing(), 1.25);
    ASSERT_EQ(prompts.Requests().size(), 1u);
    EXPECT_EQ(prompts.Requests()[0].Caption, texts::TextSpacingItem);
    EXPECT_EQ(prompts.Requests()[0].Text, texts::TextSpacingPrompt);
    text->SetChanged(false);
    text->PopupCommand(41);
    EXPECT_EQ(text->GetSpacing(), 0.0);
    EXPECT_TRUE(text->GetChanged());
}

TEST_F(TextTest, FinishCreateAsksForTheTextAndTakesTheDrawingsDefaults)
{
    FHost.Defaults.TextHeight = 6.0;
    FHost.Defaults.TextRatio = 0.9;
    FHost.Defaults.Font.Name = QStringLiteral("Liberation Mono");
    FHost.Defaults.Font.Italic = true;
    std::unique_ptr<TFigure> temp = TText::Class().CreateAt(5, 6);
    ASSERT_NE(temp, nullptr);
    EXPECT_EQ(temp->GetReal(), 0);
    EXPECT_TRUE(temp->ClickStep(1, 5, 6));
    TScriptedPromptService prompts;
    prompts.AnswerText(QStringLiteral("Opis")).CancelQuery(TPromptKind::pkText);
    const TPromptServiceScope scope(prompts);
    std::unique_ptr<TFigure> made = TText::Class().FinishCreate(&FHost, FHost.GetLayer(1), *temp);
    ASSERT_NE(made, nullptr);
    const auto& text = static_cast<const TText&>(*made);
    EXPECT_EQ(text.GetText(), QStringLiteral("Opis"));
    EXPECT_EQ(text.GetHeight(), 6.0);
    EXPECT_EQ(text.GetRatio(), 0.9);
    EXPECT_EQ(text.GetFont().Name, QStringLiteral("Liberation Mono"));
    EXPECT_EQ(text.FontStyle(), TText::kStyleItalic);
    EXPECT_EQ(text.GetPoint(1), (TDoublePoint{5, 6}));
    EXPECT_EQ(prompts.Requests()[0].Text, texts::TextCreatePrompt);
    EXPECT_EQ(TText::Class().FinishCreate(&FHost, FHost.GetLayer(1), *temp), nullptr);
}

// A text longer than a text figure holds, whichever way it comes (made, set as a value, read from
// a record), is cut to the bound with one message saying so; the bound never splits a surrogate
// pair. A text at the bound is kept whole without a word.
TEST_F(TextTest, ATextLongerThanTheBoundIsCutWithAMessage)
{
    constexpr qsizetype bound = TText::kMaxTextLength;
    const QString tooLong(bound + 7, QChar(u'x'));
    const QString message = texts::TextTooLong.arg(bound + 7).arg(bound);
    QString pairAcross = QString(bound - 1, QChar(u'y')) + QString::fromUtf8("\xF0\x9F\x96\x8A") + QStringLiteral("z");
    const std::vector<std::pair<const char*, std::function<QString()>>> ways = {
        {"made", [&] { return MakeText(tooLong)->GetText(); }},
        {"set as a value",
         [&] {
             auto text = MakeText(QStringLiteral("a"));
             text->SetTextValue(6, tooLong, 0, 0, 0);
             return text->GetText();
         }},
        {"read from a record",
         [&] {
             auto text = MakeText(tooLong.left(3));
             const QByteArray bytes = tooLong.toLatin1();
             TRecordField field;
             field.Tag = TText::kTagText;
             field.Payload = TTagPayload::String;
             field.Bytes = bytes;
             text->ReadProperty(field);
             return text->GetText();
         }},
    };
    for (const auto& [name, make] : ways) {
        TScriptedPromptService prompts;
        prompts.AnswerMessage(TModalResult::mrOk);
        const TPromptServiceScope scope(prompts);
        EXPECT_EQ(make(), tooLong.left(bound)) << name;
        ASSERT_EQ(prompts.Requests().size(), 1u) << name;
        EXPECT_EQ(prompts.Requests()[0].Text, message) << name;
    }
    TScriptedPromptService prompts;
    prompts.AnswerMessage(TModalResult::mrOk);
    const TPromptServiceScope scope(prompts);
    EXPECT_EQ(MakeText(pairAcross)->GetText(), pairAcross.left(bound - 1));
    EXPECT_EQ(MakeText(tooLong.left(bound))->GetText(), tooLong.left(bound));
    EXPECT_EQ(prompts.Requests().size(), 1u);
}

TEST_F(TextTest, CloneCopiesEverythingTheRecordHolds)
{
    auto text = MakeText(QStringLiteral("Kopia"));
    text->SetSpacing(0.3);
    text->SetTextValue(12, {}, 0, 0, 1);
    text->Draw(FEngine, false);
    text->Rotate({0, 0}, 0.3);
    std::unique_ptr<TFigure> copy = text->Clone();
    copy->SetName(text->Name());
    EXPECT_EQ(RecordOf(*copy), RecordOf(*text));
}

// --- Pixels -------------------------------------------------------------------------------------------

// The dark pixels of an image (as a box, right and bottom exclusive).
TRect InkBox(const QImage& image)
{
    TRect box{image.width(), image.height(), 0, 0};
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) < 128) {
                box.Left = std::min(box.Left, x);
                box.Top = std::min(box.Top, y);
                box.Right = std::max(box.Right, x + 1);
                box.Bottom = std::max(box.Bottom, y + 1);
            }
    return box;
}

// "HH" at 0, 30 and 90 degrees, 10 mm high at 4 pixels per millimetre: the ink lies inside the
// pixel box of the figure's turned box and fills most of it.
TEST_F(TextTest, DrawnTextLiesInItsBoxAtEveryAngle)
{
    QImage sheet(480, 400, QImage::Format_RGB32);
    sheet.fill(Qt::white);
    const double angles[] = {0.0, 30.0, 90.0};
    const TDoublePoint anchors[] = {{5, 95}, {40, 80}, {100, 25}};
    for (int i = 0; i < 3; ++i) {
        QImage image(480, 400, QImage::Format_RGB32);
        image.fill(Qt::white);
        {
            TImageCanvas target(image);
            FEngine.SetCanvas(&target.Canvas);
            auto text = TText::Create(QStringLiteral("HH"), anchors[i].X, anchors[i].Y, 10.0, 0.0,
                                      QStringLiteral("Liberation Sans"), 238, clBlack, FHost.GetLayer(0), 1, &FHost);
            text->Rotate(anchors[i], angles[i] / 180.0 * kPi);
            text->Draw(FEngine, false);
            TRect box{1 << 20, 1 << 20, -(1 << 20), -(1 << 20)};
            for (int c = 1; c <= 4; ++c) {
                const TDoublePoint p = text->GetPoint(c);
                box.Left = std::min(box.Left, RoundHalfEven(p.X * 4));
                box.Right = std::max(box.Right, RoundHalfEven(p.X * 4));
                box.Top = std::min(box.Top, RoundHalfEven((kPageHeight - p.Y) * 4));
                box.Bottom = std::max(box.Bottom, RoundHalfEven((kPageHeight - p.Y) * 4));
            }
            const TRect ink = InkBox(image);
            EXPECT_GE(ink.Left, box.Left - 2) << angles[i];
            EXPECT_GE(ink.Top, box.Top - 2) << angles[i];
            EXPECT_LE(ink.Right, box.Right + 2) << angles[i];
            EXPECT_LE(ink.Bottom, box.Bottom + 2) << angles[i];
            EXPECT_GT(ink.Width() * ink.Height(), box.Width() * box.Height() / 3) << angles[i];
        }
        FEngine.SetCanvas(&FCanvas);
        for (int y = 0; y < sheet.height(); ++y)
            for (int x = 0; x < sheet.width(); ++x)
                if (qGray(image.pixel(x, y)) < 128)
                    sheet.setPixel(x, y, image.pixel(x, y));
    }
    EXPECT_TRUE(test::MatchesReference(sheet, QStringLiteral("figures/text-angles.png"), 0.002));
}

} // namespace
} // namespace kredix

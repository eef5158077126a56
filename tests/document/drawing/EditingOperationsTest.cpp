// Editing operations of the drawing on real figures: the four drawing-order modes with undo and
// redo, grouping across layers with undo and redo, joining lines with and without a gap (two
// undo steps; nothing recorded without a line), clipping a picture by a circle and undoing it,
// text and font attributes falling back to the component's font, the per-class operations that
// need a selection, binding and locks.

#include "tests/document/drawing/DrawingTestSupport.h"
#include "tests/document/export/ExportTestSupport.h"

#include "document/drawing/TDrawingTexts.h"
#include "document/drawing/TEngineBinding.h"
#include "model/figures/basic/TCircle.h"
#include "model/figures/basic/TPolyline.h"
#include "model/figures/content/TBMPObject.h"
#include "model/figures/content/TText.h"
#include "platform/canvas/TImageCanvas.h"
#include "platform/metafile/TMetafile.h"
#include "platform/system/TScriptedPromptService.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <gtest/gtest.h>

namespace kredix {
namespace {

using test::Line;
using test::SelectOnly;

// Five lines, bottom to top, on layers 0, 1, 2, 0, 1.
class OrderAndGroup : public ::testing::Test {
protected:
    OrderAndGroup()
    {
        FDoc.NewLayer(QStringLiteral("Jeden"));
        FDoc.NewLayer(QStringLiteral("Dwa"));
        for (int i = 0; i < 5; ++i) {
            FLines.push_back(Line(FDoc, {0, i * 1.0}, {10, i * 1.0}, clBlack, i % 3));
            FDoc.AddFigure(FLines.back());
        }
        FDoc.RefreshSelection();
    }
    std::vector<int> Order() const
    {
        std::vector<int> order;
        for (const TFigurePtr& figure : FDoc.Figures())
            for (std::size_t i = 0; i < FLines.size(); ++i)
                if (figure == FLines[i])
                    order.push_back(static_cast<int>(i));
        return order;
    }

    TDrawingDocument FDoc;
    std::vector<TFigurePtr> FLines;
};

struct TOrderRow {
    int Mode;
    std::vector<int> Selected;
    std::vector<int> After;
};

class OrderModes : public OrderAndGroup, public ::testing::WithParamInterface<TOrderRow> {};

TEST_P(OrderModes, MoveTheSelectionAndUndoThenRedoReplayIt)
{
    const TOrderRow row = GetParam();
    for (const TFigurePtr& figure : FDoc.Figures())
        figure->Deselect();
    for (int position : row.Selected)
        FDoc.Figures()[std::size_t(position)]->Select();
    const auto before = test::Snapshot(FDoc);
    FDoc.OrderSelection(row.Mode);
    EXPECT_EQ(Order(), row.After);
    const auto after = test::Snapshot(FDoc);
    FDoc.Undo();
    EXPECT_EQ(test::Snapshot(FDoc), before);
    FDoc.Redo();
    EXPECT_EQ(test::Snapshot(FDoc), after);
    EXPECT_EQ(Order(), row.After);
}

INSTANTIATE_TEST_SUITE_P(Modes, OrderModes,
                         ::testing::Values(TOrderRow{1, {1, 3}, {0, 2, 4, 1, 3}}, TOrderRow{0, {1, 3}, {1, 3, 0, 2, 4}},
                                           TOrderRow{2, {0}, {0, 1, 2, 3, 4}}, TOrderRow{2, {0, 1, 3}, {1, 0, 3, 2, 4}},
                                           TOrderRow{3, {3, 4, 1}, {0, 2, 1, 4, 3}},
                                           TOrderRow{3, {4}, {0, 1, 2, 3, 4}}));

// Lines 1 (layer 1) and 2 (layer 2): the group goes on layer 1, the lower member's, just below
// line 3; undo gives the members back, redo the group.
TEST_F(OrderAndGroup, GroupingAcrossLayersUndoesAndRedoes)
{
    SelectOnly(FDoc, {1, 2});
    const auto before = test::Snapshot(FDoc);
    FDoc.GroupSelection();
    const TFigurePtr group = FDoc.Figures()[1];
    EXPECT_EQ(group->GetLayer(), FDoc.GetLayer(1));
    EXPECT_EQ(FDoc.Figures()[2], FLines[3]);
    FDoc.Undo();
    EXPECT_EQ(test::Snapshot(FDoc), before);
    EXPECT_EQ(FLines[1]->GetLayer(), FDoc.GetLayer(1));
    EXPECT_EQ(FLines[2]->GetLayer(), FDoc.GetLayer(2));
    FDoc.Redo();
    EXPECT_EQ(FDoc.Figures()[1], group);
    EXPECT_EQ(FDoc.Figures().size(), 4u);
}

// --- Clipboard ------------------------------------------------------------------------------------

// Real figures copied through the (offscreen) system clipboard: the copy offers the figure data
// and both metafiles; the paste lands at the same place under new names, on top, selected, and
// one undo takes it back; a cut comes back where it was with undo.
TEST(ClipboardEditTest, CopyPasteAtTheSamePlaceWithNewNamesAndOneUndo)
{
    TDrawingDocument doc;
    doc.AddFigure(Line(doc, {0, 0}, {10, 0}, clRed));
    doc.AddFigure(TCircle::Create(doc.GetLayer(0), &doc, 1, {20, 20}, 5, {}, {}));
    doc.AddFigure(test::Box(doc, {30, 30}, {40, 35}, clBlue));
    SelectOnly(doc, {0, 2});
    doc.RefreshSelection();
    doc.CopyToClipBoard();
    const QMimeData* offered = QGuiApplication::clipboard()->mimeData();
    ASSERT_NE(offered, nullptr);
    EXPECT_TRUE(offered->hasFormat(TDrawingDocument::ClipboardFormat()));
    EXPECT_TRUE(offered->hasFormat(QLatin1String(kEmfMimeType)));
    EXPECT_TRUE(offered->hasFormat(QLatin1String(kWmfMimeType)));
    doc.DeSelectAll(0);
    const auto before = test::Snapshot(doc);
    doc.PasteFromClipBoard(-1);
    ASSERT_EQ(doc.Figures().size(), 5u);
    for (const auto& [original, pasted] : {std::pair{0, 3}, std::pair{2, 4}}) {
        const TFigure& from = *doc.Figures()[std::size_t(original)];
        const TFigure& copy = *doc.Figures()[std::size_t(pasted)];
        EXPECT_EQ(copy.ClassName(), from.ClassName());
        EXPECT_EQ(copy.GetPoints(), from.GetPoints());
        EXPECT_NE(copy.Name(), from.Name());
        EXPECT_TRUE(copy.GetSelected());
    }
    EXPECT_EQ(doc.UndoList().Count(), 1);
    doc.Undo();
    EXPECT_EQ(test::Snapshot(doc), before);

    SelectOnly(doc, {1});
    doc.RefreshSelection();
    const auto whole = test::Snapshot(doc);
    doc.CutToClipBoard();
    EXPECT_EQ(doc.Figures().size(), 2u);
    doc.Undo();
    EXPECT_EQ(test::Snapshot(doc), whole);
}

// Without the drawing's own data, a metafile picture on the clipboard is pasted as figures, one
// undo step: the selection's own picture (its corner at the picture's origin) comes back as a
// group of the selection's size at the view's top-left corner of the page; a picture the reader
// refuses pastes nothing.
TEST(ClipboardEditTest, AMetafilePictureIsPastedAsFiguresOfItsSize)
{
    TDrawingDocument doc;
    doc.SetPageFrame({0, 0, 297, 210});
    doc.AddFigure(test::Box(doc, {30, 30}, {40, 35}, clBlue));
    for (const char* type : {kEmfMimeType, kWmfMimeType}) {
        SelectOnly(doc, {0});
        doc.RefreshSelection();
        QMimeData source;
        doc.AddSelectionPictures(source);
        auto* picture = new QMimeData;
        picture->setData(QLatin1String(type), source.data(QLatin1String(type)));
        QGuiApplication::clipboard()->setMimeData(picture);
        doc.PasteFromClipBoard(-1);
        ASSERT_EQ(doc.Figures().size(), 2u) << type;
        const TDoubleRect box = doc.Figures()[1]->GetBoundsRect();
        EXPECT_NEAR(box.Left, 0, 0.5) << type;
        EXPECT_NEAR(box.Right, 10, 0.5) << type;
        EXPECT_NEAR(box.Top, 205, 0.5) << type;
        EXPECT_NEAR(box.Bottom, 210, 0.5) << type;
        doc.Undo();
        EXPECT_EQ(doc.Figures().size(), 1u);
    }
    auto* garbage = new QMimeData;
    garbage->setData(QLatin1String(kEmfMimeType), QByteArray("not a metafile"));
    QGuiApplication::clipboard()->setMimeData(garbage);
    const int steps = doc.UndoList().Count();
    doc.PasteFromClipBoard(-1);
    EXPECT_EQ(doc.Figures().size(), 1u);
    EXPECT_EQ(doc.UndoList().Count(), steps);
}

// Data that holds no figure makes no undo step.
TEST(ClipboardEditTest, PastingNothingRecordsNothing)
{
    TDrawingDocument doc;
    const QByteArray none(4, '\0'); // a count of 0
    doc.PasteFigureData(none, -1);
    EXPECT_EQ(doc.UndoList().Count(), 0);
    EXPECT_TRUE(doc.Figures().empty());
}

// --- Joining lines -------------------------------------------------------------------------------

struct TJoinRow {
    TDoublePoint A1, A2, B1, B2;
    TDoublePointArr Points;
};

class JoinLines : public ::testing::TestWithParam<TJoinRow> {};

TEST_P(JoinLines, SelectedLinesBecomeOnePolylineInTwoUndoSteps)
{
    const TJoinRow row = GetParam();
    TDrawingDocument doc;
    doc.AddFigure(Line(doc, row.A1, row.A2, clRed));
    doc.AddFigure(Line(doc, row.B1, row.B2, clBlue));
    doc.Figures()[0]->SetPenWidth(3);
    SelectOnly(doc, {0, 1});
    doc.RefreshSelection();
    const auto before = test::Snapshot(doc);
    const THandle handle = doc.MakeSelectedLinesPolyline();
    ASSERT_EQ(doc.Figures().size(), 1u);
    const auto* polyline = dynamic_cast<const TPolyline*>(doc.Figures()[0].get());
    ASSERT_NE(polyline, nullptr);
    EXPECT_EQ(polyline->GetHandle(), handle);
    EXPECT_EQ(polyline->GetPoints(), row.Points);
    EXPECT_FALSE(polyline->IsClosed());
    EXPECT_EQ(polyline->GetPenColor(), clRed);
    EXPECT_EQ(polyline->GetPenWidth(), 3);
    EXPECT_TRUE(polyline->GetSelected());
    EXPECT_EQ(doc.UndoList().Count(), 2);
    doc.Undo();
    EXPECT_TRUE(doc.Figures().empty());
    doc.Undo();
    EXPECT_EQ(test::Snapshot(doc), before);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, JoinLines,
    ::testing::Values(TJoinRow{{0, 0}, {10, 0}, {10, 0}, {10, 5}, {{0, 0}, {10, 0}, {10, 5}}},
                      TJoinRow{{0, 0}, {10, 0}, {10, 3}, {10, 8}, {{0, 0}, {10, 0}, {10, 3}, {10, 8}}}));

// Nothing to join records nothing: no step is left behind.
TEST(JoinLinesTest, WithoutALineNothingIsRecorded)
{
    TDrawingDocument doc;
    doc.AddFigure(test::Box(doc, {0, 0}, {5, 5}, clRed));
    SelectOnly(doc, {0});
    doc.RefreshSelection();
    EXPECT_EQ(doc.MakeSelectedLinesPolyline(), 0u);
    EXPECT_EQ(doc.UndoList().Count(), 0);
    EXPECT_EQ(doc.Figures().size(), 1u);
}

// --- Clipping ------------------------------------------------------------------------------------

class ClipPicture : public ::testing::Test {
protected:
    ClipPicture()
    {
        QImage pixels(8, 8, QImage::Format_RGB32);
        pixels.fill(Qt::green);
        auto picture = std::shared_ptr<TBMPObject>(
            static_cast<TBMPObject*>(TBMPObject::Class().Create(FDoc.GetLayer(0), 1, &FDoc).release()));
        picture->SetPicture(pixels);
        const TDoublePoint corners[] = {{0, 20}, {20, 20}, {20, 0}, {0, 0}};
        for (int i = 1; i <= 4; ++i)
            SetBothPoints(*picture, i, corners[i - 1]);
        FPicture = picture;
        FCircle = TCircle::Create(FDoc.GetLayer(0), &FDoc, 1, {10, 10}, 5, {}, {TBrushStyle::bsSolid, clRed});
        FDoc.AddFigure(Line(FDoc, {0, 30}, {10, 30}, clBlack));
        FDoc.AddFigure(FPicture);
        FDoc.AddFigure(FCircle);
        // Drawn once, as the screen does, so the circle has its hit region.
        QImage screen(100, 100, QImage::Format_RGB32);
        TImageCanvas paint(screen);
        TEngineBinding binding(FDoc, paint.Canvas, {[](double&, double&) {}, [](double&) {}, {}, {}});
        FDoc.DrawFigures();
    }

    TDrawingDocument FDoc;
    TFigurePtr FPicture, FCircle;
};

TEST_F(ClipPicture, ACircleClipsThePictureAndUndoPutsItBackSelected)
{
    SelectOnly(FDoc, {1, 2});
    FDoc.RefreshSelection();
    ASSERT_TRUE(FDoc.ClipSelBitmapToSelFigure());
    EXPECT_EQ(FDoc.Figures().size(), 2u);
    EXPECT_EQ(FPicture->GetClipFigure(), FCircle);
    EXPECT_TRUE(FDoc.Modified());
    FDoc.Undo();
    EXPECT_EQ(FDoc.Figures().size(), 3u);
    EXPECT_EQ(FDoc.Figures()[2], FCircle);
    EXPECT_TRUE(FCircle->GetSelected());
    EXPECT_EQ(FPicture->GetClipFigure(), nullptr);
    FDoc.Redo();
    EXPECT_EQ(FPicture->GetClipFigure(), FCircle);
    SelectOnly(FDoc, {1});
    FDoc.RefreshSelection();
    FDoc.UnClipSelBitmaps();
    EXPECT_EQ(FDoc.Figures().back(), FCircle);
    EXPECT_TRUE(FCircle->GetSelected());
    FDoc.Undo();
    EXPECT_EQ(FPicture->GetClipFigure(), FCircle);
}

struct TClipRefusal {
    std::vector<int> Selected;
    TMsgDlgType Icon;
};

class ClipRefused : public ClipPicture, public ::testing::WithParamInterface<TClipRefusal> {};

TEST_P(ClipRefused, AWrongSelectionIsToldWithTheIconByItsCount)
{
    SelectOnly(FDoc, std::initializer_list<int>{});
    for (int position : GetParam().Selected)
        FDoc.Figures()[std::size_t(position)]->Select();
    FDoc.RefreshSelection();
    TScriptedPromptService prompts;
    prompts.AnswerMessage(TModalResult::mrOk);
    TPromptServiceScope scope(prompts);
    EXPECT_FALSE(FDoc.ClipSelBitmapToSelFigure());
    ASSERT_EQ(prompts.Requests().size(), 1u);
    EXPECT_EQ(prompts.Requests()[0].Text, texts::kSelectBitmapAndClosedFigure);
    EXPECT_EQ(prompts.Requests()[0].MessageKind, GetParam().Icon);
    EXPECT_EQ(prompts.Requests()[0].Buttons, mbOKOnly);
    EXPECT_EQ(FDoc.Figures().size(), 3u);
    EXPECT_EQ(FDoc.UndoList().Count(), 0);
}

INSTANTIATE_TEST_SUITE_P(Selections, ClipRefused,
                         ::testing::Values(TClipRefusal{{1}, TMsgDlgType::mtInformation},
                                           TClipRefusal{{0, 1, 2}, TMsgDlgType::mtInformation},
                                           TClipRefusal{{0, 1}, TMsgDlgType::mtError},
                                           TClipRefusal{{0, 2}, TMsgDlgType::mtError}));

// --- Text and font ---------------------------------------------------------------------------------

TEST(TextAndFontTest, WithoutATextTheComponentsFontTakesItWithoutAStep)
{
    TDrawingDocument doc;
    doc.AddFigure(Line(doc, {0, 0}, {10, 0}, clBlack));
    SelectOnly(doc, {0});
    doc.RefreshSelection();
    int modified = 0;
    doc.OnFigureModify = [&](TFigure&) { ++modified; };
    EXPECT_FALSE(doc.SelectionHasText());
    doc.ModifyTextAndFont(7, QStringLiteral("Liberation Serif"), 0, 0, 0);
    EXPECT_EQ(doc.Font().Name, QStringLiteral("Liberation Serif"));
    doc.ModifyTextAndFont(11, QString(), 0, TText::kStyleBold | TText::kStyleUnderline, 0);
    EXPECT_EQ(doc.Font().Weight, 700);
    EXPECT_TRUE(doc.Font().Underline);
    EXPECT_FALSE(doc.Modified()) << "the component's font is no part of the drawing file";
    EXPECT_EQ(modified, 0);
    EXPECT_EQ(doc.UndoList().Count(), 0);
}

TEST(TextAndFontTest, SelectedTextsTakeItAsOneStep)
{
    TDrawingDocument doc;
    doc.AddFigure(TText::Create(QStringLiteral("Ala"), 10, 10, 5, 1, QStringLiteral("DejaVu Sans"), 238, clBlack,
                                doc.GetLayer(0), 1, &doc));
    doc.AddFigure(Line(doc, {0, 0}, {10, 0}, clBlack));
    SelectOnly(doc, {0, 1});
    doc.RefreshSelection();
    EXPECT_TRUE(doc.SelectionHasText());
    const auto before = test::Snapshot(doc);
    doc.ModifyTextAndFont(6, QStringLiteral("kot"), 0, 0, 0);
    EXPECT_EQ(static_cast<const TText&>(*doc.Figures()[0]).GetText(), QStringLiteral("kot"));
    EXPECT_EQ(doc.Font().Name, TFont().Name);
    ASSERT_EQ(doc.UndoList().Count(), 1);
    doc.Undo();
    EXPECT_EQ(test::Snapshot(doc), before);
}

// --- Per-class operations, binding and locks -------------------------------------------------------

TEST(ClassEditsTest, OperationsNeedingASelectionDoNothingWithoutOne)
{
    TDrawingDocument doc;
    doc.AddFigure(Line(doc, {0, 0}, {10, 0}, clBlack));
    doc.InvertArcsOfSelection();
    doc.FlipImagesOfSelection(1);
    doc.SetTransparentOfSelection(true);
    doc.ConvertToBezier();
    EXPECT_EQ(doc.UndoList().Count(), 0);
    EXPECT_FALSE(doc.Modified());
}

TEST(ClassEditsTest, BindingSelectedLinesAndReleasingThem)
{
    TDrawingDocument doc;
    doc.AddFigure(TCircle::Create(doc.GetLayer(0), &doc, 1, {0, 0}, 5, {}, {}));
    doc.AddFigure(TCircle::Create(doc.GetLayer(0), &doc, 1, {40, 0}, 5, {}, {}));
    doc.AddFigure(Line(doc, {5, 0}, {35, 0}, clBlack));
    auto* line = static_cast<TLine*>(doc.Figures()[2].get());
    doc.BoundLineToFigures(*line, doc.Figures()[0].get(), doc.Figures()[1].get());
    EXPECT_EQ(line->GetStartFigure(), doc.Figures()[0].get());
    EXPECT_EQ(line->GetEndFigure(), doc.Figures()[1].get());
    SelectOnly(doc, {2});
    doc.RefreshSelection();
    doc.UnBoundLine();
    EXPECT_EQ(line->GetStartFigure(), nullptr);
    EXPECT_EQ(line->GetEndFigure(), nullptr);
    doc.SetSelectionMoveLock(true);
    doc.SetSelectionEditLock(true);
    EXPECT_EQ(line->GetMoveLocked(), 1);
    EXPECT_EQ(line->GetEditLocked(), 1);
    EXPECT_EQ(doc.Figures()[0]->GetMoveLocked(), 0);
}

} // namespace
} // namespace kredix

// The four dimension figures: their labels (a table of values, units, prefixes and separators),
// records byte for byte with the tags that shift by kind and the older forms, the making and
// the automatic placement, handle drags, transforms, the context menus, clones, the hit region
// and bounds of a dimension never drawn, and each kind drawn with its label.

#include "tests/ImageReference.h"
#include "tests/TestSupport.h"
#include "tests/model/figures/FigureTestSupport.h"

#include "model/engine/TLMDrawEngine.h"
#include "model/figures/TMenuItem.h"
#include "model/figures/dimensions/DimensionTexts.h"
#include "model/figures/dimensions/TADimLine.h"
#include "model/figures/dimensions/TCDimLine.h"
#include "model/figures/dimensions/THDimLine.h"
#include "model/figures/dimensions/TVDimLine.h"
#include "model/geometry/Geometry.h"
#include "model/records/TRecordWriter.h"
#include "platform/canvas/TImageCanvas.h"
#include "platform/canvas/TRecordingCanvasBackend.h"
#include "platform/system/TDecimalSeparator.h"
#include "platform/system/TScriptedPromptService.h"

#include <gtest/gtest.h>

namespace kredix {
namespace {

constexpr double kPageHeight = 100.0;

// A drawing whose map scale and ruler units the test chooses.
class TDimensionHost : public test::TFakeFigureHost {
public:
    int GetMapScale() const override { return MapScale; }
    bool RulersInInches() const override { return Inches; }
    int MapScale = 100;
    bool Inches = false;
};

TDrawConverters PageConverters(double zoom)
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

const TFigureClass* const kKinds[] = {&THDimLine::Class(), &TVDimLine::Class(), &TADimLine::Class(),
                                      &TCDimLine::Class()};

class DimensionTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        FCanvas.SetBackend(&FRecorder);
        FEngine.SetCanvas(&FCanvas);
        FEngine.SetConverters(PageConverters(4.0));
        FHost.Engine = &FEngine;
        FRecorder.Clear();
        SetDecimalSeparator(QLatin1Char(','));
    }
    void TearDown() override { SetDecimalSeparator(QLatin1Char('.')); }

    std::unique_ptr<TDimLine> Make(const TFigureClass& kind, TDoublePoint p1, TDoublePoint p2, TDoublePoint p3 = {})
    {
        std::unique_ptr<TDimLine> dim = TDimLine::Create(kind, FHost.GetLayer(0), 1, &FHost);
        dim->SetPoint(1, p1);
        dim->SetPoint(2, p2);
        dim->SetPoint(3, p3);
        return dim;
    }

    TDimensionHost FHost;
    TRecordingCanvasBackend FRecorder;
    TCanvas FCanvas;
    TLMDrawEngine FEngine;
};

// --- Labels ------------------------------------------------------------------------------------------

struct TLabelRow {
    int Kind; // index into kKinds
    TDoublePoint P1;
    TDoublePoint P2;
    int MapScale;
    bool Inches;
    const char* Prefix; // nullptr: the kind's default
    const char* Suffix;
    const char* Label;
};

class DimensionLabelTest : public DimensionTest, public ::testing::WithParamInterface<TLabelRow> {};

TEST_P(DimensionLabelTest, LabelShowsTheValueAtTheMapScale)
{
    const TLabelRow row = GetParam();
    FHost.MapScale = row.MapScale;
    FHost.Inches = row.Inches;
    auto dim = Make(*kKinds[row.Kind], row.P1, row.P2);
    if (row.Prefix)
        dim->SetPrefix(QString::fromUtf8(row.Prefix));
    dim->SetSuffix(QString::fromUtf8(row.Suffix));
    EXPECT_EQ(dim->LabelText(), QString::fromUtf8(row.Label));
}

INSTANTIATE_TEST_SUITE_P(Values, DimensionLabelTest,
                         ::testing::Values(
                             // Horizontal, vertical and aligned: L * MapScale / 100, whole or with one decimal.
                             TLabelRow{0, {10, 0}, {35.5, 7}, 100, false, "", "", "25,5"},
                             TLabelRow{0, {40, 0}, {10, 0}, 100, false, "", "", "30"},
                             TLabelRow{0, {10, 0}, {40, 0}, 50, false, "", "", "15"},
                             TLabelRow{0, {0, 0}, {0.25, 0}, 100, false, "", "", "0,2"}, // a tie goes to the even digit
                             TLabelRow{0, {0, 0}, {0.35, 0}, 100, false, "", "", "0,3"}, // 0.35 lies below the tie
                             TLabelRow{0, {10, 0}, {35.5, 0}, 100, true, "", "", "25,5"}, // inch rulers change nothing
                             TLabelRow{1, {3, 10}, {99, 22.75}, 200, false, "H=", " cm", "H=25,5 cm"},
                             TLabelRow{2, {0, 0}, {30, 40}, 100, false, "", "", "50"},
                             TLabelRow{2, {0, 0}, {30, 40}, 1, false, "ok. ", "", "ok. 0,5"},
                             // Circle: metres (feet with inch rulers) to the hundredth, the diameter sign first.
                             TLabelRow{3, {0, 0}, {123.4, 0}, 50, false, nullptr, "", "Ø6,17 m"},
                             TLabelRow{3, {0, 0}, {123.4, 0}, 50, true, nullptr, "", "Ø20,24 ft"},
                             TLabelRow{3, {0, 0}, {0, 2000}, 1, false, nullptr, "", "Ø2 m"},
                             TLabelRow{3, {0, 0}, {12.5, 0}, 1, false, nullptr, "", "Ø0,01 m"}, // 1.25 hundredths: even
                             TLabelRow{3, {0, 0}, {50, 0}, 100, false, "fi ", " (rura)", "fi 5 m (rura)"}));

TEST_F(DimensionTest, CaptionReplacesTheValueAndGhostsHaveNoLabel)
{
    for (const TFigureClass* kind : kKinds) {
        auto dim = Make(*kind, {0, 0}, {10, 0});
        dim->SetCaption(QStringLiteral("Szerokość"));
        dim->SetAutoValue(false);
        EXPECT_EQ(dim->LabelText(), QStringLiteral("Szerokość"));
        auto ghost = kind->CreateAt(1, 2);
        EXPECT_EQ(static_cast<TDimLine&>(*ghost).LabelText(), QString());
    }
}

// --- Records -----------------------------------------------------------------------------------------

struct TRecordRow {
    const char* Fixture;
    int Kind;
};

class DimensionRecordTest : public DimensionTest, public ::testing::WithParamInterface<TRecordRow> {};

// Each kind reads its fixture and writes it back byte for byte.
TEST_P(DimensionRecordTest, RecordRoundTripsTheHandMadeFixture)
{
    const TRecordRow row = GetParam();
    const QByteArray fixture = test::ReadFixture(QStringLiteral("figures/") + QLatin1String(row.Fixture));
    ASSERT_FALSE(fixture.isEmpty());
    const test::ExactRecord exact(fixture);
    test::TRegisteredClasses registered{kKinds[0], kKinds[1], kKinds[2], kKinds[3]};
    std::unique_ptr<TFigure> read = CreateFigureFromStream(exact.View(), nullptr, nullptr, 1);
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(&read->GetClass(), kKinds[row.Kind]);
    EXPECT_EQ(RecordOf(*read), fixture);
}

INSTANTIATE_TEST_SUITE_P(Kinds, DimensionRecordTest,
                         ::testing::Values(TRecordRow{"hdim.rec", 0}, TRecordRow{"vdim.rec", 1},
                                           TRecordRow{"adim.rec", 2}, TRecordRow{"cdim.rec", 3}));

TEST_F(DimensionTest, TagsMeanWhatTheirKindSays)
{
    test::TRegisteredClasses registered{kKinds[0], kKinds[1], kKinds[2], kKinds[3]};
    const auto read = [](const char* fixture) {
        const test::ExactRecord exact(test::ReadFixture(QStringLiteral("figures/") + QLatin1String(fixture)));
        std::unique_ptr<TFigure> figure = CreateFigureFromStream(exact.View(), nullptr, nullptr, 1);
        return std::unique_ptr<TDimLine>(static_cast<TDimLine*>(figure.release()));
    };
    const auto h = read("hdim.rec");
    EXPECT_EQ(h->GetCaption(), QStringLiteral("Opis"));
    EXPECT_EQ(h->GetPrefix(), QStringLiteral("L="));
    EXPECT_EQ(h->GetSuffix(), QStringLiteral(" mm"));
    EXPECT_TRUE(h->GetBold());
    EXPECT_EQ(h->GetTextAlign(), 1);
    EXPECT_EQ(h->GetEndStyle(), 1);
    EXPECT_EQ(h->GetPlacement(), 0);
    const auto v = read("vdim.rec");
    EXPECT_TRUE(v->GetItalic());
    EXPECT_EQ(v->GetTextAlign(), 2);
    EXPECT_EQ(v->GetEndStyle(), 3);
    EXPECT_EQ(v->GetPlacement(), 1);
    // From tag 93 on, the aligned and circle kinds shift: 93 flat, 94 alignment, 95 end, 96 place.
    const auto a = read("adim.rec");
    EXPECT_TRUE(static_cast<const TADimLine&>(*a).GetFlat());
    EXPECT_EQ(a->GetTextAlign(), 0);
    EXPECT_EQ(a->GetEndStyle(), 2);
    EXPECT_EQ(a->GetPlacement(), 2);
    const auto c = read("cdim.rec");
    const auto& circle = static_cast<const TCDimLine&>(*c);
    EXPECT_EQ(c->GetPrefix(), QString(QChar(TDimLine::kDiameterSign)));
    EXPECT_TRUE(circle.GetFlat());
    EXPECT_EQ(c->GetPlacement(), 0);
    EXPECT_FALSE(circle.GetThroughLine());
    EXPECT_TRUE(circle.GetSecondLeader());
    // Two points stored: the third reads as the origin.
    EXPECT_EQ(c->GetPointCount(), 2);
    EXPECT_EQ(c->GetPoint(3), (TDoublePoint{0, 0}));
}

TEST_F(DimensionTest, OlderFormsAndFlagBytesOtherThanOne)
{
    test::TRegisteredClasses registered{kKinds[0], kKinds[3]};
    const test::ExactRecord oldH(test::ReadFixture(QStringLiteral("figures/hdim-old.rec")));
    const auto h = CreateFigureFromStream(oldH.View(), nullptr, nullptr, 1);
    const auto& hd = static_cast<const TDimLine&>(*h);
    EXPECT_EQ(hd.GetFontHeight(), 4.5);
    EXPECT_FALSE(hd.GetAutoValue()) << "a flag byte of 2 is off";
    EXPECT_EQ(hd.GetPlacement(), 2);
    const test::ExactRecord oldC(test::ReadFixture(QStringLiteral("figures/cdim-old.rec")));
    const auto c = CreateFigureFromStream(oldC.View(), nullptr, nullptr, 1);
    const auto& circle = static_cast<const TCDimLine&>(*c);
    EXPECT_EQ(circle.GetFontHeight(), 6.0) << "the circle kind does not read tag 20";
    EXPECT_FALSE(circle.GetFlat());
    EXPECT_TRUE(circle.GetThroughLine());
}

TEST_F(DimensionTest, ReloadingASnapshotRestoresEveryField)
{
    for (const TFigureClass* kind : kKinds) {
        auto dim = Make(*kind, {0, 0}, {20, 5}, {10, 15});
        const QByteArray before = RecordOf(*dim);
        dim->PopupCommand(dim->GetMenuBase() + 1);
        dim->PopupCommand(dim->GetMenuBase() + 5);
        dim->SetCaption(QStringLiteral("x"));
        dim->SetPlacement(2);
        dim->SetBold(true);
        ASSERT_TRUE(dim->ReloadFromRecord(before));
        EXPECT_EQ(RecordOf(*dim), before) << kind->ClassName().toStdString();
    }
}

// --- Making and placement --------------------------------------------------------------------------------

TEST_F(DimensionTest, MakingAHorizontalDimensionPlacesItsLabelByWidth)
{
    auto ghost = THDimLine::Class().CreateAt(10, 20);
    auto& dim = static_cast<TDimLine&>(*ghost);
    EXPECT_EQ(dim.GetPenColor(), TFigure::kGhostPenColor);
    EXPECT_FALSE(dim.ClickStep(1, 10, 20));
    dim.MoveStep(1, 19.99, 20);
    EXPECT_EQ(dim.GetPlacement(), 2);
    dim.MoveStep(1, 20, 20);
    EXPECT_EQ(dim.GetPlacement(), 0);
    EXPECT_FALSE(dim.ClickStep(2, 22, 20));
    dim.MoveStep(2, 5, 30);
    EXPECT_TRUE(dim.ClickStep(3, 5, 30));
    auto made = THDimLine::Class().FinishCreate(&FHost, FHost.GetLayer(1), *ghost);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->GetReal(), 1);
    EXPECT_EQ(made->GetPenColor(), 0);
    EXPECT_EQ(made->GetPoint(3), (TDoublePoint{16, 30}));
    EXPECT_EQ(static_cast<TDimLine&>(*made).GetPlacement(), 0);
}

TEST_F(DimensionTest, VerticalDimensionIsPlacedAtEveryMoveButNotOnHandleDrags)
{
    auto ghost = TVDimLine::Class().CreateAt(0, 0);
    auto& dim = static_cast<TDimLine&>(*ghost);
    dim.MoveStep(1, 0, 8);
    EXPECT_EQ(dim.GetPlacement(), 1);
    dim.MoveStep(2, 5, 4);
    EXPECT_EQ(dim.GetPlacement(), 1);
    auto real = Make(TVDimLine::Class(), {0, 0}, {0, 30}, {5, 15});
    auto drag = real->CreateGhost();
    TModPoint handle(real.get(), THandleKind::hkLineEnd, THandleShape::hsSquare, 0, 3, 0, 30, 2);
    real->DragHandleGhost(&FHost, handle, *drag, 0, 3, {});
    EXPECT_EQ(static_cast<TDimLine&>(*drag).GetPlacement(), 0);
    real->DragHandle(&FHost, handle, *drag, 0, 3, {});
    EXPECT_EQ(real->GetPlacement(), 0);
    EXPECT_EQ(real->GetPoint(3), (TDoublePoint{5, 1.5}));
}

TEST_F(DimensionTest, HorizontalHandleDragsReplaceByTheGhost)
{
    auto real = Make(THDimLine::Class(), {0, 0}, {30, 0}, {15, 10});
    auto drag = real->CreateGhost();
    TModPoint handle(real.get(), THandleKind::hkLineEnd, THandleShape::hsSquare, 0, 3, 30, 0, 2);
    real->DragHandleGhost(&FHost, handle, *drag, 6, 0, {});
    EXPECT_EQ(static_cast<TDimLine&>(*drag).GetPlacement(), 2);
    real->DragHandle(&FHost, handle, *drag, 6, 0, {});
    EXPECT_EQ(real->GetPlacement(), 2);
    EXPECT_EQ(real->GetPoint(3), (TDoublePoint{3, 10}));
    TModPoint middle(real.get(), THandleKind::hkLineEnd, THandleShape::hsSquare, 0, 3, 3, 10, 3);
    real->DragHandle(&FHost, middle, *drag, 50, -7, {});
    EXPECT_EQ(real->GetPoint(3), (TDoublePoint{3, -7}));
}

// Moving an end of an aligned dimension keeps point 3's distance from the measured line.
TEST_F(DimensionTest, AlignedEndDragKeepsTheOffset)
{
    auto dim = Make(TADimLine::Class(), {0, 0}, {30, 30}, {11, 19});
    auto ghost = dim->CreateGhost();
    TModPoint handle(dim.get(), THandleKind::hkLineEnd, THandleShape::hsSquare, 0, 3, 30, 30, 2);
    dim->DragHandle(&FHost, handle, *ghost, 40, 40, {});
    const TDoublePoint p3 = dim->GetPoint(3);
    EXPECT_NEAR(p3.X, 16.0, 1e-9);
    EXPECT_NEAR(p3.Y, 24.0, 1e-9);
}

TEST_F(DimensionTest, CircleDimensionIsCompleteAtTheSecondClickWithItsPointThreeCentred)
{
    auto ghost = TCDimLine::Class().CreateAt(0, 0);
    auto& dim = static_cast<TCDimLine&>(*ghost);
    EXPECT_FALSE(dim.GetFlat());
    EXPECT_FALSE(dim.ClickStep(1, 0, 0));
    EXPECT_TRUE(dim.ClickStep(2, 40, 10));
    auto made = TCDimLine::Class().FinishCreate(&FHost, FHost.GetLayer(0), *ghost);
    EXPECT_EQ(made->GetPoint(3), (TDoublePoint{20, 5}));
    EXPECT_EQ(made->GetPointCount(), 2);
    EXPECT_TRUE(static_cast<TCDimLine&>(*made).GetFlat());
    EXPECT_EQ(static_cast<TDimLine&>(*made).GetPrefix(), QString(QChar(TDimLine::kDiameterSign)));
}

TEST_F(DimensionTest, HorizontalAndVerticalStayPutUnderRotationAndMirroring)
{
    for (const TFigureClass* kind : kKinds) {
        auto dim = Make(*kind, {0, 0}, {20, 10}, {10, 20});
        dim->Rotate({0, 0}, kPi / 2);
        dim->Mirror({50, 0}, {50, 10});
        const bool turns = kind == &TADimLine::Class() || kind == &TCDimLine::Class();
        EXPECT_EQ(dim->GetPoint(1) == (TDoublePoint{0, 0}), !turns) << kind->ClassName().toStdString();
    }
}

TEST_F(DimensionTest, CircleDimensionTurnsAboutTheMiddleOfItsPoints)
{
    auto dim = Make(TCDimLine::Class(), {0, 0}, {20, 0});
    dim->SelectForRotation();
    ASSERT_EQ(dim->GetHandles().size(), 5u);
    EXPECT_EQ(dim->GetRotationCentre(), (TDoublePoint{10, 0}));
    EXPECT_EQ(dim->GetHandles()[1].Get()->X, 0.0);
    EXPECT_EQ(dim->GetHandles()[2].Get()->X, 20.0);
    EXPECT_EQ(dim->GetHandles()[4].Get()->Kind, THandleKind::hkRotationCentre);
}

// --- Menus ---------------------------------------------------------------------------------------------------

int CountItems(const TMenuItem& item)
{
    int count = 0;
    for (const TMenuItem& child : item.Items)
        count += 1 + CountItems(child);
    return count;
}

const TMenuItem* FindTag(const TMenuItem& item, int tag)
{
    for (const TMenuItem& child : item.Items) {
        if (child.Tag == tag)
            return &child;
        if (const TMenuItem* found = FindTag(child, tag))
            return found;
    }
    return nullptr;
}

TEST_F(DimensionTest, MenusUseTheirTagsAndMarkTheCurrentChoices)
{
    const int tags[] = {19, 19, 16, 17};
    for (int k = 0; k < 4; ++k) {
        auto dim = Make(*kKinds[k], {0, 0}, {20, 0}, {10, 5});
        TMenuItem menu;
        int next = 100;
        dim->FillPopupMenu(menu, next);
        EXPECT_EQ(next, 100 + tags[k]);
        EXPECT_EQ(CountItems(menu), tags[k]);
        const int autoOffset = 5;
        const TMenuItem* autoItem = FindTag(menu, 100 + autoOffset);
        ASSERT_NE(autoItem, nullptr);
        // "Pokaż podpis linii" is checked while the value is off, "Autolabel" while it is on.
        EXPECT_EQ(autoItem->Checked, k == 3);
        dim->PopupCommand(100 + autoOffset);
        EXPECT_FALSE(dim->GetAutoValue());
        TMenuItem again;
        next = 100;
        dim->FillPopupMenu(again, next);
        EXPECT_EQ(FindTag(again, 100 + autoOffset)->Checked, k != 3);
    }
}

// The horizontal and vertical kinds share one menu and differ only in the placement submenu:
// its caption and its seven placements, in the order of the stored placement values.
TEST_F(DimensionTest, LinearKindsNameTheirOwnPlacements)
{
    struct TRow {
        const TFigureClass& Kind;
        const QString& Menu;
        std::vector<QString> Places;
    };
    const TRow rows[] = {
        {THDimLine::Class(),
         texts::DimLineLabel,
         {texts::DimInside, texts::DimLeft, texts::DimRight, texts::DimTopLeft, texts::DimBottomLeft,
          texts::DimTopRight, texts::DimBottomRight}},
        {TVDimLine::Class(),
         texts::DimLabelPosition,
         {texts::DimInside, texts::DimTop, texts::DimBottom, texts::DimTopLeft, texts::DimTopRight,
          texts::DimBottomLeft, texts::DimBottomRight}},
    };
    for (const TRow& row : rows) {
        auto dim = Make(row.Kind, {0, 0}, {20, 0}, {10, 5});
        TMenuItem first;
        int next = 0;
        dim->FillPopupMenu(first, next);
        dim->PopupCommand(12 + 4);
        TMenuItem menu;
        next = 0;
        dim->FillPopupMenu(menu, next);
        const TMenuItem* placements = FindTag(menu, 11);
        ASSERT_NE(placements, nullptr);
        EXPECT_EQ(placements->Caption, row.Menu);
        ASSERT_EQ(placements->Items.size(), row.Places.size());
        for (std::size_t i = 0; i < row.Places.size(); ++i) {
            EXPECT_EQ(placements->Items[i].Caption, row.Places[i]) << row.Menu.toStdString() << " " << i;
            EXPECT_EQ(placements->Items[i].Checked, i == 4) << row.Menu.toStdString() << " " << i;
        }
    }
}

TEST_F(DimensionTest, MenuCommandsSetTheirField)
{
    auto h = Make(THDimLine::Class(), {0, 0}, {20, 0});
    TMenuItem menu;
    int next = 0;
    h->FillPopupMenu(menu, next);
    ASSERT_EQ(menu.Items[0].Caption, texts::DimEndStyleMenu);
    EXPECT_EQ(menu.Items[0].Items.size(), 4u);
    EXPECT_TRUE(menu.Items[0].Items[1].Checked); // arrows
    h->PopupCommand(4);
    EXPECT_EQ(h->GetEndStyle(), 3);
    h->PopupCommand(10);
    EXPECT_EQ(h->GetTextAlign(), 2);
    h->PopupCommand(18);
    EXPECT_EQ(h->GetPlacement(), 6);
    auto a = Make(TADimLine::Class(), {0, 0}, {20, 0});
    a->FillPopupMenu(menu, next);
    a->PopupCommand(a->GetMenuBase() + 15);
    EXPECT_TRUE(static_cast<TADimLine&>(*a).GetFlat());
    auto c = Make(TCDimLine::Class(), {0, 0}, {20, 0});
    c->FillPopupMenu(menu, next);
    const int base = c->GetMenuBase();
    c->PopupCommand(base + 15);
    c->PopupCommand(base + 16);
    c->PopupCommand(base + 13);
    const auto& circle = static_cast<TCDimLine&>(*c);
    EXPECT_TRUE(circle.GetThroughLine());
    EXPECT_FALSE(circle.GetSecondLeader());
    EXPECT_EQ(circle.GetPlacement(), 2);
}

TEST_F(DimensionTest, CaptionPromptKeepsTheCaptionWhenCancelled)
{
    auto dim = Make(TVDimLine::Class(), {0, 0}, {0, 20});
    TMenuItem menu;
    int next = 0;
    dim->FillPopupMenu(menu, next);
    TScriptedPromptService prompts;
    prompts.AnswerText(QStringLiteral("Wysokość")).CancelQuery(TPromptKind::pkText);
    const TPromptServiceScope scope(prompts);
    dim->PopupCommand(6);
    EXPECT_EQ(dim->GetCaption(), QStringLiteral("Wysokość"));
    dim->PopupCommand(6);
    EXPECT_EQ(dim->GetCaption(), QStringLiteral("Wysokość"));
    EXPECT_EQ(prompts.Requests()[0].Caption, texts::DimCaptionTitle);
    EXPECT_EQ(prompts.Requests()[0].Text, texts::DimCaptionPrompt);
}

TEST_F(DimensionTest, ClonesKeepEveryField)
{
    for (const TFigureClass* kind : kKinds) {
        auto dim = Make(*kind, {0, 0}, {20, 5}, {10, 15});
        dim->PopupCommand(dim->GetMenuBase() + 3);
        dim->SetSuffix(QStringLiteral("x"));
        if (kind == &TADimLine::Class())
            static_cast<TADimLine&>(*dim).SetFlat(true);
        auto copy = dim->Clone();
        copy->SetName(dim->Name());
        EXPECT_EQ(RecordOf(*copy), RecordOf(*dim)) << kind->ClassName().toStdString();
    }
}

// --- Region and bounds -----------------------------------------------------------------------------------

// A dimension that was never drawn is hit and has bounds: its region is laid out on demand, the
// same as the one a draw builds. Each row: the points, a point on the dimension line, and the
// bounds' reach past the measured points along the measured direction.
TEST_F(DimensionTest, NeverDrawnDimensionHasBoundsAndIsHit)
{
    struct Row {
        int Kind;
        TDoublePoint P1, P2, P3, OnLine;
    };
    const Row rows[] = {
        {0, {10, 20}, {60, 20}, {35, 35}, {20, 35}},
        {1, {10, 20}, {10, 70}, {30, 45}, {30, 30}},
        {2, {10, 20}, {60, 20}, {35, 35}, {20, 35}},
        {3, {10, 20}, {60, 20}, {35, 20}, {20, 20}},
    };
    for (const Row& row : rows) {
        const QString kind = kKinds[row.Kind]->ClassName();
        auto fresh = Make(*kKinds[row.Kind], row.P1, row.P2, row.P3);
        EXPECT_TRUE(fresh->HitTest(row.OnLine.X, row.OnLine.Y)) << kind.toStdString();
        EXPECT_FALSE(fresh->HitTest(35, 90)) << kind.toStdString();
        EXPECT_TRUE(FRecorder.Calls().empty()) << "nothing drawn";
        const TDoubleRect before = fresh->GetBoundsRect();
        fresh->Draw(FEngine, false);
        EXPECT_TRUE(fresh->GetRegion().IsReal());
        EXPECT_EQ(fresh->GetBoundsRect(), before) << kind.toStdString();
        if (row.Kind == 1) {
            EXPECT_LE(before.Top, 20.0);
            EXPECT_GE(before.Bottom, 70.0);
        } else {
            EXPECT_LE(before.Left, 10.0) << kind.toStdString();
            EXPECT_GE(before.Right, 60.0) << kind.toStdString();
        }
        FRecorder.Clear();
    }
}

TEST_F(DimensionTest, WithoutAnEngineTheBoundsAreThoseOfThePoints)
{
    FHost.Engine = nullptr;
    auto dim = Make(TADimLine::Class(), {10, 20}, {60, 30}, {30, 45});
    EXPECT_EQ(dim->GetBoundsRect(), (TDoubleRect{10, 20, 60, 45}));
    EXPECT_FALSE(dim->HitTest(10, 20));
}

TEST_F(DimensionTest, GhostsDrawNoLabelAndBuildNoRegion)
{
    for (const TFigureClass* kind : kKinds) {
        auto ghost = kind->CreateAt(10, 20);
        ghost->SetPoint(2, {40, 20});
        ghost->SetPoint(3, {25, 30});
        FRecorder.Clear();
        ghost->Draw(FEngine, false);
        EXPECT_TRUE(ghost->GetRegion().IsPlaceholder());
        for (const TCanvasCall& call : FRecorder.Calls()) {
            EXPECT_NE(call.Kind, TCanvasCallKind::TextOut);
            EXPECT_EQ(call.State.Pen.Mode, TPenMode::pmXor);
        }
    }
}

TEST_F(DimensionTest, GrayedCircleDimensionGreysItsLabelToo)
{
    FHost.GetLayer(0)->SetTextColor(clRed);
    auto dim = Make(TCDimLine::Class(), {10, 20}, {60, 20});
    for (const bool grayed : {false, true}) {
        FRecorder.Clear();
        dim->Draw(FEngine, grayed);
        int texts = 0;
        for (const TCanvasCall& call : FRecorder.Calls())
            if (call.Kind == TCanvasCallKind::TextOut) {
                ++texts;
                EXPECT_EQ(call.State.Font.Color, grayed ? 0xC0C0C0 : clRed);
            }
        EXPECT_EQ(texts, 1);
    }
}

// --- Pixels ----------------------------------------------------------------------------------------------

// One dimension of each kind with its label, at 4 pixels per millimetre on a page whose Y grows
// upwards.
TEST_F(DimensionTest, EachKindDrawnWithItsLabel)
{
    QImage image(480, 400, QImage::Format_RGB32);
    image.fill(Qt::white);
    FHost.MapScale = 100;
    {
        TImageCanvas target(image);
        FEngine.SetCanvas(&target.Canvas);
        auto h = Make(THDimLine::Class(), {10, 75}, {60, 75}, {35, 85});
        auto v = Make(TVDimLine::Class(), {100, 40}, {100, 90}, {85, 65});
        auto a = Make(TADimLine::Class(), {10, 10}, {50, 40}, {0, 0});
        a->CentrePoint3({20, 35});
        auto c = Make(TCDimLine::Class(), {70, 15}, {110, 15});
        c->SetEndStyle(2);
        for (TDimLine* dim : {h.get(), v.get(), a.get(), c.get()})
            dim->Draw(FEngine, false);
        FEngine.SetCanvas(&FCanvas);
    }
    const auto dark = [&](double x, double y) {
        return qGray(image.pixel(RoundHalfEven(x * 4), RoundHalfEven((kPageHeight - y) * 4))) < 128;
    };
    // The horizontal one's extension lines start 1 mm off the points and end 1 mm past its line.
    EXPECT_FALSE(dark(10, 75.5));
    EXPECT_TRUE(dark(10, 80));
    EXPECT_TRUE(dark(10, 85.9));
    EXPECT_FALSE(dark(10, 87));
    EXPECT_TRUE(dark(20, 85));
    // The vertical one's line at X 85; the circle's line between its dots of 1 mm radius.
    EXPECT_TRUE(dark(85, 50));
    EXPECT_TRUE(dark(75, 15));
    EXPECT_TRUE(dark(70.5, 15.5));
    EXPECT_FALSE(dark(70, 17));
    EXPECT_TRUE(test::MatchesReference(image, QStringLiteral("figures/dimensions.png"), 0.003));
}

} // namespace
} // namespace kredix

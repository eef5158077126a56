// Drawing with the mouse: one figure of every class the drawing registers, made by clicks and
// moves on the surface and compared record for record with the figure its class makes from the
// same points; undo and redo of each; a creation cut short by another tool, an unknown tool class,
// the Ctrl constraint and the status panels.

#include "tests/editor/lumera/EditorTestSupport.h"

#include "document/drawing/TEngineBinding.h"
#include "model/figures/TFigureRegistry.h"
#include "model/figures/basic/FigureSupport.h"
#include "model/figures/basic/TArc.h"
#include "model/figures/basic/TCircle.h"
#include "model/figures/basic/TEllipse.h"
#include "model/figures/basic/TLine.h"
#include "model/figures/basic/TPolyline.h"
#include "model/figures/basic/TRectangle.h"
#include "model/figures/basic/TStar.h"
#include "model/figures/basic/TVertex.h"
#include "model/figures/graph/TMathGraph.h"
#include "model/geometry/Geometry.h"
#include "platform/canvas/TImageCanvas.h"
#include "platform/system/TDecimalSeparator.h"

#include <QFile>
#include <QLabel>
#include <QTemporaryDir>

#include <functional>

namespace kredix::test {
namespace {

using TMaker = std::function<std::unique_ptr<TFigure>(TDrawingDocument& doc, TLayer* layer)>;

// One class drawn by clicks at the points (each after a move there); the last click with the
// right button when RightEnds; the figure its class makes from those points.
struct TDrawCase {
    const char* ClassName;
    std::vector<TDoublePoint> Clicks;
    bool RightEnds;
    TMaker Expected;
};

std::ostream& operator<<(std::ostream& out, const TDrawCase& c)
{
    return out << c.ClassName;
}

const TDoublePoint A{20, 30};
const TDoublePoint B{60.5, 45.25};
const TDoublePoint C{80, 20};
const TDoublePoint D{100, 100};

const TDrawCase kDrawCases[] = {
    {"TLine",
     {A, B},
     false,
     [](TDrawingDocument& doc, TLayer* layer) {
         const TFigureDefaults& d = doc.GetDefaults();
         return TLine::Create(layer, &doc, 1, A, B, DefaultPen(d), d.RowStyle);
     }},
    {"TRectangle",
     {A, B},
     false,
     [](TDrawingDocument& doc, TLayer* layer) {
         const TFigureDefaults& d = doc.GetDefaults();
         return TRectangle::Create(layer, &doc, 1, A, B, DefaultPen(d), DefaultBrush(d));
     }},
    {"TCircle",
     {A, B},
     false,
     [](TDrawingDocument& doc, TLayer* layer) {
         const TFigureDefaults& d = doc.GetDefaults();
         return TCircle::Create(layer, &doc, 1, A, PointDistance(A, B), DefaultPen(d), DefaultBrush(d));
     }},
    {"TEllipse",
     {A, B, C},
     false,
     [](TDrawingDocument& doc, TLayer* layer) {
         const TFigureDefaults& d = doc.GetDefaults();
         return TEllipse::CreateFromPoints(layer, &doc, 1, A, B, C, DefaultPen(d), DefaultBrush(d));
     }},
    {"TArc",
     {A, B, C},
     false,
     [](TDrawingDocument& doc, TLayer* layer) {
         const TFigureDefaults& d = doc.GetDefaults();
         return TArc::Create(layer, &doc, 1, A, PointDistance(A, B), AngleBetween(A, B), AngleBetween(A, C),
                             DefaultPen(d), DefaultBrush(d), d.ArcStyle);
     }},
    {"TPolyline",
     {A, B, C, D},
     true,
     [](TDrawingDocument& doc, TLayer* layer) {
         const TFigureDefaults& d = doc.GetDefaults();
         return TPolyline::Create(layer, &doc, 1, {A, B, C}, DefaultPen(d), DefaultBrush(d), d.RowStyle, d.PLineClosed);
     }},
    {"TVertex", {A}, false, [](TDrawingDocument& doc, TLayer* layer) { return TVertex::Create(layer, &doc, 1, A); }},
    {"TStar",
     {A, B},
     false,
     [](TDrawingDocument& doc, TLayer* layer) {
         const TFigureDefaults& d = doc.GetDefaults();
         return TStar::Create(layer, &doc, 1, A, PointDistance(A, B), DefaultPen(d), DefaultBrush(d));
     }},
    {"TMathGraph",
     {A, B},
     false,
     [](TDrawingDocument& doc, TLayer* layer) {
         const TFigureDefaults& d = doc.GetDefaults();
         return TMathGraph::Create(layer, &doc, 1, A, B, DefaultPen(d), DefaultBrush(d));
     }},
};

class DrawingTools : public ShownEditor {
protected:
    // Moves to each point and clicks there, the last with the right button when asked.
    void ClickThrough(const TDrawCase& c, Qt::KeyboardModifiers mods = {})
    {
        for (std::size_t i = 0; i < c.Clicks.size(); ++i) {
            const bool last = i + 1 == c.Clicks.size();
            Move(c.Clicks[i], Qt::NoButton, mods);
            Click(c.Clicks[i], last && c.RightEnds ? Qt::RightButton : Qt::LeftButton, mods);
        }
    }
};

class DrawEveryClass : public DrawingTools, public ::testing::WithParamInterface<TDrawCase> {};

TEST_P(DrawEveryClass, MouseMakesTheClassesFigureAndUndoRedoKeepIt)
{
    const TDrawCase& c = GetParam();
    ASSERT_NE(FindFigureClass(QString::fromLatin1(c.ClassName)), nullptr) << "not registered";
    E.SetTool(TToolKind::tkFigure, QString::fromLatin1(c.ClassName).toLower());
    ClickThrough(c);

    ASSERT_EQ(E.Figures().size(), 1u);
    TFigure& made = *E.Figures().front();
    EXPECT_EQ(made.ClassName(), QString::fromLatin1(c.ClassName));
    EXPECT_EQ(made.GetReal(), 1);
    // Both figures drawn once, so that what a class works out while drawing is in both records.
    std::unique_ptr<TFigure> expected = c.Expected(Doc(), Doc().GetLayer(0));
    QImage image(8, 8, QImage::Format_RGB32);
    {
        TImageCanvas paint(image);
        TEngineBinding binding(Doc(), paint.Canvas);
        expected->Draw(Doc().DrawEngine(), false);
    }
    const QByteArray record = RecordOf(made);
    EXPECT_EQ(record.toHex().toStdString(), RecordOf(*expected).toHex().toStdString());
    EXPECT_EQ(E.ClickCount(), 0);
    EXPECT_FALSE(E.TempFigure().Shown());
    EXPECT_TRUE(E.Modified());
    ExpectCleanSurface();

    // The creation is one undo step; redo brings the same figure back.
    E.DoCommand(dcUndo);
    EXPECT_TRUE(E.Figures().empty());
    E.DoCommand(dcRedo);
    ASSERT_EQ(E.Figures().size(), 1u);
    EXPECT_EQ(RecordOf(*E.Figures().front()), record);
    EXPECT_EQ(E.ToolKind(), TToolKind::tkFigure); // the tool stays
}

INSTANTIATE_TEST_SUITE_P(Classes, DrawEveryClass, ::testing::ValuesIn(kDrawCases));

TEST_F(DrawingTools, AutoSelectSelectsTheNewFigureAndDropsTheOldSelectionUnlessShift)
{
    Doc().SetAutoSelect(true);
    E.SetTool(TToolKind::tkFigure, QStringLiteral("TLine"));
    ClickThrough(kDrawCases[0]);
    ASSERT_EQ(E.Figures().size(), 1u);
    EXPECT_TRUE(E.Figures()[0]->GetSelected());
    ClickThrough({"TLine", {C, D}, false, nullptr});
    EXPECT_FALSE(E.Figures()[0]->GetSelected());
    EXPECT_TRUE(E.Figures()[1]->GetSelected());
    ClickThrough({"TLine", {A, D}, false, nullptr}, Qt::ShiftModifier);
    EXPECT_TRUE(E.Figures()[1]->GetSelected());
    EXPECT_TRUE(E.Figures()[2]->GetSelected());
}

// A creation left unfinished ends with the tool: the next tool starts afresh with its own class.
TEST_F(DrawingTools, ChangingTheToolEndsAnUnfinishedCreation)
{
    E.SetTool(TToolKind::tkFigure, QStringLiteral("TLine"));
    Move(A);
    Click(A);
    Move(C);
    ASSERT_EQ(E.ClickCount(), 1);
    ASSERT_TRUE(E.TempFigure().Shown());
    E.SetTool(TToolKind::tkFigure, QStringLiteral("TRectangle"));
    EXPECT_EQ(E.ClickCount(), 0);
    EXPECT_EQ(E.TempFigure().Figure(), nullptr);
    ExpectCleanSurface();
    ClickThrough({"TRectangle", {B, D}, false, nullptr});
    ASSERT_EQ(E.Figures().size(), 1u);
    EXPECT_EQ(E.Figures()[0]->ClassName(), QStringLiteral("TRectangle"));
    EXPECT_EQ(E.Figures()[0]->GetPoint(1), B);
    EXPECT_EQ(E.Figures()[0]->GetPoint(3), D);

    // With the select tool the next band is a band, not the old ghost.
    E.SetTool(TToolKind::tkFigure, QStringLiteral("TLine"));
    Move(A);
    Click(A);
    E.SetTool(TToolKind::tkSelect, QString());
    Drag({55, 40}, {105, 110});
    EXPECT_TRUE(E.Figures()[0]->GetSelected());
    EXPECT_EQ(E.ClickCount(), 0);
    ExpectCleanSurface();
}

TEST_F(DrawingTools, UnknownToolClassIgnoresTheClicks)
{
    for (const TToolKind kind : {TToolKind::tkFigure, TToolKind::tkOperation}) {
        E.SetTool(kind, QStringLiteral("TNoSuchFigure"));
        Move(A);
        Click(A);
        Move(B);
        Click(B);
        EXPECT_EQ(E.ClickCount(), 0);
        EXPECT_EQ(E.TempFigure().Figure(), nullptr);
        EXPECT_TRUE(E.Figures().empty());
    }
}

// With Ctrl the point follows the nearer axis through the last point; a tie goes vertical.
TEST_F(DrawingTools, CtrlKeepsTheNewSegmentOnAnAxis)
{
    const struct {
        TDoublePoint To;
        TDoublePoint Made;
    } cases[] = {
        {{A.X + 3, A.Y + 3}, {A.X, A.Y + 3}},
        {{A.X + 3, A.Y + 2}, {A.X + 3, A.Y}},
        {{A.X - 2, A.Y - 7}, {A.X, A.Y - 7}},
    };
    E.SetTool(TToolKind::tkFigure, QStringLiteral("TLine"));
    for (const auto& c : cases) {
        Move(A);
        Click(A);
        Move(c.To, Qt::NoButton, Qt::ControlModifier);
        Click(c.To, Qt::LeftButton, Qt::ControlModifier);
        ASSERT_FALSE(E.Figures().empty());
        EXPECT_EQ(E.Figures().back()->GetPoint(2), c.Made);
    }
}

TEST_F(DrawingTools, RightClickEndsAPolylineAndTheVertexAngleIsShown)
{
    E.SetTool(TToolKind::tkFigure, QStringLiteral("TPolyline"));
    Move(A);
    Click(A);
    Move({A.X + 10, A.Y});
    Click({A.X + 10, A.Y});
    Move({A.X + 10, A.Y + 10});
    EXPECT_EQ(E.LengthPanel()->text(), QStringLiteral(" L: 10.00"));
    EXPECT_EQ(E.InfoPanel()->text(), QStringLiteral(" <<: 90°"));
    Click({A.X + 10, A.Y + 10}, Qt::RightButton);
    ASSERT_EQ(E.Figures().size(), 1u);
    EXPECT_EQ(E.Figures()[0]->GetPointCount(), 2);
}

// Positions in millimetres or inches; lengths always in millimetres; angles as seen on the screen.
TEST_F(DrawingTools, StatusPanelsFollowTheCursor)
{
    E.SetTool(TToolKind::tkFigure, QStringLiteral("TLine"));
    Move({25.5, 30});
    EXPECT_EQ(E.XPosPanel()->text(), QStringLiteral(" x: 25.50"));
    EXPECT_EQ(E.YPosPanel()->text(), QStringLiteral(" y: 30.00"));
    Click({25.5, 30});
    Move({25.5, 40});
    EXPECT_EQ(E.LengthPanel()->text(), QStringLiteral(" L: 10.00"));
    EXPECT_EQ(E.InfoPanel()->text(), QStringLiteral(" <: 90°"));
    E.SetRulerSystem(TRulerSystem::rsWhitworth);
    Move({50.75, 40});
    EXPECT_EQ(E.XPosPanel()->text(), QStringLiteral(" x: 2.00"));
    EXPECT_EQ(E.LengthPanel()->text(), QStringLiteral(" L: 27.16"));
    EXPECT_EQ(E.InfoPanel()->text(), QStringLiteral(" <: 22°"));
    SetDecimalSeparator(QLatin1Char(','));
    Move({50.75, 40});
    EXPECT_EQ(E.XPosPanel()->text(), QStringLiteral(" x: 2,00"));
    SetDecimalSeparator(QLatin1Char('.'));

    // With the origin at the top a segment towards the top of the screen is still 90 degrees.
    E.SetRulerSystem(TRulerSystem::rsMetric);
    E.SetVerticalZero(TVertZero::vzTop);
    E.SetTool(TToolKind::tkFigure, QStringLiteral("TLine"));
    Move({25.5, 30});
    Click({25.5, 30});
    Move({25.5, 20});
    EXPECT_EQ(E.InfoPanel()->text(), QStringLiteral(" <: 90°"));
    E.PrintMessage(QStringLiteral("abc"));
    EXPECT_EQ(E.InfoPanel()->text(), QStringLiteral(" abc"));
    EXPECT_TRUE(E.LengthPanel()->text().isEmpty());
}

TEST_F(DrawingTools, MouseCommandsOffDoesNothing)
{
    E.SetMouseCommands(false);
    E.SetTool(TToolKind::tkFigure, QStringLiteral("TLine"));
    ClickThrough(kDrawCases[0]);
    EXPECT_TRUE(E.Figures().empty());
    E.SetTool(TToolKind::tkSelect, QString());
    Click(A, Qt::RightButton);
    EXPECT_TRUE(E.MenusShownAt.empty());
}

} // namespace
} // namespace kredix::test

namespace kredix::test {
namespace {

// Classes whose figure is made from a dialog's answer as well as the clicks: the expected figure
// is the one the class makes from a ghost taken through the same clicks, with the same answers.
struct TAnsweredCase {
    const char* ClassName;
    std::vector<TDoublePoint> Clicks;
    std::function<void(TScriptedPromptService& prompts, const QString& folder)> Answers;
};

std::ostream& operator<<(std::ostream& out, const TAnsweredCase& c)
{
    return out << c.ClassName;
}

// The ghost of the class taken through the creation protocol as the editor runs it.
std::unique_ptr<TFigure> GhostThroughClicks(const TFigureClass& figureClass, const std::vector<TDoublePoint>& clicks)
{
    std::unique_ptr<TFigure> ghost = figureClass.CreateAt(clicks[0].X, clicks[0].Y);
    bool complete = figureClass.IsMetafile() || ghost->ClickStep(1, clicks[0].X, clicks[0].Y);
    for (std::size_t i = 1; i < clicks.size() && !complete; ++i) {
        ghost->MoveStep(static_cast<int>(i), clicks[i].X, clicks[i].Y);
        complete = ghost->ClickStep(static_cast<int>(i) + 1, clicks[i].X, clicks[i].Y);
    }
    return ghost;
}

const TAnsweredCase kAnsweredCases[] = {
    {"TText", {A}, [](TScriptedPromptService& p, const QString&) { p.AnswerText(QStringLiteral("Napis")); }},
    {"TBMPObject",
     {A},
     [](TScriptedPromptService& p, const QString& folder) { p.AnswerFile(folder + QStringLiteral("/obraz.bmp")); }},
    {"TWMFObject",
     {A},
     [](TScriptedPromptService& p, const QString&) {
         p.AnswerFile(QStringLiteral(KREDIX_FIXTURES_DIR "/metafile/sample.wmf"));
     }},
    {"TRichText", {A, B}, [](TScriptedPromptService&, const QString&) {}},
    {"TOLEObject", {A, B}, [](TScriptedPromptService&, const QString&) {}},
    {"THDimLine", {A, B, C}, [](TScriptedPromptService&, const QString&) {}},
    {"TVDimLine", {A, B, C}, [](TScriptedPromptService&, const QString&) {}},
    {"TADimLine", {A, B, C}, [](TScriptedPromptService&, const QString&) {}},
    {"TCDimLine", {A, B}, [](TScriptedPromptService&, const QString&) {}},
};

class DrawAnsweredClass : public DrawingTools, public ::testing::WithParamInterface<TAnsweredCase> {};

TEST_P(DrawAnsweredClass, MouseAndAnswersMakeTheClassesFigure)
{
    const TAnsweredCase& c = GetParam();
    const TFigureClass* figureClass = FindFigureClass(QString::fromLatin1(c.ClassName));
    ASSERT_NE(figureClass, nullptr);
    QTemporaryDir folder;
    QImage picture(40, 20, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    ASSERT_TRUE(picture.save(folder.path() + QStringLiteral("/obraz.bmp")));
    TScriptedPromptService prompts;
    c.Answers(prompts, folder.path());
    c.Answers(prompts, folder.path());
    TPromptServiceScope scope(prompts);

    E.SetTool(TToolKind::tkFigure, QString::fromLatin1(c.ClassName));
    ClickThrough({c.ClassName, c.Clicks, false, nullptr});
    ASSERT_EQ(E.Figures().size(), 1u);
    EXPECT_EQ(E.Figures()[0]->ClassName(), QString::fromLatin1(c.ClassName));
    std::unique_ptr<TFigure> ghost = GhostThroughClicks(*figureClass, c.Clicks);
    std::unique_ptr<TFigure> expected = figureClass->FinishCreate(&Doc(), Doc().GetLayer(0), *ghost);
    ASSERT_NE(expected, nullptr);
    QImage image(8, 8, QImage::Format_RGB32);
    {
        TImageCanvas paint(image);
        TEngineBinding binding(Doc(), paint.Canvas);
        expected->Draw(Doc().DrawEngine(), false);
    }
    EXPECT_EQ(RecordOf(*E.Figures()[0]).toHex().toStdString(), RecordOf(*expected).toHex().toStdString());
    EXPECT_TRUE(prompts.AllAnswered());
    E.DoCommand(dcUndo);
    EXPECT_TRUE(E.Figures().empty());
    ExpectCleanSurface();
}

INSTANTIATE_TEST_SUITE_P(Classes, DrawAnsweredClass, ::testing::ValuesIn(kAnsweredCases));

// A cancelled dialog makes no figure and leaves nothing behind.
TEST_F(DrawingTools, CancelledTextMakesNoFigure)
{
    TScriptedPromptService prompts;
    prompts.CancelQuery(TPromptKind::pkText);
    TPromptServiceScope scope(prompts);
    E.SetTool(TToolKind::tkFigure, QStringLiteral("TText"));
    Move(A);
    Click(A);
    EXPECT_TRUE(E.Figures().empty());
    EXPECT_EQ(E.ClickCount(), 0);
    EXPECT_EQ(Doc().UndoList().Count(), 0);
    ExpectCleanSurface();
}

// The tool figures act on the selection and make no figure; each use is one undo step.
struct TToolCase {
    const char* ClassName;
    std::vector<TDoublePoint> Clicks;
    std::size_t Figures; // after the tool
    int Point;           // of the first figure after the tool
    TDoublePoint Where;
};

std::ostream& operator<<(std::ostream& out, const TToolCase& c)
{
    return out << c.ClassName;
}

class UseEveryTool : public DrawingTools, public ::testing::WithParamInterface<TToolCase> {};

TEST_P(UseEveryTool, ToolActsOnTheSelectionAsOneStep)
{
    const TToolCase& c = GetParam();
    const TFigurePtr line =
        TLine::Create(Doc().GetLayer(0), &Doc(), 1, {40, 40}, {60, 40}, TFigurePen{}, TRowStyle::rsNone);
    Doc().AddFigure(line);
    line->Select();
    E.Refresh();
    const QByteArray before = RecordOf(*line);
    E.SetTool(TToolKind::tkOperation, QString::fromLatin1(c.ClassName));
    ClickThrough({c.ClassName, c.Clicks, false, nullptr});
    EXPECT_EQ(E.Figures().size(), c.Figures);
    EXPECT_NEAR(E.Figures()[0]->GetPoint(c.Point).X, c.Where.X, 1e-3);
    EXPECT_NEAR(E.Figures()[0]->GetPoint(c.Point).Y, c.Where.Y, 1e-3);
    EXPECT_EQ(E.ClickCount(), 0);
    ExpectCleanSurface();
    E.DoCommand(dcUndo);
    ASSERT_EQ(E.Figures().size(), 1u);
    EXPECT_EQ(RecordOf(*E.Figures()[0]), before);
}

const TToolCase kToolCases[] = {
    {"TMove", {{10, 10}, {25, 30}}, 1, 1, {55, 60}},
    {"TDuplicate", {{10, 10}, {25, 30}}, 2, 1, {40, 40}},
    {"TMirror", {{0, 50}, {100, 50}}, 1, 1, {40, 60}},
    {"TRotate", {{40, 40}, {50, 40}, {40, 50}}, 1, 2, {40, 60}},
    {"TArrayRect", {{40, 40}, {70, 40}, {40, 60}, {100, 40}, {40, 80}}, 9, 1, {40, 40}},
    {"TArrayPol", {{40, 40}, {60, 40}, {40, 60}}, 4, 1, {40, 40}},
};

INSTANTIATE_TEST_SUITE_P(Tools, UseEveryTool, ::testing::ValuesIn(kToolCases));

} // namespace
} // namespace kredix::test

namespace kredix::test {
namespace {

// A class that fails while it makes the figure (a picture that cannot be read) leaves the editor
// idle: the next click starts a new figure.
TEST_F(DrawingTools, FailedCreationLeavesTheEditorIdle)
{
    QTemporaryDir folder;
    QFile broken(folder.path() + QStringLiteral("/zly.bmp"));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("BM not really");
    broken.close();
    TScriptedPromptService prompts;
    prompts.AnswerFile(broken.fileName());
    TPromptServiceScope scope(prompts);
    E.SetTool(TToolKind::tkFigure, QStringLiteral("TBMPObject"));
    Move(A);
    EXPECT_ANY_THROW(E.SurfacePull(&E, Qt::LeftButton, {}, A.X, A.Y));
    EXPECT_EQ(E.ClickCount(), 0);
    EXPECT_EQ(E.TempFigure().Figure(), nullptr);
    EXPECT_TRUE(E.Figures().empty());
    E.SetTool(TToolKind::tkFigure, QStringLiteral("TLine"));
    ClickThrough(kDrawCases[0]);
    EXPECT_EQ(E.Figures().size(), 1u);
}

} // namespace
} // namespace kredix::test

namespace kredix::test {
namespace {

// The right button ends a figure tool: with no point placed it makes nothing, whatever the class.
TEST_F(DrawingTools, RightClickWithNoPointPlacedMakesNothingWithAnyTool)
{
    for (const TFigureClass* figureClass : RegisteredFigureClasses()) {
        const std::string name = figureClass->ClassName().toStdString();
        E.SetTool(TToolKind::tkFigure, figureClass->ClassName());
        Move(A);
        Click(A, Qt::RightButton);
        EXPECT_TRUE(E.Figures().empty()) << name;
        EXPECT_EQ(E.ClickCount(), 0) << name;
        EXPECT_EQ(E.TempFigure().Figure(), nullptr) << name;
        EXPECT_EQ(Doc().UndoList().Count(), 0) << name;
    }
    ExpectCleanSurface();
}

// A right click to put the tool down after a finished figure adds nothing, to the drawing nor to
// its undo steps; one that ends a figure on its only point makes no figure of no size.
TEST_F(DrawingTools, RightClickNeverMakesAFigureOfNoSize)
{
    const struct {
        const char* ClassName;
        std::vector<TDoublePoint> Clicks;
        TDoublePoint RightAt;
        std::size_t Made;
    } cases[] = {
        {"TLine", {{50, 100}, {100, 100}}, {100, 100.25}, 1},
        {"THDimLine", {A, B, C}, {C.X, C.Y + 0.25}, 1},
        {"TLine", {A}, A, 0},
        {"TPolyline", {A}, A, 0},
        {"TCircle", {A}, A, 0},
        {"TRectangle", {A}, A, 0},
    };
    for (const auto& c : cases) {
        Doc().Clear(0);
        E.SetTool(TToolKind::tkFigure, QString::fromLatin1(c.ClassName));
        ClickThrough({c.ClassName, c.Clicks, false, nullptr});
        const int steps = Doc().UndoList().Count();
        Move(c.RightAt);
        Click(c.RightAt, Qt::RightButton);
        EXPECT_EQ(E.Figures().size(), c.Made) << c.ClassName;
        EXPECT_EQ(Doc().UndoList().Count(), steps) << c.ClassName;
        EXPECT_EQ(E.ClickCount(), 0) << c.ClassName;
        ExpectCleanSurface();
    }
}

} // namespace
} // namespace kredix::test

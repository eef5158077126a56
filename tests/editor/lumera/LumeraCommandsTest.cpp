// The numbered commands: tools, zoom, view switches and colours, the default styles the parameter
// fields carry (values outside a setting's range ignored), selection and order commands as one
// undo step each, the grid step and drawing scale questions (0 refused), the dialogs, and the
// numbers that do nothing.

#include "tests/editor/lumera/EditorTestSupport.h"

#include "editor/dialogs/TLMBlockDlg.h"
#include "editor/dialogs/TLMLayerDlg.h"
#include "editor/lumera/PluginVerbNumber.h"
#include "editor/lumera/TLumeraGui.h"
#include "model/figures/basic/FigureSupport.h"
#include "model/figures/basic/TArc.h"
#include "model/figures/basic/TLine.h"
#include "model/figures/basic/TPolyline.h"
#include "model/figures/content/TText.h"
#include "platform/system/TPlatformTexts.h"

namespace kredix::test {
namespace {

class Commands : public ShownEditor {
protected:
    TFigurePtr AddLine(double y)
    {
        TFigurePtr line =
            TLine::Create(Doc().GetLayer(0), &Doc(), 1, {20, y}, {50, y}, TFigurePen{}, TRowStyle::rsNone);
        Doc().AddFigure(line);
        return line;
    }
    TCommandParameters& P() { return E.CommandParameters(); }
};

struct TToolRow {
    TDrawCommand Code;
    TToolKind Kind;
    const char* Name;
};

TEST_F(Commands, ToolCommandsChooseTheirTools)
{
    const TToolRow rows[] = {
        {dcLineTool, TToolKind::tkFigure, "TLine"},
        {dcRectangleTool, TToolKind::tkFigure, "TRectangle"},
        {dcCircleTool, TToolKind::tkFigure, "TCircle"},
        {dcEllipseTool, TToolKind::tkFigure, "TEllipse"},
        {dcArcTool, TToolKind::tkFigure, "TArc"},
        {dcPolylineTool, TToolKind::tkFigure, "TPolyline"},
        {dcVertexTool, TToolKind::tkFigure, "TVertex"},
        {dcTextTool, TToolKind::tkFigure, "TText"},
        {dcMoveTool, TToolKind::tkOperation, "TMove"},
        {dcDuplicateTool, TToolKind::tkOperation, "TDuplicate"},
        {dcRotateTool, TToolKind::tkOperation, "TRotate"},
        {dcMirrorTool, TToolKind::tkOperation, "TMirror"},
        {dcPolarArrayTool, TToolKind::tkOperation, "TArrayPol"},
        {dcRectArrayTool, TToolKind::tkOperation, "TArrayRect"},
        {dcBitmapTool, TToolKind::tkFigure, "TBmpObject"},
        {dcInsertBlockTool, TToolKind::tkInsertBlock, "TBmpObject"},
        {dcRichTextTool, TToolKind::tkFigure, "TRichText"},
        {dcOleObjectTool, TToolKind::tkFigure, "TOleObject"},
        {dcMathGraphTool, TToolKind::tkFigure, "TMathGraph"},
        {dcHDimTool, TToolKind::tkFigure, "THDimLine"},
        {dcVDimTool, TToolKind::tkFigure, "TVDimLine"},
        {dcADimTool, TToolKind::tkFigure, "TADimLine"},
        {dcZoomAreaTool, TToolKind::tkZoom, ""},
        {dcSelectTool, TToolKind::tkSelect, ""},
    };
    for (const TToolRow& row : rows) {
        E.DoCommand(row.Code);
        EXPECT_EQ(E.ToolKind(), row.Kind) << row.Code;
        EXPECT_EQ(E.ToolName(), QString::fromLatin1(row.Name)) << row.Code;
        EXPECT_EQ(E.FindEventEngine(128)->State(), static_cast<int>(row.Kind)) << row.Code;
    }
    P().File = QStringLiteral("/blocks/a.lmb");
    E.DoCommand(dcBlockFileTool);
    EXPECT_EQ(E.ToolKind(), TToolKind::tkInsertBlockFile);
    EXPECT_EQ(E.ToolName(), QStringLiteral("/blocks/a.lmb"));
}

TEST_F(Commands, ZoomCommandsSetTheScale)
{
    const std::pair<TDrawCommand, int> rows[] = {
        {dcZoom50, 50},   {dcZoom75, 75},   {dcZoom25, 25},   {dcZoom150, 150}, {dcZoom200, 200},
        {dcZoom125, 125}, {dcZoom175, 175}, {dcZoom100, 100}, {dcZoomIn, 110},  {dcZoomOut, 100},
    };
    for (const auto& [code, scale] : rows) {
        E.DoCommand(code);
        EXPECT_EQ(E.Scale(), scale) << code;
    }
    E.DoCommand(dcFitToWindow);
    EXPECT_GT(E.Scale(), 100);
}

TEST_F(Commands, ViewSwitchesAndColours)
{
    const struct {
        TDrawCommand Code;
        std::function<bool()> Read;
    } toggles[] = {
        {dcToggleGrids, [&] { return E.Grids(); }},
        {dcToggleRulers, [&] { return E.RulerVisible(); }},
        {dcToggleGuides, [&] { return E.GuidesVisible(); }},
        {dcToggleSnapToGrids, [&] { return E.SnapToGrids(); }},
        {dcToggleSnapToGuides, [&] { return E.SnapToGuides(); }},
        {dcToggleSnapToNearPoint, [&] { return E.SnapToNearPoint(); }},
    };
    for (const auto& t : toggles) {
        const bool before = t.Read();
        E.DoCommand(t.Code);
        EXPECT_EQ(t.Read(), !before) << t.Code;
        E.DoCommand(t.Code);
        EXPECT_EQ(t.Read(), before) << t.Code;
    }
    P().Color = 0x123456;
    for (TDrawCommand code : {dcGridColor, dcGuideColor, dcBackGround, dcPageColor})
        E.DoCommand(code);
    EXPECT_EQ(E.GridColor(), 0x123456);
    EXPECT_EQ(E.GuideColor(), 0x123456);
    EXPECT_EQ(E.BackGround(), 0x123456);
    EXPECT_EQ(E.PageColor(), 0x123456);
}

// Index parameters outside their setting's values change nothing.
TEST_F(Commands, IndexCommandsTakeOnlyValidValues)
{
    const struct {
        TDrawCommand Code;
        std::uint8_t Index;
        std::function<int()> Read;
        int Want;
    } rows[] = {
        {dcGuideTrace, 3, [&] { return int(E.GuideTrace()); }, 3},
        {dcGuideTrace, 5, [&] { return int(E.GuideTrace()); }, 3},
        {dcRulerSystem, 1, [&] { return int(E.RulerSystem()); }, 1},
        {dcRulerSystem, 2, [&] { return int(E.RulerSystem()); }, 1},
        {dcPageLayout, 4, [&] { return int(E.PageLayout()); }, 4},
        {dcPageLayout, 12, [&] { return int(E.PageLayout()); }, 4},
        {dcPageOrient, 0, [&] { return int(E.PageOrient()); }, 0},
        {dcPageOrient, 7, [&] { return int(E.PageOrient()); }, 0},
        {dcPenStyle, 2, [&] { return int(Doc().GetDefaults().PenStyle); }, 2},
        {dcPenStyle, 200, [&] { return int(Doc().GetDefaults().PenStyle); }, 2},
        {dcBrushStyle, 6, [&] { return int(Doc().GetDefaults().BrushStyle); }, 6},
        {dcBrushStyle, 8, [&] { return int(Doc().GetDefaults().BrushStyle); }, 6},
        {dcRowStyle, 4, [&] { return int(Doc().GetDefaults().RowStyle); }, 4},
        {dcRowStyle, 7, [&] { return int(Doc().GetDefaults().RowStyle); }, 4},
        {dcArcStyle, 2, [&] { return int(Doc().GetDefaults().ArcStyle); }, 2},
        {dcArcStyle, 3, [&] { return int(Doc().GetDefaults().ArcStyle); }, 2},
        {dcPenWidth, 0, [&] { return Doc().GetDefaults().PenWidth; }, 1},
        {dcPenWidth, 4, [&] { return Doc().GetDefaults().PenWidth; }, 5},
    };
    for (const auto& row : rows) {
        P().Index = row.Index;
        E.DoCommand(row.Code);
        EXPECT_EQ(row.Read(), row.Want) << row.Code << " " << int(row.Index);
    }
    P().Color = 0x0000FF;
    E.DoCommand(dcPenColor);
    EXPECT_EQ(Doc().GetDefaults().PenColor, 0x0000FF);
    E.DoCommand(dcBrushColor);
    EXPECT_EQ(Doc().GetDefaults().BrushColor, 0x0000FF);
    P().Number = 7.6;
    E.DoCommand(dcTextHeight);
    EXPECT_EQ(Doc().GetDefaults().TextHeight, 8);
}

// The text height command gives the selected texts the height, rounded, as one undo step (a
// selected line takes nothing), and the height of new texts changes with it.
TEST_F(Commands, TextHeightChangesTheSelectedTextsAsOneStep)
{
    const auto addText = [&](double y, double height) {
        TFigurePtr text = TText::Create(QStringLiteral("Abc"), 10, y, height, 1, QStringLiteral("DejaVu Sans"), 0,
                                        clBlack, Doc().GetLayer(0), 1, &Doc());
        Doc().AddFigure(text);
        return std::static_pointer_cast<TText>(text);
    };
    const std::shared_ptr<TText> first = addText(10, 5);
    const std::shared_ptr<TText> second = addText(30, 7);
    const std::shared_ptr<TText> apart = addText(50, 9);
    AddLine(70);
    E.DoCommand(dcSelectAll);
    apart->Deselect();
    E.Refresh();
    const int steps = Doc().UndoList().Count();
    P().Number = 12.4;
    E.DoCommand(dcTextHeight);
    EXPECT_EQ(first->GetHeight(), 12);
    EXPECT_EQ(second->GetHeight(), 12);
    EXPECT_EQ(apart->GetHeight(), 9);
    EXPECT_EQ(Doc().GetDefaults().TextHeight, 12);
    EXPECT_EQ(Doc().UndoList().Count(), steps + 1);
    E.DoCommand(dcUndo);
    EXPECT_EQ(first->GetHeight(), 5);
    EXPECT_EQ(second->GetHeight(), 7);
}

TEST_F(Commands, SelectionCommandsAreOneUndoStepEach)
{
    const TFigurePtr a = AddLine(20);
    const TFigurePtr b = AddLine(40);
    const TFigurePtr c = AddLine(60);
    E.DoCommand(dcSelectAll);
    EXPECT_TRUE(a->GetSelected() && b->GetSelected() && c->GetSelected());
    E.DoCommand(dcDeSelectAll);
    EXPECT_FALSE(a->GetSelected() || b->GetSelected() || c->GetSelected());
    a->Select();
    E.Refresh();
    E.DoCommand(dcInvertSelection);
    EXPECT_FALSE(a->GetSelected());
    EXPECT_TRUE(b->GetSelected() && c->GetSelected());

    // The selected two take the pen colour as one step, which undo reverts for both.
    const int steps = Doc().UndoList().Count();
    P().Color = 0x00FF00;
    E.DoCommand(dcPenColor);
    EXPECT_EQ(b->GetPenColor(), 0x00FF00);
    EXPECT_EQ(c->GetPenColor(), 0x00FF00);
    EXPECT_EQ(Doc().UndoList().Count(), steps + 1);
    E.DoCommand(dcUndo);
    EXPECT_NE(b->GetPenColor(), 0x00FF00);
    EXPECT_NE(c->GetPenColor(), 0x00FF00);

    E.DoCommand(dcToBack);
    EXPECT_EQ(E.Figures()[0], b);
    EXPECT_EQ(E.Figures()[1], c);
    E.DoCommand(dcToFront);
    EXPECT_EQ(E.Figures()[2], c);
    E.DoCommand(dcGroup);
    ASSERT_EQ(E.Figures().size(), 2u);
    E.DoCommand(dcSelectAll);
    E.DoCommand(dcUngroup);
    EXPECT_EQ(E.Figures().size(), 3u);
    E.DoCommand(dcDelete);
    EXPECT_TRUE(E.Figures().empty());
    E.DoCommand(dcUndo);
    EXPECT_EQ(E.Figures().size(), 3u);
    E.DoCommand(dcClear);
    EXPECT_TRUE(E.Figures().empty());
}

TEST_F(Commands, ArcAndPolylineCommandsActOnTheSelectionOrTheDefault)
{
    E.DoCommand(dcClosePolyline);
    EXPECT_TRUE(Doc().GetDefaults().PLineClosed);
    E.DoCommand(dcOpenPolyline);
    EXPECT_FALSE(Doc().GetDefaults().PLineClosed);
    const TFigurePtr arc =
        TArc::Create(Doc().GetLayer(0), &Doc(), 1, {50, 50}, 20, 0, 1, TFigurePen{}, TFigureBrush{}, TArcKind::akArc);
    Doc().AddFigure(arc);
    arc->Select();
    E.Refresh();
    E.DoCommand(dcArcPie);
    EXPECT_EQ(static_cast<TArc&>(*arc).GetArcStyle(), 1);
    E.DoCommand(dcArcChord);
    EXPECT_EQ(static_cast<TArc&>(*arc).GetArcStyle(), 2);
    E.DoCommand(dcArcOpen);
    EXPECT_EQ(static_cast<TArc&>(*arc).GetArcStyle(), 0);
}

TEST_F(Commands, GridStepAndDrawingScaleAreAskedForAndMustBeAboveZero)
{
    TScriptedPromptService prompts;
    prompts.AnswerFloat(2.5)
        .CancelQuery(TPromptKind::pkFloat)
        .AnswerFloat(0)
        .AnswerMessage(kredix::TModalResult::mrOk)
        .AnswerInteger(100)
        .AnswerInteger(0)
        .AnswerMessage(kredix::TModalResult::mrOk);
    TPromptServiceScope scope(prompts);
    E.DoCommand(dcGridStep);
    EXPECT_DOUBLE_EQ(E.GridStep(), 2.5);
    E.DoCommand(dcGridStep);
    EXPECT_DOUBLE_EQ(E.GridStep(), 2.5);
    E.DoCommand(dcGridStep);
    EXPECT_DOUBLE_EQ(E.GridStep(), 2.5);
    E.DoCommand(dcMapScale);
    EXPECT_EQ(Doc().GetMapScale(), 100);
    E.DoCommand(dcMapScale);
    EXPECT_EQ(Doc().GetMapScale(), 100);
    EXPECT_TRUE(prompts.AllAnswered());
    ASSERT_EQ(prompts.Requests().size(), 7u);
    EXPECT_EQ(prompts.Requests()[0].Caption, QStringLiteral("Odstęp siatki"));
    EXPECT_EQ(prompts.Requests()[0].Text, QStringLiteral("Wprowadź odstęp siatki w mm:"));
    // A refused value is said, with the range it must lie in.
    EXPECT_EQ(prompts.Requests()[3].Text, texts::NumberBoxRange.arg(0.01).arg(100000));
    EXPECT_EQ(prompts.Requests()[4].Caption, QStringLiteral("Skala rysunku"));
    EXPECT_EQ(prompts.Requests()[4].Text, QStringLiteral("Wprowadź nową wartość skali (1/x):"));
    EXPECT_EQ(prompts.Requests()[6].Text, texts::NumberBoxRange.arg(1).arg(2147483647));
}

TEST_F(Commands, NumbersWithoutACommandChangeNothing)
{
    AddLine(20)->Select();
    E.Refresh();
    E.SetModified(false);
    const QImage shown = E.ScreenImage().copy();
    for (int code : {0, 11, 70, 84, 99, 116, 120, 144, 150, 156, 200, -1, 1000})
        E.DoCommand(static_cast<TDrawCommand>(code));
    E.DoCommand(dcPropertyWindow);
    E.DoCommand(dcMacroDialog);
    EXPECT_FALSE(E.Modified());
    EXPECT_EQ(E.Figures().size(), 1u);
    EXPECT_EQ(Doc().UndoList().Count(), 0);
    EXPECT_EQ(E.Scale(), 100);
    EXPECT_TRUE(E.ScreenImage() == shown);
}

TEST_F(Commands, DialogCommandsShowTheSharedDialogsForThisEditor)
{
    E.DoCommand(dcLayerDialog);
    EXPECT_EQ(TLMLayerDlg::Shared().CadControl(), &E);
    EXPECT_TRUE(TLMLayerDlg::Shared().GetVisible());
    EXPECT_FALSE(E.SetLayerDialogVisible(false));
    EXPECT_TRUE(E.SetLayerDialogVisible(true));
    E.SetLayerDialogVisible(false);
    E.DoCommand(dcBlockDialog);
    EXPECT_EQ(TLMBlockDlg::Shared().CadControl(), &E);
    TLMBlockDlg::Shared().SetCadControl(nullptr);
    TLMLayerDlg::Shared().SetCadControl(nullptr);
}

TEST_F(Commands, CustomCommandAndGuiHooksReachTheirReceivers)
{
    QStringList heard;
    E.OnCustomCommand = [&](QObject* sender, const QString& name) {
        EXPECT_EQ(sender, &E);
        heard << name;
    };
    E.CustomCommand(QStringLiteral("Wlasna"));
    EXPECT_EQ(heard, QStringList{QStringLiteral("Wlasna")});

    struct TGui : TLumeraGui {
        QStringList Calls;
        void SetContentFileName(const QString& name) override { Calls << name; }
        void RebuildBlockCommands() override { Calls << QStringLiteral("blocks"); }
        void RebuildMacroCommands() override { Calls << QStringLiteral("macros"); }
        void RebuildPluginCommands() override { Calls << QStringLiteral("plugins"); }
    } gui;
    E.SetBlockDirectory(QStringLiteral("/b/"));
    EXPECT_TRUE(gui.Calls.isEmpty());
    E.SetGUI(&gui);
    E.SetGUIFile(QStringLiteral("gui.dat"));
    E.SetBlockDirectory(QStringLiteral("/b/"));
    E.SetMacroDirectory(QStringLiteral("/m/"));
    E.SetPluginDirectory(QStringLiteral("/p/"));
    EXPECT_EQ(gui.Calls, (QStringList{QStringLiteral("gui.dat"), QStringLiteral("blocks"), QStringLiteral("macros"),
                                      QStringLiteral("plugins")}));
    E.SetGUI(nullptr);
}

} // namespace
} // namespace kredix::test

namespace kredix::test {
namespace {

// The plug-in command's number: thousands choose the plug-in, the rest the verb, both from 1 in
// the number; a number that names no verb (a verb or plug-in below 0) names nothing.
TEST(PluginVerbNumber, NamesThePluginAndTheVerb)
{
    const struct {
        double Number;
        std::optional<TPluginVerb> Want;
    } rows[] = {
        {1001, TPluginVerb{0, 0}},
        {2003, TPluginVerb{1, 2}},
        {1999, TPluginVerb{0, 998}},
        {2002.6, TPluginVerb{1, 2}},
        {1000, std::nullopt},
        {999, std::nullopt},
        {2000, std::nullopt},
        {0, std::nullopt},
        {-5, std::nullopt},
        {-1001, std::nullopt},
        {1e300, TPluginVerb{2147482, 646}},
    };
    for (const auto& row : rows)
        EXPECT_EQ(DecodePluginVerb(row.Number), row.Want) << row.Number;
}

TEST_F(Commands, PluginAndMacroCommandsWithNothingToRunChangeNothing)
{
    for (double number : {1001.0, 1000.0, 2003.0}) {
        P().Number = number;
        E.DoCommand(dcPluginVerb);
    }
    P().File = QStringLiteral("/nie/ma/takiego.cmf");
    E.DoCommand(dcRunMacroFile);
    EXPECT_FALSE(E.Modified());
    EXPECT_EQ(Doc().UndoList().Count(), 0);
}

} // namespace
} // namespace kredix::test

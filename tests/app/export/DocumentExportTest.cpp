// The export commands on the real drawing document: the selection, select-all over visible
// layers only, and groups dissolved as one undo step before the export.

#include "app/export/ExportTexts.h"
#include "app/export/TDrawingExportDocument.h"
#include "app/export/TExportCommands.h"
#include "app/export/TExportSettings.h"
#include "document/drawing/TDrawingDocument.h"
#include "model/figures/basic/FigureSupport.h"
#include "model/figures/basic/TLine.h"
#include "platform/system/TScriptedPromptService.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace kdraw;
using namespace kredix;

namespace {

class DocumentExportTest : public ::testing::Test {
protected:
    DocumentExportTest() : Scope(Prompts), Commands(Settings, Folder.path()), Export(Drawing) {}

    TFigure& Line(TDoublePoint a, TDoublePoint b, TColor color, int layer = 0)
    {
        auto line = TLine::Create(Drawing.Layers()[std::size_t(layer)].get(), &Drawing, 1, a, b,
                                  TFigurePen{1, TPenStyle::psSolid, color}, std::nullopt);
        TFigure& figure = *line;
        Drawing.AddFigure(std::move(line));
        return figure;
    }

    QByteArray HandOffFile() const
    {
        QFile file(Folder.filePath(QStringLiteral("tmp.plt")));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QTemporaryDir Folder;
    TScriptedPromptService Prompts;
    TPromptServiceScope Scope;
    TExportSettings Settings;
    TExportCommands Commands;
    TDrawingDocument Drawing;
    TDrawingExportDocument Export;
};

} // namespace

TEST_F(DocumentExportTest, WritesTheSelectionOnly)
{
    Line({0, 0}, {1, 0}, clRed);
    TFigure& blue = Line({0, 0}, {0, 1}, clBlue);
    Drawing.SelectFigure(blue);
    Prompts.AnswerMessage(TModalResult::mrOk); // no converter in the folder
    Commands.HandOff(Export);
    EXPECT_EQ(HandOffFile(), QByteArray("IN;\r\nSP2;\r\nPU0 0;\r\nPD0 40;\r\nSP0;\r\n"));
}

TEST_F(DocumentExportTest, SelectsEveryFigureOnVisibleLayersWhenNoneIs)
{
    const int hidden = Drawing.NewLayer(QStringLiteral("Ukryta"));
    TFigure& red = Line({0, 0}, {1, 0}, clRed);
    TFigure& unseen = Line({0, 0}, {0, 1}, clBlue, hidden);
    Drawing.HideLayer(hidden);
    Prompts.AnswerMessage(TModalResult::mrOk);
    Commands.HandOff(Export);
    EXPECT_EQ(HandOffFile(), QByteArray("IN;\r\nSP3;\r\nPU0 0;\r\nPD40 0;\r\nSP0;\r\n"));
    EXPECT_TRUE(red.GetSelected());
    EXPECT_FALSE(unseen.GetSelected());
}

TEST_F(DocumentExportTest, GroupsDissolvedAsOneUndoStepBeforeTheExport)
{
    Line({0, 0}, {1, 0}, clRed);
    Line({0, 0}, {0, 1}, clBlue);
    Drawing.SelectAll(0);
    ASSERT_NE(Drawing.GroupSelection(), 0u);
    Drawing.DeSelectAll(0);
    const int steps = Drawing.UndoList().Count();
    Prompts.AnswerMessage(TModalResult::mrYes).AnswerMessage(TModalResult::mrOk);
    Commands.HandOff(Export);
    EXPECT_EQ(Drawing.Figures().size(), 2u);
    EXPECT_EQ(Drawing.UndoList().Count(), steps + 1);
    EXPECT_EQ(HandOffFile(), QByteArray("IN;\r\nSP2;\r\nPU0 0;\r\nPD0 40;\r\nSP3;\r\nPU0 0;\r\nPD40 0;\r\nSP0;\r\n"));
    EXPECT_EQ(Prompts.Requests()[0].Text,
              kdraw::texts::kUngroupFirstLine.arg(QStringLiteral("PLT")) + '\n' + kdraw::texts::kUngroupSecondLine);
}

// A kept group (a TFigureGrp, so also a TBlock) gives its pen line only, and the plotter job
// skips it.
TEST_F(DocumentExportTest, KeptGroupGivesOnlyItsPenLine)
{
    Line({0, 0}, {1, 0}, clRed);
    Drawing.SelectAll(0);
    Drawing.GroupSelection();
    Prompts.AnswerMessage(TModalResult::mrNo).AnswerMessage(TModalResult::mrOk).AnswerMessage(TModalResult::mrOk);
    Commands.HandOff(Export);
    EXPECT_EQ(HandOffFile(), QByteArray("IN;\r\nSP1;\r\nSP0;\r\n"));
    EXPECT_TRUE(Prompts.AllAnswered());
}

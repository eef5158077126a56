// The export commands on the real drawing document: the selection, select-all over visible
// layers only, and groups dissolved as one undo step before the export.

#include "app/export/ExportScope.h"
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
    Prompts.AnswerMessage(TModalResult::mrYes); // only the selected part goes
    Prompts.AnswerMessage(TModalResult::mrOk);  // no converter in the folder
    Commands.HandOff(Export);
    EXPECT_EQ(HandOffFile(), QByteArray("IN;\r\nSP2;\r\nPU0 0;\r\nPD0 40;\r\nSP0;\r\n"));
    EXPECT_EQ(Prompts.Requests()[0].Text,
              kdraw::texts::kHandOffPartQuestion.arg(QStringLiteral("Wysyłane: zaznaczone obiekty, 1 z 2")));
}

// The part a job takes counts the selected figures of those that selecting all would take, so a
// figure on a hidden layer does not make the whole drawing a part.
TEST_F(DocumentExportTest, TheScopeIsTheSelectionOfWhatSelectingAllTakes)
{
    const int hidden = Drawing.NewLayer(QStringLiteral("Ukryta"));
    TFigure& red = Line({0, 0}, {1, 0}, clRed);
    Line({0, 0}, {0, 1}, clBlue);
    Line({0, 0}, {1, 1}, clGreen, hidden);
    Drawing.HideLayer(hidden);
    const auto scope = [this] {
        const TExportScope s = ExportScopeOf(Export.Figures());
        return std::pair(s.Selected, s.Total);
    };
    EXPECT_EQ(scope(), std::pair(std::size_t(0), std::size_t(2)));
    Drawing.SelectFigure(red);
    EXPECT_EQ(scope(), std::pair(std::size_t(1), std::size_t(2)));
    Export.SelectAll();
    EXPECT_EQ(scope(), std::pair(std::size_t(2), std::size_t(2)));
    EXPECT_TRUE(ExportScopeOf(Export.Figures()).IsWholeDrawing());
}

TEST(ExportScopeText, NamesTheWholeDrawingWithItsCountOrThePart)
{
    const struct {
        std::size_t Selected;
        std::size_t Total;
        const char* Text;
    } rows[] = {
        {1, 1, "Wysyłane: cały rysunek, 1 obiekt"},         {3, 3, "Wysyłane: cały rysunek, 3 obiekty"},
        {5, 5, "Wysyłane: cały rysunek, 5 obiektów"},       {12, 12, "Wysyłane: cały rysunek, 12 obiektów"},
        {22, 22, "Wysyłane: cały rysunek, 22 obiekty"},     {112, 112, "Wysyłane: cały rysunek, 112 obiektów"},
        {301, 301, "Wysyłane: cały rysunek, 301 obiektów"}, {150, 301, "Wysyłane: zaznaczone obiekty, 150 z 301"},
        {0, 4, "Wysyłane: zaznaczone obiekty, 0 z 4"},
    };
    for (const auto& row : rows)
        EXPECT_EQ(ExportScopeText({row.Selected, row.Total}), QString::fromUtf8(row.Text)) << row.Text;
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

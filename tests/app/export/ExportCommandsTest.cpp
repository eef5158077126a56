// The export commands on a fake drawing: empty drawings, group questions, select-all, the save
// dialog's cancel and overwrite answers, "toopen.txt", failed writes, the option prompts and
// their ranges, the plotter command and the pen swatches.

#include "platform/system/TPlatformTexts.h"
#include "tests/app/export/FakeExportDocument.h"

#include "app/export/DxfWriter.h"
#include "app/export/EssiWriter.h"
#include "app/export/ExportNumbers.h"
#include "app/export/ExportTexts.h"
#include "app/export/HpglWriter.h"
#include "app/export/TExportCommands.h"
#include "app/plotter/PlotterTexts.h"
#include "platform/system/TScriptedPromptService.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <functional>
#include <limits>

using namespace kdraw;
using namespace kdraw::test;
using kredix::TModalResult;
using kredix::TPromptKind;
using kredix::TPromptRecord;

namespace {

class ExportCommandsTest : public ::testing::Test {
protected:
    ExportCommandsTest() : Scope(Prompts), Commands(Settings, Folder.path()) {}

    QString Path(const QString& name) const { return Folder.filePath(name); }
    QByteArray Read(const QString& name) const
    {
        QFile file(Path(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<none>");
    }
    void Write(const QString& name, const QByteArray& bytes) const
    {
        QFile file(Path(name));
        file.open(QIODevice::WriteOnly);
        file.write(bytes);
    }
    QStringList Messages() const
    {
        QStringList texts;
        for (const TPromptRecord& r : Prompts.Requests())
            if (r.Kind == TPromptKind::pkMessage)
                texts << r.Text;
        return texts;
    }
    // Answers the next messages with OK.
    void Ok(int count = 1)
    {
        for (int i = 0; i < count; ++i)
            Prompts.AnswerMessage(TModalResult::mrOk);
    }

    QTemporaryDir Folder;
    kredix::TScriptedPromptService Prompts;
    kredix::TPromptServiceScope Scope;
    TExportSettings Settings;
    TExportCommands Commands;
    TFakeExportDocument Document;
};

} // namespace

TEST_F(ExportCommandsTest, EmptyDrawingWritesNothing)
{
    Ok(6);
    Commands.SavePlt(Document);
    EXPECT_FALSE(Commands.HandOff(Document));
    Commands.SaveEssi(Document, {});
    Commands.SaveDxf(Document, {});
    Commands.Plot(Document);
    EXPECT_FALSE(Commands.SavePltForCutting(Document, {}));
    EXPECT_EQ(Messages(), QStringList(6, texts::kNothingDrawn));
    EXPECT_EQ(QDir(Folder.path()).entryList(QDir::Files), QStringList());
}

// A selection of only what the exports skip (texts, dimension lines, pictures) makes no empty
// file, job or converter run: each command says so instead.
TEST_F(ExportCommandsTest, SelectionOfOnlySkippedFiguresWritesNothingAndSaysSo)
{
    Document.Make.Other(QStringLiteral("TText"), {0, 0}, {10, 10});
    Document.Make.Other(QStringLiteral("THDimLine"), {0, 20}, {10, 20});
    Document.Make.Other(QStringLiteral("TBMPObject"), {20, 0}, {30, 10});
    Ok(5);
    Commands.SavePlt(Document);
    EXPECT_FALSE(Commands.HandOff(Document));
    Commands.SaveEssi(Document, {});
    Commands.SaveDxf(Document, {});
    EXPECT_FALSE(Commands.SavePltForCutting(Document, {}));
    EXPECT_EQ(Messages(), QStringList(5, texts::kNothingExported));
    EXPECT_EQ(QDir(Folder.path()).entryList(QDir::Files), QStringList());
}

// With nothing selected every figure on a visible layer is written and stays selected.
TEST_F(ExportCommandsTest, SavePltSelectsAllVisibleAndListsTheFile)
{
    Document.Make.Line({10, 5}, {30, 5}, kredix::clRed);
    const TFigure& hidden = Document.Make.Circle({0, 0}, 1);
    Document.Hide(hidden);
    Document.NothingSelected();
    const QString name = Path(QString::fromUtf8("łąka"));
    Prompts.AnswerFile(name);
    Ok();
    Commands.SavePlt(Document);
    EXPECT_EQ(Read(QString::fromUtf8("łąka.plt")), QByteArray("IN;\r\nSP3;\r\nPU400 200;\r\nPD1200 200;\r\nSP0;\r\n"));
    EXPECT_EQ(Messages(), QStringList{texts::kPltSaved + name + QStringLiteral(".plt")});
    EXPECT_EQ(Read(QStringLiteral("toopen.txt")), Folder.path().toUtf8() + "/\xb3\xb9ka.plt\r\n");
    EXPECT_TRUE(Document.Make.List()[0]->GetSelected());
    EXPECT_FALSE(hidden.GetSelected());
    const TPromptRecord& dialog = Prompts.Requests()[0];
    EXPECT_EQ(dialog.Kind, TPromptKind::pkSaveFile);
    EXPECT_EQ(dialog.Caption, texts::kPltTitle);
    EXPECT_EQ(dialog.Filter, texts::kPltFilter);
    EXPECT_EQ(dialog.DefaultExt, QStringLiteral("*.plt"));
}

TEST_F(ExportCommandsTest, CancelledSaveLeavesOneEmptyLineInTheList)
{
    Document.Make.Line({0, 0}, {1, 1});
    Write(QStringLiteral("toopen.txt"), "/stary/plik.plt\r\n");
    Prompts.AnswerFile(QString());
    Commands.SavePlt(Document);
    EXPECT_EQ(Read(QStringLiteral("toopen.txt")), QByteArray("\r\n"));
    EXPECT_TRUE(Messages().isEmpty());
}

TEST_F(ExportCommandsTest, DeclinedOverwriteEndsTheCommand)
{
    Document.Make.Line({0, 0}, {1, 1});
    Write(QStringLiteral("stary.txt"), "stare bajty");
    Write(QStringLiteral("toopen.txt"), "/stary/plik.plt\r\n");
    Prompts.AnswerFile(Path(QStringLiteral("stary.txt"))).AnswerMessage(TModalResult::mrNo);
    Commands.SavePlt(Document);
    EXPECT_EQ(Read(QStringLiteral("stary.txt")), QByteArray("stare bajty"));
    EXPECT_EQ(Read(QStringLiteral("toopen.txt")), QByteArray("/stary/plik.plt\r\n"));
    EXPECT_EQ(Messages(), QStringList{kredix::texts::ReplaceQuestion.arg(Path(QStringLiteral("stary.txt")))});
}

// A file that cannot be written (a folder stands in its way) is reported and ends the command.
TEST_F(ExportCommandsTest, FailedWriteIsReportedAndKeepsTheList)
{
    Document.Make.Line({0, 0}, {1, 1});
    QDir(Folder.path()).mkdir(QStringLiteral("zajety.plt"));
    Write(QStringLiteral("toopen.txt"), "/stary/plik.plt\r\n");
    Prompts.AnswerFile(Path(QStringLiteral("zajety.plt"))).AnswerMessage(TModalResult::mrYes);
    Ok();
    Commands.SavePlt(Document);
    ASSERT_EQ(Messages().size(), 2);
    EXPECT_TRUE(Messages()[1].startsWith(texts::kWriteFailed.arg(Path(QStringLiteral("zajety.plt")), QString())));
    EXPECT_EQ(Prompts.Requests().back().Caption, QStringLiteral("Błąd"));
    EXPECT_EQ(Read(QStringLiteral("toopen.txt")), QByteArray("/stary/plik.plt\r\n"));
}

// A coordinate beyond what the format's numbers hold is refused with the message, nothing
// written, by every export: no file dialog, no "tmp.plt", no list, no plotter dialog.
TEST_F(ExportCommandsTest, CoordinatesTooLargeForTheFormatAreRefusedAndNothingIsWritten)
{
    for (const double far : {1e20, -1e20, std::numeric_limits<double>::infinity()}) {
        TFakeExportDocument document;
        document.Make.Line({0, 0}, {far, 5});
        bool plotted = false;
        Commands.SetShowPlotForm([&](const TPlotJob&, std::function<TPlotJob()>) { plotted = true; });
        kredix::TScriptedPromptService prompts;
        const kredix::TPromptServiceScope scope(prompts);
        for (int i = 0; i < 6; ++i)
            prompts.AnswerMessage(TModalResult::mrOk);
        Commands.SavePlt(document);
        EXPECT_FALSE(Commands.HandOff(document));
        EXPECT_FALSE(Commands.SavePltForCutting(document, {}));
        Commands.SaveEssi(document, {});
        Commands.SaveDxf(document, {});
        Commands.Plot(document);
        QStringList messages;
        for (const TPromptRecord& r : prompts.Requests())
            messages << r.Text;
        EXPECT_EQ(messages, QStringList(6, texts::kCoordinateOutOfRange)) << far;
        EXPECT_TRUE(prompts.AllAnswered());
        EXPECT_FALSE(plotted);
        EXPECT_EQ(QDir(Folder.path()).entryList(QDir::Files), QStringList()) << far;
    }
}

// Each writer turns millimetres into its own unit; the last value that fits is written, the next
// one is refused rather than clamped.
TEST_F(ExportCommandsTest, EachWriterRefusesTheFirstValueBeyondItsNumbers)
{
    const double hpglLimit = 2147483647.0 / kHpglUnitsPerMm;
    const double essiLimit = 214748364.7;
    const double dxfLimit = 214748.3647 * 25.4;
    const struct {
        const char* Name;
        double Limit;
        std::function<void(TFigureList, TExportSettings&)> Write;
    } rows[] = {
        {"HPGL", hpglLimit, [](TFigureList f, TExportSettings& s) { HpglText(f, s); }},
        {"ESSI", essiLimit, [](TFigureList f, TExportSettings& s) { EssiText(f, s, {}); }},
        {"DXF", dxfLimit, [](TFigureList f, TExportSettings& s) { DxfText(f, s, {}); }},
        {"plotter", 2147483647.0 * 25.4 / 1000, [](TFigureList f, TExportSettings& s) { BuildPlotterJob(f, s, {}); }},
    };
    for (const auto& row : rows) {
        TExportSettings settings;
        TFakeExportDocument inside;
        inside.Make.Line({0, 0}, {row.Limit * (1 - 1e-9), 0});
        EXPECT_NO_THROW(row.Write(inside.Figures(), settings)) << row.Name;
        TFakeExportDocument beyond;
        beyond.Make.Line({0, 0}, {row.Limit * (1 + 1e-9), 0});
        EXPECT_THROW(row.Write(beyond.Figures(), settings), ECoordinateRange) << row.Name;
    }
}

TEST_F(ExportCommandsTest, HandOffWithoutAConverterIsReported)
{
    Document.Make.Line({10, 5}, {30, 5}, kredix::clRed);
    Ok();
    EXPECT_FALSE(Commands.HandOff(Document));
    EXPECT_EQ(Read(QStringLiteral("tmp.plt")), QByteArray("IN;\r\nSP3;\r\nPU400 200;\r\nPD1200 200;\r\nSP0;\r\n"));
    EXPECT_EQ(Read(QStringLiteral("toopen.txt")), Path(QStringLiteral("tmp.plt")).toUtf8() + "\r\n");
    EXPECT_EQ(Messages(), QStringList{texts::kConverterNotStarted.arg(Path(QStringLiteral("frezik")))});
}

TEST_F(ExportCommandsTest, HandOffThatCannotWriteStartsNothing)
{
    Document.Make.Line({0, 0}, {1, 1});
    QDir(Folder.path()).mkdir(QStringLiteral("tmp.plt"));
    Ok();
    EXPECT_FALSE(Commands.HandOff(Document));
    ASSERT_EQ(Messages().size(), 1);
    EXPECT_TRUE(Messages()[0].startsWith(texts::kWriteFailed.arg(Path(QStringLiteral("tmp.plt")), QString())));
    EXPECT_EQ(Read(QStringLiteral("toopen.txt")), QByteArray("<none>"));
}

TEST_F(ExportCommandsTest, GroupQuestionOncePerGroupMet)
{
    Document.Make.Other(QStringLiteral("TFigureGrp"), {0, 0}, {1, 1});
    Document.Make.Line({0, 0}, {1, 1});
    Document.Make.Other(QStringLiteral("TFigureGrp"), {0, 0}, {2, 2});
    Document.Make.Line({5, 5}, {6, 6});
    // No to the first group: the message, and the second group asks again; Yes dissolves them.
    Prompts.AnswerMessage(TModalResult::mrNo).AnswerMessage(TModalResult::mrOk).AnswerMessage(TModalResult::mrYes);
    Prompts.AnswerFile(QString());
    Commands.SavePlt(Document);
    const QString question = texts::kUngroupFirstLine.arg(QStringLiteral("PLT")) + '\n' + texts::kUngroupSecondLine;
    EXPECT_EQ(Messages(), (QStringList{question, texts::kGroupsKept, question}));
    EXPECT_EQ(Document.Ungroupings, 1);
    EXPECT_EQ(Document.Figures().size(), 2u);
    EXPECT_TRUE(Document.Figures()[0]->GetSelected()); // select-all after the groups were dissolved
}

TEST_F(ExportCommandsTest, EssiAndDxfFilesHoldTheWritersText)
{
    Document.Make.Circle({20, 30}, 10, kredix::clRed);
    Document.Make.Other(QStringLiteral("TFigureGrp"), {0, 0}, {1, 1});
    Prompts.AnswerMessage(TModalResult::mrNo).AnswerMessage(TModalResult::mrOk);
    Prompts.AnswerFile(Path(QStringLiteral("wynik"))).AnswerMessage(TModalResult::mrOk);
    Commands.SaveEssi(Document, {QStringLiteral("/rys/a.lmd"), true});
    TExportSettings fresh;
    EXPECT_EQ(Read(QStringLiteral("wynik.esi")).toStdString(),
              EssiText(Document.Figures(), fresh, {true, QStringLiteral("/rys/a.lmd")}));
    EXPECT_EQ(Messages()[0], texts::kUngroupFirstLine.arg(QStringLiteral("ESSI")) + '\n' + texts::kUngroupSecondLine);
    EXPECT_EQ(Messages().last(), texts::kEssiSaved + Path(QStringLiteral("wynik.esi")));

    // The DXF file is in inches in both ruler systems.
    for (const bool inches : {false, true}) {
        Prompts.AnswerMessage(TModalResult::mrNo).AnswerMessage(TModalResult::mrOk);
        Prompts.AnswerFile(Path(inches ? QStringLiteral("cale.dxf") : QStringLiteral("mm.dxf")));
        Prompts.AnswerMessage(TModalResult::mrOk);
        Commands.SaveDxf(Document, {{}, inches});
    }
    EXPECT_EQ(Read(QStringLiteral("cale.dxf")), Read(QStringLiteral("mm.dxf")));
    EXPECT_EQ(Read(QStringLiteral("mm.dxf")).toStdString(), DxfText(Document.Figures(), fresh, {}));
    EXPECT_TRUE(Prompts.AllAnswered());
}

TEST_F(ExportCommandsTest, CuttingHandOffFollowsTheKnife)
{
    Document.Make.Polyline({{0, 0}, {40, 0}, {40, 20}, {0, 20}}, true);
    const TCuttingOptions options{true, 1.0, false, 0.4};
    ASSERT_TRUE(Commands.SavePltForCutting(Document, options));
    TExportSettings fresh;
    EXPECT_EQ(Read(QStringLiteral("tmp.plt")).toStdString(), HpglCuttingText(Document.Figures(), fresh, options));
    EXPECT_EQ(Read(QStringLiteral("toopen.txt")), Path(QStringLiteral("tmp.plt")).toUtf8() + "\r\n");
}

TEST_F(ExportCommandsTest, PromptsRefuseValuesOutsideTheirRanges)
{
    struct TCase {
        std::function<void(kredix::TScriptedPromptService&)> Answer;
        std::function<void(TExportCommands&)> Ask;
        bool Accepted;
    };
    const auto integer = [](int v) { return [v](kredix::TScriptedPromptService& p) { p.AnswerInteger(v); }; };
    const auto number = [](double v) { return [v](kredix::TScriptedPromptService& p) { p.AnswerFloat(v); }; };
    const auto segments = [](TExportCommands& c) { c.AskSegmentCount(); };
    const auto step = [](TExportCommands& c) { c.AskArcStep(); };
    const auto pen = [](TExportCommands& c) { c.AskDrillPen(); };
    const TCase cases[] = {
        {integer(0), segments, false}, {integer(-3), segments, false},
        {integer(1), segments, true},  {integer(100001), segments, false},
        {number(0.0), step, false},    {number(-1.0), step, false},
        {number(0.05), step, false},   {number(10.5), step, false},
        {number(0.1), step, true},     {number(10.0), step, true},
        {integer(0), pen, false},      {integer(9), pen, false},
        {integer(8), pen, true},       {integer(1), pen, true},
    };
    for (const TCase& c : cases) {
        TExportSettings settings;
        TExportCommands commands(settings, Folder.path());
        kredix::TScriptedPromptService prompts;
        kredix::TPromptServiceScope scope(prompts);
        c.Answer(prompts);
        if (!c.Accepted)
            prompts.AnswerMessage(TModalResult::mrOk);
        c.Ask(commands);
        EXPECT_TRUE(prompts.AllAnswered());
        const bool changed = settings.SegmentCount() != 0 || settings.ArcStep() != 0.0 || settings.DrillPen() != 0;
        EXPECT_EQ(changed, c.Accepted) << prompts.Requests()[0].Caption.toStdString();
    }
}

TEST_F(ExportCommandsTest, PromptsOfferTheValueInUseAndCancelKeepsIt)
{
    Prompts.CancelQuery(TPromptKind::pkInteger).CancelQuery(TPromptKind::pkFloat).AnswerInteger(5);
    Commands.AskSegmentCount();
    Commands.AskArcStep();
    Commands.AskDrillPen();
    EXPECT_EQ(Settings.SegmentCount(), 0);
    EXPECT_EQ(Settings.DrillPen(), 5);
    const auto& r = Prompts.Requests();
    ASSERT_EQ(r.size(), 3u);
    EXPECT_EQ(r[0].Caption, texts::kSegmentCaption);
    EXPECT_EQ(r[0].Text, texts::kSegmentPrompt);
    EXPECT_EQ(r[1].Caption, texts::kArcStepCaption);
    EXPECT_EQ(r[2].Text, texts::kDrillPenPrompt);
}

TEST_F(ExportCommandsTest, PlotShowsTheJobThenDeselectsEverything)
{
    Write(QStringLiteral("Kredix.ini"), "[PLOT]\r\nXDPI=254\r\nYDPI=254\r\n");
    Document.Make.Line({10, 10}, {20, 10});
    Document.Make.Star({0, 0}, 1);
    Document.NothingSelected();
    std::vector<TPlotJob> shown;
    Commands.SetShowPlotForm([&](const TPlotJob& job, std::function<TPlotJob()> rebuild) {
        shown.push_back(job);
        shown.push_back(rebuild());
    });
    Commands.Plot(Document);
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0].Text, "U110,110 D210,110 "); // the star at the origin reaches 1 mm below it
    EXPECT_EQ(shown[1].Text, shown[0].Text);
    EXPECT_FALSE(Document.HasSelection());

    TFakeExportDocument stars;
    stars.Make.Star({0, 0}, 1);
    Ok();
    Commands.Plot(stars);
    EXPECT_EQ(Messages(), QStringList{texts::kNothingToPlot});
    EXPECT_EQ(shown.size(), 2u);
    EXPECT_FALSE(stars.HasSelection());
}

TEST_F(ExportCommandsTest, SwatchesGiveThePenColourAndSolidStyle)
{
    Document.Make.Line({0, 0}, {1, 1});
    Commands.ApplyPenSwatch(Document, 3);
    Commands.ApplyPenSwatch(Document, 9);
    EXPECT_EQ(Document.Modifications, (std::vector<std::pair<int, int>>{{0, kredix::clRed}, {3, 0}}));
    Document.NothingSelected();
    Commands.ApplyPenSwatch(Document, 1);
    EXPECT_EQ(Document.Modifications.size(), 2u);
}

// The main window's ways into a file given one that cannot be read whole: a truncated drawing, a
// pipe and a folder named like a drawing, through Open, a recent item, a template and the command
// line. Each says why once and leaves the drawing, its name, title, undo steps, Modified flag and
// the recent list as they were; the file is not written and a pipe is never waited on.

#include "tests/TestFifo.h"
#include "tests/TestSupport.h"
#include "tests/app/mainwin/MainWindowSupport.h"

#include "document/drawing/TDrawingDocument.h"
#include "document/drawing/TDrawingTexts.h"
#include "model/figures/TBlock.h"
#include "model/figures/basic/TLine.h"
#include "model/records/TRecordWriter.h"
#include "platform/system/SafeFileRead.h"
#include "platform/system/TPlatformTexts.h"
#include "platform/system/TScriptedPromptService.h"

#include <QAction>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <ostream>
#include <tuple>
#include <utility>

namespace kdraw {
namespace {

using kdraw::test::TMainWindowFixture;
using kredix::TModalResult;

// A file that cannot be read whole, made in a folder of its own, and the message it gives.
struct TBadFile {
    const char* Name;
    std::function<QString(kredix::test::TFileScene& scene)> Make;
    std::function<QString(const QString& path)> Message;
};

void PrintTo(const TBadFile& file, std::ostream* os)
{
    *os << file.Name;
}

using TLineEnds = std::pair<kredix::TDoublePoint, kredix::TDoublePoint>;

// A drawing of these lines as another window saves it, without a preview.
QByteArray SavedLines(std::initializer_list<TLineEnds> lines)
{
    TMainWindowFixture other;
    for (const auto& [a, b] : lines)
        other.Canvas->AddLine(a, b);
    QByteArray bytes;
    other.Canvas->Document().SetSaveWithPreview(false);
    other.Canvas->Document().SaveToStream(bytes);
    return bytes;
}

// The readable part came in untitled and marked changed, in the window's title too.
void ExpectUntitledAndChanged(const TMainWindowFixture& f, const char* context = "")
{
    EXPECT_TRUE(f.Canvas->FileName().isEmpty()) << context;
    EXPECT_TRUE(f.Canvas->Modified()) << context;
    EXPECT_EQ(f.Window->windowTitle(), QStringLiteral("Kredix 2.8 wersja CNC  *")) << context;
}

// Save asks for a name, and the dialog is cancelled: the drawing stays untitled and the damaged
// file keeps its bytes.
void ExpectCancelledSaveKeeps(const TMainWindowFixture& f, kredix::TScriptedPromptService& prompts, const QString& path,
                              const QByteArray& bytes)
{
    prompts.AnswerFile(QString());
    f.Window->Action("Zapisz1")->trigger();
    EXPECT_TRUE(prompts.AllAnswered()) << prompts.Failures().join("; ").toStdString();
    EXPECT_TRUE(f.Canvas->FileName().isEmpty());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), bytes);
}

// Two lines saved by another window, cut in the middle of its first figure: nothing of it can
// be offered.
QString Truncated(kredix::test::TFileScene& scene)
{
    const QByteArray bytes = SavedLines({{{0, 0}, {10, 0}}, {{0, 0}, {0, 20}}});
    return scene.Write(QStringLiteral("uciety.lmd"), bytes.left(bytes.indexOf("TLine") + 20));
}

// Random bytes named as a template.
QString RandomBytes(kredix::test::TFileScene& scene)
{
    QByteArray bytes(2048, '\0');
    std::uint32_t state = 12345;
    for (char& byte : bytes) {
        state = state * 1103515245u + 12345u;
        byte = static_cast<char>(state >> 24);
    }
    return scene.Write(QStringLiteral("losowy.sza"), bytes);
}

// A template of two lines whose second line's "BaseEnd" lost a letter, so that its class part
// reads as more of its common part.
QString ChangedMarkerTemplate(kredix::test::TFileScene& scene)
{
    kredix::TDrawingDocument drawing;
    std::unique_ptr<kredix::TBlock> block = kredix::TFigure::Make<kredix::TBlock>(nullptr, 1, &drawing);
    const kredix::TFigurePen pen{1, kredix::TPenStyle::psSolid, kredix::clBlack};
    block->AddFigure(kredix::TLine::Create(nullptr, &drawing, 1, {0, 0}, {10, 0}, pen, std::nullopt));
    block->AddFigure(kredix::TLine::Create(nullptr, &drawing, 1, {0, 5}, {10, 5}, pen, std::nullopt));
    block->SetBlockName(QStringLiteral("szablon"));
    QByteArray record;
    kredix::TRecordWriter writer(record);
    block->SaveToStream(writer);
    record[record.lastIndexOf(kredix::TFigure::kBaseEnd) + 5] = '\0';
    return scene.Write(QStringLiteral("znacznik.sza"), record);
}

QString Fifo(kredix::test::TFileScene& scene)
{
    return scene.MakeFifo(QStringLiteral("potok.lmd"));
}

QString Folder(kredix::test::TFileScene& scene)
{
    return scene.MakeFolder(QStringLiteral("folder.lmd"));
}

std::function<QString(const QString&)> CannotRead(const QString& reason)
{
    return [&reason](const QString& path) { return kredix::CannotReadFileMessage(path, reason); };
}

const TBadFile kTruncated{"Truncated", &Truncated, CannotRead(kredix::texts::kReasonBadData)};
const TBadFile kRandom{"Random", &RandomBytes, CannotRead(kredix::texts::kReasonBadData)};
const TBadFile kChangedMarker{"ChangedMarker", &ChangedMarkerTemplate, CannotRead(kredix::texts::kReasonBadData)};
const TBadFile kFifo{"Fifo", &Fifo, CannotRead(kredix::texts::ReadReasonNotRegular)};
const TBadFile kFolder{"Folder", &Folder, CannotRead(kredix::texts::ReadReasonFolder)};

// What a failed open must leave alone.
struct TWindowState {
    QByteArray Drawing;
    QString FileName;
    QString Title;
    bool Modified;
    int UndoSteps;
    QString FirstRecent;
    bool operator==(const TWindowState&) const = default;
};

TWindowState StateOf(TMainWindowFixture& f)
{
    TWindowState state{{},
                       f.Canvas->FileName(),
                       f.Window->windowTitle(),
                       f.Canvas->Modified(),
                       f.Canvas->Document().UndoList().Count(),
                       f.Window->Settings().ReadRecentFiles()[0]};
    f.Canvas->Document().SaveToStream(state.Drawing);
    return state;
}

// How the user points the window at a file; the question a drawing with changes asks first is
// answered No, the message that follows OK.
struct TEntryPoint {
    const char* Name;
    // Before the window starts.
    std::function<void(TMainWindowFixture&, const QString&)> Prepare;
    std::function<void(TMainWindowFixture&, kredix::TScriptedPromptService&, const QString&)> Open;
};

void PrintTo(const TEntryPoint& entry, std::ostream* os)
{
    *os << entry.Name;
}

void NothingToPrepare(TMainWindowFixture&, const QString&) {}

const TEntryPoint kOpen{
    "Open", &NothingToPrepare, [](TMainWindowFixture& f, kredix::TScriptedPromptService& prompts, const QString& path) {
        prompts.AnswerMessage(TModalResult::mrNo).AnswerFile(path).AnswerMessage(TModalResult::mrOk);
        f.Window->Action("Otwrz1")->trigger();
    }};
const TEntryPoint kRecent{"Recent",
                          [](TMainWindowFixture& f, const QString& path) { f.Window->Settings().AddRecentFile(path); },
                          [](TMainWindowFixture& f, kredix::TScriptedPromptService& prompts, const QString&) {
                              prompts.AnswerMessage(TModalResult::mrNo).AnswerMessage(TModalResult::mrOk);
                              f.Window->RecentItems()[0]->trigger();
                          }};
const TEntryPoint kTemplate{"Template", &NothingToPrepare,
                            [](TMainWindowFixture& f, kredix::TScriptedPromptService& prompts, const QString& path) {
                                prompts.AnswerFile(path).AnswerMessage(TModalResult::mrOk);
                                f.Window->Action("Wczytajszablon1")->trigger();
                            }};

class FailedOpenWindowTest : public ::testing::TestWithParam<std::tuple<TEntryPoint, TBadFile>> {
protected:
    void TearDown() override { EXPECT_TRUE(FPrompts.AllAnswered()) << FPrompts.Failures().join("; ").toStdString(); }

    // The drawing of the window: saved under its name, then changed by one undoable step.
    void MakeNamedModifiedDrawing(TMainWindowFixture& f)
    {
        f.Window->FormActivate();
        f.Canvas->AddLine({0, 0}, {30, 0});
        const QString own = f.Folder.filePath(QStringLiteral("rysunki/wlasny.lmd"));
        ASSERT_TRUE(f.Canvas->Document().SaveToFile(own));
        f.Canvas->SetFileName(own);
        f.Window->UpdateTitle();
        const kredix::TFigurePtr line =
            kredix::TLine::Create(f.Canvas->Document().Layers()[0].get(), &f.Canvas->Document(), 1, {0, 5}, {30, 5},
                                  kredix::TFigurePen{1, kredix::TPenStyle::psSolid, kredix::clBlack}, std::nullopt);
        f.Canvas->Document().InsertFigure(line);
        f.Canvas->SetModified(true);
    }

    QByteArray Content(const QString& path) const
    {
        QFile file(path);
        return QFileInfo(path).isFile() && file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    kredix::test::TFileScene FScene;
    kredix::TScriptedPromptService FPrompts;
    kredix::TPromptServiceScope FScope{FPrompts};
};

TEST_P(FailedOpenWindowTest, SaysWhyOnceAndChangesNothing)
{
    const auto& [entry, bad] = GetParam();
    const QString path = bad.Make(FScene);
    const QByteArray content = Content(path);
    TMainWindowFixture f;
    entry.Prepare(f, path);
    MakeNamedModifiedDrawing(f);
    const TWindowState before = StateOf(f);
    const std::size_t asked = FPrompts.Requests().size();
    entry.Open(f, FPrompts, path);
    ASSERT_GT(FPrompts.Requests().size(), asked);
    EXPECT_EQ(FPrompts.Requests().back().Text, bad.Message(path));
    EXPECT_EQ(StateOf(f), before);
    EXPECT_EQ(Content(path), content);
    EXPECT_FALSE(FScene.Fifo && FScene.Fifo->WaitedOn());
}

INSTANTIATE_TEST_SUITE_P(Entries, FailedOpenWindowTest,
                         ::testing::Values(std::tuple{kOpen, kTruncated}, std::tuple{kOpen, kFifo},
                                           std::tuple{kOpen, kFolder}, std::tuple{kRecent, kTruncated},
                                           std::tuple{kRecent, kFifo}, std::tuple{kRecent, kFolder},
                                           std::tuple{kTemplate, kFifo}, std::tuple{kTemplate, kFolder},
                                           std::tuple{kTemplate, kRandom}, std::tuple{kTemplate, kChangedMarker}),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).Name) + std::get<1>(info.param).Name;
                         });

// The command line: the window starts with an empty, unnamed, unmodified drawing.
class FailedCommandLineTest : public ::testing::TestWithParam<TBadFile> {
protected:
    kredix::test::TFileScene FScene;
};

TEST_P(FailedCommandLineTest, SaysWhyAndStartsEmptyAndUnnamed)
{
    const QString path = GetParam().Make(FScene);
    kredix::TScriptedPromptService prompts;
    kredix::TPromptServiceScope scope(prompts);
    prompts.AnswerMessage(TModalResult::mrOk);
    TMainWindowFixture f(true, {path});
    f.Window->FormActivate();
    ASSERT_EQ(prompts.Requests().size(), 1u);
    EXPECT_EQ(prompts.Requests()[0].Text, GetParam().Message(path));
    EXPECT_TRUE(f.Canvas->Figures().empty());
    EXPECT_TRUE(f.Canvas->FileName().isEmpty());
    EXPECT_FALSE(f.Canvas->Modified());
    EXPECT_FALSE(FScene.Fifo && FScene.Fifo->WaitedOn());
}

INSTANTIATE_TEST_SUITE_P(Files, FailedCommandLineTest, ::testing::Values(kTruncated, kFifo, kFolder),
                         [](const auto& info) { return std::string(info.param.Name); });

// A drawing named on the command line whose figures are whole but whose last section is cut:
// after the message the user takes its readable part, which opens untitled and modified, and the
// damaged file is left as it was.
TEST(ReadablePartWindowTest, TheCommandLineOpensTheReadablePartUntitled)
{
    kredix::test::TFileScene scene;
    const QByteArray damaged = SavedLines({{{0, 0}, {10, 0}}, {{0, 0}, {0, 20}}}).chopped(3);
    const QString path = scene.Write(QStringLiteral("koniec.lmd"), damaged);
    kredix::TScriptedPromptService prompts;
    kredix::TPromptServiceScope scope(prompts);
    prompts.AnswerMessage(TModalResult::mrOk).AnswerMessage(TModalResult::mrYes);
    TMainWindowFixture f(true, {path});
    f.Window->FormActivate();
    ASSERT_EQ(prompts.Requests().size(), 2u);
    EXPECT_EQ(prompts.Requests()[0].Text, kredix::CannotReadFileMessage(path, kredix::texts::kReasonBadData));
    EXPECT_EQ(prompts.Requests()[1].Text, kredix::texts::kOpenReadablePart);
    EXPECT_EQ(f.Canvas->Figures().size(), 2u);
    EXPECT_TRUE(f.Canvas->FileName().isEmpty());
    EXPECT_TRUE(f.Canvas->Modified());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), damaged);
}

// Five lines saved by another window, the third one's length word and class name zeroed, opened
// through Open: after the message the user takes the readable part, the lines before and after
// the damage, which comes in untitled and modified. Save then asks for a name (cancelled here),
// and the damaged file is left as it was.
TEST(ReadablePartWindowTest, OpenOffersTheFiguresAfterZeroedBytesUntitled)
{
    kredix::test::TFileScene scene;
    QByteArray bytes = SavedLines(
        {{{0, 0}, {30, 0}}, {{0, 10}, {30, 10}}, {{0, 20}, {30, 20}}, {{0, 30}, {30, 30}}, {{0, 40}, {30, 40}}});
    qsizetype third = -1;
    for (int i = 0; i < 3; ++i)
        third = bytes.indexOf("TLine", third + 1);
    bytes.replace(third - 4, 16, QByteArray(16, '\0'));
    const QString path = scene.Write(QStringLiteral("zerowany.lmd"), bytes);
    kredix::TScriptedPromptService prompts;
    kredix::TPromptServiceScope scope(prompts);
    TMainWindowFixture f;
    f.Window->FormActivate();
    const std::size_t asked = prompts.Requests().size();
    prompts.AnswerFile(path).AnswerMessage(TModalResult::mrOk).AnswerMessage(TModalResult::mrYes);
    f.Window->Action("Otwrz1")->trigger();
    ASSERT_EQ(prompts.Requests().size(), asked + 3);
    EXPECT_EQ(prompts.Requests()[asked + 1].Text, kredix::CannotReadFileMessage(path, kredix::texts::kReasonBadData));
    EXPECT_EQ(prompts.Requests()[asked + 2].Text, kredix::texts::kOpenReadablePart);
    ASSERT_EQ(f.Canvas->Figures().size(), 4u);
    const double heights[] = {0, 10, 30, 40};
    for (std::size_t i = 0; i < 4; ++i)
        EXPECT_EQ(f.Canvas->Figures()[i]->GetPoint(1).Y, heights[i]);
    ExpectUntitledAndChanged(f);
    ExpectCancelledSaveKeeps(f, prompts, path, bytes);
}

// Drawings whose damage opened before as a whole drawing under their names, opened through Open:
// after the message the user takes the readable part, which comes in untitled and modified, with
// its figures, its second layer and the line's joins. The file stays as it was.
TEST(ReadablePartWindowTest, OpenOffersDrawingsDamagedOutsideTheirFigureRecordsUntitled)
{
    const struct {
        const char* File;
        std::size_t Figures;
    } files[] = {{"six-zeroed-segment-kind.lmd", 5},
                 {"six-zeroed-joins-length.lmd", 6},
                 {"six-count-lowered.lmd", 6},
                 {"six-zeroed-figures-header.lmd", 6},
                 {"six-zeroed-section-table.lmd", 6}};
    for (const auto& file : files) {
        const QString path = kredix::test::FixturePath(QStringLiteral("drawing/") + QString::fromLatin1(file.File));
        kredix::TScriptedPromptService prompts;
        kredix::TPromptServiceScope scope(prompts);
        TMainWindowFixture f;
        f.Window->FormActivate();
        const std::size_t asked = prompts.Requests().size();
        prompts.AnswerFile(path).AnswerMessage(TModalResult::mrOk).AnswerMessage(TModalResult::mrYes);
        f.Window->Action("Otwrz1")->trigger();
        ASSERT_EQ(prompts.Requests().size(), asked + 3) << file.File;
        EXPECT_EQ(prompts.Requests()[asked + 1].Text,
                  kredix::CannotReadFileMessage(path, kredix::texts::kReasonBadData));
        EXPECT_EQ(prompts.Requests()[asked + 2].Text, kredix::texts::kOpenReadablePart);
        ASSERT_EQ(f.Canvas->Figures().size(), file.Figures) << file.File;
        const auto* line = dynamic_cast<const kredix::TLine*>(f.Canvas->Figures()[2].get());
        ASSERT_NE(line, nullptr) << file.File;
        EXPECT_EQ(line->GetStartFigure(), f.Canvas->Figures()[0].get()) << file.File;
        EXPECT_EQ(f.Canvas->Document().GetLayerCount(), 2) << file.File;
        ExpectUntitledAndChanged(f, file.File);
    }
}

// Two lines saved by another window, the first line's "BaseEnd" with a letter zeroed (its class
// part then reads as more of its common part), through Open and through a recent item: after the
// message the user takes the readable part, the second line, which comes in untitled and
// modified. Save then asks for a name (cancelled here), and the damaged file is left as it was.
TEST(ReadablePartWindowTest, OpenAndRecentOfAChangedCommonPartMarkerComeInUntitled)
{
    kredix::test::TFileScene scene;
    QByteArray bytes = SavedLines({{{0, 0}, {30, 0}}, {{0, 10}, {30, 10}}});
    bytes[bytes.indexOf(kredix::TFigure::kBaseEnd) + 5] = '\0';
    const QString path = scene.Write(QStringLiteral("znacznik.lmd"), bytes);
    for (const bool recent : {false, true}) {
        SCOPED_TRACE(recent ? "recent" : "open");
        kredix::TScriptedPromptService prompts;
        kredix::TPromptServiceScope scope(prompts);
        TMainWindowFixture f;
        if (recent)
            f.Window->Settings().AddRecentFile(path);
        f.Window->FormActivate();
        const std::size_t asked = prompts.Requests().size();
        if (!recent)
            prompts.AnswerFile(path);
        prompts.AnswerMessage(TModalResult::mrOk).AnswerMessage(TModalResult::mrYes);
        recent ? f.Window->RecentItems()[0]->trigger() : f.Window->Action("Otwrz1")->trigger();
        ASSERT_GE(prompts.Requests().size(), asked + 2);
        EXPECT_EQ(prompts.Requests()[prompts.Requests().size() - 2].Text,
                  kredix::CannotReadFileMessage(path, kredix::texts::kReasonBadData));
        EXPECT_EQ(prompts.Requests().back().Text, kredix::texts::kOpenReadablePart);
        ASSERT_EQ(f.Canvas->Figures().size(), 1u);
        EXPECT_EQ(f.Canvas->Figures()[0]->GetPoint(1).Y, 10);
        ExpectUntitledAndChanged(f);
        ExpectCancelledSaveKeeps(f, prompts, path, bytes);
    }
}

} // namespace
} // namespace kdraw

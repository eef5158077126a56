// The exported functions called directly, as a careless or hostile plug-in would: without an
// active drawing, with arrays shorter than their counts, NULL addresses, handles of no figure of
// the drawing, bad pixel buffers, calls off the window thread, and errors inside a verb.

#include "document/drawing/TDrawingDocument.h"
#include "document/drawing/TDrawingTexts.h"
#include "document/drawing/TPluginVerbState.h"
#include "document/drawing/TScriptComponent.h"
#include "macro/plugin/kredix_plugin.h"
#include "model/figures/TFigure.h"
#include "model/figures/content/TBMPObject.h"
#include "platform/system/SafeFileRead.h"
#include "platform/system/TScriptedPromptService.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <climits>
#include <cstdio>
#include <thread>
#include <vector>

using namespace kredix;

namespace {

class ActiveDrawing : public ::testing::Test {
protected:
    void SetUp() override { SetActiveDrawing(&FDrawing); }
    void TearDown() override { ForgetDrawingTargets(&FDrawing); }

    LmFigure AddLine(double y, bool select = false) { return lmLine(0, 0, y, 10, y, 1, 0, 0, 0, select ? 1 : 0); }

    TDrawingDocument FDrawing;
};

} // namespace

TEST(NoActiveDrawing, EveryCallDoesNothingAndQueriesGiveZero)
{
    SetActiveDrawing(nullptr);
    lmShowGrids();
    lmSelectAll(0);
    lmRunMacro("begin end.");
    EXPECT_EQ(lmGetScale(), 0);
    EXPECT_EQ(lmIsGrids(), 0);
    EXPECT_EQ(lmGetGridStep(), 0.0);
    EXPECT_EQ(lmGetWWidth(), 0.0);
    EXPECT_EQ(lmLine(0, 0, 0, 1, 1, 1, 0, 0, 0, 0), 0);
    EXPECT_EQ(lmGetSelectionCount(), 0);
    EXPECT_EQ(lmGetLayerNbr("Warstwa bazowa"), 0);
    EXPECT_EQ(lmGetFigureBitmap(0).Bits, nullptr);
    double bound = 5;
    lmGetSelectionBounds(&bound, &bound, &bound, &bound);
    EXPECT_EQ(bound, 5);
}

struct TPolylineCase {
    const char* Name;
    int32_t High;
    int32_t Count;
    bool NullPoints;
    int ExpectedPoints; // -1: no figure
};

class PolylineArguments : public ActiveDrawing, public ::testing::WithParamInterface<TPolylineCase> {};

TEST_P(PolylineArguments, NeverReadPastTheArray)
{
    const TPolylineCase& c = GetParam();
    // Exactly three points: a read past them is caught by the address sanitizer.
    auto* points = new LmPoint[3]{{0, 0}, {10, 0}, {10, 10}};
    const LmPoint* arg = c.NullPoints ? nullptr : points;
    const LmFigure open = lmPolyLine(0, arg, c.High, c.Count, 1, 0, 0, 0, 1, 0, 0, 0);
    const LmFigure counted = lmvbPolyLine(0, arg, std::min(c.Count, c.High + 1), 1, 0, 0, 0, 1, 0, 0, 0);
    delete[] points;
    for (LmFigure figure : {open, counted}) {
        if (c.ExpectedPoints < 0) {
            EXPECT_EQ(figure, LM_NO_FIGURE);
            continue;
        }
        ASSERT_GT(figure, 0);
        EXPECT_EQ(TFigure::FromHandle(THandle(figure))->GetPointCount(), c.ExpectedPoints);
    }
}

INSTANTIATE_TEST_SUITE_P(Exports, PolylineArguments,
                         ::testing::Values(TPolylineCase{"CountPastTheArray", 2, 100, false, 3},
                                           TPolylineCase{"CountWithin", 2, 2, false, 2},
                                           TPolylineCase{"OnePoint", 2, 1, false, -1},
                                           TPolylineCase{"NegativeCount", 2, -3, false, -1},
                                           TPolylineCase{"NoArray", -1, 5, false, -1},
                                           TPolylineCase{"NullPoints", 2, 3, true, -1}),
                         [](const auto& info) { return std::string(info.param.Name); });

class SelectionHandleRoom : public ActiveDrawing, public ::testing::WithParamInterface<int32_t> {};

TEST_P(SelectionHandleRoom, WritesNoMoreThanTheRoomGiven)
{
    for (int i = 0; i < 3; ++i)
        AddLine(i, true);
    const int32_t capacity = GetParam();
    std::vector<LmFigure> buffer(std::size_t(std::max(capacity, 0)) + 1, -9);
    const int32_t written = lmGetSelectionHandles(buffer.data(), capacity);
    EXPECT_EQ(written, std::clamp(capacity, 0, 3));
    for (int32_t i = 0; i < written; ++i)
        EXPECT_EQ(buffer[std::size_t(i)], lmGetSelectionHandle(i));
    EXPECT_EQ(buffer[std::size_t(written)], -9);
    EXPECT_EQ(lmGetSelectionHandles(nullptr, 3), 0);
}

INSTANTIATE_TEST_SUITE_P(Exports, SelectionHandleRoom, ::testing::Values(-1, 0, 1, 2, 3, 10));

TEST_F(ActiveDrawing, CollectedFiguresStayWithinTheList)
{
    for (int i = 0; i < 4; ++i)
        AddLine(i, true);
    LmFigure items[3] = {0, 0, -9};
    LmFigureList list{items, 2, 0};
    lmCollectSelectedFigures(&list);
    EXPECT_EQ(list.Count, 2);
    EXPECT_EQ(items[2], -9);
    LmFigureList full{items, 2, 2};
    lmCollectSelectedFigures(&full);
    EXPECT_EQ(full.Count, 2);
    LmFigureList broken{items, 2, -4};
    lmCollectSelectedFigures(&broken);
    lmCollectSelectedFigures(nullptr);
    EXPECT_EQ(broken.Count, -4);
}

TEST_F(ActiveDrawing, SelectionBoundsSkipNullAddresses)
{
    double maxX = 5, maxY = 5, minX = 5, minY = 5;
    lmGetSelectionBounds(&maxX, &maxY, &minX, &minY);
    EXPECT_EQ(maxX + maxY + minX + minY, 0.0);
    lmGetSelectionBounds(nullptr, nullptr, nullptr, nullptr);
    AddLine(3, true);
    maxX = 0;
    lmGetSelectionBounds(&maxX, nullptr, nullptr, &minY);
    EXPECT_EQ(maxX, 10.0);
    EXPECT_EQ(minY, 3.0);
}

TEST_F(ActiveDrawing, HandlesOfNoFigureOfTheDrawingAreNil)
{
    TDrawingDocument other;
    SetActiveDrawing(&other);
    const LmFigure foreign = AddLine(1);
    SetActiveDrawing(&FDrawing);
    const LmFigure line = AddLine(2, true);
    const LmFigure gone = AddLine(3, true);
    lmDeSelectAll(0);
    lmSelectByPoint(0, 5, 3, 0);
    lmRemoveSelection();
    ASSERT_EQ(FDrawing.Figures().size(), 1u);
    const TDoublePoint before = FDrawing.Figures()[0]->GetPoint1();
    for (LmFigure handle : {foreign, gone, 0, -1, INT32_MAX}) {
        lmBoundLinePoint(handle, 1, LmPoint{5, 5});
        lmBoundLineToFigures(handle, line, line);
        lmBoundLineToFigures(line, handle, handle);
    }
    EXPECT_EQ(FDrawing.Figures()[0]->GetPoint1().X, before.X);
    EXPECT_TRUE(FDrawing.Figures()[0]->GetBoundLines().empty());
    EXPECT_EQ(other.Figures().size(), 1u);
    ForgetDrawingTargets(&other);
}

TEST_F(ActiveDrawing, AnErrorInAVerbStopsItsLaterCallsAndWaitsForTheHost)
{
    AddLine(1, true);
    BeginPluginVerb();
    const char* name = "unchanged";
    lmGetFigureType(&name, 1);
    EXPECT_STREQ(name, "unchanged");
    EXPECT_TRUE(PluginVerbFailed());
    EXPECT_EQ(AddLine(2), 0);
    EXPECT_EQ(lmGetSelectionCount(), 0);
    const std::optional<QString> error = EndPluginVerb();
    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(*error, QStringLiteral("List index out of bounds (1)"));
    EXPECT_EQ(FDrawing.Figures().size(), 1u);
    lmGetFigureType(&name, 0);
    EXPECT_STREQ(name, "TLine");
}

TEST_F(ActiveDrawing, AnErrorOutsideAVerbIsShownAtOnce)
{
    TScriptedPromptService prompts;
    prompts.AnswerMessage(TModalResult::mrOk);
    const TPromptServiceScope scope(prompts);
    lmGetFigureType(nullptr, 0);
    ASSERT_EQ(prompts.Requests().size(), 1u);
    EXPECT_EQ(prompts.Requests()[0].Text, QStringLiteral("List index out of bounds (0)"));
    EXPECT_GT(AddLine(1), 0);
}

TEST_F(ActiveDrawing, CallsOffTheWindowThreadDoNothing)
{
    AddLine(1, true);
    int32_t count = -1;
    LmFigure made = -1;
    std::thread worker([&] {
        count = lmGetSelectionCount();
        made = AddLine(2);
    });
    worker.join();
    EXPECT_EQ(count, 0);
    EXPECT_EQ(made, 0);
    EXPECT_EQ(FDrawing.Figures().size(), 1u);
}

struct TPixelCase {
    const char* Name;
    LmPixels Pixels;
};

class BadPixelBuffers : public ActiveDrawing, public ::testing::WithParamInterface<TPixelCase> {};

TEST_P(BadPixelBuffers, AreRefused)
{
    lmInsertBitmap(0, 0, 0, KREDIX_FIXTURES_DIR "/figures/dimensions.png", 0, 1);
    ASSERT_EQ(lmIsFigureBitmap(0), 1);
    const LmPixels before = lmGetFigureBitmap(0);
    LmPixels buffer = GetParam().Pixels;
    lmSetFigureBitmap(0, &buffer);
    lmDrawToDC(&buffer, 0, 0, 100);
    lmStretchToDC(&buffer, 0, 0, 10, 10);
    const LmPixels after = lmGetFigureBitmap(0);
    EXPECT_EQ(after.Width, before.Width);
    EXPECT_EQ(after.Height, before.Height);
}

namespace {
uint8_t gFourPixels[16];
}

INSTANTIATE_TEST_SUITE_P(Exports, BadPixelBuffers,
                         ::testing::Values(TPixelCase{"NoBits", {nullptr, 2, 2, 8}},
                                           TPixelCase{"NoWidth", {gFourPixels, 0, 2, 8}},
                                           TPixelCase{"NegativeHeight", {gFourPixels, 2, -2, 8}},
                                           TPixelCase{"StrideShorterThanARow", {gFourPixels, 2, 2, 4}},
                                           TPixelCase{"TooWide", {gFourPixels, 1 << 20, 1, INT32_MAX}}),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST_F(ActiveDrawing, PicturesAreLentAndCopied)
{
    AddLine(1, true);
    EXPECT_EQ(lmIsFigureBitmap(0), 0);
    lmDeSelectAll(0);
    lmInsertBitmap(0, 0, 0, KREDIX_FIXTURES_DIR "/figures/dimensions.png", 0, 1);
    const LmPixels lent = lmGetFigureBitmap(0);
    ASSERT_NE(lent.Bits, nullptr);
    EXPECT_GE(lent.Stride, lent.Width * 4);
    std::vector<uint32_t> red(4, 0xFFFF0000u);
    const LmPixels copy{reinterpret_cast<uint8_t*>(red.data()), 2, 2, 8};
    lmSetFigureBitmap(0, &copy);
    red.assign(4, 0);
    const auto* picture = dynamic_cast<const TBMPObject*>(FDrawing.Selection()[0].get());
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->GetPicture().size(), QSize(2, 2));
    EXPECT_EQ(picture->GetPicture().pixel(1, 1), 0xFFFF0000u);
}

TEST_F(ActiveDrawing, ThePageIsDrawnIntoACallersBuffer)
{
    lmRectangle(0, 0, 0, 100, 100, 5, 0, 0, 0, 0, 0);
    std::vector<uint32_t> pixels(64 * 64, 0xFF123456u);
    LmPixels dc{reinterpret_cast<uint8_t*>(pixels.data()), 64, 64, 64 * 4};
    lmStretchToDC(&dc, 0, 0, 64, 64);
    EXPECT_NE(std::count(pixels.begin(), pixels.end(), 0xFF123456u), std::ptrdiff_t(pixels.size()));
}

// The file imports of a plug-in: the editor's own DXF export (in inches, as its header says) comes
// in at its size, and a file that either import refuses is named in the message, a cut DXF file
// with where it ends and what was read.
TEST_F(ActiveDrawing, FileImportsReadTheEditorsDxfAtItsSizeAndNameTheFilesTheyRefuse)
{
    TScriptedPromptService prompts;
    prompts.AnswerMessage(TModalResult::mrOk).AnswerMessage(TModalResult::mrOk);
    const TPromptServiceScope scope(prompts);
    lmImportDXF(KREDIX_FIXTURES_DIR "/export/black-line.dxf", 0, 0);
    ASSERT_EQ(FDrawing.Figures().size(), 1u);
    const TDoubleRect box = FDrawing.Figures()[0]->GetBoundsRect();
    EXPECT_NEAR(box.Right - box.Left, 25.4, 1e-6);
    EXPECT_NEAR(std::abs(box.Bottom - box.Top), 50.8, 1e-6);
    EXPECT_TRUE(prompts.Requests().empty());

    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const auto write = [&](const char* name, const QByteArray& bytes) {
        const QString path = dir.filePath(QString::fromLatin1(name));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size());
        return path;
    };
    const QString wmf = write("zly.wmf", QByteArray(64, '\x7f'));
    const QString dxf = write("uciety.dxf", "0\nSECTION\n2\nENTITIES\n0\nLINE\n10\n0\n20\n0\n11\n5\n21\n5\n"
                                            "0\nLINE\n10\n1\n");
    EXPECT_EQ(lmImportWMF(0, wmf.toUtf8().constData(), 0), 0);
    lmImportDXF(dxf.toUtf8().constData(), 0, 0);
    ASSERT_EQ(prompts.Requests().size(), 2u);
    EXPECT_TRUE(prompts.Requests()[0].Text.startsWith(QStringLiteral("Nie można odczytać pliku ") + wmf + u':'))
        << prompts.Requests()[0].Text.toStdString();
    EXPECT_TRUE(prompts.Requests()[1].Text.startsWith(QStringLiteral("Nie można odczytać pliku ") + dxf + u':'))
        << prompts.Requests()[1].Text.toStdString();
    EXPECT_TRUE(prompts.Requests()[1].Text.contains(QStringLiteral("Plik kończy się w wierszu 18, w sekcji ENTITIES")))
        << prompts.Requests()[1].Text.toStdString();
    EXPECT_TRUE(prompts.Requests()[1].Text.endsWith(QStringLiteral("Odczytano obiekty: 1, bloki: 0.")))
        << prompts.Requests()[1].Text.toStdString();
    EXPECT_EQ(FDrawing.Figures().size(), 2u) << "the line read before the cut";
}

// Drawings that lost a curve's kind, a layer's name, the joins' length word or a section header,
// or whose section count was lowered: lmLoadFromFile refuses each, naming it, and lmLoadFromStream
// refuses its bytes; the drawing keeps its own line.
TEST_F(ActiveDrawing, DrawingLoadsRefuseDamagedFilesWhole)
{
    AddLine(5);
    for (const char* name :
         {"six-zeroed-segment-kind.lmd", "six-zeroed-layer-name.lmd", "six-zeroed-joins-length.lmd",
          "six-count-lowered.lmd", "six-zeroed-figures-header.lmd", "six-zeroed-section-table.lmd"}) {
        const QString path = QStringLiteral(KREDIX_FIXTURES_DIR "/drawing/") + QString::fromLatin1(name);
        TScriptedPromptService prompts;
        prompts.AnswerMessage(TModalResult::mrOk).AnswerMessage(TModalResult::mrOk);
        const TPromptServiceScope scope(prompts);
        lmLoadFromFile(path.toUtf8().constData());
        FILE* stream = std::fopen(path.toUtf8().constData(), "rb");
        ASSERT_NE(stream, nullptr);
        lmLoadFromStream(stream);
        std::fclose(stream);
        ASSERT_EQ(prompts.Requests().size(), 2u) << name;
        EXPECT_EQ(prompts.Requests()[0].Text, CannotReadFileMessage(path, texts::kReasonBadData)) << name;
        EXPECT_EQ(prompts.Requests()[1].Text, texts::kBadDataFormat) << name;
        ASSERT_EQ(FDrawing.Figures().size(), 1u) << name;
        EXPECT_EQ(FDrawing.GetLayerCount(), 1) << name;
    }
}

#ifdef KREDIX_KDRAW_PATH
TEST(KdrawProgram, ExportsEveryFunctionByName)
{
    QProcess nm;
    nm.start(QStringLiteral("nm"),
             {QStringLiteral("-D"), QStringLiteral("--defined-only"), QStringLiteral(KREDIX_KDRAW_PATH)});
    ASSERT_TRUE(nm.waitForFinished(60000));
    const QString symbols = QString::fromLatin1(nm.readAllStandardOutput());
    QSet<QString> found;
    for (const QString& line : symbols.split(QLatin1Char('\n')))
        if (const QString name = line.section(QLatin1Char(' '), -1); name.startsWith(QLatin1String("lm")))
            found.insert(name);
    QStringList missing;
#define CHECK(number, name)                                                                                            \
    if (!found.contains(QStringLiteral(#name)))                                                                        \
        missing << QStringLiteral(#name);
    LM_EXPORTS(CHECK)
#undef CHECK
    EXPECT_TRUE(missing.isEmpty()) << missing.join(QLatin1Char(' ')).toStdString();
    EXPECT_GE(found.size(), LM_EXPORT_COUNT);
}
#endif

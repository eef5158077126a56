// The drawing file: the writer against hand-made files (header, section table, the Document
// section of a known page with two guides), the reader of those files, the older page tags, the
// joins of a line bound to two circles, a drawing of every registered figure class read back to
// the same bytes, page values kept within bounds, opening and importing, saving to disk, and a
// table of corrupt files each reported once, leaving a usable drawing with a base layer.

#include "tests/TestSupport.h"
#include "tests/document/drawing/DrawingTestSupport.h"

#include "document/TLMDrawBox.h"
#include "document/drawing/TDrawingTexts.h"
#include "document/drawing/TLMDrawing.h"
#include "model/figures/TBlock.h"
#include "model/figures/TFigureRegistry.h"
#include "model/figures/basic/TCircle.h"
#include "model/figures/basic/TLine.h"
#include "model/figures/basic/TPolyline.h"
#include "model/figures/basic/TRectangle.h"
#include "model/records/ReadDrawingPreview.h"
#include "platform/system/TScriptedPromptService.h"

#include <QBuffer>
#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

namespace kredix {
namespace {

constexpr TFigurePen kPen{1, TPenStyle::psSolid, clBlack};

QByteArray Fixture(const char* name)
{
    const QByteArray bytes = test::ReadFixture(QStringLiteral("drawing/") + QLatin1String(name));
    EXPECT_FALSE(bytes.isEmpty()) << name;
    return bytes;
}

QByteArray Saved(TDrawingDocument& drawing)
{
    QByteArray bytes;
    drawing.SaveToStream(bytes);
    return bytes;
}

// Where each section starts (its length word) in a well-formed file, by name.
struct TSectionPlace {
    QByteArray Name;
    qsizetype LengthAt = 0;
    qsizetype PayloadAt = 0;
    qsizetype Length = 0;
};

std::vector<TSectionPlace> Sections(const QByteArray& file)
{
    std::vector<TSectionPlace> places;
    qsizetype at = 11;
    for (int i = 0; i < static_cast<unsigned char>(file[10]); ++i) {
        TSectionPlace place;
        place.LengthAt = at;
        place.Length = qFromLittleEndian<std::uint32_t>(file.constData() + at);
        const qsizetype nameEnd = file.indexOf('\0', at + 4);
        place.Name = file.mid(at + 4, nameEnd - at - 4);
        place.PayloadAt = nameEnd + 1;
        at = place.PayloadAt + place.Length;
        places.push_back(place);
    }
    return places;
}

QByteArray Payload(const QByteArray& file, const char* name)
{
    for (const TSectionPlace& place : Sections(file))
        if (place.Name == name)
            return file.mid(place.PayloadAt, place.Length);
    return {};
}

// An A4 landscape page with two guides, as page.lmd holds it.
void MakeKnownPage(TDrawingDocument& drawing)
{
    drawing.SetPageField(TPageField::PageOrient, 0);
    drawing.SetPageField(TPageField::PageLayout, 4);
    drawing.AddGuide({kGuideHorizontal, 20.5});
    drawing.AddGuide({kGuideVertical, 100.0});
}

class DrawingFileTest : public ::testing::Test {
protected:
    // Loads bytes that must read whole (no message).
    void Load(TDrawingDocument& drawing, const QByteArray& bytes,
              TDrawingDocument::TLoadMode mode = TDrawingDocument::TLoadMode::lmOpen)
    {
        const test::ExactRecord exact(bytes);
        ASSERT_TRUE(drawing.LoadFromStream(exact.View(), mode));
    }

    TDrawingDocument FDrawing;
};

TEST_F(DrawingFileTest, TheWriterGivesTheHandMadeFileOfAKnownPage)
{
    FDrawing.SetSaveWithPreview(false);
    MakeKnownPage(FDrawing);
    EXPECT_EQ(Saved(FDrawing).toHex(), Fixture("page.lmd").toHex());
}

TEST_F(DrawingFileTest, TheHeaderCountsTheSectionsWithAndWithoutPreview)
{
    for (const bool preview : {false, true}) {
        FDrawing.SetSaveWithPreview(preview);
        const QByteArray bytes = Saved(FDrawing);
        EXPECT_EQ(bytes.left(11).toHex(), QByteArray(preview ? "7b7dd4ea4c41a9d61a0005" : "7b7dd4ea4c41a9d61a0004"));
        std::vector<QByteArray> names;
        for (const TSectionPlace& place : Sections(bytes))
            names.push_back(place.Name);
        std::vector<QByteArray> expected{"Document", "Layers", "Figures", "Joins"};
        if (preview)
            expected.insert(expected.begin(), "Preview");
        EXPECT_EQ(names, expected);
        EXPECT_EQ(Sections(bytes).back().PayloadAt + Sections(bytes).back().Length, bytes.size());
    }
}

// The preview is the page thumbnail within 85 x 100, read by the open dialog and skipped here.
TEST_F(DrawingFileTest, ThePreviewIsTheThumbnailAndTheReaderSkipsIt)
{
    MakeKnownPage(FDrawing);
    FDrawing.AddFigure(TRectangle::Create(FDrawing.GetLayer(0), &FDrawing, 1, {10, 10}, {100, 100}, kPen,
                                          {TBrushStyle::bsSolid, clRed}));
    FDrawing.SetSaveWithPreview(true);
    const QByteArray bytes = Saved(FDrawing);
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    const QImage preview = ReadDrawingPreview(buffer);
    EXPECT_EQ(preview.size(), QSize(85, 60));
    TDrawingDocument read;
    Load(read, bytes);
    read.SetSaveWithPreview(false);
    FDrawing.SetSaveWithPreview(false);
    EXPECT_EQ(Saved(read), Saved(FDrawing));
}

TEST_F(DrawingFileTest, ReadingAKnownPageGivesItsValuesGuidesAndLayer)
{
    FDrawing.AddGuide({kGuideVertical, 1.0});
    Load(FDrawing, Fixture("page.lmd"));
    const TPageSettings page = FDrawing.GetPageSettings();
    EXPECT_EQ(page.WorkWidth, 297.0);
    EXPECT_EQ(page.WorkHeight, 210.0);
    EXPECT_EQ(page.PageLayout, TPageLayout::plA4);
    EXPECT_EQ(page.PageOrient, TPageOrient::poLandscape);
    EXPECT_EQ(page.GridStep, 5.0);
    EXPECT_EQ(page.Guides, (std::vector<TGuideLine>{{kGuideHorizontal, 20.5},
                                                    {kGuideVertical, 100.0}})); // opening emptied them first
    ASSERT_EQ(FDrawing.GetLayerCount(), 1);
    EXPECT_EQ(FDrawing.GetLayer(0)->GetName(), texts::kBaseLayerName);
    EXPECT_FALSE(FDrawing.Modified());
}

// With a view the page values go through the drawing box's own setters, and back out of them.
TEST_F(DrawingFileTest, TheDrawingComponentTakesThePageThroughItsSetters)
{
    TLMDrawing drawing;
    drawing.Guides().push_back({kGuideVertical, 3.0});
    ASSERT_TRUE(drawing.Document().LoadFromStream(Fixture("page.lmd")));
    EXPECT_EQ(drawing.WorkWidth(), 297.0);
    EXPECT_EQ(drawing.WorkHeight(), 210.0);
    EXPECT_EQ(drawing.PageLayout(), TPageLayout::plA4);
    EXPECT_EQ(drawing.Guides().size(), 2u);
    drawing.Document().SetSaveWithPreview(false);
    QByteArray saved;
    drawing.Document().SaveToStream(saved);
    EXPECT_EQ(saved.toHex(), Fixture("page.lmd").toHex());
}

// A drawing given its page without a view (a plug-in or a macro outside the window) stores the
// page it has: the same bytes as the window's drawing box with that page, and read back, the
// same page. A side left as it was keeps a standard layout.
TEST_F(DrawingFileTest, ADrawingWithoutAViewStoresThePageItHas)
{
    const struct {
        const char* Name;
        std::function<void(TDrawingDocument&)> Set;
        TPageLayout Layout;
    } rows[] = {
        {"frame",
         [](TDrawingDocument& d) {
             d.SetPageFrame({0, 0, 297, 210});
         },
         TPageLayout::plCustom},
        {"fields",
         [](TDrawingDocument& d) {
             d.SetPageField(TPageField::WorkWidth, 297);
             d.SetPageField(TPageField::WorkHeight, 210);
         },
         TPageLayout::plCustom},
        {"A4 frame",
         [](TDrawingDocument& d) {
             MakeKnownPage(d);
             d.ClearGuides();
             d.SetPageFrame({0, 0, 297, 210});
         },
         TPageLayout::plA4},
    };
    for (const auto& row : rows) {
        TDrawingDocument alone;
        alone.SetSaveWithPreview(false);
        row.Set(alone);
        TLMDrawing shown;
        shown.Document().SetSaveWithPreview(false);
        shown.SetPageLayout(row.Layout);
        shown.SetPageOrient(TPageOrient::poLandscape);
        shown.SetWorkWidth(297);
        shown.SetWorkHeight(210);
        shown.SetPageLayout(row.Layout);
        EXPECT_EQ(Saved(alone).toHex(), Saved(shown.Document()).toHex()) << row.Name;
        TDrawingDocument read;
        Load(read, Saved(alone));
        const TPageSettings page = read.GetPageSettings();
        EXPECT_EQ(page.WorkWidth, 297.0) << row.Name;
        EXPECT_EQ(page.WorkHeight, 210.0) << row.Name;
        EXPECT_EQ(page.PageOrient, TPageOrient::poLandscape) << row.Name;
        EXPECT_EQ(page.PageLayout, row.Layout) << row.Name;
    }
}

// The thumbnail draws at its own scale: a hit region the screen made stays the screen's, and a
// figure without one (changed since the last repaint) gets none in thumbnail pixels.
TEST_F(DrawingFileTest, SavingWithAPreviewLeavesTheHitRegionsOfTheView)
{
    TLMDrawing drawing;
    drawing.Surface()->resize(400, 400);
    TDrawingDocument& doc = drawing.Document();
    for (double x : {10.0, 70.0})
        doc.AddFigure(
            TRectangle::Create(doc.GetLayer(0), &doc, 1, {x, 10}, {x + 50, 60}, kPen, {TBrushStyle::bsSolid, clRed}));
    drawing.PaintSurface();
    TFigure& painted = *doc.Figures()[0];
    TFigure& changed = *doc.Figures()[1];
    ASSERT_TRUE(painted.GetRegion().IsReal());
    const TRect before = painted.GetRegion().Bounds();
    changed.FreeRegion();
    QByteArray saved;
    doc.SaveToStream(saved);
    EXPECT_EQ(painted.GetRegion().Bounds(), before);
    EXPECT_TRUE(changed.GetRegion().IsNone());
}

TEST_F(DrawingFileTest, OlderTagsGiveTenthsOfAMillimetre)
{
    Load(FDrawing, Fixture("legacy.lmd"));
    const TPageSettings page = FDrawing.GetPageSettings();
    EXPECT_EQ(page.GridStep, 5.0);
    EXPECT_EQ(page.WorkWidth, 297.0);
    EXPECT_EQ(page.WorkHeight, 210.0);
    EXPECT_EQ(page.Guides, (std::vector<TGuideLine>{{kGuideVertical, 12.5}}));
    ASSERT_EQ(FDrawing.GetLayerCount(), 2);
    EXPECT_TRUE(FDrawing.GetLayer(1)->IsGrayed());
    EXPECT_EQ(FDrawing.GetLayer(1)->GetName(), QStringLiteral("Szara"));
}

TEST_F(DrawingFileTest, ALineBoundToTwoCirclesStaysBoundThroughTheFile)
{
    const QByteArray fixture = Fixture("joins.lmd");
    Load(FDrawing, fixture);
    ASSERT_EQ(FDrawing.Figures().size(), 3u);
    auto* line = dynamic_cast<TLine*>(FDrawing.Figures()[2].get());
    ASSERT_TRUE(line);
    EXPECT_EQ(line->GetStartFigure(), FDrawing.Figures()[0].get());
    EXPECT_EQ(line->GetEndFigure(), FDrawing.Figures()[1].get());
    EXPECT_EQ(FDrawing.GetPageSettings().WorkWidth, 297.0);

    const QByteArray saved = Saved(FDrawing);
    EXPECT_EQ(Payload(saved, "Joins"), Payload(fixture, "Joins"));
    TDrawingDocument again;
    Load(again, saved);
    auto* reread = dynamic_cast<TLine*>(again.Figures()[2].get());
    ASSERT_TRUE(reread);
    EXPECT_EQ(reread->GetStartFigure(), again.Figures()[0].get());
    EXPECT_EQ(reread->GetEndFigure(), again.Figures()[1].get());
    FDrawing.SetSaveWithPreview(false);
    again.SetSaveWithPreview(false);
    EXPECT_EQ(Saved(again), Saved(FDrawing));
}

// Joins resolve to the first figure of a name; a name holding a comma loses its join.
TEST_F(DrawingFileTest, JoinsFollowNamesAsTheFileGivesThem)
{
    TLayer* layer = FDrawing.GetLayer(0);
    TFigurePtr first = TCircle::Create(layer, &FDrawing, 1, {0, 0}, 5, kPen, {});
    TFigurePtr second = TCircle::Create(layer, &FDrawing, 1, {50, 0}, 5, kPen, {});
    first->SetName(QStringLiteral("Koło"));
    second->SetName(QStringLiteral("Koło"));
    auto line = std::shared_ptr<TLine>(TLine::Create(layer, &FDrawing, 1, {5, 0}, {45, 0}, kPen, {}));
    auto comma = std::shared_ptr<TLine>(TLine::Create(layer, &FDrawing, 1, {5, 5}, {45, 5}, kPen, {}));
    comma->SetName(QStringLiteral("Linia,z przecinkiem"));
    for (const TFigurePtr& figure : {first, second, TFigurePtr(line), TFigurePtr(comma)})
        FDrawing.AddFigure(figure);
    line->BindEnd(second.get());
    comma->BindStart(first.get());
    TDrawingDocument read;
    Load(read, Saved(FDrawing));
    EXPECT_EQ(dynamic_cast<TLine&>(*read.Figures()[2]).GetEndFigure(), read.Figures()[0].get());
    EXPECT_EQ(dynamic_cast<TLine&>(*read.Figures()[3]).GetStartFigure(), nullptr);
    EXPECT_EQ(read.FindFigureByName(QStringLiteral("Koło")), read.Figures()[0].get());
}

// A circle "Koło2" and a line "Linia3", bound to it at both ends when bound is set.
std::shared_ptr<TLine> AddNamedPair(TDrawingDocument& drawing, double y, bool bound)
{
    TLayer* layer = drawing.GetLayer(0);
    TFigurePtr circle = TCircle::Create(layer, &drawing, 1, {0, y}, 5, kPen, {});
    auto line = std::shared_ptr<TLine>(TLine::Create(layer, &drawing, 1, {5, y}, {45, y}, kPen, {}));
    circle->SetName(QStringLiteral("Koło2"));
    line->SetName(QStringLiteral("Linia3"));
    drawing.AddFigure(circle);
    drawing.AddFigure(line);
    if (bound) {
        line->BindStart(circle.get());
        line->BindEnd(circle.get());
    }
    return line;
}

// A drawing read into an open one whose figures have the same names: each file's joins bind its
// own figures only, whichever order the sections come in.
TEST_F(DrawingFileTest, ImportedJoinsBindTheFiguresOfTheirOwnFile)
{
    TDrawingDocument source;
    AddNamedPair(source, 50, true);
    const QByteArray file = Saved(source);
    QByteArray joinsFirst = file.first(11);
    const std::vector<TSectionPlace> places = Sections(file);
    for (auto it = places.rbegin(); it != places.rend(); ++it)
        joinsFirst += file.mid(it->LengthAt, it->PayloadAt + it->Length - it->LengthAt);
    for (const QByteArray& bytes : {file, joinsFirst}) {
        TDrawingDocument open;
        const std::shared_ptr<TLine> own = AddNamedPair(open, 0, false);
        Load(open, bytes, TDrawingDocument::TLoadMode::lmImport);
        ASSERT_EQ(open.Figures().size(), 4u);
        auto* imported = dynamic_cast<TLine*>(open.Figures()[3].get());
        ASSERT_TRUE(imported);
        EXPECT_EQ(own->GetStartFigure(), nullptr);
        EXPECT_EQ(own->GetEndFigure(), nullptr);
        EXPECT_EQ(imported->GetStartFigure(), open.Figures()[2].get());
        EXPECT_EQ(imported->GetEndFigure(), open.Figures()[2].get());
    }
}

// Deleting the circle a line is bound to releases the line, so the file names no figure it does
// not hold; undo binds it again and redo releases it again. The same for a deleted line bound to
// a circle that stays.
TEST_F(DrawingFileTest, DeletedFiguresTakeTheirJoinsWithThemUntilUndo)
{
    const QByteArray joined("\xB4Linia3,Ko\xB3o2\0\xB5Linia3,Ko\xB3o2\0", 28); // Windows-1250
    for (const bool deleteCircle : {true, false}) {
        TDrawingDocument drawing;
        const std::shared_ptr<TLine> line = AddNamedPair(drawing, 0, true);
        TFigure* circle = drawing.Figures()[0].get();
        ASSERT_EQ(Payload(Saved(drawing), "Joins"), joined);
        (deleteCircle ? *circle : static_cast<TFigure&>(*line)).Select();
        drawing.Refresh();
        drawing.RemoveSelection();
        EXPECT_EQ(line->GetStartFigure(), nullptr);
        EXPECT_EQ(line->GetEndFigure(), nullptr);
        EXPECT_TRUE(circle->GetBoundLines().empty());
        EXPECT_EQ(Payload(Saved(drawing), "Joins"), QByteArray());
        drawing.Undo();
        EXPECT_EQ(line->GetStartFigure(), circle);
        EXPECT_EQ(line->GetEndFigure(), circle);
        EXPECT_EQ(Payload(Saved(drawing), "Joins"), joined);
        drawing.Redo();
        EXPECT_EQ(line->GetEndFigure(), nullptr);
        EXPECT_EQ(Payload(Saved(drawing), "Joins"), QByteArray());
    }
}

// A line bound to a figure that the drawing does not hold writes no join.
TEST_F(DrawingFileTest, NoJoinIsWrittenToAFigureOutsideTheFile)
{
    const std::shared_ptr<TLine> line = AddNamedPair(FDrawing, 0, false);
    const TFigurePtr outside = TCircle::Create(FDrawing.GetLayer(0), &FDrawing, 1, {90, 0}, 5, kPen, {});
    line->BindEnd(outside.get());
    EXPECT_EQ(Payload(Saved(FDrawing), "Joins"), QByteArray());
}

// A polyline bound at its start to one circle and at its end to another writes tag 182 for the
// start and 183 for the end, and each end comes back bound to its own circle.
TEST_F(DrawingFileTest, APolylineKeepsEachBoundEndThroughTheFile)
{
    TLayer* layer = FDrawing.GetLayer(0);
    TFigurePtr left = TCircle::Create(layer, &FDrawing, 1, {0, 0}, 5, kPen, {});
    TFigurePtr right = TCircle::Create(layer, &FDrawing, 1, {50, 0}, 5, kPen, {});
    auto polyline = std::shared_ptr<TPolyline>(
        TPolyline::Create(layer, &FDrawing, 1, {{5, 0}, {25, 10}, {45, 0}}, kPen, {}, TRowStyle::rsNone, false));
    left->SetName(QStringLiteral("Lewe"));
    right->SetName(QStringLiteral("Prawe"));
    polyline->SetName(QStringLiteral("Droga"));
    for (const TFigurePtr& figure : {left, right, TFigurePtr(polyline)})
        FDrawing.AddFigure(figure);
    polyline->BindStart(left.get());
    polyline->BindEnd(right.get());
    const QByteArray saved = Saved(FDrawing);
    EXPECT_EQ(Payload(saved, "Joins"), QByteArray("\xB6\x44roga,Lewe\0\xB7\x44roga,Prawe\0", 25));
    TDrawingDocument read;
    Load(read, saved);
    auto* reread = dynamic_cast<TPolyline*>(read.Figures()[2].get());
    ASSERT_TRUE(reread);
    EXPECT_EQ(reread->GetStartFigure(), read.Figures()[0].get());
    EXPECT_EQ(reread->GetEndFigure(), read.Figures()[1].get());
}

// Every class the drawing registers (the tools apart, which never enter a drawing), a nested
// group and a block: saved, read and saved again, the bytes do not change.
TEST_F(DrawingFileTest, EveryFigureClassReadsBackToTheSameBytes)
{
    TLayer* layer = FDrawing.GetLayer(FDrawing.NewLayer(QStringLiteral("Druga")));
    EXPECT_GE(test::AddEveryFigureClass(FDrawing, layer), 20);
    FDrawing.SetSaveWithPreview(false);
    const QByteArray first = Saved(FDrawing);
    TDrawingDocument read;
    read.SetSaveWithPreview(false);
    Load(read, first);
    EXPECT_EQ(read.Figures().size(), FDrawing.Figures().size());
    EXPECT_EQ(Saved(read), first);
    const auto* readBlock = dynamic_cast<const TBlock*>(read.Figures().back().get());
    ASSERT_TRUE(readBlock);
    ASSERT_EQ(readBlock->Children().size(), 2u);
    EXPECT_EQ(readBlock->Children()[0]->ClassName(), QStringLiteral("TFigureGrp"));
    EXPECT_EQ(readBlock->Children()[1]->ClassName(), QStringLiteral("TCircle"));
}

struct TPageValueCase {
    const char* Name;
    std::uint8_t Tag;
    double Value;
    double Expected; // the page width (or grid step for tag 220)
};

class PageValueTest : public DrawingFileTest, public ::testing::WithParamInterface<TPageValueCase> {};

// A Document section of one double tag, read into a page 100 mm wide with a 5 mm grid.
TEST_P(PageValueTest, SizesAndGridStepStayWithinBounds)
{
    const TPageValueCase& c = GetParam();
    QByteArray document(1, static_cast<char>(c.Tag));
    std::uint64_t bits;
    std::memcpy(&bits, &c.Value, sizeof bits);
    document.append(8, '\0');
    qToLittleEndian(bits, document.data() + 1);
    ASSERT_TRUE(FDrawing.ReadDocumentSection(document));
    const TPageSettings page = FDrawing.GetPageSettings();
    EXPECT_EQ(c.Tag == 220 ? page.GridStep : page.WorkWidth, c.Expected);
}

INSTANTIATE_TEST_SUITE_P(
    Bounds, PageValueTest,
    ::testing::Values(TPageValueCase{"Width", 221, 420.0, 420.0}, TPageValueCase{"NegativeWidth", 221, -5.0, 100.0},
                      TPageValueCase{"ZeroWidth", 221, 0.0, 100.0},
                      TPageValueCase{"NanWidth", 221, std::numeric_limits<double>::quiet_NaN(), 100.0},
                      TPageValueCase{"InfiniteWidth", 221, std::numeric_limits<double>::infinity(), 100.0},
                      TPageValueCase{"HugeWidth", 221, 1e300, kMaxPageMM}, TPageValueCase{"ZeroGrid", 220, 0.0, 5.0},
                      TPageValueCase{"HugeGrid", 220, 1e12, kMaxGridStepMM}),
    [](const ::testing::TestParamInfo<TPageValueCase>& info) { return info.param.Name; });

TEST_F(DrawingFileTest, AWidthThatIsNoNumberLeavesTheColoursAlone)
{
    const TPageSettings before = FDrawing.GetPageSettings();
    QByteArray document(1, static_cast<char>(221));
    document.append(8, '\0');
    qToLittleEndian(std::numeric_limits<std::uint64_t>::max(), document.data() + 1);
    ASSERT_TRUE(FDrawing.ReadDocumentSection(document));
    const TPageSettings after = FDrawing.GetPageSettings();
    EXPECT_EQ(after.WorkWidth, before.WorkWidth);
    EXPECT_EQ((std::tuple{after.BackGround, after.GridColor, after.GuideColor, after.PageColor}),
              (std::tuple{before.BackGround, before.GridColor, before.GuideColor, before.PageColor}));
}

TEST_F(DrawingFileTest, OlderNegativeSizesAreRefusedToo)
{
    QByteArray document("\x19\xF6\xFF\xFF\xFF", 5); // tag 25 = -10 tenths
    ASSERT_TRUE(FDrawing.ReadDocumentSection(document));
    EXPECT_EQ(FDrawing.GetPageSettings().WorkWidth, 100.0);
}

// An import keeps the page and the figures there are; they move to the new base layer.
TEST_F(DrawingFileTest, ImportingAppendsFiguresAndLeavesThePage)
{
    TLayer* old = FDrawing.GetLayer(FDrawing.NewLayer(QStringLiteral("Stara")));
    FDrawing.AddFigure(TLine::Create(old, &FDrawing, 1, {0, 0}, {1, 1}, kPen, {}));
    FDrawing.AddGuide({kGuideVertical, 7.0});
    Load(FDrawing, Fixture("joins.lmd"), TDrawingDocument::TLoadMode::lmImport);
    ASSERT_EQ(FDrawing.Figures().size(), 4u);
    EXPECT_EQ(FDrawing.Figures()[0]->GetLayer(), FDrawing.GetLayer(0));
    EXPECT_EQ(FDrawing.GetPageSettings().WorkWidth, 100.0);
    EXPECT_EQ(FDrawing.GetPageSettings().Guides.size(), 1u);
}

// Reading a file from disk reads it once and moves what it read into the drawing; the drawing
// must end as reading the same bytes in place leaves it, in either mode, over a drawing with its
// own page (zero at the top), layer, figure and guide: the same file written back, the same
// Modified flag, figures that name this drawing.
TEST_F(DrawingFileTest, ReadingAFileLeavesWhatReadingItsBytesLeaves)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("para.lmd"));
    TDrawingDocument source;
    MakeKnownPage(source);
    AddNamedPair(source, 50, true);
    ASSERT_TRUE(source.SaveToFile(path));
    const QByteArray bytes = Saved(source);
    const auto prepare = [](TDrawingDocument& drawing) {
        drawing.SetPageField(TPageField::VerticalZero, 1);
        TLayer* own = drawing.GetLayer(drawing.NewLayer(QStringLiteral("Własna")));
        TFigurePtr line = TLine::Create(own, &drawing, 1, {5, 5}, {9, 20}, kPen, {});
        line->SetName(QStringLiteral("Własna1"));
        drawing.AddFigure(line);
        drawing.AddGuide({kGuideVertical, 7.0});
    };
    for (const auto mode : {TDrawingDocument::TLoadMode::lmOpen, TDrawingDocument::TLoadMode::lmImport}) {
        TDrawingDocument fromFile;
        TDrawingDocument fromBytes;
        prepare(fromFile);
        prepare(fromBytes);
        ASSERT_TRUE(fromFile.LoadFromFile(path, mode));
        ASSERT_TRUE(fromBytes.MergeStream(bytes, mode));
        EXPECT_EQ(Saved(fromFile), Saved(fromBytes));
        EXPECT_EQ(fromFile.Modified(), fromBytes.Modified());
        for (const TFigurePtr& figure : fromFile.Figures())
            EXPECT_EQ(figure->GetDrawing(), &fromFile);
    }
}

// Saving clears Modified; reading a file into a drawing (which keeps the drawing's own figures)
// leaves it modified, as it holds what is in no file, and reading bytes as opening them does
// clears it.
TEST_F(DrawingFileTest, SavingAndOpeningAFileClearModified)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("rysunek.lmd"));
    MakeKnownPage(FDrawing);
    FDrawing.AddFigure(TLine::Create(FDrawing.GetLayer(0), &FDrawing, 1, {0, 0}, {1, 1}, kPen, {}));
    FDrawing.SetModified(true);
    ASSERT_TRUE(FDrawing.SaveToFile(path));
    EXPECT_FALSE(FDrawing.Modified());
    TDrawingDocument read;
    ASSERT_TRUE(read.LoadFromFile(path));
    EXPECT_TRUE(read.Modified());
    EXPECT_EQ(read.Figures().size(), 1u);
    TDrawingDocument opened;
    opened.SetModified(true);
    ASSERT_TRUE(opened.LoadFromStream(Saved(FDrawing)));
    EXPECT_FALSE(opened.Modified());
    EXPECT_TRUE(read.LoadFromFile(dir.filePath(QStringLiteral("brak.lmd"))));
    EXPECT_EQ(read.Figures().size(), 1u);
}

// A file read into a drawing is one undo step: undo puts the drawing's own layers back (its
// figure on its own layer again, the same layer active) and keeps the step before; redo brings
// the file's layers again.
TEST_F(DrawingFileTest, ALoadIsOneUndoStepThatPutsTheLayersBack)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("szara.lmd"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write(Fixture("legacy.lmd")) > 0);
    file.close();
    const auto layerNames = [this] {
        QStringList names;
        for (const auto& layer : FDrawing.Layers())
            names << layer->GetName();
        return names;
    };
    FDrawing.SetActiveLayer(FDrawing.NewLayer(QStringLiteral("Moja")));
    TLayer* own = FDrawing.GetLayer(1);
    const TFigurePtr line = TLine::Create(own, &FDrawing, 1, {0, 0}, {5, 5}, kPen, {});
    FDrawing.InsertFigure(line);
    const QStringList ownLayers = layerNames();
    const QByteArray before = Saved(FDrawing);
    ASSERT_EQ(FDrawing.UndoList().Count(), 1);

    ASSERT_TRUE(FDrawing.LoadFromFile(path, TDrawingDocument::TLoadMode::lmImport));
    const QStringList fileLayers{QStringLiteral("Warstwa bazowa"), QStringLiteral("Szara")};
    EXPECT_EQ(layerNames(), fileLayers);
    EXPECT_EQ(line->GetLayer(), FDrawing.GetLayer(0));
    EXPECT_TRUE(FDrawing.Modified());
    EXPECT_EQ(FDrawing.UndoList().Count(), 2);

    FDrawing.Undo();
    EXPECT_EQ(layerNames(), ownLayers);
    EXPECT_EQ(line->GetLayer(), own);
    EXPECT_EQ(FDrawing.ActiveLayer(), 1);
    EXPECT_EQ(Saved(FDrawing), before);
    FDrawing.Redo();
    EXPECT_EQ(layerNames(), fileLayers);
    EXPECT_EQ(line->GetLayer(), FDrawing.GetLayer(0));
    FDrawing.Undo();
    FDrawing.Undo();
    EXPECT_TRUE(FDrawing.Figures().empty()) << "the step before the load is still there";
    EXPECT_EQ(layerNames(), ownLayers);
}

TEST_F(DrawingFileTest, AFailedSaveSaysSoAndKeepsTheOldFile)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("nie/ma/takiego/katalogu.lmd"));
    TScriptedPromptService prompts;
    prompts.AnswerMessage(TModalResult::mrOk);
    TPromptServiceScope scope(prompts);
    FDrawing.SetModified(true);
    EXPECT_FALSE(FDrawing.SaveToFile(path));
    EXPECT_TRUE(FDrawing.Modified());
    ASSERT_EQ(prompts.Requests().size(), 1u);
    EXPECT_TRUE(prompts.Requests()[0].Text.startsWith(texts::kCannotSave.arg(path, QString()).left(20)));
}

// --- Corrupt files ---------------------------------------------------------------------------------

QByteArray PatchDword(QByteArray bytes, qsizetype at, std::uint32_t value)
{
    qToLittleEndian(value, bytes.data() + at);
    return bytes;
}

QByteArray WithoutSection(const QByteArray& file, const char* name)
{
    QByteArray out = file.left(11);
    int kept = 0;
    for (const TSectionPlace& place : Sections(file)) {
        if (place.Name == name)
            continue;
        out.append(file.mid(place.LengthAt, place.PayloadAt + place.Length - place.LengthAt));
        ++kept;
    }
    out[10] = static_cast<char>(kept);
    return out;
}

struct TCorruptCase {
    const char* Name;
    QByteArray (*Make)();
    bool LayersReplaced; // the header was sound, so reading began
};

const TSectionPlace& Place(const QByteArray& file, const char* name)
{
    static std::vector<TSectionPlace> places;
    places = Sections(file);
    for (const TSectionPlace& place : places)
        if (place.Name == name)
            return place;
    return places.front();
}

QByteArray TruncatedSection()
{
    const QByteArray file = Fixture("joins.lmd");
    const TSectionPlace& figures = Place(file, "Figures");
    return file.left(figures.PayloadAt + figures.Length / 2);
}

QByteArray LengthPastTheEnd()
{
    const QByteArray file = Fixture("page.lmd");
    return PatchDword(file, Place(file, "Document").LengthAt, 0xFFFFFF00u);
}

QByteArray FigureCountTooLarge()
{
    const QByteArray file = Fixture("joins.lmd");
    return PatchDword(file, Place(file, "Figures").PayloadAt, 0x7FFFFFFFu);
}

QByteArray RecordLengthPastTheSection()
{
    const QByteArray file = Fixture("joins.lmd");
    return PatchDword(file, Place(file, "Figures").PayloadAt + 4, 0x10000u);
}

QByteArray LayerCountTooLarge()
{
    const QByteArray file = Fixture("page.lmd");
    return PatchDword(file, Place(file, "Layers").PayloadAt, 0xFFFFFFFFu);
}

QByteArray UnknownTag()
{
    QByteArray file = Fixture("page.lmd");
    file[Place(file, "Document").PayloadAt + 5] = 0x05; // where tag 22 stood
    return file;
}

QByteArray GuidesNotWhole()
{
    QByteArray file = Fixture("page.lmd");
    const qsizetype guides = file.indexOf(QByteArray("\x97\x12\x00\x00\x00", 5));
    return PatchDword(file, guides + 1, 17);
}

QByteArray NoLayersSection()
{
    return WithoutSection(Fixture("joins.lmd"), "Layers");
}

QByteArray MoreSectionsThanThereAre()
{
    QByteArray file = Fixture("page.lmd");
    file[10] = 9;
    return file;
}

QByteArray NameWithoutItsEnd()
{
    QByteArray file = Fixture("page.lmd");
    const TSectionPlace& joins = Place(file, "Joins");
    return file.left(joins.LengthAt + 4) + QByteArray(100, 'J');
}

QByteArray GarbageAfterTheHeader()
{
    QByteArray file = Fixture("page.lmd").left(11);
    for (int i = 0; i < 300; ++i)
        file.append(static_cast<char>((i * 73 + 41) & 0xFF));
    return file;
}

QByteArray Garbage()
{
    QByteArray bytes;
    for (int i = 0; i < 300; ++i)
        bytes.append(static_cast<char>((i * 91 + 7) & 0xFF));
    return bytes;
}

QByteArray ShortHeader()
{
    return Fixture("page.lmd").left(9);
}

// The last join's text loses its zero byte: it runs to the end of the section.
QByteArray JoinWithoutItsEnd()
{
    const QByteArray file = WithoutSection(Fixture("joins.lmd"), "Document");
    const TSectionPlace& joins = Place(file, "Joins");
    return PatchDword(file.left(file.size() - 1), joins.LengthAt, static_cast<std::uint32_t>(joins.Length - 1));
}

// A figure whose record its class refuses (an embedded object whose stored storage runs past its
// end raises): the record is skipped and the section was not read whole.
QByteArray EmbeddedObjectOfNoStreamForm()
{
    const QByteArray record = test::ReadFixture(QStringLiteral("figures/ole-long.rec"));
    const QByteArray payload =
        PatchDword(PatchDword(QByteArray(8, '\0'), 0, 1), 4, static_cast<std::uint32_t>(record.size())) + record;
    QByteArray file = WithoutSection(Fixture("page.lmd"), "Figures");
    file += PatchDword(QByteArray(4, '\0'), 0, static_cast<std::uint32_t>(payload.size()));
    file += QByteArray("Figures\0", 8) + payload;
    ++file[10];
    return file;
}

class CorruptFileTest : public ::testing::TestWithParam<TCorruptCase> {};

TEST_P(CorruptFileTest, TheFaultIsReportedOnceAndTheDrawingStaysUsable)
{
    const TCorruptCase& c = GetParam();
    TDrawingDocument drawing;
    drawing.NewLayer(QStringLiteral("Przed"));
    drawing.SetActiveLayer(1);
    const QByteArray bytes = c.Make();
    const test::ExactRecord exact(bytes);
    TScriptedPromptService prompts;
    prompts.AnswerMessage(TModalResult::mrOk);
    {
        TPromptServiceScope scope(prompts);
        EXPECT_FALSE(drawing.LoadFromStream(exact.View()));
    }
    ASSERT_EQ(prompts.Requests().size(), 1u);
    EXPECT_EQ(prompts.Requests()[0].Text, texts::kBadDataFormat);
    ASSERT_GE(drawing.GetLayerCount(), 1);
    if (c.LayersReplaced && drawing.GetLayerCount() == 1) {
        EXPECT_EQ(drawing.GetLayer(0)->GetName(), texts::kBaseLayerName);
    }
    EXPECT_GE(drawing.ActiveLayer(), 0);
    EXPECT_LT(drawing.ActiveLayer(), drawing.GetLayerCount());
    drawing.AddFigure(TLine::Create(drawing.GetLayer(drawing.ActiveLayer()), &drawing, 1, {0, 0}, {1, 1}, kPen, {}));
    drawing.SelectAll(0);
    drawing.MoveSelection(1, 1);
    TDrawingDocument again;
    EXPECT_TRUE(again.LoadFromStream(Saved(drawing)));
    EXPECT_EQ(again.Figures().size(), drawing.Figures().size());
}

INSTANTIATE_TEST_SUITE_P(
    Files, CorruptFileTest,
    ::testing::Values(TCorruptCase{"TruncatedSection", &TruncatedSection, true},
                      TCorruptCase{"LengthPastTheEnd", &LengthPastTheEnd, true},
                      TCorruptCase{"FigureCountTooLarge", &FigureCountTooLarge, true},
                      TCorruptCase{"RecordLengthPastTheSection", &RecordLengthPastTheSection, true},
                      TCorruptCase{"LayerCountTooLarge", &LayerCountTooLarge, true},
                      TCorruptCase{"UnknownTag", &UnknownTag, true},
                      TCorruptCase{"GuidesNotWhole", &GuidesNotWhole, true},
                      TCorruptCase{"NoLayersSection", &NoLayersSection, true},
                      TCorruptCase{"MoreSectionsThanThereAre", &MoreSectionsThanThereAre, true},
                      TCorruptCase{"NameWithoutItsEnd", &NameWithoutItsEnd, true},
                      TCorruptCase{"JoinWithoutItsEnd", &JoinWithoutItsEnd, true},
                      TCorruptCase{"GarbageAfterTheHeader", &GarbageAfterTheHeader, true},
                      TCorruptCase{"EmbeddedObjectOfNoStreamForm", &EmbeddedObjectOfNoStreamForm, true},
                      TCorruptCase{"Garbage", &Garbage, false}, TCorruptCase{"ShortHeader", &ShortHeader, false}),
    [](const ::testing::TestParamInfo<TCorruptCase>& info) { return info.param.Name; });

// What a sound part of a damaged file holds stays: the figures before the cut, on the base layer
// when the layers are missing.
TEST(CorruptFileContentTest, WhatWasReadBeforeTheFaultStays)
{
    TScriptedPromptService prompts;
    prompts.AnswerMessage(TModalResult::mrOk).AnswerMessage(TModalResult::mrOk);
    TPromptServiceScope scope(prompts);
    TDrawingDocument noLayers;
    noLayers.LoadFromStream(NoLayersSection());
    ASSERT_EQ(noLayers.Figures().size(), 3u);
    EXPECT_EQ(noLayers.Figures()[0]->GetLayer(), noLayers.GetLayer(0));
    EXPECT_TRUE(dynamic_cast<TLine&>(*noLayers.Figures()[2]).GetStartFigure());
    TDrawingDocument unknownTag;
    unknownTag.LoadFromStream(UnknownTag());
    EXPECT_EQ(unknownTag.GetPageSettings().Guides.size(), 0u);
    EXPECT_EQ(unknownTag.GetLayerCount(), 1);
}

} // namespace
} // namespace kredix

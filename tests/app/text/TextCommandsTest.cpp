// Text as geometry: the strokes-to-text step as golden texts, TrueType text from the installed
// stand-in fonts (contours of letters with and without holes, the precision, the box of "H"
// against FreeType's, the zero corner at the top or the bottom alike), the command on a drawing
// as one undo step, and letter blocks from block files made by the drawing itself.

#include "tests/app/import/ImportTestSupport.h"

#include "document/drawing/TDrawingDocument.h"

#include "app/text/StrokesToMacro.h"
#include "app/text/TextCommands.h"
#include "model/figures/TBlock.h"
#include "model/figures/basic/TPolyline.h"
#include "platform/glyph/FontFileLookup.h"
#include "platform/glyph/TTTFToVectorConverter.h"
#include "platform/system/TScriptedPromptService.h"

#include <QTemporaryDir>

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_BBOX_H
#include FT_OUTLINE_H

#include <algorithm>
#include <cmath>

namespace kdraw::test {
namespace {

using namespace kredix;
using glyph::TStroke;
using glyph::TStrokeCollection;

// A closed contour through the points, as the converter gives one.
void AddContour(TStrokeCollection& strokes, int contour, std::initializer_list<std::pair<int, int>> points)
{
    const std::vector<std::pair<int, int>> p(points);
    for (std::size_t i = 0; i < p.size(); ++i) {
        const auto& [x1, y1] = p[i];
        const auto& [x2, y2] = p[(i + 1) % p.size()];
        strokes.Add(TStroke{contour, x1, y1, x2, y2});
    }
}

TEST(StrokesToMacroTest, EachContourIsAPolygonInMillimetresOfTheSize)
{
    TStrokeCollection strokes;
    AddContour(strokes, 0, {{0, 0}, {1000, 0}, {1000, 1000}, {0, 1000}});
    AddContour(strokes, 1, {{1500, -200}, {2500, -200}, {2000, 600}});
    EXPECT_EQ(
        StrokesToMacro(strokes, {10.0, false, 297.0}),
        Golden({"setpointarray(0,0.000,0.000);", "setpointarray(1,10.000,0.000);", "setpointarray(2,10.000,10.000);",
                "setpointarray(3,0.000,10.000);", "polygon;", "setpointarray(0,15.000,-2.000);",
                "setpointarray(1,25.000,-2.000);", "setpointarray(2,20.000,6.000);", "polygon;"}));
    // With the zero corner at the top Y runs down from the top: the page's bottom edge is at 297.
    EXPECT_EQ(StrokesToMacro(strokes, {10.0, true, 297.0}),
              Golden({"setpointarray(0,0.000,297.000);", "setpointarray(1,10.000,297.000);",
                      "setpointarray(2,10.000,287.000);", "setpointarray(3,0.000,287.000);", "polygon;",
                      "setpointarray(0,15.000,299.000);", "setpointarray(1,25.000,299.000);",
                      "setpointarray(2,20.000,291.000);", "polygon;"}));
}

TEST(StrokesToMacroTest, NoStrokesNoText)
{
    EXPECT_EQ(StrokesToMacro(TStrokeCollection{}, {100.0, false, 297.0}), std::string());
}

TStrokeCollection Strokes(const char* face, const QString& text, int precision = 5)
{
    glyph::TTTFToVectorConverter converter;
    TFont font = converter.GetFont();
    font.Name = QString::fromLatin1(face);
    converter.SetFont(font);
    converter.SetPrecision(precision);
    return converter.ConvertText(text).value_or(TStrokeCollection{});
}

std::size_t Count(const std::string& text, std::string_view statement)
{
    const std::vector<std::string> lines = TextLines(text);
    return std::size_t(std::count_if(lines.begin(), lines.end(),
                                     [&](const std::string& line) { return line.starts_with(statement); }));
}

struct TLetterRow {
    const char* Face;
    const char* Text;
    std::size_t Polygons;
};

class TrueTypeLetterTest : public ::testing::TestWithParam<TLetterRow> {};

// Outer outlines and holes alike are polygons; every stroke's start is one point.
TEST_P(TrueTypeLetterTest, ContoursArePolygons)
{
    const TStrokeCollection strokes = Strokes(GetParam().Face, QString::fromUtf8(GetParam().Text));
    const std::string text = StrokesToMacro(strokes, {100.0, false, 297.0});
    ExpectOnlyGeneratedStatements(text);
    EXPECT_EQ(Count(text, "polygon;"), GetParam().Polygons);
    EXPECT_EQ(Count(text, "setpointarray("), std::size_t(strokes.Count()));
    EXPECT_EQ(ShapesOf(text).size(), GetParam().Polygons);
}

INSTANTIATE_TEST_SUITE_P(Fonts, TrueTypeLetterTest,
                         ::testing::Values(TLetterRow{"DejaVu Sans", "O", 2}, TLetterRow{"DejaVu Sans", "A", 2},
                                           TLetterRow{"DejaVu Sans", "l", 1}, TLetterRow{"Liberation Sans", "O", 2},
                                           TLetterRow{"Liberation Sans", "A", 2},
                                           TLetterRow{"Liberation Sans", "l", 1}),
                         [](const auto& info) {
                             std::string name = std::string(info.param.Face) + "_" + info.param.Text;
                             std::replace(name.begin(), name.end(), ' ', '_');
                             return name;
                         });

TEST(TrueTypeTextTest, PrecisionOneAgainstAHundred)
{
    const std::string coarse = StrokesToMacro(Strokes("DejaVu Sans", QStringLiteral("O"), 1), {100.0, false, 0.0});
    const std::string fine = StrokesToMacro(Strokes("DejaVu Sans", QStringLiteral("O"), 100), {100.0, false, 0.0});
    EXPECT_GT(Count(coarse, "setpointarray("), 8u);
    EXPECT_EQ(Count(fine, "setpointarray("), 100 * Count(coarse, "setpointarray("));
    EXPECT_EQ(Count(fine, "polygon;"), Count(coarse, "polygon;"));
}

// FreeType's box of the unhinted glyph at 1024 points and 96 dpi, in whole pixels.
TDoubleRect FreeTypeBoxOfH(const char* face)
{
    const std::optional<glyph::TFontFile> file = glyph::FindFontFile(QString::fromLatin1(face), false, false);
    EXPECT_TRUE(file.has_value());
    FT_Library library = nullptr;
    FT_Init_FreeType(&library);
    FT_Face ftFace = nullptr;
    FT_New_Face(library, file->Path.constData(), file->Index, &ftFace);
    FT_Set_Char_Size(ftFace, 0, 1024 * 64, 96, 96);
    FT_Load_Char(ftFace, 'H', FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP);
    FT_BBox box;
    FT_Outline_Get_BBox(&ftFace->glyph->outline, &box);
    FT_Done_Face(ftFace);
    FT_Done_FreeType(library);
    return {std::nearbyint(box.xMin / 64.0), std::nearbyint(box.yMin / 64.0), std::nearbyint(box.xMax / 64.0),
            std::nearbyint(box.yMax / 64.0)};
}

TDoubleRect ShapesBox(const std::vector<TTextShape>& shapes)
{
    TDoubleRect box{INFINITY, INFINITY, -INFINITY, -INFINITY};
    for (const TTextShape& shape : shapes)
        for (const TDoublePoint& p : shape.Points)
            box = {std::min(box.Left, p.X), std::min(box.Top, p.Y), std::max(box.Right, p.X),
                   std::max(box.Bottom, p.Y)};
    return box;
}

class BoxOfHTest : public ::testing::TestWithParam<const char*> {};

// At size 1000 a font unit is a millimetre: the drawn box is FreeType's box.
TEST_P(BoxOfHTest, IsFreeTypesBox)
{
    const TDoubleRect expected = FreeTypeBoxOfH(GetParam());
    const std::string text = StrokesToMacro(Strokes(GetParam(), QStringLiteral("H")), {1000.0, false, 0.0});
    const TDoubleRect box = ShapesBox(ShapesOf(text));
    EXPECT_DOUBLE_EQ(box.Left, expected.Left);
    EXPECT_DOUBLE_EQ(box.Top, 0.0) << "on the baseline";
    EXPECT_DOUBLE_EQ(box.Top, expected.Top);
    EXPECT_DOUBLE_EQ(box.Right, expected.Right);
    EXPECT_DOUBLE_EQ(box.Bottom, expected.Bottom);
}

INSTANTIATE_TEST_SUITE_P(Fonts, BoxOfHTest, ::testing::Values("DejaVu Sans", "Liberation Sans"), [](const auto& info) {
    std::string name = info.param;
    std::replace(name.begin(), name.end(), ' ', '_');
    return name;
});

TEST(TrueTypeTextTest, ZeroCornerAtTheTopOrTheBottomPutsTheTextInOnePlace)
{
    const TStrokeCollection strokes = Strokes("DejaVu Sans", QStringLiteral("Ąg"));
    const std::vector<TTextShape> bottom = ShapesOf(StrokesToMacro(strokes, {50.0, false, 210.0}));
    const std::vector<TTextShape> top = ShapesOf(StrokesToMacro(strokes, {50.0, true, 210.0}));
    ASSERT_EQ(bottom.size(), top.size());
    for (std::size_t i = 0; i < bottom.size(); ++i) {
        ASSERT_EQ(bottom[i].Points.size(), top[i].Points.size());
        for (std::size_t k = 0; k < bottom[i].Points.size(); ++k) {
            EXPECT_DOUBLE_EQ(top[i].Points[k].X, bottom[i].Points[k].X);
            EXPECT_NEAR(top[i].Points[k].Y, 210.0 - bottom[i].Points[k].Y, 1e-9);
        }
    }
}

// --- The TrueType command on a drawing ------------------------------------------------------------

class TextCommandsTest : public ::testing::Test {
protected:
    TextCommandsTest() : FScope(FPrompts) {}

    TScriptedPromptService FPrompts;
    TPromptServiceScope FScope;
    TDrawingDocument FDrawing;
};

TEST_F(TextCommandsTest, WritesEachContourAsAClosedPolylineInOneUndoStep)
{
    TTrueTypeText request;
    request.FontName = QStringLiteral("DejaVu Sans");
    request.Size = 20.0;
    request.Text = QStringLiteral("Ąg");
    const std::vector<TFigurePtr> drawn = WriteTrueTypeText(FDrawing, request);
    const int contours = Strokes("DejaVu Sans", request.Text).ContourCount();
    ASSERT_GE(contours, 4);
    ASSERT_EQ(drawn.size(), std::size_t(contours));
    for (const TFigurePtr& figure : drawn) {
        const auto* polyline = dynamic_cast<const TPolyline*>(figure.get());
        ASSERT_NE(polyline, nullptr);
        EXPECT_TRUE(polyline->IsClosed());
        EXPECT_EQ(polyline->GetLayer(), FDrawing.GetLayer(FDrawing.ActiveLayer()));
    }
    EXPECT_TRUE(FDrawing.Modified());
    FDrawing.Undo();
    EXPECT_TRUE(FDrawing.Figures().empty());
    FDrawing.Redo();
    EXPECT_EQ(FDrawing.Figures().size(), drawn.size());
}

TEST_F(TextCommandsTest, TextsThatDrawNothing)
{
    const auto drawnBy = [&](const QString& face, const QString& text, double size = 100.0) {
        TTrueTypeText request;
        request.FontName = face;
        request.Text = text;
        request.Size = size;
        return WriteTrueTypeText(FDrawing, request).size();
    };
    const QString dejaVu = QStringLiteral("DejaVu Sans");
    EXPECT_EQ(drawnBy(dejaVu, QString()), 0u);
    EXPECT_EQ(drawnBy(dejaVu, QStringLiteral(" ")), 0u);
    EXPECT_EQ(drawnBy(dejaVu, QStringLiteral("   ")), 0u) << "blanks only: no strokes, no scale";
    EXPECT_EQ(drawnBy(QStringLiteral("Kredix No Such Face"), QStringLiteral("A")), 0u);
    EXPECT_EQ(drawnBy(dejaVu, QStringLiteral("A"), 2.0), 0u);
    EXPECT_EQ(drawnBy(dejaVu, QStringLiteral("A"), NAN), 0u);
    EXPECT_TRUE(FDrawing.Figures().empty());
    EXPECT_EQ(FDrawing.UndoList().Count(), 0);
    EXPECT_GT(drawnBy(dejaVu, QStringLiteral(" l")), 0u);
}

// --- Letter blocks ---------------------------------------------------------------------------------

class LetterBlockTest : public TextCommandsTest {
protected:
    void SetUp() override
    {
        FDrawing.SetBlockDirectory(FFolder.path() + QLatin1Char('/'));
        MakeLetter(QStringLiteral("65.lmb"), 4, 8);                  // A
        MakeLetter(QStringLiteral("185.lmb"), 2, 5);                 // ą
        MakeLetter(QStringLiteral("p66.lmb"), 6, 6);                 // B with the prefix "p"
        QFile notABlock(FFolder.filePath(QStringLiteral("67.lmb"))); // C
        ASSERT_TRUE(notABlock.open(QIODevice::WriteOnly));
        notABlock.write("not a block file");
    }

    // A block of one rectangle width by height, made by a drawing of its own.
    void MakeLetter(const QString& name, double width, double height)
    {
        TDrawingDocument maker;
        maker.Rectangle(0, {100, 100}, {100 + width, 100 + height}, TFigurePen{}, TFigureBrush{}, true);
        maker.Refresh();
        maker.MakeSelectionBlock(FFolder.filePath(name));
        ASSERT_TRUE(QFileInfo::exists(FFolder.filePath(name)));
    }

    QTemporaryDir FFolder;
};

TEST_F(LetterBlockTest, FileNamesUseTheWindows1250Code)
{
    EXPECT_EQ(LetterFileName(QStringLiteral("/b/"), QStringLiteral("x"), QLatin1Char('A')),
              QStringLiteral("/b/x65.lmb"));
    EXPECT_EQ(LetterFileName(QStringLiteral("/b/"), QString(), QChar(u'ą')), QStringLiteral("/b/185.lmb"));
    EXPECT_EQ(LetterFileName(QStringLiteral("/b/"), QString(), QChar(u'Ż')), QStringLiteral("/b/175.lmb"));
    EXPECT_EQ(LetterFileName(QStringLiteral("/b/"), QString(), QLatin1Char('?')), QStringLiteral("/b/63.lmb"));
    EXPECT_EQ(LetterFileName(QStringLiteral("/b/"), QString(), QChar(u'ж')), std::nullopt);
}

TEST_F(LetterBlockTest, LettersFollowEachOtherFromTheTopLeftCornerAndBecomeOneGroup)
{
    FDrawing.Line(0, {0, 0}, {5, 5}, TFigurePen{}, std::nullopt, true);
    const TFigurePtr user = FDrawing.Figures().back();
    TLetterBlockText request;
    request.Text = QStringLiteral("A ąCDжA");
    FPrompts.AnswerMessage(TModalResult::mrOk);
    const TFigurePtr group = WriteLetterBlockText(FDrawing, request);
    ASSERT_NE(group, nullptr);
    ASSERT_EQ(FDrawing.Figures().size(), 2u);
    EXPECT_EQ(FDrawing.Figures()[1], group);
    EXPECT_TRUE(group->GetSelected());
    EXPECT_FALSE(user->GetSelected());
    EXPECT_EQ(user->GetPoint(2), (TDoublePoint{5, 5}));
    const auto& letters = dynamic_cast<const TFigureGrp&>(*group).Children();
    ASSERT_EQ(letters.size(), 3u);
    // A at 25; the blank 10 and the gap 3 after its width 4; ą (2 wide); C is no block, D and ж
    // have no file: neither moves the pen; A again.
    const double lefts[] = {25.0, 25.0 + 4 + 3 + 10, 25.0 + 4 + 3 + 10 + 2 + 3};
    const double widths[] = {4, 2, 4};
    const double heights[] = {8, 5, 8};
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_NE(dynamic_cast<const TBlock*>(letters[i].get()), nullptr);
        const TDoubleRect box = letters[i]->GetBoundsRect();
        EXPECT_NEAR(box.Left, lefts[i], 1e-9) << i;
        EXPECT_NEAR(box.Right - box.Left, widths[i], 1e-9) << i;
        EXPECT_NEAR(box.Bottom, 25.0, 1e-9) << i << ": the greatest Y on the pen";
        EXPECT_NEAR(box.Bottom - box.Top, heights[i], 1e-9) << i;
    }
    FDrawing.Undo();
    ASSERT_EQ(FDrawing.Figures().size(), 1u);
    EXPECT_EQ(FDrawing.Figures()[0], user);
    // The file of C that is no block is named; the characters without a file are passed over.
    ASSERT_EQ(FPrompts.Requests().size(), 1u);
    EXPECT_TRUE(FPrompts.Requests()[0].Text.contains(QStringLiteral("67.lmb")));
}

TEST_F(LetterBlockTest, ThePrefixAndTheGapAreUsed)
{
    TLetterBlockText request;
    request.Prefix = QStringLiteral("p");
    request.Text = QStringLiteral("BB");
    request.X = -10;
    request.Y = 0;
    request.Gap = 0.5;
    const TFigurePtr group = WriteLetterBlockText(FDrawing, request);
    ASSERT_NE(group, nullptr);
    const auto& letters = dynamic_cast<const TFigureGrp&>(*group).Children();
    ASSERT_EQ(letters.size(), 2u);
    EXPECT_NEAR(letters[1]->GetBoundsRect().Left, -10 + 6 + 0.5, 1e-9);
}

TEST_F(LetterBlockTest, NoLetterNoGroup)
{
    TLetterBlockText request;
    request.Text = QStringLiteral("CD ж");
    FPrompts.AnswerMessage(TModalResult::mrOk);
    EXPECT_EQ(WriteLetterBlockText(FDrawing, request), nullptr);
    request.Text.clear();
    EXPECT_EQ(WriteLetterBlockText(FDrawing, request), nullptr);
    EXPECT_TRUE(FDrawing.Figures().empty());
    EXPECT_EQ(FDrawing.UndoList().Count(), 0);
}

} // namespace
} // namespace kdraw::test

// "Suma" of lettering written from TrueType fonts, as a sign maker does it: the text drawn as
// polylines, all of it selected, united. Every letter keeps its holes, the first one's too, as
// written and mirrored for a back cut; the result encloses what the letters enclose by
// even-odd (here the exclusive or of the first contour with the others). A letter welded to a
// shifted copy of itself keeps the part of the counter that both share.

#include "app/booleans/PolygonCommands.h"
#include "app/text/TextCommands.h"
#include "document/drawing/TDrawingDocument.h"
#include "model/figures/TMoveGroup.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace kdraw::test {
namespace {

using namespace kredix;

double SignedArea(const TDoublePointArr& p)
{
    double sum = 0.0;
    for (std::size_t i = 0; i < p.size(); ++i)
        sum += p[i].X * p[(i + 1) % p.size()].Y - p[(i + 1) % p.size()].X * p[i].Y;
    return sum / 2.0;
}

struct TOutlines {
    int Outer = 0;
    int Holes = 0;
    double Area = 0.0; // outer areas less hole areas
};

TOutlines Measure(const std::vector<TDoublePointArr>& polygons)
{
    TOutlines outlines;
    for (const TDoublePointArr& polygon : polygons) {
        const double area = SignedArea(polygon);
        (area > 0 ? outlines.Outer : outlines.Holes) += 1;
        outlines.Area += area;
    }
    return outlines;
}

struct TLetteringRow {
    const char* Face;
    const char* Text;
    int Outer;
    int Holes;
    int Precision = 5;
    double Size = 50;
};

void PrintTo(const TLetteringRow& row, std::ostream* out)
{
    *out << row.Face << " " << row.Text;
}

class LetteringUnionTest : public ::testing::TestWithParam<std::tuple<TLetteringRow, bool>> {
protected:
    // The contours of the text as the drawing's polylines, all selected, mirrored when asked.
    std::vector<TDoublePointArr> WriteSelected(const TLetteringRow& row, bool mirrored)
    {
        TTrueTypeText request;
        request.FontName = QString::fromLatin1(row.Face);
        request.Size = row.Size;
        request.Precision = row.Precision;
        request.Text = QString::fromUtf8(row.Text);
        const std::vector<TFigurePtr> letters = WriteTrueTypeText(FDrawing, request);
        FDrawing.SelectAll(0);
        if (mirrored)
            FDrawing.MirrorSelection({100, 0}, {100, 10}, false);
        std::vector<TDoublePointArr> contours;
        for (const TFigurePtr& letter : letters)
            contours.push_back(letter->GetPoints());
        return contours;
    }
    std::vector<TDoublePointArr> Results(std::size_t from) const
    {
        std::vector<TDoublePointArr> results;
        for (std::size_t i = from; i < FDrawing.Figures().size(); ++i)
            results.push_back(FDrawing.Figures()[i]->GetPoints());
        return results;
    }

    TDrawingDocument FDrawing;
};

TEST_P(LetteringUnionTest, EveryLetterKeepsItsHoles)
{
    const auto& [row, mirrored] = GetParam();
    const std::vector<TDoublePointArr> contours = WriteSelected(row, mirrored);
    ASSERT_FALSE(contours.empty()) << "the font is installed";
    UnionButtonClick(FDrawing, u"UnionButton");
    const TOutlines united = Measure(Results(contours.size()));
    EXPECT_EQ(united.Outer, row.Outer);
    EXPECT_EQ(united.Holes, row.Holes);
    const TPolygonList rest(contours.begin() + 1, contours.end());
    const TOutlines evenOdd = Measure(CombinePolygons(TBooleanOperation::boXor, contours.front(), rest));
    EXPECT_NEAR(united.Area, evenOdd.Area, 1e-3 * evenOdd.Area);
}

// Outer outlines and holes of the letters (the ogonek of "Ą" is part of its outline), also with
// every curve piece drawn as one straight stroke.
INSTANTIATE_TEST_SUITE_P(
    Fonts, LetteringUnionTest,
    ::testing::Combine(
        ::testing::Values(TLetteringRow{"DejaVu Sans", "OPO", 3, 3}, TLetteringRow{"DejaVu Sans", "AB8", 3, 5},
                          TLetteringRow{"DejaVu Sans", "Ą", 1, 1}, TLetteringRow{"Liberation Sans", "OPO", 3, 3},
                          TLetteringRow{"Liberation Sans", "AB8", 3, 5}, TLetteringRow{"Liberation Serif", "PAB", 3, 4},
                          TLetteringRow{"DejaVu Serif", "8OĄ", 3, 4}, TLetteringRow{"DejaVu Sans", "AB8", 3, 5, 1},
                          TLetteringRow{"DejaVu Sans Condensed", "ĄBO", 3, 4, 1}),
        ::testing::Bool()),
    [](const auto& info) {
        std::string name = std::string(std::get<0>(info.param).Face) + "_" + std::to_string(info.index);
        std::replace(name.begin(), name.end(), ' ', '_');
        return name + (std::get<1>(info.param) ? "_mirrored" : "");
    });

// An "O" and a copy of it 8 mm to the right (as mirrored, the copy to the left), written large
// enough that its strokes are wider than the shift, welded: one outline around both and one
// counter, where the two counters overlap.
class WeldedLetterTest : public LetteringUnionTest {};

TEST_P(WeldedLetterTest, KeepsTheCounterBothShare)
{
    const auto& [row, mirrored] = GetParam();
    const std::vector<TDoublePointArr> first = WriteSelected(row, false);
    const std::vector<TDoublePointArr> copy = WriteSelected(row, false);
    ASSERT_EQ(first.size(), 2u) << "the font is installed and its O has an outline and a counter";
    std::vector<TFigure*> copied;
    for (std::size_t i = first.size(); i < FDrawing.Figures().size(); ++i)
        copied.push_back(FDrawing.Figures()[i].get());
    MoveFigures(copied, 8.0, 0.0);
    FDrawing.SelectAll(0);
    if (mirrored)
        FDrawing.MirrorSelection({100, 0}, {100, 10}, false);
    std::vector<TDoublePointArr> contours = Results(0);
    UnionButtonClick(FDrawing, u"UnionButton");
    const std::vector<TDoublePointArr> united = Results(contours.size());
    ASSERT_EQ(united.size(), 2u);
    const TOutlines measured = Measure(united);
    EXPECT_EQ(measured.Outer, 1);
    EXPECT_EQ(measured.Holes, 1);

    // The larger contour of each letter is its outline.
    const auto outlineFirst = [](const TDoublePointArr& a, const TDoublePointArr& b) {
        return std::abs(SignedArea(a)) > std::abs(SignedArea(b));
    };
    std::sort(contours.begin(), contours.begin() + 2, outlineFirst);
    std::sort(contours.begin() + 2, contours.end(), outlineFirst);
    const double outline =
        std::abs(Measure(CombinePolygons(TBooleanOperation::boUnion, contours[0], {contours[2]})).Area);
    const double counter =
        std::abs(Measure(CombinePolygons(TBooleanOperation::boIntersection, contours[1], {contours[3]})).Area);
    ASSERT_GT(counter, 0.0) << "the counters overlap";
    for (const TDoublePointArr& polygon : united) {
        const double area = SignedArea(polygon);
        EXPECT_NEAR(std::abs(area), area > 0 ? outline : counter, 1e-3 * outline);
    }
}

INSTANTIATE_TEST_SUITE_P(Fonts, WeldedLetterTest,
                         ::testing::Combine(::testing::Values(TLetteringRow{"DejaVu Sans", "O", 1, 1, 5, 100},
                                                              TLetteringRow{"Liberation Serif", "O", 1, 1, 5, 100}),
                                            ::testing::Bool()),
                         [](const auto& info) {
                             std::string name =
                                 std::string(std::get<0>(info.param).Face) + "_" + std::to_string(info.index);
                             std::replace(name.begin(), name.end(), ' ', '_');
                             return name + (std::get<1>(info.param) ? "_mirrored" : "");
                         });

// An "O" and a small square on the right edge of its counter, welded: the square is added to
// the letter, so the result is never smaller than the "O" and its counter is narrower.
TEST_F(WeldedLetterTest, ADotOnTheCountersEdgeAddsToTheLetter)
{
    const std::vector<TDoublePointArr> letter = WriteSelected({"DejaVu Sans", "O", 1, 1, 5, 100}, false);
    ASSERT_EQ(letter.size(), 2u) << "the font is installed and its O has an outline and a counter";
    const bool counterSecond = std::abs(SignedArea(letter[1])) < std::abs(SignedArea(letter[0]));
    const TDoublePointArr& counter = letter[counterSecond ? 1 : 0];
    double right = counter.front().X, bottom = counter.front().Y, top = counter.front().Y;
    for (const TDoublePoint& p : counter) {
        right = std::max(right, p.X);
        bottom = std::min(bottom, p.Y);
        top = std::max(top, p.Y);
    }
    const double middle = (bottom + top) / 2;
    FDrawing.Rectangle(0, {right - 2, middle - 2}, {right + 2, middle + 2}, {1, TPenStyle::psSolid, clBlack},
                       {TBrushStyle::bsClear, clBlack}, true);
    const double letterArea = std::abs(SignedArea(letter[counterSecond ? 0 : 1])) - std::abs(SignedArea(counter));
    UnionButtonClick(FDrawing, u"UnionButton");
    const TOutlines united = Measure(Results(3));
    EXPECT_EQ(united.Outer, 1);
    EXPECT_EQ(united.Holes, 1);
    EXPECT_GT(united.Area, letterArea + 4.0) << "at least the part of the square in the counter is added";
}

} // namespace
} // namespace kdraw::test

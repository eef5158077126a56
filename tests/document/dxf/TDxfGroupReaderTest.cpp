#include "document/dxf/TDxfGroupReader.h"
#include "tests/TestSupport.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

using namespace kredix;

namespace {

struct TGroup {
    int Code;
    std::string Value;
    int Line;
    friend bool operator==(const TGroup&, const TGroup&) = default;
};

void PrintTo(const TGroup& g, std::ostream* os)
{
    *os << "{" << g.Code << ", \"" << g.Value << "\", line " << g.Line << "}";
}

// Every group until the reader stops, read from an exact copy of the bytes so that a read past
// their end is caught.
std::vector<TGroup> Groups(const QByteArray& text)
{
    const test::ExactRecord bytes(text);
    TDxfGroupReader reader(bytes.View());
    std::vector<TGroup> groups;
    while (reader.NextGroupCode() != TDxfGroupReader::kNoGroup)
        groups.push_back({reader.Code(), reader.Value().toByteArray().toStdString(), reader.LineNumber()});
    return groups;
}

struct TLineCase {
    const char* Name;
    QByteArray Text;
    std::vector<TGroup> Expected;
};

class GroupLines : public ::testing::TestWithParam<TLineCase> {};

TEST_P(GroupLines, SplitAsAFileWritesThem)
{
    EXPECT_EQ(Groups(GetParam().Text), GetParam().Expected);
}

const QByteArray kLong300 = QByteArray(300, 'x');

INSTANTIATE_TEST_SUITE_P(
    DxfGroupReader, GroupLines,
    ::testing::Values(TLineCase{"CrLf", "  0\r\nLINE\r\n  8\r\nA\r\n", {{0, "LINE", 2}, {8, "A", 4}}},
                      TLineCase{"LfOnly", "0\nLINE\n8\nA\n", {{0, "LINE", 2}, {8, "A", 4}}},
                      TLineCase{"LoneCrVanishes", "0\nLI\rNE\n", {{0, "LINE", 2}}},
                      TLineCase{"LastLineWithoutLineEnd", "0\nSECTION\n0\nEOF", {{0, "SECTION", 2}, {0, "EOF", 4}}},
                      TLineCase{"LastLineEndsInCr", "0\nEOF\r", {{0, "EOF", 2}}},
                      TLineCase{"EmptyLinesBeforeACodeAreSkipped", "\n\r\n0\nA\n", {{0, "A", 4}}},
                      TLineCase{"EmptyValueIsEmptyText", "1\n\n0\nX\n", {{1, "", 2}, {0, "X", 4}}},
                      TLineCase{"BlanksBeforeTheCode", "   10\n1.5\n", {{10, "1.5", 2}}},
                      TLineCase{
                          "BlanksAroundTheCode", "0\nA\n 10 \n1.5\n0\nB\n", {{0, "A", 2}, {10, "1.5", 4}, {0, "B", 6}}},
                      TLineCase{"CodeThatIsNoNumberEndsReading", "0\nA\nxx\n1\n0\nB\n", {{0, "A", 2}}},
                      TLineCase{"CodeWithoutValueEndsReading", "0\nA\n0", {{0, "A", 2}}},
                      TLineCase{"LongValueKeepsItsFirst255Bytes",
                                "1\n" + kLong300 + "\n0\nB\n",
                                {{1, std::string(255, 'x'), 2}, {0, "B", 4}}},
                      TLineCase{"LongValueWithCrKeeps255Bytes",
                                "1\n\r" + kLong300 + "\r\n0\nB\n",
                                {{1, std::string(255, 'x'), 2}, {0, "B", 4}}},
                      TLineCase{"Empty", "", {}}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST(DxfGroupReader, AFailureStaysWhateverFollows)
{
    // A reader that refilled a buffer used to forget its failure and read on from the next block.
    QByteArray text = "0\nA\nbad\n";
    while (text.size() < 3 * 4096)
        text += "0\nLINE\n8\nA\n";
    EXPECT_EQ(Groups(text), (std::vector<TGroup>{{0, "A", 2}}));
}

TEST(DxfGroupReader, PushBackReturnsTheSameGroup)
{
    TDxfGroupReader reader("0\nA\n8\nL\n");
    ASSERT_EQ(reader.NextGroupCode(), 0);
    reader.PushBack();
    EXPECT_EQ(reader.NextGroupCode(), 0);
    EXPECT_EQ(reader.Value(), QByteArrayView("A"));
    EXPECT_EQ(reader.NextGroupCode(), 8);
    EXPECT_EQ(reader.NextGroupCode(), TDxfGroupReader::kNoGroup);
    EXPECT_TRUE(reader.Failed());
}

TEST(DxfGroupReader, NumbersAsFilesWriteThem)
{
    struct Case {
        const char* Text;
        std::optional<double> Real;
        std::optional<int> Integer;
    };
    const Case cases[] = {
        {"1.5e3", 1500.0, std::nullopt},
        {"  -2.25", -2.25, std::nullopt},
        {"+7", 7.0, 7},
        {"42", 42.0, 42},
        {".5", 0.5, std::nullopt},
        {"1,5", std::nullopt, std::nullopt},
        {" 1.5 ", 1.5, std::nullopt},
        {"1. 5", std::nullopt, std::nullopt},
        {"", std::nullopt, std::nullopt},
        {"inf", std::nullopt, std::nullopt},
        {"nan", std::nullopt, std::nullopt},
        {"1e999", std::nullopt, std::nullopt},
        {"+-1", std::nullopt, std::nullopt},
        {"2147483648", 2147483648.0, std::nullopt},
        {"-2147483648", -2147483648.0, -2147483647 - 1},
        {"0x10", std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TDxfGroupReader::ParseDouble(c.Text), c.Real) << c.Text;
        EXPECT_EQ(TDxfGroupReader::ParseInteger(c.Text), c.Integer) << c.Text;
    }
}

} // namespace

// Broken and hostile DXF input: every case is read to its end under the sanitizers and shows
// exactly the messages listed, each with the line of its fault where the fault has one; a file
// that stops early says where and what it had read.

#include "DxfTestSupport.h"
#include "document/dxf/DxfTexts.h"
#include "document/import/ImportFile.h"
#include "platform/system/QuotedText.h"

#include <gtest/gtest.h>

#include <functional>

using namespace kredix;
using namespace kredix::test;

namespace {

// The line number of the occurrence-th line (counted from 1) that reads exactly Line.
int LineOf(const QByteArray& text, const QByteArray& line, int occurrence = 1)
{
    const QList<QByteArray> lines = text.split('\n');
    for (qsizetype i = 0; i < lines.size(); ++i)
        if (lines[i].chopped(lines[i].endsWith('\r') ? 1 : 0) == line && --occurrence == 0)
            return static_cast<int>(i + 1);
    return -1;
}

std::string WithLine(const QString& message, int line)
{
    return S(message + QStringLiteral("\r\n") + dxftext::LineSuffix + QString::number(line));
}

// An entity's fault where the reading could not go on, told once with where the reading stopped
// in ENTITIES (the file's end, or a line that is no group code) and what was read before.
std::string StoppedIn(const QString& fault, int line, bool fileEnds, int entitiesRead)
{
    const QString entities = QStringLiteral("ENTITIES");
    const QString where = fileEnds ? dxftext::FileEnds(line, entities) : dxftext::NotAGroupCode(line, entities);
    return WithLine(fault, line)
           + S(QStringLiteral("\r\n") + where + QStringLiteral("\r\n") + dxftext::WhatWasRead(entitiesRead, 0));
}

QByteArray Blocks(const QByteArray& blocks)
{
    return DxfLines({"0", "SECTION", "2", "BLOCKS"}) + blocks + DxfLines({"0", "ENDSEC"});
}

QByteArray Block(const QByteArray& name, const QByteArray& entities)
{
    return DxfLines({"0", "BLOCK", "2"}) + name + "\r\n" + DxfLines({"10", "0", "20", "0"}) + entities
           + DxfLines({"0", "ENDBLK"});
}

QByteArray InsertOf(const QByteArray& name)
{
    return DxfLines({"0", "INSERT", "2"}) + name + "\r\n" + DxfLines({"10", "1", "20", "1"});
}

QByteArray Repeated(const QByteArray& part, int count)
{
    QByteArray all;
    for (int i = 0; i < count; ++i)
        all += part;
    return all;
}

struct TCorruptCase {
    const char* Name;
    QByteArray Text;
    // The messages expected for this text.
    std::function<std::vector<std::string>(const QByteArray&)> Messages;
    std::size_t Shapes;
};

class CorruptDxf : public ::testing::TestWithParam<TCorruptCase> {};

TEST_P(CorruptDxf, IsReportedWithItsLine)
{
    const TCorruptCase& c = GetParam();
    const std::vector<std::string> expected = c.Messages(c.Text);
    TScriptedPromptService prompts;
    for (std::size_t i = 0; i < expected.size(); ++i)
        prompts.AnswerMessage(TModalResult::mrOk);
    const TReadResult r = ReadDxf(c.Text, prompts);
    EXPECT_EQ(MessageTexts(prompts), expected);
    EXPECT_EQ(r.Shapes.size(), c.Shapes);
}

const QByteArray kHead = DxfLines({"0", "SECTION", "2", "ENTITIES"});
const QByteArray kTail = DxfLines({"0", "ENDSEC", "0", "EOF"});
const QByteArray kLine = DxfLines({"0", "LINE", "10", "0", "20", "0", "11", "1", "21", "1"});

std::vector<std::string> None(const QByteArray&)
{
    return {};
}

INSTANTIATE_TEST_SUITE_P(
    Dxf, CorruptDxf,
    ::testing::Values(
        TCorruptCase{"TruncatedInsideAnEntity", kLine + kHead + kLine + "0\r\nLINE\r\n10\r\n1.0\r\n20",
                     [](const QByteArray& t) {
                         return std::vector<std::string>{
                             StoppedIn(dxftext::BadEntity + QStringLiteral("LINE"), t.count('\n') + 1, true, 1)};
                     },
                     1},
        TCorruptCase{"TruncatedInsideTheFirstEntity", kHead + "0\r\nLINE\r\n10\r\n1.0\r\n20",
                     [](const QByteArray& t) {
                         return std::vector<std::string>{
                             StoppedIn(dxftext::BadEntity + QStringLiteral("LINE"), t.count('\n') + 1, true, 0)};
                     },
                     0},
        TCorruptCase{"TruncatedInTheBlocks",
                     DxfLines({"0", "SECTION", "2", "BLOCKS"}) + Block("A", kLine) + Block("B", kLine),
                     [](const QByteArray& t) {
                         return std::vector<std::string>{S(dxftext::FileEnds(t.count('\n'), QStringLiteral("BLOCKS"))
                                                           + QStringLiteral("\r\n") + dxftext::WhatWasRead(0, 2))};
                     },
                     0},
        TCorruptCase{"CutAfterAWholeSection", Blocks(Block("A", kLine)),
                     [](const QByteArray& t) {
                         return std::vector<std::string>{S(dxftext::FileEnds(t.count('\n'), {}) + QStringLiteral("\r\n")
                                                           + dxftext::WhatWasRead(0, 1))};
                     },
                     0},
        TCorruptCase{"WholeFileWithoutEntities", Blocks(Block("A", kLine)) + DxfLines({"0", "EOF"}),
                     [](const QByteArray&) { return std::vector<std::string>{S(dxftext::NoEntities)}; }, 0},
        TCorruptCase{
            "RealGroupHoldingText", kHead + DxfLines({"0", "LINE", "10", "abc"}) + kLine + kTail,
            [](const QByteArray& t) { return std::vector<std::string>{WithLine(dxftext::BadReal, LineOf(t, "abc"))}; },
            1},
        TCorruptCase{"IntegerGroupTooLarge", kHead + DxfLines({"0", "LINE", "62", "99999999999"}) + kLine + kTail,
                     [](const QByteArray& t) {
                         return std::vector<std::string>{WithLine(dxftext::BadInteger, LineOf(t, "99999999999"))};
                     },
                     1},
        TCorruptCase{"GroupCodeThatIsNoNumber", kHead + kLine + DxfLines({"0", "CIRCLE", "1O", "5"}) + kLine + kTail,
                     [](const QByteArray& t) {
                         return std::vector<std::string>{
                             StoppedIn(dxftext::BadEntity + QStringLiteral("CIRCLE"), LineOf(t, "1O"), false, 1)};
                     },
                     1},
        TCorruptCase{"BlockInsertingItself", Blocks(Block("A", kLine + InsertOf("A"))) + kHead + InsertOf("A") + kTail,
                     [](const QByteArray& t) {
                         return std::vector<std::string>{
                             WithLine(dxftext::CyclicBlock(QStringLiteral("A")), LineOf(t, "ENDBLK"))};
                     },
                     0},
        TCorruptCase{"BlocksInsertingEachOther",
                     Blocks(Block("A", InsertOf("B")) + Block("B", kLine + InsertOf("A"))) + kHead + InsertOf("A")
                         + kTail,
                     [](const QByteArray& t) {
                         return std::vector<std::string>{
                             WithLine(dxftext::CyclicBlock(QStringLiteral("A")), LineOf(t, "ENDBLK", 2))};
                     },
                     0},
        TCorruptCase{"BlocksNestedTooDeep",
                     [] {
                         QByteArray blocks;
                         for (int i = 0; i < 70; ++i)
                             blocks += Block("B" + QByteArray::number(i), InsertOf("B" + QByteArray::number(i + 1)));
                         return Blocks(blocks + Block("B70", kLine)) + kHead + InsertOf("B0") + kTail;
                     }(),
                     [](const QByteArray& t) {
                         return std::vector<std::string>{
                             WithLine(dxftext::BlocksNestedTooDeep(64), LineOf(t, "ENDBLK", 65))};
                     },
                     0},
        TCorruptCase{"InsertionsPlacingTooManyEntities",
                     Blocks(Block("B", Repeated(kLine, 100)) + Block("C", Repeated(InsertOf("B"), 100))
                            + Block("D", Repeated(InsertOf("C"), 101)))
                         + kHead + InsertOf("D") + kLine + kTail,
                     [](const QByteArray& t) {
                         return std::vector<std::string>{
                             WithLine(dxftext::TooManyPlacedEntities(1000000), LineOf(t, "LINE", 101))};
                     },
                     1},
        TCorruptCase{"MeshCountsBeyondTheVertices",
                     kHead
                         + DxfLines({"0",  "POLYLINE", "70", "16",     "71", "65537",    "72", "65537", "0",  "VERTEX",
                                     "70", "64",       "0",  "SEQEND", "0",  "POLYLINE", "70", "16",    "71", "-1",
                                     "72", "-1",       "0",  "VERTEX", "70", "64",       "0",  "SEQEND"})
                         + kTail,
                     None, 0},
        TCorruptCase{"ExtremeNumbers",
                     kHead + DxfLines({"0",      "CIRCLE", "62",    "-2147483648", "10",          "1e308", "40",
                                       "1e308",  "210",    "1e308", "220",         "-1e308",      "0",     "POLYLINE",
                                       "70",     "64",     "0",     "VERTEX",      "70",          "192",   "0",
                                       "VERTEX", "70",     "128",   "71",          "-2147483648", "72",    "2147483647",
                                       "0",      "SEQEND", "0",     "INSERT",      "2",           "",      "41",
                                       "1e308",  "50",     "1e308"})
                         + kTail,
                     // The integers at their bounds are read; the circle and the insert are refused at
                     // their first number beyond the range of every import, the polyline is read.
                     [](const QByteArray& t) {
                         const QString beyond = NumberOutOfRange(1e308);
                         return std::vector<std::string>{WithLine(beyond, LineOf(t, "1e308", 1)),
                                                         WithLine(beyond, LineOf(t, "1e308", 4))};
                     },
                     1}),
    [](const auto& info) { return std::string(info.param.Name); });

} // namespace

// A section or a type of entity named by a megabyte, as a damaged file may hold, is named short:
// its first characters and "…", on the message's one line.
TEST(CorruptDxfNames, AMegabyteNameIsQuotedShort)
{
    const QByteArray name(1000000, 'S');
    const QString quoted = QString(kQuotedTextLength, u'S') + kQuotedTextCut;
    const QByteArray texts[] = {DxfLines({"0", "SECTION", "2"}) + name + "\r\n" + kLine,
                                kHead + DxfLines({"0"}) + name + "\r\n" + kLine + kTail};
    for (const QByteArray& text : texts) {
        TScriptedPromptService prompts;
        prompts.AnswerMessage(TModalResult::mrOk);
        ReadDxf(text, prompts);
        const std::vector<std::string> messages = MessageTexts(prompts);
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_LT(messages[0].size(), 400u) << messages[0].substr(0, 300);
        EXPECT_NE(messages[0].find(S(quoted)), std::string::npos) << messages[0].substr(0, 300);
    }
}

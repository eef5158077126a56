// Corrupt GUI definition files: each stops the reader with its own fault, naming the field and
// the offset where it begins, and a file that fails leaves the definition it was to replace as
// it was.

#include "editor/gui/EGuiDefinitionError.h"
#include "editor/gui/GuiDefinitionFile.h"
#include "editor/gui/TGuiDefinitionReader.h"
#include "editor/gui/TGuiDefinitionWriter.h"
#include "tests/TestSupport.h"
#include "tests/editor/gui/GuiFileBytes.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>
#include <optional>

using namespace kredix;
using namespace kredix::test;

namespace {

struct TCorruptCase {
    const char* Name;
    QByteArray Bytes;
    TGuiFault Fault;
    QString Field;
    qsizetype Offset;
};

void PrintTo(const TCorruptCase& c, std::ostream* os)
{
    *os << c.Name;
}

std::optional<EGuiDefinitionError> ReadError(QByteArrayView bytes)
{
    const ExactRecord exact(bytes);
    try {
        ReadGuiDefinition(exact.View());
    } catch (const EGuiDefinitionError& error) {
        return error;
    }
    return std::nullopt;
}

QByteArray Glyph()
{
    return Bmp24(TestPattern(4, 3));
}

// One command whose record ends in the given extension bytes.
TCorruptCase CommandCase(const char* name, const char* className, const std::function<void(TGuiBytes&)>& extension,
                         TGuiFault fault, const QString& field, const std::function<qsizetype(qsizetype)>& offset)
{
    TGuiBytes b;
    b.Head().U16(1).Command(className, QStringLiteral("K"));
    const qsizetype start = b.Size();
    extension(b);
    return {name, b.Bytes(), fault, field, offset(start)};
}

std::vector<TCorruptCase> HeadCases()
{
    qsizetype at = 0;
    std::vector<TCorruptCase> cases;
    cases.push_back({"Empty", QByteArray(), TGuiFault::gfCut, QStringLiteral("Enabled"), 0});
    cases.push_back({"EnabledTwo", TGuiBytes().Byte(2).Bytes(), TGuiFault::gfBadFlag, QStringLiteral("Enabled"), 0});
    cases.push_back({"CustomizableSeven", TGuiBytes().Flag(true).Byte(7).Bytes(), TGuiFault::gfBadFlag,
                     QStringLiteral("Customizable"), 1});
    cases.push_back({"CategoriesWithoutEnd", TGuiBytes().Flag(true).Flag(true).Raw("Plik\r\n").Bytes(),
                     TGuiFault::gfCut, QStringLiteral("Categories"), 2});
    cases.push_back({"GroupCountCut", TGuiBytes().Flag(true).Flag(false).Str({}).U16(0).Bytes(), TGuiFault::gfCut,
                     QStringLiteral("group count"), 3});
    cases.push_back({"GroupsPastTheEnd", TGuiBytes().Flag(true).Flag(false).Str({}).U32(0xFFFF).Raw("abc").Bytes(),
                     TGuiFault::gfPastEnd, QStringLiteral("group count"), 3});
    const TGuiBytes eventCut = TGuiBytes().Head(1).Str(QStringLiteral("Grupa")).Mark(at).U16(5);
    cases.push_back({"GroupEventIdCut", eventCut.Bytes(), TGuiFault::gfCut, QStringLiteral("group[0].EventId"), at});
    const TGuiBytes commandsPast = TGuiBytes().Head().Mark(at).U16(1000).Raw(QByteArray(100, 'x'));
    cases.push_back(
        {"CommandsPastTheEnd", commandsPast.Bytes(), TGuiFault::gfPastEnd, QStringLiteral("command count"), at});
    return cases;
}

std::vector<TCorruptCase> CommandCases()
{
    qsizetype at = 0;
    std::vector<TCorruptCase> cases;
    for (const char* className : {"TFooCommand", "TStyleCommand", "tvantracommand"}) {
        TGuiBytes b = TGuiBytes().Head().U16(1).Mark(at);
        b.Command(className, QStringLiteral("K")).Byte(0);
        cases.push_back({className, b.Bytes(), TGuiFault::gfUnknownClass, QStringLiteral("command[0].class name"), at});
    }
    const TGuiBytes nameCut = TGuiBytes().Head().U16(1).Str(QStringLiteral("TVantraCommand")).Mark(at).Raw("Bez końca");
    cases.push_back({"NameWithoutEnd", nameCut.Bytes(), TGuiFault::gfCut, QStringLiteral("command[0].name"), at});
    TGuiBytes glyphFlag = TGuiBytes().Head().U16(1).Str(QStringLiteral("TVantraCommand")).Str(QStringLiteral("K"));
    glyphFlag.I32(1).I32(0).I32(0).Str({}).Mark(at).Byte(2);
    cases.push_back(
        {"GlyphFlagTwo", glyphFlag.Bytes(), TGuiFault::gfBadFlag, QStringLiteral("command[0].glyph flag"), at});

    // A glyph follows a glyph flag of 1: the record above with the flag set.
    const auto withGlyph = [&](const char* name, const QByteArray& bitmap, TGuiFault fault) {
        TGuiBytes b = TGuiBytes().Head().U16(1).Str(QStringLiteral("TVantraCommand")).Str(QStringLiteral("K"));
        b.I32(1).I32(0).I32(0).Str({}).Flag(true).Mark(at).Raw(bitmap).U16(0).Byte(0);
        cases.push_back({name, b.Bytes(), fault, QStringLiteral("command[0].glyph"), at});
    };
    QByteArray notBm = Glyph();
    notBm[0] = 'P';
    withGlyph("GlyphWithoutSignature", notBm, TGuiFault::gfBadBitmap);
    QByteArray longer = Glyph();
    qToLittleEndian<std::uint32_t>(0x7FFFFFF0, longer.data() + 2);
    withGlyph("GlyphSizePastTheEnd", longer, TGuiFault::gfPastEnd);
    QByteArray wide = Glyph();
    qToLittleEndian<std::int32_t>(100000, wide.data() + 18);
    withGlyph("GlyphRowsPastItsSize", wide, TGuiFault::gfBadBitmap);
    QByteArray offset = Glyph();
    qToLittleEndian<std::uint32_t>(5000, offset.data() + 10);
    withGlyph("GlyphPixelsPastItsSize", offset, TGuiFault::gfBadBitmap);
    withGlyph("GlyphHeaderCut", Glyph().left(9), TGuiFault::gfCut);
    return cases;
}

std::vector<TCorruptCase> ExtensionCases()
{
    std::vector<TCorruptCase> cases;
    const auto same = [](qsizetype start) { return start; };
    cases.push_back(CommandCase(
        "ToolDownTwo", "TToolCommand", [](TGuiBytes& b) { b.Byte(4).Byte(2).Str(QStringLiteral("TLine")); },
        TGuiFault::gfBadFlag, QStringLiteral("command[0].Down"), [](qsizetype s) { return s + 1; }));
    cases.push_back(CommandCase(
        "ToolArgumentWithoutEnd", "TToolCommand", [](TGuiBytes& b) { b.Byte(4).Byte(1).Raw("TLine"); },
        TGuiFault::gfCut, QStringLiteral("command[0].ToolArgument"), [](qsizetype s) { return s + 2; }));
    cases.push_back(CommandCase(
        "OptionsPastTheEnd", "TLMOptionsCommand",
        [](TGuiBytes& b) { b.U32(0xFFFFFFFF).Str(QStringLiteral("a")).Flag(false); }, TGuiFault::gfPastEnd,
        QStringLiteral("command[0].option count"), same));
    cases.push_back(CommandCase(
        "OptionsShowTextTwo", "TLMOptionsCommand", [](TGuiBytes& b) { b.U32(0).Str({}).Byte(2).U16(0).Byte(0); },
        TGuiFault::gfBadFlag, QStringLiteral("command[0].ShowText"), [](qsizetype s) { return s + 5; }));
    const QByteArray glyph = Glyph();
    cases.push_back(CommandCase(
        "OptionsSecondPictureCut", "TLMOptionsCommand",
        [&glyph](TGuiBytes& b) {
            b.U32(2).Str(QStringLiteral("a\r\nb\r\n")).Flag(true).Raw(glyph).Raw(glyph.left(30));
        },
        TGuiFault::gfPastEnd, QStringLiteral("command[0].picture[1]"),
        [&glyph](qsizetype s) { return s + 4 + 7 + 1 + glyph.size(); }));
    cases.push_back(CommandCase(
        "ListItemsPastTheEnd", "TCommandList", [](TGuiBytes& b) { b.U32(0x10000000).Raw(QByteArray(50, '\1')); },
        TGuiFault::gfPastEnd, QStringLiteral("command[0].item count"), same));
    cases.push_back(CommandCase(
        "ListItemBeginGroupThree", "TCommandList",
        [](TGuiBytes& b) {
            b.U32(1).I32(1).Str(QStringLiteral("K")).Str(QStringLiteral("K")).Byte(3).Raw(QByteArray(2, '\0'));
        },
        TGuiFault::gfBadFlag, QStringLiteral("command[0].item[0].BeginGroup"), [](qsizetype s) { return s + 12; }));
    cases.push_back(CommandCase(
        "ListItemCaptionCut", "TCommandList",
        [](TGuiBytes& b) { b.U32(2).Item(QStringLiteral("K")).I32(1).Str(QStringLiteral("K")).Raw("Bez końca"); },
        TGuiFault::gfCut, QStringLiteral("command[0].item[1].caption"), [](qsizetype s) { return s + 4 + 11 + 6; }));
    return cases;
}

// Lists holding each other: found once every command is read, at the item that closes the ring.
std::vector<TCorruptCase> CycleCases()
{
    qsizetype at = 0;
    std::vector<TCorruptCase> cases;
    const QString a = QStringLiteral("A"), b = QStringLiteral("B"), c = QStringLiteral("C");
    TGuiBytes self = TGuiBytes().Head().U16(1).Command("TCommandList", a).U32(2).Item(QStringLiteral("X"));
    self.Mark(at).Item(a).Byte(0);
    cases.push_back({"ListHoldingItself", self.Bytes(), TGuiFault::gfListCycle,
                     QStringLiteral("command[0].item[1].command name"), at});
    TGuiBytes pair = TGuiBytes().Head().U16(2).Command("TCommandList", a).U32(1).Item(b);
    pair.Command("TCommandList", b).U32(1).Mark(at).Item(a).Byte(0);
    cases.push_back({"TwoListsHoldingEachOther", pair.Bytes(), TGuiFault::gfListCycle,
                     QStringLiteral("command[1].item[0].command name"), at});
    // C's first item names nothing and is dropped; the ring closes at its second item.
    TGuiBytes three = TGuiBytes().Head().U16(4).Command("TCommandList", a).U32(1).Item(b);
    three.Command("TCommandList", b).U32(2).Item(QStringLiteral("Zwykłe")).Item(c);
    three.Command("TCommandList", c).U32(2).Item(QStringLiteral("Brak")).Mark(at).Item(a);
    three.Command("TVantraCommand", QStringLiteral("Zwykłe")).Byte(0);
    cases.push_back({"RingThroughThreeLists", three.Bytes(), TGuiFault::gfListCycle,
                     QStringLiteral("command[2].item[1].command name"), at});
    return cases;
}

std::vector<TCorruptCase> ToolbarCases()
{
    qsizetype at = 0;
    std::vector<TCorruptCase> cases;
    const TGuiBytes past = TGuiBytes().Head().U16(0).Mark(at).Byte(200).Raw("abc");
    cases.push_back({"ToolbarsPastTheEnd", past.Bytes(), TGuiFault::gfPastEnd, QStringLiteral("toolbar count"), at});
    TGuiBytes visible = TGuiBytes().Head().U16(0).Byte(1).Str(QStringLiteral("Pasek")).Mark(at).Byte(2);
    visible.Raw(QByteArray(4, '\0'));
    cases.push_back(
        {"ToolbarVisibleTwo", visible.Bytes(), TGuiFault::gfBadFlag, QStringLiteral("toolbar[0].Visible"), at});
    TGuiBytes items = TGuiBytes().Head().U16(0).Byte(1).Str(QStringLiteral("Pasek")).Raw(QByteArray(4, '\0'));
    items.Mark(at).Byte(255).Raw(QByteArray(40, '\0'));
    cases.push_back(
        {"ToolbarItemsPastTheEnd", items.Bytes(), TGuiFault::gfPastEnd, QStringLiteral("toolbar[0].item count"), at});
    TGuiBytes glyph = TGuiBytes().Head().U16(1).Command("TVantraCommand", QStringLiteral("K")).Byte(1);
    glyph.Str(QStringLiteral("Pasek")).Raw(QByteArray(4, '\0')).Byte(2).Item(QStringLiteral("K"));
    glyph.I32(1).Str(QStringLiteral("K")).Str(QStringLiteral("K")).Flag(false).Flag(true).Flag(true).Mark(at);
    glyph.Raw(Glyph().left(Glyph().size() - 1));
    cases.push_back(
        {"ToolbarItemGlyphCut", glyph.Bytes(), TGuiFault::gfPastEnd, QStringLiteral("toolbar[0].item[1].glyph"), at});
    TGuiBytes hasGlyph = TGuiBytes().Head().U16(0).Byte(1).Str(QStringLiteral("Pasek")).Raw(QByteArray(4, '\0'));
    hasGlyph.Byte(1).I32(1).Str(QStringLiteral("K")).Str(QStringLiteral("K")).Flag(false).Flag(true).Mark(at).Byte(9);
    cases.push_back({"ToolbarItemHasGlyphNine", hasGlyph.Bytes(), TGuiFault::gfBadFlag,
                     QStringLiteral("toolbar[0].item[0].HasGlyph"), at});
    return cases;
}

std::vector<TCorruptCase> AllCases()
{
    std::vector<TCorruptCase> all;
    for (auto&& part : {HeadCases(), CommandCases(), ExtensionCases(), CycleCases(), ToolbarCases()})
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

class GuiDefinitionCorrupt : public ::testing::TestWithParam<TCorruptCase> {};

} // namespace

TEST_P(GuiDefinitionCorrupt, StopsWithItsFaultAtItsField)
{
    const TCorruptCase& c = GetParam();
    const std::optional<EGuiDefinitionError> error = ReadError(c.Bytes);
    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(error->Fault(), c.Fault) << qPrintable(error->Message());
    EXPECT_EQ(error->Field(), c.Field);
    EXPECT_EQ(error->Offset(), c.Offset);
    EXPECT_TRUE(error->Message().contains(c.Field)) << qPrintable(error->Message());
}

INSTANTIATE_TEST_SUITE_P(Table, GuiDefinitionCorrupt, ::testing::ValuesIn(AllCases()),
                         [](const ::testing::TestParamInfo<TCorruptCase>& info) {
                             return std::string(info.param.Name);
                         });

TEST(GuiDefinitionCorruptFile, EveryCutOfAFullFileStopsInsideTheCut)
{
    const QByteArray whole = ReadFixture(QStringLiteral("gui/all-classes.gui"));
    ASSERT_FALSE(whole.isEmpty());
    for (qsizetype size = 0; size < whole.size(); ++size) {
        const std::optional<EGuiDefinitionError> error = ReadError(QByteArrayView(whole).first(size));
        ASSERT_TRUE(error.has_value()) << size;
        EXPECT_TRUE(error->Fault() == TGuiFault::gfCut || error->Fault() == TGuiFault::gfPastEnd) << size;
        EXPECT_LE(error->Offset(), size) << size;
    }
}

TEST(GuiDefinitionCorruptFile, TheHighWordOfTheGroupCountIsIgnored)
{
    const QByteArray bytes = TGuiBytes()
                                 .Flag(true)
                                 .Flag(false)
                                 .Str({})
                                 .U32(0x00010001)
                                 .Str(QStringLiteral("G"))
                                 .I32(7)
                                 .U16(0)
                                 .Byte(0)
                                 .Bytes();
    const TGuiDefinition definition = ReadGuiDefinition(bytes);
    ASSERT_EQ(definition.Groups.size(), 1u);
    EXPECT_EQ(definition.Groups[0].EventId, 7);
}

TEST(GuiDefinitionCorruptFile, AFailedLoadLeavesThePreviousDefinition)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QByteArray good = ReadFixture(QStringLiteral("gui/all-classes.gui"));
    TGuiDefinition definition = ReadGuiDefinition(good);
    const QString path = dir.filePath(kDefaultGuiFileName);
    for (const TCorruptCase& c : CycleCases()) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(c.Bytes);
        file.close();
        EXPECT_THROW(LoadGuiDefinitionFile(path, definition), EGuiDefinitionError) << c.Name;
        EXPECT_EQ(WriteGuiDefinition(definition), good) << c.Name;
    }
    EXPECT_FALSE(LoadGuiDefinitionFile(dir.filePath(QStringLiteral("brak.dat")), definition));
    EXPECT_EQ(WriteGuiDefinition(definition), good);
}

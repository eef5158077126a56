// The definition's values: lookups by name, switching off, and the check that keeps a command
// list from holding itself.

#include "editor/gui/TGuiDefinition.h"

#include <gtest/gtest.h>

using namespace kredix;

namespace {

// Commands 0 to 3 are lists, 4 a plain command.
TGuiDefinition FourListsAndACommand()
{
    TGuiDefinition d;
    d.SetEnabled(true);
    for (const char* name : {"A", "B", "C", "D", "X"}) {
        TGuiCommand command;
        command.Name = QLatin1String(name);
        command.Class = *name == 'X' ? TGuiCommandClass::ccVantraCommand : TGuiCommandClass::ccCommandList;
        d.Commands.push_back(command);
    }
    return d;
}

struct TAddCase {
    const char* Name;
    std::vector<std::pair<int, int>> Before; // items added first: list, command
    int List;
    int Command;
    bool Allowed;
};

void PrintTo(const TAddCase& c, std::ostream* os)
{
    *os << c.Name;
}

const TAddCase kAddCases[] = {
    {"PlainCommand", {}, 0, 4, true},
    {"ItselfDirectly", {}, 0, 0, false},
    {"ListHoldingIt", {{1, 0}}, 0, 1, false},
    {"ThroughTwoLists", {{1, 2}, {2, 0}}, 0, 1, false},
    {"SharedMemberIsNoRing", {{1, 3}, {2, 3}}, 1, 2, true},
    {"SameListTwice", {{0, 1}}, 0, 1, true},
    {"IntoAPlainCommand", {}, 4, 0, false},
    {"NoSuchCommand", {}, 0, 5, false},
    {"NoSuchList", {}, -1, 4, false},
};

class GuiDefinitionAddItem : public ::testing::TestWithParam<TAddCase> {};

} // namespace

TEST_P(GuiDefinitionAddItem, RefusesRingsAndWhatIsNoList)
{
    TGuiDefinition d = FourListsAndACommand();
    for (const auto& [list, command] : GetParam().Before)
        ASSERT_TRUE(d.AddItem(list, command, false));
    const std::size_t itemsBefore =
        GetParam().List >= 0 && GetParam().List < 5 ? d.Commands[GetParam().List].Items.size() : 0;
    EXPECT_EQ(d.CanAddItem(GetParam().List, GetParam().Command), GetParam().Allowed);
    EXPECT_EQ(d.AddItem(GetParam().List, GetParam().Command, true), GetParam().Allowed);
    if (GetParam().List >= 0 && GetParam().List < 5) {
        EXPECT_EQ(d.Commands[GetParam().List].Items.size(), itemsBefore + (GetParam().Allowed ? 1 : 0));
    }
    EXPECT_FALSE(d.FindListCycle().has_value());
}

INSTANTIATE_TEST_SUITE_P(Table, GuiDefinitionAddItem, ::testing::ValuesIn(kAddCases),
                         [](const ::testing::TestParamInfo<TAddCase>& info) { return std::string(info.param.Name); });

TEST(GuiDefinitionModel, AnAddedItemIsCaptionedWithItsCommandsName)
{
    TGuiDefinition d = FourListsAndACommand();
    ASSERT_TRUE(d.AddItem(0, 4, true));
    const TGuiItem& item = d.Commands[0].Items.at(0);
    EXPECT_EQ(item.Command, 4);
    EXPECT_EQ(item.Caption, QStringLiteral("X"));
    EXPECT_TRUE(item.BeginGroup);
    EXPECT_FALSE(item.CustomGlyph);
}

TEST(GuiDefinitionModel, ALongChainOfListsIsWalkedWithoutRecursion)
{
    TGuiDefinition d;
    d.SetEnabled(true);
    constexpr int kLists = 60000;
    d.Commands.resize(kLists);
    for (int i = 0; i < kLists; ++i)
        d.Commands[i].Class = TGuiCommandClass::ccCommandList;
    for (int i = 0; i + 1 < kLists; ++i)
        d.Commands[i].Items.push_back({i + 1, {}, false, false, {}});
    EXPECT_FALSE(d.FindListCycle().has_value());
    EXPECT_FALSE(d.CanAddItem(kLists - 1, 0));
    d.Commands[kLists - 1].Items.push_back({0, {}, false, false, {}});
    const std::optional<TGuiListItemRef> ring = d.FindListCycle();
    ASSERT_TRUE(ring.has_value());
    EXPECT_EQ(*ring, (TGuiListItemRef{kLists - 1, 0}));
}

TEST(GuiDefinitionModel, NamesMatchExactlyAndTheFirstWins)
{
    TGuiDefinition d = FourListsAndACommand();
    d.Commands[3].Name = QStringLiteral("B");
    d.Groups = {{QStringLiteral("G"), 0}, {QStringLiteral("g"), 0}, {QStringLiteral("G"), 5}};
    EXPECT_EQ(d.FindCommand(QStringLiteral("B")), 1);
    EXPECT_EQ(d.FindCommand(QStringLiteral("b")), -1);
    EXPECT_EQ(d.FindGroup(QStringLiteral("G")), 0);
    EXPECT_EQ(d.FindGroup(QStringLiteral("g")), 1);
}

TEST(GuiDefinitionModel, SwitchingOffEmptiesAndSwitchingOnOnlySetsTheFlag)
{
    TGuiDefinition d = FourListsAndACommand();
    d.Customizable = true;
    d.Categories = {QStringLiteral("Plik")};
    d.Groups.push_back({QStringLiteral("G"), 128});
    d.Toolbars.push_back({});
    d.SetEnabled(false);
    EXPECT_FALSE(d.Enabled || d.Customizable);
    EXPECT_TRUE(d.Categories.isEmpty() && d.Groups.empty() && d.Commands.empty() && d.Toolbars.empty());
    d.SetEnabled(true);
    EXPECT_TRUE(d.Enabled);
    EXPECT_TRUE(d.Commands.empty());
}

TEST(GuiDefinitionModel, ClassNamesAreTheTwelveRegisteredOnes)
{
    EXPECT_EQ(GuiCommandClassName(TGuiCommandClass::ccVantraCommand), QByteArrayView("TVantraCommand"));
    EXPECT_EQ(GuiCommandClassName(TGuiCommandClass::ccToolCommand), QByteArrayView("TToolCommand"));
    for (int i = 0; i < kGuiCommandClassCount; ++i) {
        const auto commandClass = static_cast<TGuiCommandClass>(i);
        EXPECT_EQ(FindGuiCommandClass(GuiCommandClassName(commandClass)), commandClass);
    }
    EXPECT_FALSE(FindGuiCommandClass("TStyleCommand").has_value());
    EXPECT_FALSE(FindGuiCommandClass("TToolcommand").has_value());
}

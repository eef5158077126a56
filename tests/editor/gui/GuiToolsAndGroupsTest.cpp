// Tool commands follow every change of the editor's tool, whoever makes it; radio groups set
// their members' buttons down and up by hand and forget a removed member.

#include "tests/editor/gui/GuiTestSupport.h"

#include "editor/gui/commands/TLMFileNameCommand.h"
#include "editor/gui/commands/TToolCommand.h"

#include <QAbstractButton>

namespace kredix::test {
namespace {

bool IsDown(const TCommandInstance* instance)
{
    if (instance->Control() != nullptr)
        return qobject_cast<QAbstractButton*>(instance->Control())->isChecked();
    return instance->MenuItem()->isChecked();
}

class Tools : public GuiEditors {
public:
    Tools()
    {
        Gui.AddGroup(QStringLiteral("Narzędzia"))->Listen(kToolChangedBroadcaster);
        for (const auto& [kind, argument] : std::vector<std::pair<int, const char*>>{
                 {0, ""}, {4, "TLine"}, {4, "TRectangle"}, {5, "TMove"}, {4, "tline"}}) {
            auto* tool = Make<TToolCommand>(TGuiCommandClass::ccToolCommand, QString::fromLatin1(argument), 0);
            tool->SetToolKind(static_cast<std::uint8_t>(kind));
            tool->SetToolArgument(QString::fromLatin1(argument));
            Commands.push_back(tool);
            Buttons.push_back(OnBar(tool));
            MenuItems.push_back(InMenu(tool));
        }
        Build();
    }

    // Exactly the commands of the editor's tool are down, on buttons and in menus.
    void ExpectDownOnly(int index)
    {
        for (std::size_t i = 0; i < Commands.size(); ++i) {
            const bool down = static_cast<int>(i) == index;
            EXPECT_EQ(Commands[i]->Down(), down) << i;
            EXPECT_EQ(IsDown(Buttons[i]), down) << i;
            EXPECT_EQ(IsDown(MenuItems[i]), down) << i;
        }
    }

    std::vector<TToolCommand*> Commands;
    std::vector<TCommandInstance*> Buttons;
    std::vector<TCommandInstance*> MenuItems;
};

TEST_F(Tools, ExactlyTheCommandsOfTheNewToolAreDown)
{
    struct TChange {
        const char* How;
        std::function<void(Tools&)> Change;
        int Down;
    };
    const TChange changes[] = {
        {"line button", [](Tools& t) { QTest::mouseClick(t.Buttons[1]->Control(), Qt::LeftButton); }, 1},
        {"move menu item", [](Tools& t) { t.MenuItems[3]->MenuItem()->trigger(); }, 3},
        {"editor's rectangle command", [](Tools& t) { t.E.DoCommand(dcRectangleTool); }, 2},
        {"editor's select command", [](Tools& t) { t.E.DoCommand(dcSelectTool); }, 0},
        {"a tool no command names", [](Tools& t) { t.E.DoCommand(dcCircleTool); }, -1},
        {"line again, by its button", [](Tools& t) { QTest::mouseClick(t.Buttons[1]->Control(), Qt::LeftButton); }, 1},
        {"the same line button twice", [](Tools& t) { QTest::mouseClick(t.Buttons[1]->Control(), Qt::LeftButton); }, 1},
    };
    for (const TChange& change : changes) {
        SCOPED_TRACE(change.How);
        change.Change(*this);
        ExpectDownOnly(change.Down);
    }
}

TEST_F(Tools, AToolCommandSetsTheEditorsTool)
{
    QTest::mouseClick(Buttons[3]->Control(), Qt::LeftButton);
    EXPECT_EQ(E.ToolKind(), TToolKind::tkOperation);
    EXPECT_EQ(E.ToolName(), QStringLiteral("TMove"));
}

class Groups : public GuiEditors {
public:
    Groups()
    {
        Group = Gui.AddGroup(QStringLiteral("Radio"));
        for (const char* name : {"A", "B", "C"}) {
            TVantraCommand* command = Make(TGuiCommandClass::ccVantraCommand, QString::fromLatin1(name), 9999);
            Gui.JoinGroup(Group, command);
            Members.push_back(command);
            Buttons.push_back(OnBar(command));
        }
        auto* file = Make<TLMFileNameCommand>(TGuiCommandClass::ccFileNameCommand, QStringLiteral("D"), 9999);
        Gui.JoinGroup(Group, file);
        Members.push_back(file);
        Buttons.push_back(OnBar(file));
        Second = OnBar(Members[0]);
        Loose = OnBar(Make(TGuiCommandClass::ccVantraCommand, QStringLiteral("Luzem"), 9999));
        MenuItem = InMenu(Members[1]);
        Build();
    }

    std::vector<bool> DownStates() const
    {
        std::vector<bool> states;
        for (const TCommandInstance* button : Buttons)
            states.push_back(IsDown(button));
        return states;
    }
    void Click(int member) { QTest::mouseClick(Buttons[std::size_t(member)]->Control(), Qt::LeftButton); }

    TGroupList* Group = nullptr;
    std::vector<TVantraCommand*> Members;
    std::vector<TCommandInstance*> Buttons;
    TCommandInstance* Second = nullptr;
    TCommandInstance* Loose = nullptr;
    TCommandInstance* MenuItem = nullptr;
};

TEST_F(Groups, TheRunCommandsButtonsGoDownAndTheOtherMembersUp)
{
    EXPECT_EQ(DownStates(), (std::vector<bool>{false, false, false, false}));
    Click(0);
    EXPECT_EQ(DownStates(), (std::vector<bool>{true, false, false, false}));
    EXPECT_TRUE(IsDown(Second)) << "every button of the run command";
    Click(3);
    EXPECT_EQ(DownStates(), (std::vector<bool>{false, false, false, true}));
    EXPECT_FALSE(IsDown(Second));
    Click(3);
    EXPECT_EQ(DownStates(), (std::vector<bool>{false, false, false, true})) << "a click never raises it";
    MenuItem->MenuItem()->trigger();
    EXPECT_EQ(DownStates(), (std::vector<bool>{false, true, false, false}));
    EXPECT_FALSE(MenuItem->MenuItem()->isChecked()) << "menu items are not touched";
    EXPECT_FALSE(qobject_cast<QAbstractButton*>(Loose->Control())->isCheckable());
}

TEST_F(Groups, ARemovedCommandLeavesItsGroup)
{
    Click(1);
    Gui.RemoveCommand(Members[1]);
    EXPECT_EQ(Group->Members(), (std::vector<TVantraCommand*>{Members[0], Members[2], Members[3]}));
    Buttons.erase(Buttons.begin() + 1);
    Click(1);
    EXPECT_EQ(DownStates(), (std::vector<bool>{false, true, false}));

    Gui.ClearGroups();
    EXPECT_EQ(Members[0]->Group(), nullptr);
    Click(0);
}

TEST_F(Groups, AGroupActsOnTheToolBroadcasterOnly)
{
    Group->Listen(dcToggleGrids);
    EXPECT_TRUE(Group->HasListener());
    E.CommandParameters().Toggle = true;
    E.DoCommand(dcToggleGrids);
    EXPECT_EQ(DownStates(), (std::vector<bool>{false, false, false, false}));
    Gui.ClearGroups();
    E.DoCommand(dcToggleGrids);
}

} // namespace
} // namespace kredix::test

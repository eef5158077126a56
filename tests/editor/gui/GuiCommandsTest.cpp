// The command classes on a real editor: every class's button, menu item or combo changes the
// drawing, the state broadcasters and the parameter fields exactly as setting the parameter field
// and calling DoCommand on a twin editor does; code -1 reaches only OnCustomCommand.

#include "tests/editor/gui/GuiTestSupport.h"

#include "document/drawing/TDrawingStateIds.h"
#include "editor/gui/TGuiTexts.h"
#include "editor/gui/bars/TCommandButton.h"
#include "editor/gui/bars/TCommandMenuItems.h"
#include "editor/gui/bars/TOptionsPopUp.h"
#include "editor/gui/commands/TLMColorCommand.h"
#include "editor/gui/commands/TLMFileNameCommand.h"
#include "editor/gui/commands/TLMOptionsCommand.h"
#include "editor/gui/commands/TLMTextSizeCommand.h"
#include "editor/gui/commands/TLMToggleCommand.h"
#include "editor/gui/commands/TToolCommand.h"
#include "platform/system/TDecimalSeparator.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>

namespace kredix::test {
namespace {

class CommandTable;

struct TCommandRow {
    const char* Label;
    // Run on both editors first.
    std::function<void(TLumera&)> Before;
    // Makes the command and its appearance; returns the instance the user acts on.
    std::function<TCommandInstance*(CommandTable&)> Setup;
    // What the user does once the bars are built.
    std::function<void(TCommandInstance&)> Act;
    // The same by hand on the twin.
    std::function<void(TLumera&)> ByHand;
};

class CommandTable : public GuiEditors, public ::testing::WithParamInterface<TCommandRow> {};

std::vector<QImage> Pictures(int count)
{
    std::vector<QImage> pictures;
    for (int i = 0; i < count; ++i) {
        QImage picture(24, 16, QImage::Format_RGB32);
        picture.fill(QColor(40 * i, 0, 0));
        pictures.push_back(picture);
    }
    return pictures;
}

void Click(TCommandInstance& instance)
{
    ASSERT_NE(instance.Control(), nullptr);
    QTest::mouseClick(instance.Control(), Qt::LeftButton);
}

void Trigger(TCommandInstance& instance)
{
    ASSERT_NE(instance.MenuItem(), nullptr);
    instance.MenuItem()->trigger();
}

void KeyDown(TCommandInstance& instance)
{
    auto* combo = qobject_cast<QComboBox*>(instance.Control());
    ASSERT_NE(combo, nullptr);
    QTest::keyClick(combo, Qt::Key_Down);
}

auto Send(TDrawCommand code)
{
    return [code](TLumera& twin) { twin.DoCommand(code); };
}

auto Plain(int code, TGuiCommandClass commandClass = TGuiCommandClass::ccVantraCommand)
{
    return [code, commandClass](CommandTable& t) -> TCommandInstance* {
        return t.OnBar(t.Make(commandClass, QStringLiteral("Polecenie"), code));
    };
}

auto Tool(std::uint8_t kind, const char* argument, bool inMenu)
{
    return [=](CommandTable& t) -> TCommandInstance* {
        auto* tool = t.Make<TToolCommand>(TGuiCommandClass::ccToolCommand, QStringLiteral("Narzędzie"), 0);
        tool->SetToolKind(kind);
        tool->SetToolArgument(QString::fromLatin1(argument));
        return inMenu ? t.InMenu(tool) : t.OnBar(tool);
    };
}

auto Options(int code, bool inMenu)
{
    return [=](CommandTable& t) -> TCommandInstance* {
        auto* options = t.Make<TLMOptionsCommand>(TGuiCommandClass::ccOptionsCommand, QStringLiteral("Opcje"), code);
        options->SetOptions(Pictures(3), {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")});
        return inMenu ? t.InMenu(options) : t.OnBar(options);
    };
}

const auto kNothingBefore = [](TLumera&) {};
const auto kSelectAll = [](TLumera& editor) { editor.DoCommand(dcSelectAll); };

const TCommandRow kRows[] = {
    {"BaseButton", kNothingBefore, Plain(dcSelectAll), Click, Send(dcSelectAll)},
    {"BaseMenuItem", kSelectAll,
     [](CommandTable& t) {
         return t.InMenu(t.Make(TGuiCommandClass::ccVantraCommand, QStringLiteral("Usuń"), dcDelete));
     },
     Trigger, Send(dcDelete)},
    {"BaseButtonSendsItsNumber", kNothingBefore,
     [](CommandTable& t) {
         TVantraCommand* command = t.Make(TGuiCommandClass::ccVantraCommand, QStringLiteral("Bliżej"), dcZoomIn);
         command->SetNumber(7);
         return t.OnBar(command);
     },
     Click,
     [](TLumera& twin) {
         twin.CommandParameters().Number = 7;
         twin.DoCommand(dcZoomIn);
     }},
    {"ToolButton", kNothingBefore, Tool(4, "TRectangle", false), Click,
     [](TLumera& twin) { twin.SetTool(TToolKind::tkFigure, QStringLiteral("TRectangle")); }},
    {"ToolMenuItem", kNothingBefore, Tool(5, "TMove", true), Trigger,
     [](TLumera& twin) { twin.SetTool(TToolKind::tkOperation, QStringLiteral("TMove")); }},
    {"ColorButtonPalette", kSelectAll, Plain(dcPenColor, TGuiCommandClass::ccColorCommand),
     [](TCommandInstance& instance) {
         Click(instance);
         TColorPopUp* popup = static_cast<TLMColorCommand*>(instance.Command())->PopUp();
         ASSERT_NE(popup, nullptr);
         EXPECT_TRUE(popup->isVisible());
         popup->ItemClick(popup->Item(1, 0));
         popup->close();
     },
     [](TLumera& twin) {
         twin.CommandParameters().Color = 0x8080FF;
         twin.DoCommand(dcPenColor);
     }},
    {"ColorMenuGrid", kSelectAll,
     [](CommandTable& t) {
         return t.InMenu(t.Make(TGuiCommandClass::ccColorCommand, QStringLiteral("Wypełnienie"), dcBrushColor));
     },
     [](TCommandInstance& instance) {
         auto* item = qobject_cast<TColorMnItem*>(instance.MenuItem());
         ASSERT_NE(item, nullptr);
         item->Grid()->ItemClick(item->Grid()->Item(2, 3));
     },
     [](TLumera& twin) {
         twin.CommandParameters().Color = 0x404080;
         twin.DoCommand(dcBrushColor);
     }},
    {"ToggleButton", kNothingBefore, Plain(dcToggleGrids, TGuiCommandClass::ccToggleCommand), Click,
     [](TLumera& twin) {
         twin.CommandParameters().Toggle = true;
         twin.DoCommand(dcToggleGrids);
     }},
    {"ToggleMenuItem", kSelectAll,
     [](CommandTable& t) {
         return t.InMenu(t.Make(TGuiCommandClass::ccToggleCommand, QStringLiteral("B"), dcFontBold));
     },
     Trigger,
     [](TLumera& twin) {
         twin.CommandParameters().Toggle = true;
         twin.DoCommand(dcFontBold);
     }},
    {"FileNameButton", kNothingBefore,
     [](CommandTable& t) {
         auto* file =
             t.Make<TLMFileNameCommand>(TGuiCommandClass::ccFileNameCommand, QStringLiteral("Blok"), dcBlockFileTool);
         file->SetFileName(QStringLiteral("/tmp/blok.lmb"));
         return t.OnBar(file);
     },
     Click,
     [](TLumera& twin) {
         twin.CommandParameters().File = QStringLiteral("/tmp/blok.lmb");
         twin.DoCommand(dcBlockFileTool);
     }},
    {"OptionsButtonPopup", kNothingBefore, Options(dcArcStyle, false),
     [](TCommandInstance& instance) {
         Click(instance);
         TOptionsPopUp* popup = static_cast<TLMOptionsCommand*>(instance.Command())->PopUp();
         ASSERT_NE(popup, nullptr);
         EXPECT_TRUE(popup->isVisible());
         popup->List()->EntryClick(2);
         popup->close();
     },
     [](TLumera& twin) {
         twin.CommandParameters().Index = 2;
         twin.DoCommand(dcArcStyle);
     }},
    {"OptionsMenuList", kNothingBefore, Options(dcGuideTrace, true),
     [](TCommandInstance& instance) {
         auto* item = qobject_cast<TOptionsMenuItem*>(instance.MenuItem());
         ASSERT_NE(item, nullptr);
         item->Options()->List()->EntryClick(1);
     },
     [](TLumera& twin) {
         twin.CommandParameters().Index = 1;
         twin.DoCommand(dcGuideTrace);
     }},
    {"BrushStyleCombo", kSelectAll, Plain(dcBrushStyle, TGuiCommandClass::ccBrushStyleCommand), KeyDown,
     [](TLumera& twin) {
         twin.CommandParameters().Index = 1;
         twin.DoCommand(dcBrushStyle);
     }},
    {"PenStyleCombo", kSelectAll, Plain(dcPenStyle, TGuiCommandClass::ccPenStyleCommand), KeyDown,
     [](TLumera& twin) {
         twin.CommandParameters().Index = 1;
         twin.DoCommand(dcPenStyle);
     }},
    {"RowStyleCombo", kSelectAll, Plain(dcRowStyle, TGuiCommandClass::ccRowStyleCommand), KeyDown,
     [](TLumera& twin) {
         twin.CommandParameters().Index = 1;
         twin.DoCommand(dcRowStyle);
     }},
    {"PenWidthCombo", kSelectAll, Plain(dcPenWidth, TGuiCommandClass::ccPenWidthCommand), KeyDown,
     [](TLumera& twin) {
         twin.CommandParameters().Index = 1;
         twin.DoCommand(dcPenWidth);
     }},
    {"TextSizeCombo", kNothingBefore, Plain(dcTextHeight, TGuiCommandClass::ccTextSizeCommand),
     [](TCommandInstance& instance) {
         auto* combo = qobject_cast<QComboBox*>(instance.Control());
         ASSERT_NE(combo, nullptr);
         combo->lineEdit()->selectAll();
         QTest::keyClicks(combo->lineEdit(), QStringLiteral("14"));
         QTest::keyClick(combo->lineEdit(), Qt::Key_Return);
     },
     [](TLumera& twin) {
         twin.CommandParameters().Number = 14;
         twin.DoCommand(dcTextHeight);
     }},
    {"CommandListPopup", kNothingBefore,
     [](CommandTable& t) {
         auto* list = t.Make<TCommandList>(TGuiCommandClass::ccCommandList, QStringLiteral("Lista"), 0);
         list->AddItem(t.Make(TGuiCommandClass::ccVantraCommand, QStringLiteral("Wszystko"), dcSelectAll), false);
         return t.OnBar(list);
     },
     [](TCommandInstance& instance) {
         Click(instance);
         auto* list = static_cast<TCommandList*>(instance.Command());
         ASSERT_NE(list->PopupMenu(), nullptr);
         EXPECT_TRUE(list->PopupMenu()->isVisible());
         list->Items().front()->MenuItem()->trigger();
         list->PopupMenu()->close();
     },
     Send(dcSelectAll)},
};

TEST_P(CommandTable, ActsAsTheParameterFieldAndDoCommandOnATwin)
{
    const TCommandRow& row = GetParam();
    int customCommands = 0;
    E.OnCustomCommand = [&](QObject*, const QString&) { ++customCommands; };
    row.Before(E);
    row.Before(Twin);
    TCommandInstance* shown = row.Setup(*this);
    ASSERT_NE(shown, nullptr);
    Build();
    const TEditorSnapshot before = Snapshot(E);
    ASSERT_EQ(before, Snapshot(Twin));

    row.Act(*shown);
    row.ByHand(Twin);

    const TEditorSnapshot after = Snapshot(E);
    EXPECT_EQ(after, Snapshot(Twin));
    EXPECT_NE(after, before) << "the command changed nothing, so the comparison shows nothing";
    EXPECT_EQ(customCommands, 0);
}

INSTANTIATE_TEST_SUITE_P(EveryClass, CommandTable, ::testing::ValuesIn(kRows),
                         [](const auto& info) { return std::string(info.param.Label); });

TEST_F(GuiEditors, CodeMinusOneFiresOnlyTheCustomCommandWithItsName)
{
    QStringList names;
    E.OnCustomCommand = [&](QObject*, const QString& name) { names << name; };
    TCommandInstance* button = OnBar(Make(TGuiCommandClass::ccVantraCommand, QStringLiteral("Moje"), -1));
    TCommandInstance* item = InMenu(Make(TGuiCommandClass::ccFileNameCommand, QStringLiteral("Plik"), -1));
    Build();
    const TEditorSnapshot before = Snapshot(E);
    E.CommandParameters().Number = 5;

    QTest::mouseClick(button->Control(), Qt::LeftButton);
    item->MenuItem()->trigger();

    EXPECT_EQ(names, (QStringList{QStringLiteral("Moje"), QStringLiteral("Plik")}));
    TEditorSnapshot after = Snapshot(E);
    EXPECT_EQ(std::get<5>(after.Parameters), 0.0) << "the base command still sends its number";
    after.Parameters = before.Parameters;
    EXPECT_EQ(after, before);
}

TEST_F(GuiEditors, ToggleFlipsAndEveryAppearanceFollowsEvenWhenTheEditorIgnoresTheCode)
{
    auto* toggle = Make<TLMToggleCommand>(TGuiCommandClass::ccToggleCommand, QStringLiteral("Nic"), 9999);
    TCommandInstance* first = OnBar(toggle);
    TCommandInstance* second = OnBar(toggle);
    TCommandInstance* item = InMenu(toggle);
    Build();

    QTest::mouseClick(first->Control(), Qt::LeftButton);

    EXPECT_TRUE(toggle->Checked());
    EXPECT_TRUE(E.CommandParameters().Toggle);
    for (TCommandInstance* instance : {first, second})
        EXPECT_TRUE(qobject_cast<QAbstractButton*>(instance->Control())->isChecked());
    EXPECT_TRUE(item->MenuItem()->isChecked());

    item->MenuItem()->trigger();
    EXPECT_FALSE(toggle->Checked());
    EXPECT_FALSE(qobject_cast<QAbstractButton*>(second->Control())->isChecked());
}

TEST_F(GuiEditors, CommandsFollowTheirBroadcasters)
{
    auto* pen = Make<TLMColorCommand>(TGuiCommandClass::ccColorCommand, QStringLiteral("Pióro"), dcPenColor);
    auto* grids = Make<TLMToggleCommand>(TGuiCommandClass::ccToggleCommand, QStringLiteral("Siatka"), dcToggleGrids);
    auto* size = Make<TLMTextSizeCommand>(TGuiCommandClass::ccTextSizeCommand, QStringLiteral("Wys"), dcTextHeight);
    OnBar(pen);
    OnBar(grids);
    TCommandInstance* sizeBox = OnBar(size);
    Build();
    pen->Listen(kPenColorEngineId);
    grids->Listen(dcToggleGrids);
    size->Listen(kTextHeightEngineId);
    ASSERT_TRUE(pen->HasListener() && grids->HasListener() && size->HasListener());

    E.FindEventEngine(kPenColorEngineId)->SetState(0x00FF00);
    E.FindEventEngine(dcToggleGrids)->SetState(1);
    E.FindEventEngine(kTextHeightEngineId)->SetDouble(22);

    EXPECT_EQ(pen->Color(), 0x00FF00);
    EXPECT_EQ(qobject_cast<TColorCommandButton*>(pen->Instances().front()->Control())->Color(), 0x00FF00);
    EXPECT_TRUE(grids->Checked());
    EXPECT_EQ(size->Size(), 22.0);
    EXPECT_EQ(qobject_cast<QComboBox*>(sizeBox->Control())->currentText(), QStringLiteral("22"));

    // A broadcaster announcing its state disabled disables the command's controls.
    E.FindEventEngine(kPenColorEngineId)->Notify(0);
    EXPECT_FALSE(pen->Enabled());
    EXPECT_FALSE(pen->Instances().front()->Control()->isEnabled());
}

TEST_F(GuiEditors, AnOptionsStateThatNamesNoIndexIsIgnored)
{
    auto* options = Make<TLMOptionsCommand>(TGuiCommandClass::ccOptionsCommand, QStringLiteral("Łuk"), dcArcStyle);
    options->SetOptions(Pictures(3), {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")});
    TCommandInstance* button = OnBar(options);
    Build();
    options->Listen(kArcStyleEngineId);
    TEventEngine* engine = E.FindEventEngine(kArcStyleEngineId);
    engine->SetState(2);
    EXPECT_EQ(options->ItemIndex(), 2);
    EXPECT_EQ(qobject_cast<TOptionsCommandButton*>(button->Control())->OptionIndex(), 2);
    for (int state : {258, -1}) {
        engine->SetState(state);
        EXPECT_EQ(options->ItemIndex(), 2) << state;
    }
}

TEST_F(GuiEditors, AnOptionsChoiceStaysAsSentWhenTheEditorAnswersMeanwhile)
{
    auto* options = Make<TLMOptionsCommand>(TGuiCommandClass::ccOptionsCommand, QStringLiteral("Łuk"), dcArcStyle);
    options->SetOptions(Pictures(3), {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")});
    OnBar(options);
    Build();
    options->Listen(kArcStyleEngineId);
    // The editor answers the choice with another state while the command sends it.
    TEventEngine* engine = E.FindEventEngine(kArcStyleEngineId);
    ASSERT_NE(engine, nullptr);
    auto* meddler =
        E.AddEventListener(kArcStyleEngineId, this, [engine](int, int state, const QString&, double, std::uint8_t) {
            if (state == 2)
                engine->SetState(0);
        });

    options->OptionChosen(2);

    EXPECT_EQ(engine->State(), 0) << "the editor did not answer, so the test shows nothing";
    EXPECT_EQ(options->ItemIndex(), 2);
    EXPECT_EQ(E.CommandParameters().Index, 2);
    E.RemoveEventListener(kArcStyleEngineId, meddler);
}

// A height chosen in the bar's box with a comma or a point is the same height, whatever the
// process separator; neither is read as a thousands separator.
TEST_F(GuiEditors, ATextSizeTakesACommaOrAPointUnderEitherSeparator)
{
    auto* size = Make<TLMTextSizeCommand>(TGuiCommandClass::ccTextSizeCommand, QStringLiteral("Wys"), dcTextHeight);
    TCommandInstance* box = OnBar(size);
    Build();
    auto* combo = qobject_cast<QComboBox*>(box->Control());
    ASSERT_NE(combo, nullptr);
    for (const char separator : {'.', ','}) {
        SetDecimalSeparator(QLatin1Char(separator));
        for (const char* typed : {"12,5", "7.25"}) {
            emit combo->textActivated(QString::fromLatin1(typed));
            EXPECT_DOUBLE_EQ(size->Size(),
                             QString::fromLatin1(typed).replace(QLatin1Char(','), QLatin1Char('.')).toDouble())
                << typed << " under " << separator;
        }
    }
    SetDecimalSeparator(QLatin1Char('.'));
}

TEST_F(GuiEditors, ATextSizeThatIsNoNumberIsRefusedAndNothingIsSent)
{
    auto* size = Make<TLMTextSizeCommand>(TGuiCommandClass::ccTextSizeCommand, QStringLiteral("Wys"), dcTextHeight);
    TCommandInstance* box = OnBar(size);
    Build();
    TScriptedPromptService prompts;
    prompts.AnswerMessage(TModalResult::mrOk);
    SetPromptService(&prompts);
    const TEditorSnapshot before = Snapshot(E);

    emit qobject_cast<QComboBox*>(box->Control())->textActivated(QStringLiteral("duzo"));

    SetPromptService(nullptr);
    ASSERT_EQ(prompts.Requests().size(), 1u);
    EXPECT_EQ(prompts.Requests()[0].Text, texts::kGuiNotAFloat.arg(QStringLiteral("duzo")));
    EXPECT_EQ(Snapshot(E), before);
}

} // namespace
} // namespace kredix::test

// The geometry of the built bars: control sizes and caption positions per class, embedded rows
// laid out from the left or from the right edge, separators before group starts (kept and
// dropped by a rebuild), the colour grid's cells and "More Colors", option entries and menu items.

#include "tests/editor/gui/GuiTestSupport.h"

#include "editor/gui/bars/BarGeometry.h"
#include "editor/gui/bars/TBarBase.h"
#include "editor/gui/bars/TCommandButton.h"
#include "editor/gui/bars/TCommandMenuItems.h"
#include "editor/gui/bars/TCommandMenuStyle.h"
#include "editor/gui/bars/TOptionsPopUp.h"
#include "editor/gui/commands/TLMColorCommand.h"
#include "editor/gui/commands/TLMOptionsCommand.h"

#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QStyleOptionMenuItem>
#include <QToolBar>

namespace kredix::test {
namespace {

QImage Glyph(int width = 16, int height = 16)
{
    QImage glyph(width, height, QImage::Format_RGB32);
    glyph.fill(Qt::blue);
    return glyph;
}

struct TSizeRow {
    const char* Label;
    TGuiCommandClass Class;
    bool WithGlyph;
    const char* Caption;
    // On the definition's first toolbar (number 0) or on the second one.
    bool FirstToolbar;
    // The width, plus the caption's width when AddsCaption; a height of -1 is not checked.
    QSize Want;
    bool AddsCaption;
    int WantTextX; // -1: not checked
};

class ControlSizes : public GuiEditors, public ::testing::WithParamInterface<TSizeRow> {};

const TSizeRow kSizeRows[] = {
    {"BaseWithGlyph", TGuiCommandClass::ccVantraCommand, true, "Długi podpis przycisku", false, {23, 22}, false, 24},
    {"BaseCaption", TGuiCommandClass::ccVantraCommand, false, "Długi podpis przycisku", false, {8, 22}, true, 2},
    {"BaseShortCaption", TGuiCommandClass::ccVantraCommand, false, "", false, {22, 22}, false, 2},
    {"FileNameCaption", TGuiCommandClass::ccFileNameCommand, false, "Długi podpis przycisku", false, {8, 22}, true, 2},
    {"ToolWithGlyph", TGuiCommandClass::ccToolCommand, true, "Długi podpis przycisku", false, {23, 22}, false, 24},
    {"ToggleWithGlyph", TGuiCommandClass::ccToggleCommand, true, "Długi podpis przycisku", false, {22, 22}, false, 24},
    {"ToggleCaption", TGuiCommandClass::ccToggleCommand, false, "Długi podpis przycisku", false, {8, 22}, true, 2},
    {"ColorWithGlyph", TGuiCommandClass::ccColorCommand, true, "Długi podpis przycisku", false, {48, 22}, false, 40},
    {"ColorCaption", TGuiCommandClass::ccColorCommand, false, "Długi podpis przycisku", false, {36, 22}, true, 25},
    {"ColorNoCaption", TGuiCommandClass::ccColorCommand, false, "", false, {36, 22}, false, 25},
    {"OptionsPicture", TGuiCommandClass::ccOptionsCommand, false, "Opcje", false, {46, 22}, false, -1},
    {"ListOnFirstToolbar", TGuiCommandClass::ccCommandList, true, "Długi podpis przycisku", true, {8, 18}, true, 4},
    {"ListElsewhere", TGuiCommandClass::ccCommandList, false, "Długi podpis przycisku", false, {18, 22}, true, 2},
    {"ListWithGlyph", TGuiCommandClass::ccCommandList, true, "Długi podpis przycisku", false, {40, 22}, true, 24},
    {"BrushStyleCombo", TGuiCommandClass::ccBrushStyleCommand, false, "x", false, {90, -1}, false, -1},
    {"PenStyleCombo", TGuiCommandClass::ccPenStyleCommand, false, "x", false, {90, -1}, false, -1},
    {"RowStyleCombo", TGuiCommandClass::ccRowStyleCommand, false, "x", false, {90, -1}, false, -1},
    {"PenWidthCombo", TGuiCommandClass::ccPenWidthCommand, false, "x", false, {90, -1}, false, -1},
    {"TextSizeCombo", TGuiCommandClass::ccTextSizeCommand, false, "x", false, {45, -1}, false, -1},
};

TEST_P(ControlSizes, FollowWhatTheControlShows)
{
    const TSizeRow& row = GetParam();
    Gui.AddToolbar(QStringLiteral("Pierwszy"));
    Gui.AddToolbar(QStringLiteral("Drugi"));
    TVantraCommand* command =
        Gui.NewCommandOfClass(QString::fromUtf8(row.Caption), 1, row.Class, row.WithGlyph ? Glyph() : QImage(), 0);
    if (auto* options = dynamic_cast<TLMOptionsCommand*>(command)) {
        std::vector<QImage> pictures{Glyph(20, 16), Glyph(30, 16)};
        options->SetOptions(pictures, {QStringLiteral("a"), QStringLiteral("b")});
    }
    TCommandInstance* instance = Gui.AddInstance(row.FirstToolbar ? 0 : 1, command, false);
    Build();

    QWidget* control = instance->Control();
    ASSERT_NE(control, nullptr);
    EXPECT_EQ(control->width(),
              row.Want.width() + (row.AddsCaption ? CaptionWidth(QString::fromUtf8(row.Caption)) : 0));
    if (row.Want.height() >= 0) {
        EXPECT_EQ(control->height(), row.Want.height());
    }
    if (row.WantTextX >= 0) {
        auto* button = qobject_cast<TCommandButton*>(control);
        ASSERT_NE(button, nullptr);
        control->grab();
        EXPECT_EQ(button->TextX(), row.WantTextX);
        EXPECT_EQ(button->toolTip(), row.Class == TGuiCommandClass::ccCommandList ? QString() : instance->Caption);
    }
    if (auto* list = qobject_cast<TListCommandButton*>(control)) {
        EXPECT_EQ(list->MenuBarLook(), row.FirstToolbar);
        EXPECT_EQ(list->Glyph().isNull(), row.FirstToolbar || !row.WithGlyph);
    }
}

INSTANTIATE_TEST_SUITE_P(EveryClass, ControlSizes, ::testing::ValuesIn(kSizeRows),
                         [](const auto& info) { return std::string(info.param.Label); });

class Rows : public GuiEditors {
public:
    Rows()
    {
        Container.setFixedSize(400, 26);
        Container.show();
    }

    // Three commands, the second starting a group, on an embedded definition.
    TToolbarDef* Row(bool left)
    {
        TToolbarDef* toolbar = Gui.AddToolbar(left ? QStringLiteral("Lewy") : QStringLiteral("Prawy"));
        toolbar->EmbedLeft = left;
        toolbar->EmbedRight = !left;
        const int number = static_cast<int>(Gui.Toolbars().size()) - 1;
        for (const char* name : {"Pierwszy", "Drugi", "Trzeci"}) {
            TVantraCommand* command = Gui.NewCommand(QString::fromLatin1(name), 1, QImage(), 0);
            Gui.AddInstance(number, command, QLatin1String(name) == QLatin1String("Drugi"));
        }
        return toolbar;
    }
    QWidget Container;
};

TEST_F(Rows, ARightRowEndsAtTheContainersRightEdgeAndALeftRowStartsAtItsLeft)
{
    Gui.SetEmbedContainer(&Container);
    TToolbarDef* right = Row(false);
    Build();
    const auto& items = right->Items;
    const QRect first = items[0]->Control()->geometry();
    const QRect second = items[1]->Control()->geometry();
    const QRect third = items[2]->Control()->geometry();
    EXPECT_EQ(third.right() + 1, 400);
    EXPECT_EQ(second.right() + 1, third.left());
    ASSERT_NE(items[1]->SeparatorWidget(), nullptr);
    const QRect separator = items[1]->SeparatorWidget()->geometry();
    EXPECT_EQ(separator.width(), kSeparatorSize);
    EXPECT_EQ(separator.right() + 1, second.left()) << "left of the item it precedes";
    EXPECT_EQ(first.right() + 1, separator.left());
    EXPECT_EQ(items[0]->SeparatorWidget(), nullptr);
    EXPECT_TRUE(Host.findChildren<TBarBase*>().isEmpty()) << "an all-embedded definition docks no bar";
    Container.setFixedSize(520, 26);
    EXPECT_EQ(items[2]->Control()->geometry().right() + 1, 520) << "the row stays at the right edge";
    EXPECT_EQ(items[1]->SeparatorWidget()->geometry().right() + 1, items[1]->Control()->x());

    Gui.Clear();
    TToolbarDef* left = Row(true);
    Build();
    EXPECT_EQ(left->Items[0]->Control()->x(), 0);
    EXPECT_EQ(left->Items[1]->SeparatorWidget()->x(), left->Items[0]->Control()->width());
    EXPECT_EQ(left->Items[1]->Control()->x(), left->Items[0]->Control()->width() + kSeparatorSize);
    EXPECT_EQ(left->Items[2]->Control()->x(), left->Items[1]->Control()->geometry().right() + 1);
}

TEST_F(Rows, WithoutAContainerAnEmbeddedDefinitionIsDocked)
{
    TToolbarDef* right = Row(false);
    Build();
    auto* bar = qobject_cast<TBarBase*>(right->Component.data());
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->actions().size(), 4);
}

TEST_F(Rows, ARebuildKeepsTheControlsAndFollowsTheGroupStarts)
{
    Gui.AddToolbar(QStringLiteral("Pasek"));
    std::vector<TCommandInstance*> items;
    for (int i = 0; i < 3; ++i)
        items.push_back(Gui.AddInstance(0, Gui.NewCommand(QString::number(i), 1, QImage(), 0), i == 1));
    Build();
    auto* bar = qobject_cast<QToolBar*>(Gui.Toolbars()[0]->Component.data());
    const QList<QAction*> before = bar->actions();
    ASSERT_EQ(before.size(), 4);
    EXPECT_TRUE(before[1]->isSeparator());
    EXPECT_EQ(before[2], items[1]->ControlPlace());
    QWidget* control = items[2]->Control();

    items[1]->BeginGroup = false;
    items[2]->BeginGroup = true;
    Gui.BuildInterface();

    const QList<QAction*> after = bar->actions();
    ASSERT_EQ(after.size(), 4);
    EXPECT_EQ(after[0], items[0]->ControlPlace());
    EXPECT_EQ(after[1], items[1]->ControlPlace());
    EXPECT_TRUE(after[2]->isSeparator());
    EXPECT_EQ(after[3], items[2]->ControlPlace());
    EXPECT_EQ(items[2]->Control(), control);
    EXPECT_EQ(Host.findChildren<TBarBase*>().size(), 1);
}

class ColorGrid : public GuiEditors {
public:
    ColorGrid()
    {
        Command = dynamic_cast<TLMColorCommand*>(
            Gui.NewCommandOfClass(QStringLiteral("Pióro"), dcPenColor, TGuiCommandClass::ccColorCommand, QImage(), 0));
        InMenu(Command);
        Build();
        Item = qobject_cast<TColorMnItem*>(Command->Instances().front()->MenuItem());
    }
    TLMColorCommand* Command = nullptr;
    TColorMnItem* Item = nullptr;
};

TEST_F(ColorGrid, CellsTakeThePaletteRowByRow)
{
    ASSERT_NE(Item, nullptr);
    TColorPopUp* grid = Item->Grid();
    EXPECT_EQ(TColorPopUp::Tag(grid->Item(1, 0)), 0x8080FF) << "cell (2, 1): palette colour 0";
    EXPECT_EQ(TColorPopUp::Tag(grid->Item(0, 1)), 0xFFFF80) << "cell (1, 2): palette colour 4";
    EXPECT_EQ(TColorPopUp::Tag(grid->Item(0, 0)), clLayerColor);
    EXPECT_EQ(TColorPopUp::Tag(grid->Item(4, 9)), clMoreColors);
    EXPECT_EQ(grid->Item(2, 5)->text(), QStringLiteral("6"));
    EXPECT_EQ(Item->menu(), grid);
}

TEST_F(ColorGrid, CancellingMoreColorsResendsTheColourAndKeepsTheCheckedCell)
{
    TColorPopUp* grid = Item->Grid();
    grid->ItemClick(grid->Item(1, 2));
    const TColor chosen = TColorPopUp::Tag(grid->Item(1, 2));
    EXPECT_EQ(E.CommandParameters().Color, chosen);
    EXPECT_EQ(E.FindEventEngine(kPenColorEngineId)->State(), chosen);
    E.CommandParameters().Color = 0;
    int asked = 0;
    grid->SetColorChooser([&](QWidget*, TColor& color) {
        ++asked;
        EXPECT_EQ(color, chosen) << "the dialog starts at the current colour";
        return false;
    });

    grid->ItemClick(grid->Item(4, 9));

    EXPECT_EQ(asked, 1);
    EXPECT_EQ(E.CommandParameters().Color, chosen) << "the unchanged colour was sent again";
    EXPECT_EQ(grid->CheckedItem(), grid->Item(1, 2));
    EXPECT_EQ(Command->Color(), chosen);

    grid->SetColorChooser([](QWidget*, TColor& color) {
        color = 0x00FF00;
        return true;
    });
    grid->ItemClick(grid->Item(4, 9));
    EXPECT_EQ(Command->Color(), 0x00FF00);
    EXPECT_EQ(TColorPopUp::Tag(grid->CheckedItem()), 0x00FF00);
}

TEST(OptionEntries, AreAsWideAsTheFirstPictureAndTheirTextWhenShown)
{
    const std::vector<QImage> pictures{Glyph(40, 10), Glyph(20, 30)};
    const QStringList texts{QStringLiteral("krótki"), QStringLiteral("znacznie dłuższy")};
    const TOptionsList plain(pictures, texts, false);
    EXPECT_EQ(plain.EntrySize(), QSize(40, 22));
    const TOptionsList shown(pictures, texts, true);
    EXPECT_EQ(shown.EntrySize(), QSize(40 + CaptionWidth(texts[1]) + 8, 22));
    const TOptionsList empty({}, texts, true);
    EXPECT_EQ(empty.EntrySize(), QSize(4, 22));
    EXPECT_EQ(shown.EntryRect(1).top(), 22);
}

TEST(CommandMenuItems, MeasureAsTheirClassSays)
{
    QMenu menu;
    UseCommandMenuStyle(&menu);
    const QFontMetrics metrics(menu.font());
    auto* plain = new TCommandmenuItem(QStringLiteral("Otwórz"), Glyph(), &menu);
    auto* color = new TColorMnItem(QStringLiteral("Kolor"), QImage(), &menu);
    auto* options =
        new TOptionsMenuItem(QStringLiteral("Styl"), QImage(), {Glyph(30, 16)}, {QStringLiteral("a")}, false, &menu);
    menu.addAction(plain);
    menu.addAction(color);
    menu.addAction(options);
    EXPECT_EQ(plain->MeasureItem(metrics).height(), 24);
    EXPECT_EQ(color->MeasureItem(metrics).height(), 22);
    EXPECT_EQ(options->MeasureItem(metrics).height(), 22);
    menu.adjustSize();
    EXPECT_EQ(menu.actionGeometry(plain).height(), 24) << "the style measures the menu's items";
    EXPECT_EQ(menu.actionGeometry(color).height(), 22);
    EXPECT_FALSE(menu.grab().isNull());
}

// The rightmost column of the image holding a dark pixel, -1 when none does.
int RightmostInk(const QImage& image)
{
    for (int x = image.width() - 1; x >= 0; --x)
        for (int y = 0; y < image.height(); ++y)
            if (qGray(image.pixel(x, y)) < 128)
                return x;
    return -1;
}

// Each item alone in a menu, drawn by the menu's style with room to spare: its caption ends inside
// the width the menu gives the item (an options item showing its widest picture, not its first).
TEST(CommandMenuItems, EachCaptionFitsItsItem)
{
    const std::vector<QImage> pictures{Glyph(20, 16), Glyph(40, 16)};
    const QStringList texts{QStringLiteral("a"), QStringLiteral("b")};
    for (const char* text : {"Zaznacz wszystko", "Wczytaj układ", "W"}) {
        const QString caption = QString::fromUtf8(text);
        for (int kind = 0; kind < 3; ++kind) {
            QMenu menu;
            UseCommandMenuStyle(&menu);
            TCommandmenuItem* item = nullptr;
            if (kind == 0) {
                item = new TCommandmenuItem(caption, Glyph(), &menu);
            } else if (kind == 1) {
                item = new TColorMnItem(caption, Glyph(), &menu);
            } else {
                auto* options = new TOptionsMenuItem(caption, QImage(), pictures, texts, false, &menu);
                options->SetItemIndex(1);
                item = options;
            }
            menu.addAction(item);
            menu.adjustSize();
            const QRect given = menu.actionGeometry(item);
            QImage drawn(given.width() + 200, given.height(), QImage::Format_RGB32);
            drawn.fill(Qt::white);
            QStyleOptionMenuItem option;
            option.initFrom(&menu);
            option.menuItemType = QStyleOptionMenuItem::Normal;
            option.text = item->text();
            option.icon = item->icon();
            option.rect = drawn.rect();
            {
                QPainter painter(&drawn);
                menu.style()->drawControl(QStyle::CE_MenuItem, &option, &painter, &menu);
            }
            const int ink = RightmostInk(drawn);
            EXPECT_GT(ink, 0) << text << " kind " << kind;
            EXPECT_LT(ink, given.width() - 2) << text << " kind " << kind << ": the caption is clipped";
        }
    }
}

TEST_F(GuiEditors, TopLevelMenuEntriesOnlyOpenTheirSubmenus)
{
    int custom = 0;
    E.OnCustomCommand = [&](QObject*, const QString&) { ++custom; };
    TCommandInstance* top = Gui.AddInstance(ToolbarNumber(QStringLiteral("Główne"), true),
                                            Make(TGuiCommandClass::ccVantraCommand, QStringLiteral("Sam"), -1), false);
    Build();
    auto* item = qobject_cast<TCommandmenuItem*>(top->MenuItem());
    ASSERT_NE(item, nullptr);
    EXPECT_FALSE(item->OwnerDraw());
    EXPECT_EQ(Host.menuBar()->actions(), QList<QAction*>{item});
    item->trigger();
    EXPECT_EQ(custom, 0);
    EXPECT_EQ(Host.menuBar()->objectName(), QStringLiteral("Gwne"));
}

} // namespace
} // namespace kredix::test

namespace kredix::test {
namespace {

TEST_F(GuiEditors, AListWithoutAButtonIgnoresItsClickAndABarForgetsADeadEditor)
{
    auto* list = Make<TCommandList>(TGuiCommandClass::ccCommandList, QStringLiteral("Lista"), 0);
    list->AddItem(Make(TGuiCommandClass::ccVantraCommand, QStringLiteral("Wszystko"), dcSelectAll), false);
    InMenu(list);
    Build();
    const TEditorSnapshot before = Snapshot(E);
    list->Execute(nullptr);
    EXPECT_EQ(list->PopupMenu(), nullptr);
    EXPECT_EQ(Snapshot(E), before);

    struct TCountingBar : TBarBase {
        void CadChanged(TLumera* editor) override { Changes.push_back(editor); }
        void UpdateControls() override { ++Updates; }
        std::vector<TLumera*> Changes;
        int Updates = 0;
    } bar;
    auto editor = std::make_unique<TLumera>();
    bar.SetCadControl(editor.get());
    EXPECT_EQ(bar.Updates, 1);
    editor.reset();
    EXPECT_EQ(bar.CadControl(), nullptr);
    bar.SetCadControl(nullptr);
    EXPECT_EQ(bar.Updates, 1);
    EXPECT_EQ(bar.Changes.size(), 2u);
}

} // namespace
} // namespace kredix::test

namespace kredix::test {
namespace {

TEST_F(GuiEditors, InstancesComeAndGoOnlyOnToolbarsThatExist)
{
    TVantraCommand* command = Make(TGuiCommandClass::ccVantraCommand, QStringLiteral("Polecenie"), 1);
    EXPECT_EQ(Gui.AddInstance(0, command, false), nullptr);
    EXPECT_TRUE(command->Instances().empty());
    TCommandInstance* first = OnBar(command);
    TCommandInstance* second = OnBar(command, true);
    EXPECT_EQ(Gui.AddInstance(1, command, false), nullptr);
    Build();
    auto* bar = qobject_cast<QToolBar*>(Gui.Toolbars()[0]->Component.data());
    ASSERT_EQ(bar->actions().size(), 3);

    Gui.RemoveInstance(5, second);
    EXPECT_EQ(command->Instances().size(), 2u);
    Gui.RemoveInstance(0, second);
    EXPECT_EQ(command->Instances(), std::vector<TCommandInstance*>{first});
    EXPECT_EQ(bar->actions(), QList<QAction*>{first->ControlPlace()});
}

} // namespace
} // namespace kredix::test

namespace kredix::test {
namespace {

// A few pixels of what the items and buttons paint: the checked fill, the glyph grayed when
// disabled, the colour swatch (the layer's colour shown red).
TEST(CommandPainting, ItemsAndButtonsShowTheirState)
{
    QMenu menu;
    TCommandmenuItem item(QStringLiteral("Otwórz"), Glyph(), &menu);
    const QRect rect(0, 0, 120, 24);
    const auto paint = [&](bool selected) {
        QImage image(rect.size(), QImage::Format_RGB32);
        QPainter painter(&image);
        item.DrawItem(painter, rect, selected, menu.palette());
        return image;
    };
    EXPECT_EQ(paint(false).pixelColor(8, 9), QColor(Qt::blue)) << "the glyph at (3, 4)";
    item.setCheckable(true);
    item.setChecked(true);
    EXPECT_EQ(paint(false).pixelColor(100, 12), QColor(230, 230, 230)) << "the checked fill";
    item.setEnabled(false);
    EXPECT_NE(paint(false).pixelColor(8, 9), QColor(Qt::blue)) << "a disabled glyph is grayed";

    TColorCommandButton button;
    button.setFixedSize(ColorButtonSize(false, 0));
    button.SetColor(clLayerColor);
    EXPECT_EQ(button.grab().toImage().pixelColor(12, 14), QColor(Qt::red));
    button.SetColor(0x00FF00);
    EXPECT_EQ(button.grab().toImage().pixelColor(12, 14), QColor(Qt::green));
    const QImage arrow = button.grab().toImage();
    EXPECT_EQ(arrow.pixelColor(button.width() - 6, 9), QColor(Qt::black)) << "the drop arrow";
}

} // namespace
} // namespace kredix::test

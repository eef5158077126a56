// The GUI definition example driven offscreen on a program folder of its own, holding the
// example's definition, macro and plug-in: its tool button draws a line, its colour grids set the
// grid colour, its toggle shows the grid, its macro and plug-in buttons draw, and its custom
// commands save the definition and load it again with the same bars.

#include "editor/gui/bars/TCommandButton.h"
#include "editor/gui/bars/TCommandMenuItems.h"
#include "editor/gui/commands/TLMColorCommand.h"
#include "editor/gui/commands/TLMFileNameCommand.h"
#include "editor/gui/commands/TVantraCommand.h"
#include "examples/lumera_gui/TGuiExampleWindow.h"
#include "platform/system/TRounding.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMenuBar>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <gtest/gtest.h>

#include <memory>

using namespace kredix;
using namespace kredix::example;

namespace {

const QString kSource = QStringLiteral(KREDIX_EXAMPLE_SOURCE);
const QString kPlugin = QStringLiteral(KREDIX_EXAMPLE_PLUGIN);

// What the bars and the main menu show, once what was taken down is gone: each bar's title and
// its buttons' captions (with 1 for a pressed one, | for a separator), then the main menu's
// entries.
std::string ShownBars(QMainWindow& window)
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QStringList shown;
    for (QToolBar* bar : window.findChildren<QToolBar*>()) {
        shown << QStringLiteral("[") + bar->windowTitle() + QStringLiteral("]");
        for (QAction* entry : bar->actions()) {
            if (entry->isSeparator())
                shown << QStringLiteral("|");
            else if (auto* button = qobject_cast<TCommandButton*>(bar->widgetForAction(entry)))
                shown << button->Caption() + (button->isChecked() ? QStringLiteral(" 1") : QString());
        }
    }
    for (QAction* entry : window.menuBar()->actions())
        shown << QStringLiteral("menu ") + entry->text();
    return shown.join(QStringLiteral(", ")).toStdString();
}

class GuiExample : public ::testing::Test {
protected:
    GuiExample()
    {
        const QDir folder(Folder.path());
        folder.mkpath(QStringLiteral("makra"));
        folder.mkpath(QStringLiteral("wtyczki"));
        Copy(kSource + QStringLiteral("/GUI.Dat"), folder.filePath(QStringLiteral("GUI.Dat")));
        Copy(kSource + QStringLiteral("/makra/kwadrat.cmf"), folder.filePath(QStringLiteral("makra/kwadrat.cmf")));
        Copy(kPlugin, folder.filePath(QStringLiteral("wtyczki/przyklad.lme")));
        Window = std::make_unique<TGuiExampleWindow>(Folder.path());
        Window->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(Window.get()));
        E().SetWorkWidth(200);
        E().SetWorkHeight(150);
        E().SetScale(100);
        E().Refresh();
    }

    static void Copy(const QString& from, const QString& to) { ASSERT_TRUE(QFile::copy(from, to)) << qPrintable(from); }

    TLumera& E() { return *Window->Editor(); }

    TVantraCommand& Command(const QString& name)
    {
        TVantraCommand* command = Window->Gui().FindCommand(name);
        EXPECT_NE(command, nullptr) << qPrintable(name);
        return *command;
    }
    // The command's button on a bar.
    QWidget* Button(const QString& name)
    {
        for (TCommandInstance* instance : Command(name).Instances())
            if (instance->Control() != nullptr)
                return instance->Control();
        ADD_FAILURE() << "no button for " << qPrintable(name);
        return nullptr;
    }
    void ClickButton(const QString& name)
    {
        QWidget* button = Button(name);
        ASSERT_NE(button, nullptr);
        QTest::mouseClick(button, Qt::LeftButton);
    }
    // The command's item in a menu list.
    QAction* MenuItem(const QString& name)
    {
        for (TCommandInstance* instance : Command(name).Instances())
            if (instance->MenuItem() != nullptr)
                return instance->MenuItem();
        ADD_FAILURE() << "no menu item for " << qPrintable(name);
        return nullptr;
    }

    // Mouse events on the drawing surface at page millimetres, as the window system sends them.
    void Mouse(QEvent::Type type, TDoublePoint p, Qt::MouseButton button, Qt::MouseButtons held)
    {
        double x = p.X;
        double y = p.Y;
        E().WorldToScreen(x, y);
        const QPoint pixel(RoundHalfEven(x), RoundHalfEven(y));
        QWidget* surface = E().Surface();
        QMouseEvent event(type, QPointF(pixel), QPointF(surface->mapToGlobal(pixel)), button, held, {});
        QApplication::sendEvent(surface, &event);
    }
    void MoveAndClick(TDoublePoint p)
    {
        Mouse(QEvent::MouseMove, p, Qt::NoButton, Qt::NoButton);
        Mouse(QEvent::MouseButtonPress, p, Qt::LeftButton, Qt::LeftButton);
        Mouse(QEvent::MouseButtonRelease, p, Qt::LeftButton, Qt::NoButton);
    }

    std::vector<TDoubleRect> Bounds()
    {
        std::vector<TDoubleRect> bounds;
        for (const TFigurePtr& figure : E().Figures())
            bounds.push_back(figure->GetBoundsRect());
        return bounds;
    }

    QTemporaryDir Folder;
    std::unique_ptr<TGuiExampleWindow> Window;
};

} // namespace

TEST_F(GuiExample, ItsMenuAndBarsComeFromTheFileAndItsFolders)
{
    EXPECT_EQ(ShownBars(*Window),
              "[Rysowanie], Zaznaczanie 1, Linia, Prostokąt, |, Zaznacz wszystko, Usuń, "
              "[Widok i foldery], Siatka 1, Kolor siatki, |, kwadrat.cmf, Kwadrat, |, Zapisz układ, "
              "Wczytaj układ, menu &Rysuj, menu &Widok, menu &Foldery, menu &Układ");
    auto* macro = dynamic_cast<TLMFileNameCommand*>(&Command(QStringLiteral("kwadrat.cmf")));
    ASSERT_NE(macro, nullptr);
    EXPECT_EQ(macro->FileName(), QDir(Folder.path()).filePath(QStringLiteral("makra/kwadrat.cmf")));
    EXPECT_EQ(Command(QStringLiteral("Kwadrat")).Number(), 1001) << "the first verb of the first plug-in";
}

TEST_F(GuiExample, TheToolButtonDrawsALine)
{
    ClickButton(QStringLiteral("Linia"));
    EXPECT_EQ(E().ToolName(), QStringLiteral("TLine"));
    EXPECT_TRUE(static_cast<QToolButton*>(Button(QStringLiteral("Linia")))->isChecked());
    EXPECT_FALSE(static_cast<QToolButton*>(Button(QStringLiteral("Zaznaczanie")))->isChecked());
    MoveAndClick({20, 30});
    MoveAndClick({60.5, 45.25});
    ASSERT_EQ(E().Figures().size(), 1u);
    EXPECT_EQ(E().Figures()[0]->ClassName(), QStringLiteral("TLine"));
    EXPECT_EQ(E().Figures()[0]->GetPoints(), (TDoublePointArr{{20, 30}, {60.5, 45.25}}));
}

// The bar's colour button opens its grid, and the menu's colour entry holds another: a pick in
// either sets the grid colour. The toggle shows and hides the grid, its button following.
TEST_F(GuiExample, TheGridColourComesFromEitherGridAndTheToggleShowsTheGrid)
{
    ClickButton(QStringLiteral("Kolor siatki"));
    TColorPopUp* popup = static_cast<TLMColorCommand&>(Command(QStringLiteral("Kolor siatki"))).PopUp();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->isVisible());
    popup->ItemClick(popup->Item(2, 3));
    popup->close();
    EXPECT_EQ(E().GridColor(), TColorPopUp::Tag(popup->Item(2, 3)));

    auto* item = qobject_cast<TColorMnItem*>(MenuItem(QStringLiteral("Kolor siatki")));
    ASSERT_NE(item, nullptr);
    item->Grid()->ItemClick(item->Grid()->Item(1, 0));
    EXPECT_EQ(E().GridColor(), TColorPopUp::Tag(item->Grid()->Item(1, 0)));
    EXPECT_NE(TColorPopUp::Tag(item->Grid()->Item(1, 0)), TColorPopUp::Tag(popup->Item(2, 3)));

    const bool shown = E().Grids();
    auto* toggle = static_cast<QToolButton*>(Button(QStringLiteral("Siatka")));
    QTest::mouseClick(toggle, Qt::LeftButton);
    EXPECT_EQ(E().Grids(), !shown);
    EXPECT_EQ(toggle->isChecked(), !shown);
    QTest::mouseClick(toggle, Qt::LeftButton);
    EXPECT_EQ(E().Grids(), shown);
    EXPECT_EQ(toggle->isChecked(), shown);
}

// The macro draws its rectangle, the plug-in's verb its four lines; the menu runs them too.
TEST_F(GuiExample, TheMacroAndThePluginVerbDraw)
{
    ClickButton(QStringLiteral("kwadrat.cmf"));
    ASSERT_EQ(Bounds(), (std::vector<TDoubleRect>{{60, 20, 100, 60}}));
    ClickButton(QStringLiteral("Kwadrat"));
    EXPECT_EQ(Bounds(),
              (std::vector<TDoubleRect>{
                  {60, 20, 100, 60}, {120, 20, 160, 20}, {160, 20, 160, 60}, {120, 60, 160, 60}, {120, 20, 120, 60}}));
    MenuItem(QStringLiteral("Kwadrat"))->trigger();
    MenuItem(QStringLiteral("kwadrat.cmf"))->trigger();
    EXPECT_EQ(E().Figures().size(), 10u);
}

// The macro ends by showing the drawing again, so its rectangle is on the screen at once: ink
// on the middle of each of its sides, where there was none before.
TEST_F(GuiExample, TheMacrosRectangleShowsAtOnce)
{
    const auto inkAt = [this](TDoublePoint p) {
        double x = p.X;
        double y = p.Y;
        E().WorldToScreen(x, y);
        const QImage shown = E().Surface()->grab().toImage();
        for (int dx = -1; dx <= 1; ++dx)
            for (int dy = -1; dy <= 1; ++dy)
                if (qGray(shown.pixel(RoundHalfEven(x) + dx, RoundHalfEven(y) + dy)) < 100)
                    return true;
        return false;
    };
    const TDoublePoint sides[] = {{60, 40}, {80, 20}, {100, 40}, {80, 60}};
    for (const TDoublePoint side : sides)
        ASSERT_FALSE(inkAt(side));
    ClickButton(QStringLiteral("kwadrat.cmf"));
    ASSERT_EQ(E().Figures().size(), 1u);
    for (const TDoublePoint side : sides)
        EXPECT_TRUE(inkAt(side)) << side.X << ", " << side.Y;
}

// A button added to a bar and the line tool chosen, then saved by the custom command: the file
// holds the definition, and loading it (by the other custom command, once its click is over)
// gives the same bars and menu, with no bar left behind, and commands that still work.
TEST_F(GuiExample, SavedAndReloadedItShowsTheSameBars)
{
    TCadInterface& gui = Window->Gui();
    gui.AddInstance(1, &Command(QStringLiteral("Siatka")), true);
    gui.BuildInterface();
    ClickButton(QStringLiteral("Linia"));
    const std::string before = ShownBars(*Window);
    ASSERT_EQ(before, "[Rysowanie], Zaznaczanie, Linia 1, Prostokąt, |, Zaznacz wszystko, Usuń, |, Siatka 1, "
                      "[Widok i foldery], Siatka 1, Kolor siatki, |, kwadrat.cmf, Kwadrat, |, Zapisz układ, "
                      "Wczytaj układ, menu &Rysuj, menu &Widok, menu &Foldery, menu &Układ");

    ClickButton(QStringLiteral("Zapisz układ"));
    QFile file(Window->DefinitionPath());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray saved = file.readAll();
    EXPECT_EQ(saved, gui.SaveToStream());

    gui.AddInstance(1, &Command(QStringLiteral("Usuń")), false);
    gui.BuildInterface();
    ASSERT_NE(ShownBars(*Window), before);
    ClickButton(QStringLiteral("Wczytaj układ"));
    QCoreApplication::processEvents();
    EXPECT_EQ(ShownBars(*Window), before);
    EXPECT_EQ(gui.SaveToStream(), saved);

    EXPECT_EQ(E().ToolName(), QStringLiteral("TLine")) << "loading leaves the editor's tool";
    ClickButton(QStringLiteral("Kwadrat"));
    EXPECT_EQ(E().Figures().size(), 4u);
}

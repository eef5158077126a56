// Kdraw's window and its prompts under a real window manager (run by tests/wm/run-under-wm.sh on
// a virtual X server with matchbox-window-manager): the mouse and the keys are the X server's own
// events, sent with xdotool to wherever the pointer is and whichever window the manager gave the
// focus, so what the manager does with the focus is part of what is tested.
//
// The block palette's "Nowa biblioteka" prompt takes a typed name and Enter, or Escape; the layer
// palette's "Nowa warstwa" prompt takes a typed name; after the text tool's prompt the drawing has
// the keys again (Ctrl+Z undoes the text). A question takes Alt+N, Alt+T and Enter, also where the
// manager binds Alt with a letter to a command of its own (matchbox: Alt+N for the next window).
//
// The waits are bounded: a prompt that never gets the focus is closed by the harness, and a
// program that stops running its timers while a prompt is up is ended by a watchdog that says
// why, instead of hanging.

#include "tests/app/mainwin/MainWindowSupport.h"
#include "tests/wm/XEvents.h"

#include "app/mainwin/MainWindowTexts.h"
#include "editor/TEditorPromptService.h"
#include "editor/dialogs/DialogTexts.h"
#include "editor/dialogs/TBlockForm.h"
#include "editor/dialogs/TLMBlockDlg.h"
#include "editor/dialogs/TLMLayerDlg.h"
#include "editor/dialogs/TLayerD.h"

#include <QAction>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFile>
#include <QInputDialog>
#include <QKeyEvent>
#include <QMenu>
#include <QMessageBox>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <vector>

namespace kdraw {
namespace {

// How long a prompt may stay up, typed into or not, before the program is ended.
constexpr std::chrono::milliseconds kStuckWait{3 * kWindowWait};
constexpr const char* kPromptStuck = "The prompt is still up and the program takes no timer events: the window "
                                     "manager and the program pass the focus to and fro.";

QStringList TypeText(const QString& text)
{
    return {QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("20"), text};
}

// "key" presses and releases; "keydown" and "keyup" do one half.
QStringList PressKey(const QString& key, const QString& how = QStringLiteral("key"))
{
    return {how, key};
}

bool HasXFocus(const QWidget& window)
{
    return window.isVisible() && Xdotool({QStringLiteral("getwindowfocus")}) == QString::number(window.winId());
}

// Answers the next modal prompt with X key events once the window manager has given it the focus:
// the prompt's caption and whether its keys closed it are kept. A prompt still up after the wait
// is closed without an answer, so the test ends.
class TPromptAnswerer {
public:
    // Each entry is one xdotool command ("type" takes every argument after it as text).
    explicit TPromptAnswerer(std::vector<QStringList> keys) : FKeys(std::move(keys))
    {
        FTimer.setInterval(50);
        QObject::connect(&FTimer, &QTimer::timeout, [this] { Poll(); });
        FTimer.start();
        FWaiting.start();
    }

    bool Done() const { return FDone; }
    QString Caption() const { return FCaption; }
    bool ClosedByKeys() const { return FClosedByKeys; }
    bool Typed() const { return FTyped; }

private:
    void Poll()
    {
        auto* prompt = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
        if (FTyped && !prompt) {
            Finish(true);
        } else if (FWaiting.hasExpired(kWindowWait)) {
            if (prompt)
                prompt->reject();
            Finish(false);
        } else if (prompt && !FTyped && HasXFocus(*prompt)) {
            FCaption = prompt->windowTitle();
            FTyped = true;
            for (const QStringList& command : FKeys)
                Xdotool(command);
        }
    }
    void Finish(bool closedByKeys)
    {
        FTimer.stop();
        FClosedByKeys = closedByKeys;
        FDone = true;
    }

    std::vector<QStringList> FKeys;
    QTimer FTimer;
    QElapsedTimer FWaiting;
    QString FCaption;
    bool FTyped = false;
    bool FClosedByKeys = false;
    bool FDone = false;
};

// Notes each Alt key press the program takes, after the application has seen it.
class TAltPresses : public QObject {
public:
    TAltPresses() { QApplication::instance()->installEventFilter(this); }

    int Count = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Alt)
            ++Count;
        return false;
    }
};

// Answers the next message box with X key events once the window manager has given it the focus:
// with Alt, the Alt key goes down, then, once the program has seen it, the letter, then Alt comes
// up, as a user's fingers do; without, the key alone. The box's text and whether the keys closed
// it are kept. A box still up after the wait is closed without an answer.
class TBoxAnswerer {
public:
    TBoxAnswerer(QString key, bool withAlt) : FKey(std::move(key)), FWithAlt(withAlt)
    {
        FTimer.setInterval(50);
        QObject::connect(&FTimer, &QTimer::timeout, [this] { Poll(); });
        FTimer.start();
        FWaiting.start();
    }

    bool Done() const { return FDone; }
    QString Text() const { return FText; }
    bool ClosedByKeys() const { return FClosedByKeys; }

private:
    enum class TStage { Waiting, AltDown, Pressed };

    void Poll()
    {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (FStage == TStage::Pressed && !box) {
            Finish(true);
        } else if (FWaiting.hasExpired(kWindowWait)) {
            if (box)
                box->done(0);
            Finish(false);
        } else if (FStage == TStage::Waiting && box && HasXFocus(*box)) {
            FText = box->text();
            if (FWithAlt) {
                Xdotool(PressKey(QStringLiteral("alt"), QStringLiteral("keydown")));
                FStage = TStage::AltDown;
            } else {
                Xdotool(PressKey(FKey));
                FStage = TStage::Pressed;
            }
        } else if (FStage == TStage::AltDown && FAltPresses.Count > 0) {
            Xdotool(PressKey(FKey));
            Xdotool(PressKey(QStringLiteral("alt"), QStringLiteral("keyup")));
            FStage = TStage::Pressed;
        }
    }
    void Finish(bool closedByKeys)
    {
        if (FWithAlt)
            Xdotool(PressKey(QStringLiteral("alt"), QStringLiteral("keyup")));
        FTimer.stop();
        FClosedByKeys = closedByKeys;
        FDone = true;
    }

    QString FKey;
    bool FWithAlt;
    TStage FStage = TStage::Waiting;
    TAltPresses FAltPresses;
    QTimer FTimer;
    QElapsedTimer FWaiting;
    QString FText;
    bool FClosedByKeys = false;
    bool FDone = false;
};

class UnderWindowManager : public ::testing::Test, protected test::TShownMainWindow {
protected:
    ~UnderWindowManager() override
    {
        Palette().hide();
        LayerPalette().hide();
    }

    TForm1& Window() { return *F.Window; }
    QString BlockFolder() const { return F.Folder.path() + QStringLiteral("/bloki/"); }
    static kredix::TBlockForm& Palette() { return *kredix::TLMBlockDlg::Shared().Form(); }
    static kredix::TLayerD& LayerPalette() { return *kredix::TLMLayerDlg::Shared().Form(); }

    // A palette opened with a click on its button of the main window's bar.
    void OpenPalette(const QString& actionName, QWidget& palette)
    {
        QAction* action = Window().Action(actionName);
        ASSERT_NE(action, nullptr);
        QWidget* button = Window().Toolbar(QStringLiteral("Toolbar978"))->widgetForAction(action);
        ASSERT_NE(button, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&Window(), kWindowWait));
        ClickOn(*button);
        ASSERT_TRUE(QTest::qWaitFor([&] { return palette.isVisible(); }, kWindowWait))
            << "the palette did not open on a click on its button";
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&palette, kWindowWait));
    }
    // A prompt opened with the mouse and answered with the keys.
    static void Answer(TPromptAnswerer& answerer, const std::function<void()>& open, const QString& caption)
    {
        const TWatchdog watchdog(kPromptStuck, kStuckWait);
        open();
        ASSERT_TRUE(QTest::qWaitFor([&] { return answerer.Done(); }, 2 * kWindowWait));
        EXPECT_EQ(answerer.Caption(), caption);
        EXPECT_TRUE(answerer.Typed()) << "the prompt never had the focus";
        EXPECT_TRUE(answerer.ClosedByKeys()) << "the prompt took no keys";
    }
    // "Nowa biblioteka" pressed with the mouse, its prompt answered with the keys.
    static void NewLibrary(TPromptAnswerer& answerer)
    {
        Answer(
            answerer, [] { ClickOn(*Palette().SpeedButton1()); }, kredix::texts::kNewLibraryCaption);
    }

    kredix::TEditorPromptService FService;
    kredix::TPromptServiceScope FServiceScope{FService};
};

TEST_F(UnderWindowManager, ThePalettesPromptTakesATypedNameAndEscape)
{
    OpenPalette(QStringLiteral("ToolbarButton9719"), Palette());
    TPromptAnswerer named({TypeText(QStringLiteral("nowa")), PressKey(QStringLiteral("Return"))});
    NewLibrary(named);
    EXPECT_TRUE(QFile::exists(BlockFolder() + QStringLiteral("nowa.lml")));
    EXPECT_EQ(Palette().ComboBox1()->currentText(), QStringLiteral("nowa"));

    TPromptAnswerer escaped({PressKey(QStringLiteral("Escape"))});
    NewLibrary(escaped);
    EXPECT_EQ(Palette().ComboBox1()->count(), 1) << "Escape makes no library";
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

// "Nowa warstwa" chosen from the layer palette's menu with the mouse.
TEST_F(UnderWindowManager, TheLayerPalettesPromptTakesATypedName)
{
    OpenPalette(QStringLiteral("ToolbarButton9721"), LayerPalette());
    TPromptAnswerer named({TypeText(QStringLiteral("Osie")), PressKey(QStringLiteral("Return"))});
    Answer(
        named,
        [] {
            ClickOn(*LayerPalette().But());
            QMenu& menu = *LayerPalette().pMenu();
            ASSERT_TRUE(QTest::qWaitFor([&] { return menu.isVisible(); }, kWindowWait)) << "the menu did not open";
            const QRect item = menu.actionGeometry(LayerPalette().MenuItem(kredix::TLayerD::kNewLayer));
            ClickAt(menu.mapToGlobal(item.center()));
        },
        kredix::texts::kNewLayer);
    ASSERT_EQ(Editor().Document().GetLayerCount(), 2);
    EXPECT_EQ(Editor().Document().Layers()[1]->GetName(), QStringLiteral("Osie"));
}

TEST_F(UnderWindowManager, AfterTheTextPromptCtrlZReachesTheDrawing)
{
    Window().Action(QStringLiteral("Tekst1"))->trigger();
    double x = 40;
    double y = 60;
    Editor().WorldToScreen(x, y);
    TPromptAnswerer answerer({TypeText(QStringLiteral("Napis")), PressKey(QStringLiteral("Return"))});
    const TWatchdog watchdog(kPromptStuck, kStuckWait);
    ClickAt(Editor().Surface()->mapToGlobal(QPoint(kredix::RoundHalfEven(x), kredix::RoundHalfEven(y))));
    ASSERT_TRUE(QTest::qWaitFor([&] { return answerer.Done(); }, 2 * kWindowWait));
    ASSERT_TRUE(answerer.ClosedByKeys()) << "the text prompt took no keys";
    ASSERT_EQ(Editor().Figures().size(), 1u);
    ASSERT_TRUE(QTest::qWaitFor([this] { return HasXFocus(Window()); }, kWindowWait))
        << "the main window did not get the focus back after the prompt";

    Xdotool(PressKey(QStringLiteral("ctrl+z")));
    EXPECT_TRUE(QTest::qWaitFor([this] { return Editor().Figures().empty(); }, kWindowWait))
        << "Ctrl+Z did not reach the drawing after the prompt closed";
}

// "Usuń wszystko" asks on a real box that has the X focus: Alt+N and Enter answer "Nie" and keep the
// drawing, Alt+T answers "Tak" and clears it.
TEST_F(UnderWindowManager, AQuestionTakesAltNEnterAndAltT)
{
    Editor().Document().Line(0, {10, 10}, {50, 50}, kredix::TFigurePen{}, std::nullopt, false);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&Window(), kWindowWait));
    struct TRow {
        QString Key;
        bool WithAlt;
        bool Clears;
    };
    const TRow rows[] = {
        {QStringLiteral("n"), true, false},
        {QStringLiteral("Return"), false, false},
        {QStringLiteral("t"), true, true},
    };
    for (const TRow& row : rows) {
        const std::string name = (row.WithAlt ? "Alt+" : "") + row.Key.toStdString();
        TBoxAnswerer answerer(row.Key, row.WithAlt);
        const TWatchdog watchdog(kPromptStuck, kStuckWait);
        Window().Action(QStringLiteral("Usuwszystko1"))->trigger();
        ASSERT_TRUE(QTest::qWaitFor([&] { return answerer.Done(); }, 2 * kWindowWait)) << name;
        EXPECT_EQ(answerer.Text(), texts::kDeleteEverything) << name;
        EXPECT_TRUE(answerer.ClosedByKeys()) << name << " did not answer the question";
        EXPECT_EQ(Editor().Figures().empty(), row.Clears) << name;
    }
}

} // namespace
} // namespace kdraw

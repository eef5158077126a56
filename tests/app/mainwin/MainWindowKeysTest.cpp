// Where the keys go in kdraw's window, as the user types them: a height typed into the text bar's
// box and confirmed with Enter changes the selected texts once, as one undo step, and the drawing
// has the keys again for Ctrl+Z and Ctrl+K; after a dialog closes (the text prompt, the import's
// questions) the shortcuts of the menus work again; a command button of the transform bar gives
// the keys back to the drawing as the boxes' Enter does; in the command line Ctrl+Z and Ctrl+R
// take the drawing's steps back and forth, and the line keeps its text.

#include "tests/app/mainwin/MainWindowSupport.h"

#include "editor/TEditorPromptService.h"
#include "editor/lumera/TLumera.h"
#include "model/figures/content/TText.h"
#include "model/records/TRecordWriter.h"
#include "platform/system/TScriptedPromptService.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QInputDialog>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTest>
#include <QTimer>
#include <QToolBar>

#include <gtest/gtest.h>

namespace kdraw {
namespace {

using kredix::TDoublePoint;

QByteArray RecordOf(kredix::TFigure& figure)
{
    QByteArray record;
    kredix::TRecordWriter writer(record);
    figure.SaveToStream(writer);
    return record;
}

class MainWindowKeys : public ::testing::Test, protected test::TShownMainWindow {
protected:
    kredix::TDrawingDocument& Doc() { return Editor().Document(); }

    // A key as the keyboard gives it: to the focused control, through the shortcuts.
    void TypeKey(Qt::Key key, Qt::KeyboardModifiers mods = {})
    {
        QWidget* focused = QApplication::focusWidget();
        ASSERT_NE(focused, nullptr) << "no control has the keys";
        QTest::keyClick(focused, key, mods);
    }
    // Text written at the point with the text tool, answered by the scripted prompt.
    kredix::TText& WriteText(kredix::TScriptedPromptService& prompts, TDoublePoint at)
    {
        prompts.AnswerText(QStringLiteral("Napis"));
        F.Window->Action(QStringLiteral("Tekst1"))->trigger();
        Click(at);
        return static_cast<kredix::TText&>(*Editor().Figures().back());
    }
};

TEST_F(MainWindowKeys, AHeightTypedIntoTheBoxIsOneStepAndTheDrawingGetsTheKeysBack)
{
    kredix::TScriptedPromptService prompts;
    kredix::TPromptServiceScope scope(prompts);
    kredix::TText& text = WriteText(prompts, {40, 60});
    ASSERT_TRUE(text.GetSelected());
    const QByteArray before = RecordOf(text);
    const int steps = Doc().UndoList().Count();

    QDoubleSpinBox* box = F.Window->TextSizeCombo();
    QTest::mouseClick(box, Qt::LeftButton);
    ASSERT_TRUE(box->hasFocus());
    box->selectAll();
    QTest::keyClicks(box, QStringLiteral("15"));
    EXPECT_EQ(RecordOf(text), before) << "nothing changes while the height is typed";
    EXPECT_EQ(Doc().UndoList().Count(), steps);
    ASSERT_TRUE(Doc().SelectionHasText());
    QTest::keyClick(box, Qt::Key_Return);
    EXPECT_DOUBLE_EQ(box->value(), 15.0);
    EXPECT_DOUBLE_EQ(Doc().GetDefaults().TextHeight, 15.0);
    EXPECT_DOUBLE_EQ(static_cast<kredix::TText&>(*Editor().Figures().back()).GetHeight(), 15.0)
        << "the text keeps the confirmed height, not the one the bar showed before it";
    EXPECT_EQ(Doc().UndoList().Count(), steps + 1);
    EXPECT_EQ(QApplication::focusWidget(), &Editor());

    TypeKey(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(RecordOf(*Editor().Figures().back()), before) << "one undo gives the old height back";
    EXPECT_EQ(Doc().UndoList().Position(), 1) << "Ctrl+Z reached the drawing and undid the one step";
    EXPECT_TRUE(prompts.AllAnswered());
}

// The other boxes of the bars give the keys back once a value is chosen or confirmed.
TEST_F(MainWindowKeys, EveryBoxOfTheBarsGivesTheKeysBackToTheDrawing)
{
    QList<QWidget*> boxes;
    for (int i = 1; i <= 5; ++i)
        boxes << F.Window->RxSpinEdit(i);
    boxes << F.Window->ColorComboBox1();
    for (QWidget* box : boxes) {
        QTest::mouseClick(box, Qt::LeftButton);
        box->setFocus();
        ASSERT_TRUE(box->hasFocus()) << box->objectName().toStdString();
        if (auto* combo = qobject_cast<QComboBox*>(box)) {
            combo->setCurrentIndex(2);
            emit combo->activated(2);
        } else {
            QTest::keyClicks(box, QStringLiteral("1"));
            QTest::keyClick(box, Qt::Key_Return);
        }
        EXPECT_EQ(QApplication::focusWidget(), &Editor()) << box->objectName().toStdString();
    }
}

// A value typed into a box of the transform bar and applied with the bar's button instead of
// Enter: the button takes no focus itself, so it gives the keys back to the drawing, and the
// Ctrl+Z that follows takes the step back at once. Every command button of the bar alike.
TEST_F(MainWindowKeys, EveryCommandButtonOfTheTransformBarGivesTheKeysBack)
{
    struct TRow {
        const char* Button;
        int Box;
        const char* Typed;
    };
    const TRow rows[] = {
        {"ChangeButton", 1, "45"}, {"ResizeButton", 2, "30"}, {"MoveToButton", 4, "70"}, {"MoveOButton", 4, "5"}};
    kredix::TScriptedPromptService prompts;
    kredix::TPromptServiceScope scope(prompts);
    WriteText(prompts, {40, 60});
    QToolBar* bar = F.Window->Toolbar(QStringLiteral("Toolbar975"));
    for (const TRow& row : rows) {
        Doc().SelectAll(-1);
        QAction* action = F.Window->Action(QString::fromUtf8(row.Button));
        ASSERT_TRUE(action->isEnabled()) << row.Button;
        const QByteArray before = RecordOf(*Editor().Figures().back());
        QDoubleSpinBox* box = F.Window->RxSpinEdit(row.Box);
        QTest::mouseClick(box, Qt::LeftButton);
        box->setFocus();
        ASSERT_TRUE(box->hasFocus()) << row.Button;
        box->selectAll();
        QTest::keyClicks(box, QString::fromUtf8(row.Typed));
        QTest::mouseClick(bar->widgetForAction(action), Qt::LeftButton);
        ASSERT_NE(RecordOf(*Editor().Figures().back()), before) << row.Button << " changed nothing";
        EXPECT_EQ(QApplication::focusWidget(), &Editor()) << row.Button;

        TypeKey(Qt::Key_Z, Qt::ControlModifier);
        EXPECT_EQ(RecordOf(*Editor().Figures().back()), before) << row.Button << ": Ctrl+Z did not reach the drawing";
    }
    EXPECT_TRUE(prompts.AllAnswered());
}

// The text tool's prompt as the program shows it: once it is answered, Ctrl+F1 chooses the
// selector, so the next click selects instead of asking for a second text.
TEST_F(MainWindowKeys, AfterTheTextPromptTheShortcutsWork)
{
    kredix::TEditorPromptService service;
    kredix::TPromptServiceScope scope(service);
    F.Window->Action(QStringLiteral("Tekst1"))->trigger();
    int prompts = 0;
    const auto answer = [&prompts] {
        auto* prompt = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
        if (!prompt)
            return;
        ++prompts;
        prompt->setTextValue(QStringLiteral("Napis"));
        prompt->accept();
    };
    QTimer::singleShot(0, answer);
    Click({40, 60});
    ASSERT_EQ(prompts, 1);
    ASSERT_EQ(Editor().Figures().size(), 1u);
    QTest::qWait(20);
    TypeKey(Qt::Key_F1, Qt::ControlModifier);
    EXPECT_EQ(Editor().ToolKind(), kredix::TToolKind::tkSelect);
    QTimer::singleShot(0, answer);
    Click({100, 100});
    QApplication::processEvents();
    EXPECT_EQ(prompts, 1) << "the click after Ctrl+F1 asks for no text";
    EXPECT_EQ(Editor().Figures().size(), 1u);
}

// The statement is typed and run with Enter; Ctrl+Z then undoes the circle it drew, not the typing,
// right after the run and while a next statement is half typed; Ctrl+R brings the circle back.
TEST_F(MainWindowKeys, InTheCommandLineCtrlZAndCtrlRTakeTheDrawingsSteps)
{
    QLineEdit* line = F.Window->Edit971();
    line->setFocus(Qt::OtherFocusReason);
    ASSERT_TRUE(QTest::qWaitFor([line] { return line->hasFocus(); }));
    const QString statement = QStringLiteral("Okrag(50,50,10);");
    QTest::keyClicks(line, statement);
    TypeKey(Qt::Key_Return);
    ASSERT_EQ(Editor().Figures().size(), 1u);

    TypeKey(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_TRUE(Editor().Figures().empty()) << "Ctrl+Z did not undo the circle";
    EXPECT_EQ(line->text(), statement);
    TypeKey(Qt::Key_R, Qt::ControlModifier);
    EXPECT_EQ(Editor().Figures().size(), 1u) << "Ctrl+R did not bring the circle back";

    line->clear();
    QTest::keyClicks(line, QStringLiteral("Linia("));
    TypeKey(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_TRUE(Editor().Figures().empty());
    EXPECT_EQ(line->text(), QStringLiteral("Linia("));
    EXPECT_EQ(QApplication::focusWidget(), line) << "the keys stay in the command line";
}

} // namespace
} // namespace kdraw

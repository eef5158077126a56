// The keys of the surface: which keys the editor takes (and so keeps from the window's
// shortcuts) and which it leaves to the window, Delete as one undo step, and the arrows, which
// move the selection the way they point on the screen and leave a drawing without a selection
// unmodified.

#include "tests/editor/lumera/EditorTestSupport.h"

#include "model/figures/basic/FigureSupport.h"
#include "model/figures/basic/TLine.h"

#include <QAction>
#include <QVBoxLayout>

namespace kredix::test {
namespace {

TFigurePtr AddLine(TDrawingDocument& doc, double y)
{
    TFigurePtr line = TLine::Create(doc.GetLayer(0), &doc, 1, {20, y}, {50, y}, TFigurePen{}, TRowStyle::rsNone);
    doc.AddFigure(line);
    return line;
}

struct TKeyRow {
    Qt::Key Key;
    Qt::KeyboardModifiers Mods;
    bool TakenByEditor;
};

std::ostream& operator<<(std::ostream& out, const TKeyRow& row)
{
    return out << QKeySequence(row.Key | row.Mods).toString().toStdString();
}

// A window whose menu shortcuts lie on each key of the table, with the editor in it holding the
// focus: a key the editor takes never reaches a shortcut; any other key does.
class KeysAndShortcuts : public ::testing::TestWithParam<TKeyRow> {};

TEST_P(KeysAndShortcuts, EditorAndWindowNeverBothActOnOneKey)
{
    const TKeyRow& row = GetParam();
    QWidget window;
    auto* editor = new TTestLumera(&window);
    (new QVBoxLayout(&window))->addWidget(editor);
    int fired = 0;
    auto* action = new QAction(&window);
    action->setShortcut(QKeySequence(row.Key | row.Mods));
    QObject::connect(action, &QAction::triggered, [&] { ++fired; });
    window.addAction(action);
    window.resize(600, 400);
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    editor->setFocus();
    QApplication::processEvents();
    ASSERT_TRUE(editor->hasFocus());
    AddLine(editor->Document(), 20)->Select();
    editor->Refresh();

    QTest::keyClick(editor, row.Key, row.Mods);
    EXPECT_EQ(fired, row.TakenByEditor ? 0 : 1);
}

const TKeyRow kKeyRows[] = {
    {Qt::Key_Left, {}, true},
    {Qt::Key_Right, Qt::ControlModifier, true},
    {Qt::Key_Up, Qt::ShiftModifier, true},
    {Qt::Key_Down, {}, true},
    {Qt::Key_Delete, {}, true},
    {Qt::Key_C, Qt::ControlModifier, true},
    {Qt::Key_V, Qt::ControlModifier, true},
    {Qt::Key_X, Qt::ControlModifier, true},
    {Qt::Key_C, {}, true},
    {Qt::Key_F7, Qt::ControlModifier, false}, // the rectangle tool of the main window
    {Qt::Key_F9, Qt::ControlModifier, false}, // its text tool
    {Qt::Key_F7, Qt::ShiftModifier, false},
    {Qt::Key_F7, {}, false},
    {Qt::Key_F9, {}, false},
    {Qt::Key_3, Qt::KeypadModifier, false},
    {Qt::Key_A, Qt::ControlModifier, false},
};

INSTANTIATE_TEST_SUITE_P(Table, KeysAndShortcuts, ::testing::ValuesIn(kKeyRows));

class Keys : public ShownEditor {};

TEST_F(Keys, DeleteRemovesTheSelectionAsOneStep)
{
    AddLine(Doc(), 20)->Select();
    AddLine(Doc(), 40)->Select();
    AddLine(Doc(), 60);
    E.Refresh();
    Key(Qt::Key_Delete);
    ASSERT_EQ(E.Figures().size(), 1u);
    E.DoCommand(dcUndo);
    EXPECT_EQ(E.Figures().size(), 3u);
}

TEST_F(Keys, ArrowsWithoutASelectionLeaveTheDrawingUnmodified)
{
    AddLine(Doc(), 20);
    E.Refresh();
    E.SetModified(false);
    for (Qt::Key key : {Qt::Key_Left, Qt::Key_Right, Qt::Key_Up, Qt::Key_Down})
        Key(key, Qt::ControlModifier);
    EXPECT_FALSE(E.Modified());
    EXPECT_EQ(Doc().UndoList().Count(), 0);
}

TEST_F(Keys, KeyCommandsOffLeavesEveryKeyToTheWindow)
{
    const TFigurePtr line = AddLine(Doc(), 20);
    line->Select();
    E.Refresh();
    Doc().SetKeyCommands(false);
    Key(Qt::Key_Delete);
    EXPECT_EQ(E.Figures().size(), 1u);
}

} // namespace
} // namespace kredix::test

namespace kredix::test {
namespace {

struct TArrowRow {
    Qt::Key Key;
    Qt::KeyboardModifiers Mods;
    TVertZero Vertical;
    THorzZero Horizontal;
    TDoublePoint Moved; // of the point (20, 20)
};

class Arrows : public ShownEditor, public ::testing::WithParamInterface<TArrowRow> {};

// An arrow moves the selection the way it points on the screen, whatever corner the origin is in.
TEST_P(Arrows, MoveTheSelectionTheWayTheyPoint)
{
    const TArrowRow& row = GetParam();
    E.SetVerticalZero(row.Vertical);
    E.SetHorizontalZero(row.Horizontal);
    const TFigurePtr line = AddLine(Doc(), 20);
    line->Select();
    E.Refresh();
    Key(row.Key, row.Mods);
    EXPECT_EQ(line->GetPoint(1), row.Moved);
    EXPECT_TRUE(E.Modified());
    E.DoCommand(dcUndo);
    EXPECT_EQ(line->GetPoint(1), (TDoublePoint{20, 20}));
}

const TArrowRow kArrowRows[] = {
    {Qt::Key_Left, {}, TVertZero::vzBottom, THorzZero::vzLeft, {19, 20}},
    {Qt::Key_Right, {}, TVertZero::vzBottom, THorzZero::vzLeft, {21, 20}},
    {Qt::Key_Up, {}, TVertZero::vzBottom, THorzZero::vzLeft, {20, 21}},
    {Qt::Key_Down, {}, TVertZero::vzBottom, THorzZero::vzLeft, {20, 19}},
    {Qt::Key_Left, Qt::ControlModifier, TVertZero::vzBottom, THorzZero::vzLeft, {10, 20}},
    {Qt::Key_Up, Qt::ControlModifier, TVertZero::vzBottom, THorzZero::vzLeft, {20, 30}},
    {Qt::Key_Up, {}, TVertZero::vzTop, THorzZero::vzLeft, {20, 19}},
    {Qt::Key_Down, Qt::ControlModifier, TVertZero::vzTop, THorzZero::vzLeft, {20, 30}},
    {Qt::Key_Right, {}, TVertZero::vzBottom, THorzZero::vzRight, {19, 20}},
    {Qt::Key_Left, Qt::ControlModifier, TVertZero::vzTop, THorzZero::vzRight, {30, 20}},
};

INSTANTIATE_TEST_SUITE_P(Table, Arrows, ::testing::ValuesIn(kArrowRows));

} // namespace
} // namespace kredix::test

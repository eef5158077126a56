// Undo steps share the figures they name: dropping a step frees only what nobody else holds;
// the rich-text editor is reached through the installed service.

#include "tests/model/figures/FigureTestSupport.h"

#include "model/services/TRichTextEditor.h"
#include "model/state/TUndoAction.h"

#include <gtest/gtest.h>

namespace kredix {
namespace {

TEST(UndoActionTest, DroppingAStepFreesOnlyWhatNoOtherHolderKeeps)
{
    test::TTestFigureClass mark(QStringLiteral("TTestMark"), TShapeKind::skNone);
    TFigurePtr inDrawing = mark.Create(nullptr, 1, nullptr);
    TFigurePtr deleted = mark.Create(nullptr, 1, nullptr);
    const THandle inDrawingHandle = inDrawing->GetHandle();
    const THandle deletedHandle = deleted->GetHandle();

    TDeleteUndo step;
    step.Figures.Add(inDrawing, 0);
    step.Figures.Add(std::move(deleted), 1);
    auto action = std::make_unique<TUndoAction>(std::move(step));
    EXPECT_EQ(action->Kind(), TUndoKind::ukDelete);

    action.reset();
    EXPECT_EQ(TFigure::FromHandle(inDrawingHandle), inDrawing.get());
    EXPECT_EQ(TFigure::FromHandle(deletedHandle), nullptr);
}

TEST(UndoActionTest, KindFollowsTheStepType)
{
    EXPECT_EQ(TUndoAction(TModifyUndo{}).Kind(), TUndoKind::ukModify);
    EXPECT_EQ(TUndoAction(TInsertUndo{}).Kind(), TUndoKind::ukInsert);
    EXPECT_EQ(TUndoAction(TReorderUndo{}).Kind(), TUndoKind::ukReorder);
    EXPECT_EQ(TUndoAction(TGroupUndo{}).Kind(), TUndoKind::ukGroup);
    EXPECT_EQ(TUndoAction(TUngroupUndo{}).Kind(), TUndoKind::ukUngroup);
    EXPECT_EQ(TUndoAction(TClipUndo{}).Kind(), TUndoKind::ukClip);
    EXPECT_EQ(TUndoAction(TUnclipUndo{}).Kind(), TUndoKind::ukUnclip);
    EXPECT_EQ(TUndoAction(TCommandUndo{}).Kind(), TUndoKind::ukCommand);
}

class TFakeRichTextEditor : public TRichTextEditor {
public:
    void Edit(QByteArray& rtf) override
    {
        Shown = rtf;
        rtf = QByteArrayLiteral("{\\rtf1 po}");
    }
    QByteArray Shown;
};

TEST(RichTextEditorTest, EditsThroughTheInstalledEditorOnly)
{
    QByteArray content = QByteArrayLiteral("{\\rtf1 przed}");
    EXPECT_FALSE(EditRichText(content));
    EXPECT_EQ(content, QByteArrayLiteral("{\\rtf1 przed}"));

    TFakeRichTextEditor editor;
    TRichTextEditor* previous = SetRichTextEditor(&editor);
    EXPECT_TRUE(EditRichText(content));
    EXPECT_EQ(editor.Shown, QByteArrayLiteral("{\\rtf1 przed}"));
    EXPECT_EQ(content, QByteArrayLiteral("{\\rtf1 po}"));
    EXPECT_EQ(SetRichTextEditor(previous), &editor);
}

} // namespace
} // namespace kredix

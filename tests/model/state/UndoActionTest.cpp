// Undo steps name figures by checked links and own only the figures they keep outside the
// drawing; the rich-text editor is reached through the installed service.

#include "tests/model/figures/FigureTestSupport.h"

#include "model/services/TRichTextEditor.h"
#include "model/state/TUndoAction.h"

#include <gtest/gtest.h>

namespace kredix {
namespace {

TEST(UndoActionTest, StepsNeverReachFreedFiguresAndFreeWhatTheyOwn)
{
    test::TTestFigureClass mark(QStringLiteral("TTestMark"), TShapeKind::skNone);
    auto inDrawing = mark.Create(nullptr, 1, nullptr);
    auto deleted = mark.Create(nullptr, 1, nullptr);
    const THandle deletedHandle = deleted->GetHandle();

    auto action = std::make_unique<TUndoAction>(TUndoKind::ukDelete);
    action->Figures = {inDrawing.get(), deleted.get()};
    action->Data = {TUndoData(3), TUndoData(TFigureRef(inDrawing.get()))};
    action->Owned.push_back(std::move(deleted));

    inDrawing.reset();
    EXPECT_EQ(action->Figures[0].Get(), nullptr);
    EXPECT_EQ(std::get<TFigureRef>(action->Data[1]).Get(), nullptr);
    EXPECT_NE(action->Figures[1].Get(), nullptr);

    action.reset();
    EXPECT_EQ(TFigure::FromHandle(deletedHandle), nullptr);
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

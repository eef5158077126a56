// kdraw's window with its own drawing component, as a user drives it: hp2xx's seven coloured
// squares imported onto the transform bar's point and taken away by one undo, "Ąg" written in
// DejaVu Sans through the TrueType dialog, letters from block files through the letter-block
// dialog, and two rectangles united.

#include "tests/TestSupport.h"
#include "tests/app/mainwin/MainWindowSupport.h"

#include "app/text/TForm2.h"
#include "app/text/TForm3.h"
#include "document/drawing/TDrawingDocument.h"
#include "macro/StartMacroLanguage.h"
#include "model/figures/TFigureGrp.h"
#include "model/figures/basic/TPolyline.h"
#include "platform/system/TScriptedPromptService.h"

#include <QAction>
#include <QDoubleSpinBox>
#include <QFontComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace kdraw::test {
namespace {

using namespace kredix;

TDoubleRect BoundsOf(const std::vector<TFigurePtr>& figures)
{
    TDoubleRect box{INFINITY, INFINITY, -INFINITY, -INFINITY};
    for (const TFigurePtr& figure : figures) {
        const TDoubleRect b = figure->GetBoundsRect();
        box = {std::min(box.Left, b.Left), std::min(box.Top, b.Top), std::max(box.Right, b.Right),
               std::max(box.Bottom, b.Bottom)};
    }
    return box;
}

class MainWindowImportTextTest : public ::testing::Test {
protected:
    MainWindowImportTextTest()
    {
        StartMacroLanguage();
        FWindow.Window->FormActivate();
    }
    void TearDown() override { EXPECT_TRUE(FPrompts.AllAnswered()) << FPrompts.Failures().join("; ").toStdString(); }

    TScriptedPromptService FPrompts;
    TPromptServiceScope FScope{FPrompts};
    TMainWindowFixture FWindow{false};
};

TEST_F(MainWindowImportTextTest, ColouredSquaresAtTheTransformPointAndOneUndoTakesThemAway)
{
    const QString path = FWindow.Folder.filePath(QStringLiteral("rysunki/colors.plt"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(kredix::test::ReadFixture(QStringLiteral("import/colors.hp")));
    file.close();
    FWindow.Window->RxSpinEdit(4)->setValue(20);
    FWindow.Window->RxSpinEdit(5)->setValue(30);
    FPrompts.AnswerFile(path).AnswerInteger(1016);
    FWindow.Window->Action(QStringLiteral("Import1"))->trigger();

    const std::vector<TFigurePtr>& figures = FWindow.Editor->Figures();
    ASSERT_EQ(figures.size(), 7u);
    const TColor pens[] = {clBlack, clBlue, clRed, clGreen, clYellow, clMaroon, clGray};
    for (std::size_t i = 0; i < figures.size(); ++i)
        EXPECT_EQ(figures[i]->GetPenColor(), pens[i]) << i;
    const TDoubleRect box = BoundsOf(figures);
    EXPECT_NEAR(box.Left, 20.0, 1e-9);
    EXPECT_NEAR(box.Top, 30.0, 1e-9);
    EXPECT_NEAR(box.Right - box.Left, 35.0, 1e-9);

    FWindow.Window->Action(QStringLiteral("Cofnij1"))->trigger();
    EXPECT_TRUE(FWindow.Editor->Figures().empty());
}

TEST_F(MainWindowImportTextTest, WritesTrueTypeTextThroughItsDialog)
{
    auto* form = FWindow.Window->findChild<TForm3*>();
    ASSERT_NE(form, nullptr);
    QTimer::singleShot(0, [form] {
        form->FontComboBox1()->setCurrentFont(QFont(QStringLiteral("DejaVu Sans")));
        QTest::keyClick(form->Size(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(form->Size(), QStringLiteral("30"));
        form->Litera()->setText(QStringLiteral("Ąg"));
        QTest::keyClick(form->Litera(), Qt::Key_Return);
    });
    FWindow.Window->Action(QStringLiteral("LiterzfontuTTF1"))->trigger();
    const std::vector<TFigurePtr>& figures = FWindow.Editor->Figures();
    ASSERT_GE(figures.size(), 4u) << "Ą with its hole and ogonek, g with its hole";
    for (const TFigurePtr& figure : figures)
        EXPECT_TRUE(dynamic_cast<const TPolyline&>(*figure).IsClosed());
    // About the cap height of 30 mm text, from the page's left edge.
    const TDoubleRect box = BoundsOf(figures);
    EXPECT_GE(box.Left, 0.0);
    EXPECT_LT(box.Left, 2.0);
    EXPECT_GT(box.Bottom, 18.0);
    EXPECT_LT(box.Bottom, 30.0);

    // Cancelled, nothing more is written.
    QTimer::singleShot(0, [form] { QTest::mouseClick(form->Button2(), Qt::LeftButton); });
    FWindow.Window->Action(QStringLiteral("LiterzfontuTTF1"))->trigger();
    EXPECT_EQ(FWindow.Editor->Figures().size(), figures.size());
}

TEST_F(MainWindowImportTextTest, WritesLetterBlocksThroughTheirDialog)
{
    TDrawingDocument maker;
    maker.Rectangle(0, {0, 0}, {4, 6}, TFigurePen{}, TFigureBrush{}, true);
    maker.Refresh();
    maker.MakeSelectionBlock(FWindow.Editor->Document().BlockDirectory() + QStringLiteral("L65.lmb"));
    auto* form = FWindow.Window->findChild<TForm2*>();
    ASSERT_NE(form, nullptr);
    QTimer::singleShot(0, [form] {
        form->PrefixEdit()->setText(QStringLiteral("L"));
        form->TextEdit()->setText(QStringLiteral("A A"));
        QTest::keyClick(form->TextEdit(), Qt::Key_Return);
    });
    FWindow.Window->Action(QStringLiteral("Tekstzbloku1"))->trigger();
    ASSERT_EQ(FWindow.Editor->Figures().size(), 1u);
    const auto* group = dynamic_cast<const TFigureGrp*>(FWindow.Editor->Figures()[0].get());
    ASSERT_NE(group, nullptr);
    ASSERT_EQ(group->Children().size(), 2u);
    EXPECT_NEAR(group->Children()[1]->GetBoundsRect().Left, 25.0 + 4 + 3 + 10, 1e-9);
}

TEST_F(MainWindowImportTextTest, UnitesTwoRectangles)
{
    TDrawingDocument& drawing = FWindow.Editor->Document();
    drawing.Rectangle(0, {0, 0}, {10, 10}, TFigurePen{}, TFigureBrush{}, true);
    drawing.Rectangle(0, {5, 5}, {15, 15}, TFigurePen{}, TFigureBrush{}, true);
    FWindow.Editor->Refresh();
    FWindow.Window->Action(QStringLiteral("UnionButton"))->trigger();
    ASSERT_EQ(FWindow.Editor->Figures().size(), 3u);
    const TFigure& united = *FWindow.Editor->Figures()[2];
    EXPECT_EQ(united.GetPointCount(), 8);
    EXPECT_EQ(united.GetPenColor(), clRed);
    EXPECT_TRUE(united.GetSelected());
}

} // namespace
} // namespace kdraw::test

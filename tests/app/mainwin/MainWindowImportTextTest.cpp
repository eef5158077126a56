// kdraw's window with its own drawing component, as a user drives it: hp2xx's seven coloured
// squares imported onto the transform bar's point and taken away by one undo, "Ąg" written in
// DejaVu Sans through the TrueType dialog, "OPO" written and united with its holes, letters from
// block files through the letter-block dialog, two rectangles united, and a click on a text
// inside an imported round outline.

#include "tests/TestSupport.h"
#include "tests/app/mainwin/MainWindowSupport.h"

#include "app/text/TForm2.h"
#include "app/text/TForm3.h"
#include "document/drawing/TDrawingDocument.h"
#include "macro/StartMacroLanguage.h"
#include "model/figures/TFigureGrp.h"
#include "model/figures/basic/TPolyline.h"
#include "platform/system/TRounding.h"
#include "platform/system/TScriptedPromptService.h"

#include <QAction>
#include <QApplication>
#include <QDoubleSpinBox>
#include <QFontComboBox>
#include <QLineEdit>
#include <QMouseEvent>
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

// A round outline of radius 100 mm imported with its lower left corner on (10, 10) around a text
// near its bottom edge: a click on the text's letters 3 mm inside the outline's line selects the
// text, and a click on the line still selects the outline.
TEST_F(MainWindowImportTextTest, AClickOnATextInsideAnImportedRoundOutlineSelectsTheText)
{
    TLumera& editor = *FWindow.Editor;
    FWindow.Window->resize(1200, 900);
    FWindow.Window->show();
    FWindow.Window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(FWindow.Window.get()));
    editor.SetScale(100);
    TDrawingDocument& drawing = editor.Document();
    drawing.TextOut(0, {60, 25}, 0, 10, 0, QStringLiteral("ABCDEFGH"), QStringLiteral("DejaVu Sans"), 238, clBlack,
                    false);
    const QString path = FWindow.Folder.filePath(QStringLiteral("rysunki/ring.dxf"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(kredix::test::ReadFixture(QStringLiteral("import/ezdxf-ring.dxf")));
    file.close();
    FWindow.Window->RxSpinEdit(4)->setValue(10);
    FWindow.Window->RxSpinEdit(5)->setValue(10);
    FPrompts.AnswerFile(path);
    QTimer::singleShot(0, [this] {
        auto* dialog = FWindow.Window->findChild<QDialog*>(QStringLiteral("DXFform"));
        QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("Button1")), Qt::LeftButton);
    });
    QTest::keyClick(FWindow.Window.get(), Qt::Key_I, Qt::ControlModifier);
    ASSERT_EQ(editor.Figures().size(), 2u);
    const TFigure& text = *editor.Figures()[0];
    const TFigure& ring = *editor.Figures()[1];
    ASSERT_EQ(ring.ClassName(), QStringLiteral("TCircle"));
    EXPECT_TRUE(ring.GetSelected());
    QTest::keyClick(FWindow.Window.get(), Qt::Key_F1, Qt::ControlModifier);
    QApplication::processEvents();

    const auto click = [&editor](TDoublePoint p) {
        double x = p.X;
        double y = p.Y;
        editor.WorldToScreen(x, y);
        const QPoint pixel(RoundHalfEven(x), RoundHalfEven(y));
        for (const auto& [type, button, held] :
             {std::tuple{QEvent::MouseMove, Qt::NoButton, Qt::MouseButtons(Qt::NoButton)},
              std::tuple{QEvent::MouseButtonPress, Qt::LeftButton, Qt::MouseButtons(Qt::LeftButton)},
              std::tuple{QEvent::MouseButtonRelease, Qt::LeftButton, Qt::MouseButtons(Qt::NoButton)}}) {
            QMouseEvent event(type, QPointF(pixel), QPointF(editor.Surface()->mapToGlobal(pixel)), button, held, {});
            QApplication::sendEvent(editor.Surface(), &event);
        }
    };
    // 96.6 mm from the outline's centre (110, 110), on the text's letters.
    click({75, 20});
    EXPECT_TRUE(text.GetSelected());
    EXPECT_FALSE(ring.GetSelected());
    click({10.2, 110});
    EXPECT_TRUE(ring.GetSelected());
    EXPECT_FALSE(text.GetSelected());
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

// "OPO" written through the dialog, Ctrl+A, "Suma": three letters with their three holes, the
// first O's too, on top of the six contours.
TEST_F(MainWindowImportTextTest, UnionOfTrueTypeLetteringKeepsEveryHole)
{
    FWindow.Window->show();
    FWindow.Window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(FWindow.Window.get()));
    auto* form = FWindow.Window->findChild<TForm3*>();
    QTimer::singleShot(0, [form] {
        form->FontComboBox1()->setCurrentFont(QFont(QStringLiteral("DejaVu Sans")));
        form->Litera()->setText(QStringLiteral("OPO"));
        QTest::keyClick(form->Litera(), Qt::Key_Return);
    });
    QTest::keyClick(FWindow.Window.get(), Qt::Key_F8, Qt::ShiftModifier);
    ASSERT_EQ(FWindow.Editor->Figures().size(), 6u);
    QTest::keyClick(FWindow.Window.get(), Qt::Key_A, Qt::ControlModifier);
    FWindow.Window->Action(QStringLiteral("UnionButton"))->trigger();
    const std::vector<TFigurePtr>& figures = FWindow.Editor->Figures();
    ASSERT_EQ(figures.size(), 12u);
    std::vector<std::pair<double, bool>> outlines; // left edge, hole
    for (std::size_t i = 6; i < figures.size(); ++i) {
        const TDoublePointArr points = figures[i]->GetPoints();
        double area = 0.0;
        for (std::size_t k = 0; k < points.size(); ++k) {
            const TDoublePoint& a = points[k];
            const TDoublePoint& b = points[(k + 1) % points.size()];
            area += a.X * b.Y - b.X * a.Y;
        }
        outlines.emplace_back(figures[i]->GetBoundsRect().Left, area < 0);
    }
    std::sort(outlines.begin(), outlines.end());
    const std::vector<bool> holes{false, true, false, true, false, true};
    for (std::size_t i = 0; i < outlines.size(); ++i)
        EXPECT_EQ(outlines[i].second, holes[i]) << "outline " << i << " from the left";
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

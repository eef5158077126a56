// Clearing the drawing in the main window, as a user does it: "Usuń wszystko" from the menu and
// "Wyczysc" typed into "Wpisz polecenie". Either is one undo step: "Cofnij" brings the figures
// back and then the user's steps before the clear; a run that clears and draws is one step too.

#include "tests/app/mainwin/MainWindowSupport.h"

#include "app/mainwin/MainWindowTexts.h"

#include <QAction>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

namespace kdraw {
namespace {

using kredix::TFigurePtr;
using kredix::TModalResult;

const QString kPrefix = QStringLiteral("Kredix 2.8 wersja CNC  ");

class ClearUndoTest : public ::testing::Test, protected test::TShownMainWindow {
protected:
    void TearDown() override { EXPECT_TRUE(FPrompts.AllAnswered()) << FPrompts.Failures().join("; ").toStdString(); }

    void Type(const QString& statement)
    {
        QLineEdit* edit = F.Window->Edit971();
        edit->setText(statement);
        QTest::keyClick(edit, Qt::Key_Return);
    }
    void Trigger(const char* action) { F.Window->Action(action)->trigger(); }
    kredix::TDrawingDocument& Drawing() { return Editor().Document(); }
    // The x of the first point of each figure, in drawing order.
    std::vector<double> Xs()
    {
        std::vector<double> xs;
        for (const TFigurePtr& figure : Drawing().Figures())
            xs.push_back(figure->GetPoint1().X);
        return xs;
    }
};

TEST_F(ClearUndoTest, DeleteAllFromTheMenuIsUndoneLikeAnyCommand)
{
    Type(QStringLiteral("Okrag(100, 100, 20)"));
    Type(QStringLiteral("Linia(30, 40, 50, 60)"));
    const std::vector<TFigurePtr> drawn = Drawing().Figures();
    ASSERT_EQ(drawn.size(), 2u);

    FPrompts.AnswerMessage(TModalResult::mrNo);
    Trigger("Usuwszystko1");
    EXPECT_EQ(Drawing().Figures(), drawn) << "Nie keeps the drawing";
    FPrompts.AnswerMessage(TModalResult::mrYes);
    Trigger("Usuwszystko1");
    EXPECT_EQ(FPrompts.Requests().back().Text, texts::kDeleteEverything);
    EXPECT_TRUE(Drawing().Figures().empty());
    EXPECT_EQ(F.Window->windowTitle(), kPrefix + QStringLiteral("*"));

    Trigger("Cofnij1");
    EXPECT_EQ(Drawing().Figures(), drawn) << "the same figures, in their order";
    Trigger("Cofnij1");
    EXPECT_EQ(Xs(), std::vector<double>{100}) << "the step before the clear is still there";
    Trigger("Cofnij1");
    EXPECT_TRUE(Drawing().Figures().empty());
    Trigger("Przywr1");
    Trigger("Przywr1");
    Trigger("Przywr1");
    EXPECT_TRUE(Drawing().Figures().empty());
    Trigger("Cofnij1");
    EXPECT_EQ(Drawing().Figures(), drawn);
}

TEST_F(ClearUndoTest, WyczyscTypedIntoTheCommandLineIsOneStep)
{
    Type(QStringLiteral("Linia(30, 40, 50, 60)"));
    Type(QStringLiteral("Okrag(100, 100, 20)"));
    Type(QStringLiteral("Wyczysc"));
    EXPECT_TRUE(Drawing().Figures().empty());
    Trigger("Cofnij1");
    EXPECT_EQ(Xs(), (std::vector<double>{30, 100}));
    Trigger("Cofnij1");
    EXPECT_EQ(Xs(), std::vector<double>{30});

    Trigger("Przywr1");
    Type(QStringLiteral("Wyczysc; Okrag(10, 10, 5);"));
    EXPECT_EQ(Xs(), std::vector<double>{10});
    Trigger("Cofnij1");
    EXPECT_EQ(Xs(), (std::vector<double>{30, 100})) << "one undo takes back the whole run";
    Trigger("Cofnij1");
    Trigger("Cofnij1");
    EXPECT_TRUE(Drawing().Figures().empty()) << "the user's steps before the run are still there";
}

} // namespace
} // namespace kdraw

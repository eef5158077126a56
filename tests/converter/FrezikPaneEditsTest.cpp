// Hand edits in the converter's panes: a pane the user has changed is not dropped without a
// question when the window closes, when a file is opened, or (the G-code pane) when "Konwertuj"
// makes a new program. A pane freshly filled or saved asks nothing.

#include "tests/converter/FrezikWindowTestSupport.h"

#include "converter/FrezikTexts.h"

#include <QAction>
#include <QPushButton>

using namespace frezik;
using frezik::test::FrezikWindowTest;
using frezik::test::LineWith;
using frezik::test::TypeLineBefore;

namespace {

const QByteArray kPlt = "IN;SP1;PU0 0;PD400 400;SP0;\r\n";
const QByteArray kOtherPlt = "IN;SP1;PU0 0;PD800 0;SP0;\r\n";
const QString kFeed = QStringLiteral(" F300");

// Types `text` at the end of the pane's first line holding `found`, as a user does with the keys.
void TypeAfterLineWith(QsciScintilla& pane, const QString& found, const QString& text)
{
    const int line = LineWith(pane, found);
    ASSERT_GE(line, 0) << found.toStdString();
    pane.setFocus();
    pane.setCursorPosition(line, int(PaneLines(pane)[line].size()));
    QTest::keyClicks(&pane, text);
    ASSERT_EQ(PaneLines(pane).value(line).right(text.size()), text);
}

// What the user does that would drop the G-code pane.
enum class TDrop { dConvert, dOpen, dClose };

struct TDropCase {
    const char* Name;
    TDrop Drop;
    kredix::TModalResult Answer; // to the question; mrCancel stands for Escape too
};

} // namespace

class FrezikPaneEditTest : public FrezikWindowTest, public ::testing::WithParamInterface<TDropCase> {};

// "Tak" saves the edited program and goes on, "Nie" drops it and goes on, "Anuluj" keeps it and
// does nothing.
TEST_P(FrezikPaneEditTest, AChangedGCodePaneIsOfferedForSavingFirst)
{
    const TDropCase& c = GetParam();
    const QString other = WriteFile(QStringLiteral("inny.plt"), kOtherPlt);
    TForm1& form = Open({WriteFile(QStringLiteral("plyta.plt"), kPlt)});
    WaitForConversion();
    TypeAfterLineWith(*form.RAHLEditor1(), QStringLiteral("G01 X10.000 Y10.000"), kFeed);
    const QStringList edited = GCodeLines();

    const QString saved = Folder.filePath(QStringLiteral("reczny.nc"));
    const bool goesOn = c.Answer != kredix::TModalResult::mrCancel;
    ForgetMessages();
    const auto asked = Prompts.Requests().size();
    Prompts.AnswerMessage(c.Answer);
    if (c.Answer == kredix::TModalResult::mrYes)
        Prompts.AnswerFile(saved).AnswerMessage(kredix::TModalResult::mrOk);
    QString question;
    switch (c.Drop) {
    case TDrop::dConvert:
        question = texts::kSaveCncBeforeConvert;
        QTest::mouseClick(form.Button2(), Qt::LeftButton);
        break;
    case TDrop::dOpen:
        question = texts::kSaveCncBeforeOpen;
        if (goesOn)
            Prompts.AnswerFile(other);
        form.OpenPLTButton()->trigger();
        WaitForLoad();
        break;
    case TDrop::dClose:
        question = texts::kSaveCncBeforeExit;
        form.close();
        break;
    }
    WaitForConversion();

    ASSERT_GT(Prompts.Requests().size(), asked);
    EXPECT_EQ(Prompts.Requests()[asked].Text, question);
    EXPECT_EQ(Prompts.Requests()[asked].Buttons, kredix::mbYesNoCancel);
    if (c.Drop == TDrop::dClose) {
        EXPECT_EQ(form.isVisible(), !goesOn);
    } else {
        EXPECT_EQ(GCodeLines() == edited, !goesOn);
    }
    EXPECT_FALSE(form.IsConverting());
    EXPECT_EQ(QFile::exists(saved), c.Answer == kredix::TModalResult::mrYes);
    if (QFile file(saved); file.open(QIODevice::ReadOnly)) {
        EXPECT_TRUE(file.readAll().contains("G01 X10.000 Y10.000 F300\r\n"));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Drops, FrezikPaneEditTest,
    ::testing::Values(TDropCase{"ConvertCancelled", TDrop::dConvert, kredix::TModalResult::mrCancel},
                      TDropCase{"ConvertDropping", TDrop::dConvert, kredix::TModalResult::mrNo},
                      TDropCase{"ConvertAfterSaving", TDrop::dConvert, kredix::TModalResult::mrYes},
                      TDropCase{"OpenCancelled", TDrop::dOpen, kredix::TModalResult::mrCancel},
                      TDropCase{"OpenDropping", TDrop::dOpen, kredix::TModalResult::mrNo},
                      TDropCase{"OpenAfterSaving", TDrop::dOpen, kredix::TModalResult::mrYes},
                      TDropCase{"CloseCancelled", TDrop::dClose, kredix::TModalResult::mrCancel},
                      TDropCase{"CloseDropping", TDrop::dClose, kredix::TModalResult::mrNo},
                      TDropCase{"CloseAfterSaving", TDrop::dClose, kredix::TModalResult::mrYes}),
    [](const auto& info) { return std::string(info.param.Name); });

// A save that does not happen (here a far move the user will not save) keeps the pane and the window.
TEST_F(FrezikWindowTest, ASaveThatDoesNotHappenKeepsTheChangedPane)
{
    ExpectMessages(); // the far move named when the run ends
    TForm1& form = Open({WriteFile(QStringLiteral("daleko.plt"), "IN;SP1;PU0 0;PD2147483647,0;SP0;\r\n")});
    WaitForConversion();
    TypeAfterLineWith(*form.RAHLEditor1(), QStringLiteral("G00 X0.000 Y0.000"), kFeed);
    Prompts.AnswerMessage(kredix::TModalResult::mrYes).AnswerMessage(kredix::TModalResult::mrNo);
    form.close();
    EXPECT_TRUE(form.isVisible());
    EXPECT_TRUE(PaneLines(*form.RAHLEditor1()).join('\n').contains(kFeed));
}

// A pane that a load or a conversion has just filled, one the user has saved, and an edit taken
// back by undo ask nothing; an edited HPGL pane is asked about when it would go (an open, the
// close), but not on "Konwertuj", which reads it.
TEST_F(FrezikWindowTest, OnlyEditsNotSavedAreAskedAbout)
{
    const QString other = WriteFile(QStringLiteral("inny.plt"), kOtherPlt);
    TForm1& form = Open({WriteFile(QStringLiteral("plyta.plt"), kPlt)});
    WaitForConversion();
    QTest::mouseClick(form.Button2(), Qt::LeftButton);
    WaitForConversion();
    Prompts.AnswerFile(other);
    form.OpenPLTButton()->trigger();
    WaitForConversion();
    EXPECT_TRUE(Prompts.AllAnswered());

    TypeAfterLineWith(*form.RAHLEditor1(), QStringLiteral("G01 X20.000 Y0.000"), kFeed);
    Prompts.AnswerFile(Folder.filePath(QStringLiteral("zapisany.nc"))).AnswerMessage(kredix::TModalResult::mrOk);
    form.SaveCNCButton()->trigger();
    const QStringList saved = GCodeLines();
    TypeAfterLineWith(*form.RAHLEditor1(), QStringLiteral("G01 Z-0.10"), kFeed);
    QTest::keyClick(form.RAHLEditor1(), Qt::Key_Z, Qt::ControlModifier);
    ASSERT_EQ(GCodeLines(), saved);
    QTest::mouseClick(form.Button2(), Qt::LeftButton);
    WaitForConversion();
    EXPECT_TRUE(Prompts.AllAnswered());

    TypeLineBefore(*form.RAEditor1(), QStringLiteral("SP0;"), QStringLiteral("PD800 400;"));
    QTest::mouseClick(form.Button2(), Qt::LeftButton);
    WaitForConversion();
    EXPECT_TRUE(GCodeLines().contains(QStringLiteral("N0035 G01 X20.000 Y10.000")));
    ForgetMessages();
    Prompts.AnswerMessage(kredix::TModalResult::mrCancel);
    form.OpenPLTButton()->trigger();
    Prompts.AnswerMessage(kredix::TModalResult::mrNo);
    form.close();
    EXPECT_EQ(Messages(), (QStringList{texts::kSavePltBeforeOpen, texts::kSavePltBeforeExit}));
    EXPECT_FALSE(form.isVisible());
}

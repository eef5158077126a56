// The main window's import (Ctrl+I) as a user answers it: a cancelled plotter-units question and
// every way back from the DXF dialog ("Anuluj", Escape, the window's close button) draw nothing and
// leave nothing to undo, on the real dialogs too; a plotter file named ".hpgl" is drawn, and a file
// that is neither HPGL nor DXF is refused in the error box, naming it.

#include "tests/TestSupport.h"
#include "tests/app/mainwin/MainWindowSupport.h"

#include "app/import/ImportCommands.h"
#include "app/import/ImportTexts.h"
#include "app/import/TDXFform.h"
#include "document/drawing/TDrawingDocument.h"
#include "document/import/ImportFile.h"
#include "macro/StartMacroLanguage.h"
#include "platform/ui/TQtPromptService.h"

#include <QAction>
#include <QApplication>
#include <QDialogButtonBox>
#include <QInputDialog>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace kdraw::test {
namespace {

using namespace kredix;

// Runs the user's answer on the first modal dialog that comes up, once it is up, as the user would.
class TAnswerOnDialog {
public:
    explicit TAnswerOnDialog(std::function<void(QDialog&)> answer) : FAnswer(std::move(answer))
    {
        FTimer.callOnTimeout([this] {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (!dialog || !dialog->isVisible() || dialog == FAnswered)
                return;
            FAnswered = dialog;
            Titles << dialog->windowTitle();
            FAnswer(*dialog);
        });
        FTimer.start(10);
    }

    QStringList Titles;

private:
    std::function<void(QDialog&)> FAnswer;
    QTimer FTimer;
    QPointer<QDialog> FAnswered;
};

void PressKey(QDialog& dialog, Qt::Key key)
{
    QTest::keyClick(dialog.focusWidget() ? dialog.focusWidget() : &dialog, key);
}

// The button that reads "Anuluj", its shortcut mark aside.
void ClickCancel(QDialog& dialog)
{
    for (QPushButton* button : dialog.findChildren<QPushButton*>())
        if (QString(button->text()).remove(QLatin1Char('&')) == QStringLiteral("Anuluj")) {
            QTest::mouseClick(button, Qt::LeftButton);
            return;
        }
    ADD_FAILURE() << "no \"Anuluj\" on " << dialog.windowTitle().toStdString();
    dialog.reject();
}

const std::pair<const char*, std::function<void(QDialog&)>> kWaysBack[] = {
    {"Anuluj", ClickCancel},
    {"Escape", [](QDialog& dialog) { PressKey(dialog, Qt::Key_Escape); }},
    {"close", [](QDialog& dialog) { dialog.close(); }},
};

class MainWindowImportAnswersTest : public ::testing::Test {
protected:
    MainWindowImportAnswersTest()
    {
        StartMacroLanguage();
        FWindow.Window->FormActivate();
    }
    void TearDown() override { EXPECT_TRUE(FPrompts.AllAnswered()) << FPrompts.Failures().join("; ").toStdString(); }

    QString WriteFile(const QString& name, const QByteArray& bytes)
    {
        const QString path = FWindow.Folder.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size());
        return path;
    }
    // The command Ctrl+I runs.
    void PressCtrlI() { FWindow.Window->Action(QStringLiteral("Import1"))->trigger(); }
    TDrawingDocument& Drawing() { return FWindow.Editor->Document(); }

    TScriptedPromptService FPrompts;
    TPromptServiceScope FScope{FPrompts};
    TMainWindowFixture FWindow{false};
};

TEST_F(MainWindowImportAnswersTest, ACancelledQuestionDrawsNothing)
{
    const int steps = Drawing().UndoList().Count();
    const QString plt = WriteFile(QStringLiteral("kreska.plt"), "IN;SP1;PU0,0;PD400,0;SP0;");
    FPrompts.AnswerFile(plt).CancelQuery(TPromptKind::pkInteger);
    PressCtrlI();
    EXPECT_TRUE(Drawing().Figures().empty());

    // The file says inches; the dialog shows it, and after a way back shows what it showed before.
    const QString dxf = WriteFile(QStringLiteral("kreska.dxf"),
                                  "0\nSECTION\n2\nHEADER\n9\n$INSUNITS\n70\n1\n0\nENDSEC\n"
                                  "0\nSECTION\n2\nENTITIES\n0\nLINE\n10\n0\n20\n0\n11\n2\n21\n0\n0\nENDSEC\n0\nEOF\n");
    auto* form = FWindow.Window->findChild<TDXFform*>(QStringLiteral("DXFform"));
    ASSERT_TRUE(form);
    for (const auto& [name, back] : kWaysBack) {
        FPrompts.AnswerFile(dxf);
        TAnswerOnDialog answer([&, back = back](QDialog& dialog) {
            EXPECT_TRUE(form->Calowy()->isChecked()) << name;
            back(dialog);
        });
        PressCtrlI();
        EXPECT_EQ(answer.Titles, QStringList{texts::kDxfFormCaption}) << name;
        EXPECT_TRUE(Drawing().Figures().empty()) << name;
        EXPECT_TRUE(form->Metryczny()->isChecked()) << name;
    }
    EXPECT_EQ(Drawing().UndoList().Count(), steps);

    FPrompts.AnswerFile(dxf);
    TAnswerOnDialog execute([](QDialog& dialog) { PressKey(dialog, Qt::Key_Return); });
    PressCtrlI();
    ASSERT_EQ(Drawing().Figures().size(), 1u);
    const TDoubleRect box = Drawing().Figures()[0]->GetBoundsRect();
    EXPECT_NEAR(box.Right - box.Left, 50.8, 1e-9);
}

// hp2xx's squares in a file named ".hpgl" come in as they do from ".plt"; bytes of a picture under
// that name are refused, naming the file.
TEST_F(MainWindowImportAnswersTest, AFileNamedOtherwiseIsReadByWhatItHolds)
{
    const QString hpgl =
        WriteFile(QStringLiteral("kwadraty.hpgl"), kredix::test::ReadFixture(QStringLiteral("import/colors.hp")));
    FPrompts.AnswerFile(hpgl).AnswerInteger(1016);
    PressCtrlI();
    EXPECT_EQ(Drawing().Figures().size(), 7u);

    const QString picture = WriteFile(QStringLiteral("obraz.hpgl"), QByteArray("\x89PNG\r\n\x1A\n\0\0\0\rIHDR", 16));
    FPrompts.AnswerFile(picture).AnswerMessage(TModalResult::mrOk);
    PressCtrlI();
    EXPECT_EQ(FPrompts.Requests().back().Text, FileFaultMessage(picture, texts::kNeitherHpglNorDxf));
    EXPECT_EQ(Drawing().Figures().size(), 7u);
}

// The plotter-units question on the real box: "Anuluj", Escape and the close button draw nothing,
// Enter draws.
TEST(ImportRealBoxTest, TheUnitsQuestionCancelledOnTheRealBoxDrawsNothing)
{
    StartMacroLanguage();
    TQtPromptService qt;
    TPromptServiceScope scope(qt);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("kreska.plt"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("IN;SP1;PU0,0;PD400,0;SP0;");
    file.close();
    TDrawingDocument drawing;
    TDXFform form;
    for (const auto& [name, back] : kWaysBack) {
        TAnswerOnDialog answer(back);
        EXPECT_TRUE(ImportDrawingFile(drawing, path, {0, 0}, form).empty()) << name;
        EXPECT_EQ(answer.Titles, QStringList{texts::kPltUnitsCaption}) << name;
        EXPECT_TRUE(drawing.Figures().empty()) << name;
    }
    TAnswerOnDialog enter([](QDialog& dialog) { PressKey(dialog, Qt::Key_Return); });
    EXPECT_EQ(ImportDrawingFile(drawing, path, {0, 0}, form).size(), 1u);
}

} // namespace
} // namespace kdraw::test

#pragma once
// A main window in a temporary program folder, with scripted dialogs, for the window tests.
// Every message box a test expects is scripted before the command that shows it; a prompt that
// was not scripted, or a scripted one that never came, fails the test.

#include "converter/FrezikTexts.h"
#include "converter/PaneText.h"
#include "converter/TForm1.h"
#include "platform/system/TScriptedPromptService.h"

#include <Qsci/qsciscintilla.h>

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>

namespace frezik::test {

// The number of the pane's first line holding `found`; -1 when none does.
inline int LineWith(const QsciScintilla& pane, const QString& found)
{
    const QStringList lines = PaneLines(pane);
    for (int line = 0; line < lines.size(); ++line)
        if (lines[line].contains(found))
            return line;
    return -1;
}

// Types `text` and Enter at the start of the pane's first line holding `found`.
inline void TypeLineBefore(QsciScintilla& pane, const QString& found, const QString& text)
{
    const int line = LineWith(pane, found);
    ASSERT_GE(line, 0) << found.toStdString();
    pane.setFocus();
    pane.setCursorPosition(line, 0);
    QTest::keyClicks(&pane, text);
    QTest::keyClick(&pane, Qt::Key_Return);
    ASSERT_EQ(PaneLines(pane).value(line), text);
}

class FrezikWindowTest : public ::testing::Test {
protected:
    void TearDown() override { EXPECT_TRUE(Prompts.AllAnswered()) << Prompts.Failures().join('|').toStdString(); }

    // Scripts `count` message boxes, each closed with OK.
    void ExpectMessages(int count = 1)
    {
        for (int i = 0; i < count; ++i)
            Prompts.AnswerMessage(kredix::TModalResult::mrOk);
    }

    // The texts of the message boxes shown since the last ForgetMessages().
    QStringList Messages() const
    {
        QStringList texts;
        const auto& requests = Prompts.Requests();
        for (auto i = FMessagesFrom; i < requests.size(); ++i)
            if (requests[i].Kind == kredix::TPromptKind::pkMessage)
                texts << requests[i].Text;
        return texts;
    }
    void ForgetMessages() { FMessagesFrom = Prompts.Requests().size(); }

    // Writes `text` as a file in the program folder and returns its path.
    QString WriteFile(const QString& name, const QByteArray& text)
    {
        const QString path = Folder.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
        return path;
    }

    // Makes the window with `arguments`, lets it take its first activation and waits until the
    // file it loads, if any, fills the HPGL pane.
    TForm1& Open(const QStringList& arguments = {})
    {
        Form = std::make_unique<TForm1>(arguments, Folder.path());
        QSignalSpy loaded(Form.get(), &TForm1::LoadEnded);
        Form->show();
        EXPECT_TRUE(QTest::qWaitForWindowActive(Form.get()));
        if (Form->IsLoading()) {
            EXPECT_TRUE(loaded.wait(60000));
        }
        return *Form;
    }

    // Makes the window and opens a small drawing through the open button, as a user does before a
    // save, and waits for its conversion.
    TForm1& OpenConvertedSquare()
    {
        const QString plt = WriteFile(QStringLiteral("in.plt"), "IN;SP1;PU0 0;PD100 100;\r\nPD0 100;\r\nSP0;\r\n");
        TForm1& form = Open();
        Prompts.AnswerFile(plt);
        form.OpenPLTButtonClick();
        WaitForConversion();
        return form;
    }

    // Waits until the running load has ended.
    void WaitForLoad()
    {
        QSignalSpy loaded(Form.get(), &TForm1::LoadEnded);
        if (Form->IsLoading()) {
            ASSERT_TRUE(loaded.wait(60000));
        }
    }

    // Waits until the running conversion has ended.
    void WaitForConversion()
    {
        QSignalSpy ended(Form.get(), &TForm1::ConversionEnded);
        if (Form->IsConverting()) {
            ASSERT_TRUE(ended.wait(60000));
        }
    }

    QStringList GCodeLines() const { return PaneLines(*Form->RAHLEditor1()); }

    // The question before the G-code save about a far move in the program's first line holding `found`.
    QString FarSaveQuestion(const QString& found) const
    {
        const int line = LineWith(*Form->RAHLEditor1(), found);
        EXPECT_GE(line, 0) << found.toStdString();
        return texts::kFarMovesSave.arg(kredix::kFarMoveLimitMm / 1000).arg(line + 1).arg(GCodeLines().value(line));
    }

    QTemporaryDir Folder;
    kredix::TScriptedPromptService Prompts;
    kredix::TPromptServiceScope PromptScope{Prompts};
    std::unique_ptr<TForm1> Form; // declared last: goes before the prompt service it may use

private:
    std::size_t FMessagesFrom = 0;
};

} // namespace frezik::test

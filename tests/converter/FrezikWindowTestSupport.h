#pragma once
// A main window in a temporary program folder, with scripted dialogs, for the window tests.

#include "converter/TForm1.h"
#include "converter/TFrezikPrompts.h"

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

// Records every message; answers file dialogs from a queue (empty: cancelled).
class TScriptedPrompts : public TFrezikPrompts {
public:
    void ShowMessage(const QString& text) override { Messages << text; }
    QString OpenFile(const QString&) override { return Answers.isEmpty() ? QString() : Answers.takeFirst(); }
    QString SaveFile(const QString&, const QString&, const QString&) override
    {
        return Answers.isEmpty() ? QString() : Answers.takeFirst();
    }

    QStringList Messages;
    QStringList Answers;
};

class FrezikWindowTest : public ::testing::Test {
protected:
    // Writes `text` as a file in the program folder and returns its path.
    QString WriteFile(const QString& name, const QByteArray& text)
    {
        const QString path = Folder.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
        return path;
    }

    // Makes the window with `arguments` and lets it take its first activation.
    TForm1& Open(const QStringList& arguments = {})
    {
        Form = std::make_unique<TForm1>(arguments, Folder.path());
        Form->SetPrompts(&Prompts);
        Form->show();
        EXPECT_TRUE(QTest::qWaitForWindowActive(Form.get()));
        return *Form;
    }

    // Waits until the running conversion has ended.
    void WaitForConversion()
    {
        QSignalSpy ended(Form.get(), &TForm1::ConversionEnded);
        if (Form->IsConverting()) {
            ASSERT_TRUE(ended.wait(60000));
        }
    }

    QStringList GCodeLines() const { return TForm1::PaneLines(*Form->RAHLEditor1); }

    QTemporaryDir Folder;
    TScriptedPrompts Prompts;
    std::unique_ptr<TForm1> Form;
};

} // namespace frezik::test

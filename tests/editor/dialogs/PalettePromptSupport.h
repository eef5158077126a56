#pragma once
// Test support for prompts asked from a palette: the next modal text prompt is answered with a
// typed text and Enter once the event loop runs, and the window it stands on is noted.

#include <QApplication>
#include <QInputDialog>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <gtest/gtest.h>

namespace kredix::test {

// owner receives the prompt's transient parent; it is left as it is when no prompt came.
inline void AnswerNextTextPrompt(const QString& text, const QWindow*& owner)
{
    QTimer::singleShot(0, [text, &owner] {
        auto* prompt = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(prompt, nullptr);
        owner = prompt->windowHandle()->transientParent();
        QTest::keyClicks(prompt->findChild<QLineEdit*>(), text);
        QTest::keyClick(prompt->findChild<QLineEdit*>(), Qt::Key_Return);
    });
}

} // namespace kredix::test

#include "platform/system/Exception.h"
#include "platform/system/TPlatformTexts.h"
#include "platform/system/TScriptedPromptService.h"
#include "platform/ui/TApplication.h"
#include "platform/ui/TErrorBox.h"

#include <QAction>
#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <gtest/gtest.h>
#include <stdexcept>

using namespace kredix;

namespace {

// An object whose every event handler throws.
class TThrowingObject : public QObject {
public:
    bool event(QEvent*) override { throw Exception(QStringLiteral("Zdarzenie nie powiodło się")); }
};

} // namespace

TEST(ErrorBox, GuardedCallShowsTheMessageOfEveryKindOfException)
{
    const std::pair<std::function<void()>, QString> cases[] = {
        {[] { throw Exception(QStringLiteral("Niewłaściwy format danych!")); },
         QStringLiteral("Niewłaściwy format danych!")},
        {[] { throw std::runtime_error("Compile before run"); }, QStringLiteral("Compile before run")},
        {[] { throw 42; }, texts::UnknownError},
    };
    for (const auto& [work, message] : cases) {
        TScriptedPromptService fake;
        TPromptServiceScope scope(fake);
        fake.AnswerMessage(TModalResult::mrOk);
        EXPECT_FALSE(GuardedCall(work));
        ASSERT_EQ(fake.Requests().size(), 1u);
        EXPECT_EQ(fake.Requests()[0].Text, message);
        EXPECT_EQ(fake.Requests()[0].Caption, texts::CaptionError);
        EXPECT_EQ(fake.Requests()[0].MessageKind, TMsgDlgType::mtError);
        EXPECT_TRUE(fake.AllAnswered());
    }
}

TEST(ErrorBox, CompletedWorkShowsNothing)
{
    TScriptedPromptService fake;
    TPromptServiceScope scope(fake);
    int runs = 0;
    EXPECT_TRUE(GuardedCall([&] { ++runs; }));
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(fake.Requests().empty());
}

TEST(ErrorBox, AFailingErrorBoxDoesNotThrow)
{
    TScriptedPromptService fake; // no answers: showing the error itself fails
    TPromptServiceScope scope(fake);
    EXPECT_FALSE(GuardedCall([] { throw Exception(QStringLiteral("x")); }));
    EXPECT_EQ(fake.Failures().size(), 1);
}

TEST(ErrorBox, ExceptionsFromEventHandlersStopAtTheApplication)
{
    TScriptedPromptService fake;
    TPromptServiceScope scope(fake);
    fake.AnswerMessage(TModalResult::mrOk);
    TThrowingObject target;
    QEvent event(QEvent::User);
    EXPECT_FALSE(QCoreApplication::sendEvent(&target, &event));
    ASSERT_EQ(fake.Requests().size(), 1u);
    EXPECT_EQ(fake.Requests()[0].Text, QStringLiteral("Zdarzenie nie powiodło się"));
}

TEST(ErrorBox, GuardedSlotsCatchWhatTheyThrow)
{
    TScriptedPromptService fake;
    TPromptServiceScope scope(fake);
    fake.AnswerMessage(TModalResult::mrOk);
    QAction command(QStringLiteral("abc"));
    QObject::connect(&command, &QAction::triggered,
                     Guarded([&command](bool) { throw Exception(QStringLiteral("Nie wolno: ") + command.text()); }));
    command.trigger();
    ASSERT_EQ(fake.Requests().size(), 1u);
    EXPECT_EQ(fake.Requests()[0].Text, QStringLiteral("Nie wolno: abc"));
}

TEST(Application, QtDialogTextsCanBeShownInPolish)
{
    auto* app = qobject_cast<kredix::TApplication*>(QCoreApplication::instance());
    ASSERT_NE(app, nullptr);
    app->LoadPolishTranslations();
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Anuluj"));
}

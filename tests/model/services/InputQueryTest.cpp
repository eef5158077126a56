#include "model/services/InputQuery.h"

#include "platform/system/TScriptedPromptService.h"

#include <gtest/gtest.h>

using namespace kredix;

TEST(InputQuery, ConfirmedNumbersReplaceTheValue)
{
    TScriptedPromptService scripted;
    TPromptServiceScope scope(scripted);
    scripted.AnswerFloat(3.75).AnswerInteger(42).AnswerText(QStringLiteral("Łódź"));

    double d = 2.5;
    int i = 7;
    QString text;
    EXPECT_TRUE(InputQueryFloat(QStringLiteral("Odstęp siatki"), QStringLiteral("Wprowadź odstęp siatki w mm:"), d));
    EXPECT_TRUE(InputQueryInteger(QStringLiteral("Skala rysunku"), QString(), i));
    EXPECT_TRUE(InputQueryText(QStringLiteral("Napisy"), QStringLiteral("Wprowadź tekst"), text));
    EXPECT_EQ(d, 3.75);
    EXPECT_EQ(i, 42);
    EXPECT_EQ(text, QStringLiteral("Łódź"));
    ASSERT_EQ(scripted.Requests().size(), 3u);
    EXPECT_EQ(scripted.Requests()[0].Caption, QStringLiteral("Odstęp siatki"));
    EXPECT_TRUE(scripted.AllAnswered());
}

TEST(InputQuery, CancelledQueriesLeaveTheValueUnchanged)
{
    TScriptedPromptService scripted;
    TPromptServiceScope scope(scripted);
    scripted.CancelQuery(TPromptKind::pkFloat).CancelQuery(TPromptKind::pkInteger).CancelQuery(TPromptKind::pkText);

    double d = 1.5;
    int i = 7;
    QString text = QStringLiteral("stary");
    EXPECT_FALSE(InputQueryFloat(QStringLiteral("a"), QStringLiteral("b"), d));
    EXPECT_FALSE(InputQueryInteger(QStringLiteral("a"), QStringLiteral("b"), i));
    EXPECT_FALSE(InputQueryText(QStringLiteral("a"), QStringLiteral("b"), text));
    EXPECT_EQ(d, 1.5);
    EXPECT_EQ(i, 7);
    EXPECT_EQ(text, QStringLiteral("stary"));
}

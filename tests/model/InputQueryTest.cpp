#include "model/InputQuery.h"

#include "platform/TScriptedPromptService.h"

#include <gtest/gtest.h>

using namespace kredix;

TEST(InputQuery, ConfirmedNumbersReplaceTheValue)
{
    TScriptedPromptService scripted;
    TPromptServiceScope scope(scripted);
    scripted.AnswerFloat(3.75).AnswerInteger(42);

    double d = 2.5;
    int i = 7;
    EXPECT_TRUE(InputQueryFloat(QStringLiteral("Odstęp siatki"), QStringLiteral("Wprowadź odstęp siatki w mm:"), d));
    EXPECT_TRUE(InputQueryInteger(QStringLiteral("Skala rysunku"), QString(), i));
    EXPECT_EQ(d, 3.75);
    EXPECT_EQ(i, 42);
    ASSERT_EQ(scripted.Requests().size(), 2u);
    EXPECT_EQ(scripted.Requests()[0].Caption, QStringLiteral("Odstęp siatki"));
    EXPECT_TRUE(scripted.AllAnswered());
}

TEST(InputQuery, CancelledQueriesLeaveTheValueUnchanged)
{
    TScriptedPromptService scripted;
    TPromptServiceScope scope(scripted);
    scripted.CancelQuery(TPromptKind::pkFloat).CancelQuery(TPromptKind::pkInteger);

    double d = 1.5;
    int i = 7;
    EXPECT_FALSE(InputQueryFloat(QStringLiteral("a"), QStringLiteral("b"), d));
    EXPECT_FALSE(InputQueryInteger(QStringLiteral("a"), QStringLiteral("b"), i));
    EXPECT_EQ(d, 1.5);
    EXPECT_EQ(i, 7);
}

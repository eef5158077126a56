#include "model/TNumberPrompt.h"

#include <gtest/gtest.h>

using namespace kredix;

namespace {

// Answers every prompt with fixed values and remembers what it was asked.
class TScriptedPrompt : public TNumberPrompt {
public:
    bool confirm = true;
    QString caption, prompt;
    double shownFloat = 0;
    int shownInt = 0;

    bool InputFloat(const QString& c, const QString& p, double& value) override
    {
        caption = c;
        prompt = p;
        shownFloat = value;
        if (confirm)
            value = 3.75;
        return confirm;
    }
    bool InputInteger(const QString& c, const QString& p, int& value) override
    {
        caption = c;
        prompt = p;
        shownInt = value;
        if (confirm)
            value = 42;
        return confirm;
    }
};

} // namespace

TEST(NumberPrompt, WithoutAnInstalledPromptNothingIsAskedOrChanged)
{
    ASSERT_EQ(NumberPrompt(), nullptr);
    double d = 1.5;
    int i = 7;
    EXPECT_FALSE(InputQueryFloat(QStringLiteral("a"), QStringLiteral("b"), d));
    EXPECT_FALSE(InputQueryInteger(QStringLiteral("a"), QStringLiteral("b"), i));
    EXPECT_EQ(d, 1.5);
    EXPECT_EQ(i, 7);
}

TEST(NumberPrompt, QueriesGoThroughTheInstalledPrompt)
{
    TScriptedPrompt scripted;
    EXPECT_EQ(SetNumberPrompt(&scripted), nullptr);

    double d = 2.5;
    EXPECT_TRUE(InputQueryFloat(QStringLiteral("Odstęp siatki"), QStringLiteral("Wprowadź odstęp siatki w mm:"), d));
    EXPECT_EQ(d, 3.75);
    EXPECT_EQ(scripted.shownFloat, 2.5);
    EXPECT_EQ(scripted.caption, QStringLiteral("Odstęp siatki"));

    scripted.confirm = false;
    int i = 100;
    EXPECT_FALSE(InputQueryInteger(QStringLiteral("Skala rysunku"), QString(), i));
    EXPECT_EQ(i, 100);
    EXPECT_EQ(scripted.shownInt, 100);

    EXPECT_EQ(SetNumberPrompt(nullptr), &scripted);
}

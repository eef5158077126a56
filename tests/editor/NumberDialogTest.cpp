#include "editor/TEditorPromptService.h"
#include "editor/TEditorTexts.h"
#include "editor/TfrmInput.h"
#include "platform/system/TDecimalSeparator.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolTip>
#include <gtest/gtest.h>

#include <functional>

using namespace kredix;

namespace {

// Sets the process decimal separator for one test and puts "." back.
class TSeparatorScope {
public:
    explicit TSeparatorScope(QChar separator) { SetDecimalSeparator(separator); }
    ~TSeparatorScope() { SetDecimalSeparator(QLatin1Char('.')); }
};

// Runs the user's part once the dialog's modal loop has started.
void WhenShown(std::function<void()> user)
{
    QTimer::singleShot(0, std::move(user));
}

struct TFloatRun {
    bool result;
    double value;
    QString shown;
    QString finalText;
    QStringList errors;
};

// Opens InputFloat on start, types keys (a text then optionally Enter), or presses a button.
TFloatRun RunFloat(double start, std::function<void(TfrmInput&)> user)
{
    TfrmInput form;
    TFloatRun run{false, start, QString(), QString(), {}};
    form.SetErrorHandler([&](const QString& message) { run.errors << message; });
    WhenShown([&] {
        run.shown = form.Edit1()->text();
        user(form);
    });
    run.result =
        form.InputFloat(QStringLiteral("Odstęp siatki"), QStringLiteral("Wprowadź odstęp siatki w mm:"), run.value);
    run.finalText = form.Edit1()->text();
    return run;
}

void TypeAndEnter(TfrmInput& form, const QString& keys)
{
    QTest::keyClicks(form.Edit1(), keys);
    QTest::keyClick(form.Edit1(), Qt::Key_Return);
}

} // namespace

TEST(NumberDialog, ShowsTheValueWithTheProcessSeparatorAndAcceptsEitherSeparator)
{
    TSeparatorScope polish(QLatin1Char(','));
    const TFloatRun run = RunFloat(2.5, [](TfrmInput& form) { TypeAndEnter(form, QStringLiteral("3.75")); });
    EXPECT_EQ(run.shown, QStringLiteral("2,500"));
    EXPECT_TRUE(run.result);
    EXPECT_DOUBLE_EQ(run.value, 3.75);

    const TFloatRun comma = RunFloat(2.5, [](TfrmInput& form) { TypeAndEnter(form, QStringLiteral("0,125")); });
    EXPECT_TRUE(comma.result);
    EXPECT_DOUBLE_EQ(comma.value, 0.125);
}

// What a typed key leaves in the field, whether Enter then takes it, and the note shown.
struct TKeysRun {
    QString text;
    bool enterTaken = false;
    QString note;
};

// Types keys and Enter; where Enter is refused, End (a correction) and Enter again take the text
// that the field shows.
TKeysRun TypeKeys(TfrmInput& form, const QString& keys)
{
    TKeysRun run;
    QToolTip::hideText();
    QTest::keyClicks(form.Edit1(), keys);
    run.text = form.Edit1()->text();
    run.note = QToolTip::isVisible() ? QToolTip::text() : QString();
    QTest::keyClick(form.Edit1(), Qt::Key_Return);
    run.enterTaken = !form.isVisible();
    if (!run.enterTaken) {
        QTest::keyClick(form.Edit1(), Qt::Key_End);
        QTest::keyClick(form.Edit1(), Qt::Key_Return);
    }
    return run;
}

TEST(NumberDialog, TypingFilterInDecimalMode)
{
    // Typed keys replace the selected starting value; only digits and one separator get in. A
    // refused key holds back the keys after it and Enter, with a note under the field, until the
    // user corrects the text: "1,000.5" never becomes 1.0005 and "-7a b2e3" never 723 unseen.
    const struct {
        const char* keys;
        const char* text;
        bool enterTaken;
        double value;
    } cases[] = {
        {"1,5", "1,5", true, 1.5},
        {"1.5", "1.5", true, 1.5},
        {"1,5.", "1,5", false, 1.5}, // a second separator is refused
        {"1.5,", "1.5", false, 1.5},
        {"1,000.5", "1,000", false, 1.0},
        {"-7a b2e3", "9.000", false, 9.0}, // no minus: nothing after it gets in either
        {"12a3", "12", false, 12.0},
        {"..5", "9.000", false, 9.0}, // the selected start value still holds a separator
    };
    for (const auto& c : cases) {
        TKeysRun keys;
        const TFloatRun run =
            RunFloat(9.0, [&](TfrmInput& form) { keys = TypeKeys(form, QString::fromLatin1(c.keys)); });
        EXPECT_EQ(keys.text, QString::fromLatin1(c.text)) << c.keys;
        EXPECT_EQ(keys.enterTaken, c.enterTaken) << c.keys;
        EXPECT_EQ(keys.note, c.enterTaken ? QString() : texts::kInputFloatKeys) << c.keys;
        EXPECT_TRUE(run.result) << c.keys;
        EXPECT_DOUBLE_EQ(run.value, c.value) << c.keys;
    }
}

TEST(NumberDialog, EditingKeysReachTheFieldInBothModes)
{
    // Delete removes the character after the cursor and Tab moves on to the OK button. The keys
    // carry the text a keyboard gives them (DEL and TAB): the filter judges printable
    // characters only.
    for (const bool decimal : {true, false}) {
        TfrmInput form;
        QString text;
        QWidget* focusAfterTab = nullptr;
        WhenShown([&] {
            QLineEdit* edit = form.Edit1();
            QTest::keyClicks(edit, QStringLiteral("1234"));
            QTest::keyClick(edit, Qt::Key_Home);
            QTest::sendKeyEvent(QTest::Click, edit, Qt::Key_Delete, QStringLiteral("\x7f"), Qt::NoModifier);
            QTest::keyClick(edit, Qt::Key_End);
            QTest::keyClick(edit, Qt::Key_Backspace);
            text = edit->text();
            QTest::sendKeyEvent(QTest::Click, edit, Qt::Key_Tab, QStringLiteral("\t"), Qt::NoModifier);
            focusAfterTab = form.focusWidget();
            QTest::mouseClick(form.BitBtn1(), Qt::LeftButton);
        });
        double floatValue = 0;
        int intValue = 0;
        const bool ok = decimal ? form.InputFloat(QString(), QString(), floatValue)
                                : form.InputInteger(QString(), QString(), intValue);
        EXPECT_TRUE(ok) << decimal;
        EXPECT_EQ(text, QStringLiteral("23")) << decimal;
        EXPECT_EQ(focusAfterTab, form.BitBtn1()) << decimal;
        EXPECT_EQ(decimal ? floatValue : intValue, 23) << decimal;
    }
}

TEST(NumberDialog, EveryWayOutButAValidNumberLeavesTheValue)
{
    const struct {
        const char* what;
        std::function<void(TfrmInput&)> user;
        int errors;
    } cases[] = {
        {"emptied, Enter",
         [](TfrmInput& f) {
             QTest::keyClick(f.Edit1(), Qt::Key_Backspace);
             QTest::keyClick(f.Edit1(), Qt::Key_Return);
         },
         0},
        {"emptied, OK",
         [](TfrmInput& f) {
             f.Edit1()->clear();
             QTest::mouseClick(f.BitBtn1(), Qt::LeftButton);
         },
         0},
        {"blanks only, OK",
         [](TfrmInput& f) {
             f.Edit1()->setText(QStringLiteral("   "));
             QTest::mouseClick(f.BitBtn1(), Qt::LeftButton);
         },
         0},
        {"Anuluj",
         [](TfrmInput& f) {
             QTest::keyClicks(f.Edit1(), QStringLiteral("4"));
             QTest::mouseClick(f.BitBtn2(), Qt::LeftButton);
         },
         0},
        {"Escape",
         [](TfrmInput& f) {
             QTest::keyClicks(f.Edit1(), QStringLiteral("4"));
             QTest::keyClick(f.Edit1(), Qt::Key_Escape);
         },
         0},
        {"close box",
         [](TfrmInput& f) {
             QTest::keyClicks(f.Edit1(), QStringLiteral("4"));
             f.close();
         },
         0},
        {"lone separator",
         [](TfrmInput& f) {
             QTest::keyClick(f.Edit1(), Qt::Key_Backspace);
             TypeAndEnter(f, QStringLiteral(","));
         },
         1},
        {"pasted letters",
         [](TfrmInput& f) {
             f.Edit1()->setText(QStringLiteral("abc"));
             QTest::mouseClick(f.BitBtn1(), Qt::LeftButton);
         },
         1},
        {"pasted two separators",
         [](TfrmInput& f) {
             f.Edit1()->setText(QStringLiteral("1.2,3"));
             TypeAndEnter(f, QString());
         },
         1},
        {"pasted infinity",
         [](TfrmInput& f) {
             f.Edit1()->setText(QStringLiteral("1e999"));
             TypeAndEnter(f, QString());
         },
         1},
    };
    for (const auto& c : cases) {
        const TFloatRun run = RunFloat(-2.5, c.user);
        EXPECT_FALSE(run.result) << c.what;
        EXPECT_EQ(run.value, -2.5) << c.what;
        EXPECT_EQ(run.errors.size(), c.errors) << c.what;
    }
}

TEST(NumberDialog, ConversionErrorNamesTheText)
{
    const TFloatRun run = RunFloat(1.0, [](TfrmInput& f) {
        f.Edit1()->setText(QStringLiteral("x1"));
        QTest::mouseClick(f.BitBtn1(), Qt::LeftButton);
    });
    ASSERT_EQ(run.errors.size(), 1);
    EXPECT_EQ(run.errors.front(), texts::kNotAFloat.arg(QStringLiteral("x1")));
}

TEST(NumberDialog, IntegerModeTakesDigitsOnly)
{
    TfrmInput form;
    QStringList errors;
    form.SetErrorHandler([&](const QString& m) { errors << m; });
    int value = -3;
    QString shown;
    TKeysRun keys;
    WhenShown([&] {
        shown = form.Edit1()->text();
        keys = TypeKeys(form, QStringLiteral("12,3.4a5"));
    });
    EXPECT_TRUE(form.InputInteger(QStringLiteral("Skala rysunku"), QStringLiteral("Wprowadź nową wartość skali (1/x):"),
                                  value));
    EXPECT_EQ(shown, QStringLiteral("-3"));
    EXPECT_EQ(keys.text, QStringLiteral("12")) << "the keys after the comma are held back, never 12345";
    EXPECT_FALSE(keys.enterTaken);
    EXPECT_EQ(keys.note, texts::kInputIntegerKeys);
    EXPECT_EQ(value, 12);
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Skala rysunku"));
    EXPECT_EQ(form.lbPrompt()->text(), QStringLiteral("Wprowadź nową wartość skali (1/x):"));

    WhenShown([&] {
        form.Edit1()->setText(QStringLiteral("99999999999"));
        QTest::mouseClick(form.BitBtn1(), Qt::LeftButton);
    });
    EXPECT_FALSE(form.InputInteger(QStringLiteral("Skala rysunku"), QString(), value));
    EXPECT_EQ(value, 12);
    ASSERT_EQ(errors.size(), 1);
    EXPECT_EQ(errors.front(), texts::kNotAnInteger.arg(QStringLiteral("99999999999")));
}

TEST(NumberDialog, KeptNegativeStartingValueIsAccepted)
{
    const TFloatRun run = RunFloat(-2.5, [](TfrmInput& f) { QTest::mouseClick(f.BitBtn1(), Qt::LeftButton); });
    EXPECT_TRUE(run.result);
    EXPECT_EQ(run.value, -2.5);
}

TEST(NumberDialog, LayoutAndButtonTexts)
{
    TfrmInput form;
    EXPECT_EQ(form.size(), QSize(304, 90));
    EXPECT_EQ(form.BitBtn1()->text(), QStringLiteral("&OK"));
    EXPECT_EQ(form.BitBtn2()->text(), QStringLiteral("&Anuluj"));
    EXPECT_EQ(form.BitBtn1()->geometry(), QRect(222, 59, 75, 25));
    EXPECT_EQ(form.BitBtn2()->geometry(), QRect(143, 59, 75, 25));
}

TEST(NumberDialog, ParsingRules)
{
    const struct {
        const char* text;
        bool ok;
        double value;
    } cases[] = {
        {"3.75", true, 3.75},  {"3,75", true, 3.75}, {" 12 ", true, 12}, {"-0,5", true, -0.5},
        {".5", true, 0.5},     {"5.", true, 5},      {"", false, 0},     {",", false, 0},
        {"1,000.5", false, 0}, {"abc", false, 0},    {"nan", false, 0},  {"inf", false, 0},
    };
    for (const auto& c : cases) {
        const std::optional<double> parsed = TfrmInput::ParseFloat(QString::fromLatin1(c.text));
        EXPECT_EQ(parsed.has_value(), c.ok) << c.text;
        if (parsed && c.ok) {
            EXPECT_DOUBLE_EQ(*parsed, c.value) << c.text;
        }
    }
}

TEST(NumberDialog, InstalledPromptAsksThroughTheDialog)
{
    TEditorPromptService prompts;
    WhenShown([] {
        auto* form = qobject_cast<TfrmInput*>(QApplication::activeModalWidget());
        ASSERT_NE(form, nullptr);
        TypeAndEnter(*form, QStringLiteral("7,5"));
    });
    const auto answer = prompts.QueryFloat(QStringLiteral("Promień łuku segmentu"),
                                           QStringLiteral("Wprowadź nowy promień, nie mniejszy niż:"), 1.0);
    EXPECT_TRUE(answer.Accepted);
    EXPECT_DOUBLE_EQ(answer.Value, 7.5);
}

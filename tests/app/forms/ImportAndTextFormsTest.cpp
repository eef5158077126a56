// The DXF options dialog and the two text dialogs driven offscreen as a user would: their
// captions and defaults, values kept from one use to the next, Enter, and cancelling.

#include "app/import/ImportTexts.h"
#include "app/import/TDXFform.h"
#include "app/text/TForm2.h"
#include "app/text/TForm3.h"
#include "app/text/TextTexts.h"

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QFontComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace kdraw::test {
namespace {

// Runs the user's part once the dialog's modal loop has started.
void WhenShown(std::function<void()> user)
{
    QTimer::singleShot(0, std::move(user));
}

void Retype(QAbstractSpinBox* box, const QString& text)
{
    box->setFocus();
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(box, text);
}

TEST(DxfFormTest, DefaultsAndTheHeadersUnits)
{
    TDXFform form;
    EXPECT_EQ(form.windowTitle(), texts::kDxfFormCaption);
    EXPECT_TRUE(form.Metryczny()->isChecked());
    EXPECT_EQ(form.Skala()->value(), 100);
    EXPECT_EQ(form.Skala()->minimum(), 1);
    EXPECT_EQ(form.Skala()->maximum(), 1000);
    EXPECT_EQ(form.Skala()->singleStep(), 10);
    EXPECT_EQ(form.Button1()->text(), texts::kExecute);

    WhenShown([&] {
        EXPECT_TRUE(form.Calowy()->isChecked()) << "the header said inches";
        Retype(form.Skala(), QStringLiteral("250"));
        QTest::mouseClick(form.Button1(), Qt::LeftButton);
    });
    std::optional<TDxfImportOptions> options = form.Execute(kredix::TDxfUnit::duInch);
    ASSERT_TRUE(options);
    EXPECT_EQ(options->Units, kredix::TDxfUnit::duInch);
    EXPECT_EQ(options->ScalePercent, 250);

    // A file without units keeps last time's choice; the scale stays too.
    WhenShown([&] { QTest::mouseClick(form.Button1(), Qt::LeftButton); });
    options = form.Execute(std::nullopt);
    ASSERT_TRUE(options);
    EXPECT_EQ(options->Units, kredix::TDxfUnit::duInch);
    EXPECT_EQ(options->ScalePercent, 250);

    // A header in feet checks "Stopowy".
    EXPECT_EQ(form.Stopowy()->text(), QStringLiteral("Stopowy"));
    WhenShown([&] {
        EXPECT_TRUE(form.Stopowy()->isChecked());
        QTest::mouseClick(form.Button1(), Qt::LeftButton);
    });
    options = form.Execute(kredix::TDxfUnit::duFoot);
    ASSERT_TRUE(options);
    EXPECT_EQ(options->Units, kredix::TDxfUnit::duFoot);
}

// "Anuluj", Escape and the window's close button cancel the import, whatever was changed, and the
// dialog shows next time what it showed before this file's header and the changes.
TEST(DxfFormTest, EveryWayBackCancels)
{
    TDXFform form;
    EXPECT_EQ(form.Button2()->text(), QStringLiteral("Anuluj"));
    const std::pair<const char*, std::function<void()>> ways[] = {
        {"Anuluj", [&] { QTest::mouseClick(form.Button2(), Qt::LeftButton); }},
        {"Escape", [&] { QTest::keyClick(form.focusWidget() ? form.focusWidget() : &form, Qt::Key_Escape); }},
        {"close", [&] { form.close(); }},
    };
    for (const auto& [name, back] : ways) {
        WhenShown([&] {
            EXPECT_TRUE(form.Stopowy()->isChecked()) << name << ": the header said feet";
            Retype(form.Skala(), QStringLiteral("40"));
            form.Calowy()->click();
            back();
        });
        EXPECT_EQ(form.Execute(kredix::TDxfUnit::duFoot), std::nullopt) << name;
        EXPECT_FALSE(form.isVisible()) << name;
        EXPECT_TRUE(form.Metryczny()->isChecked()) << name;
        EXPECT_EQ(form.Skala()->value(), 100) << name;
    }
}

TEST(Form3Test, DefaultsValuesKeptEnterAndCancel)
{
    TForm3 form;
    EXPECT_EQ(form.windowTitle(), texts::kTtfCaption);
    EXPECT_EQ(form.Size()->value(), 100.0);
    EXPECT_EQ(form.Size()->minimum(), 3.0);
    EXPECT_EQ(form.Size()->maximum(), 1000.0);
    EXPECT_EQ(form.Precyzja()->value(), 5);
    EXPECT_EQ(form.Litera()->maxLength(), 60);
    EXPECT_EQ(form.Label1()->text(), QStringLiteral("A"));
    EXPECT_FALSE(form.Request().FontName.isEmpty());

    WhenShown([&] {
        QTest::mouseClick(form.Bold(), Qt::LeftButton);
        Retype(form.Size(), QStringLiteral("20"));
        Retype(form.Precyzja(), QStringLiteral("12"));
        form.Litera()->setFocus();
        form.Litera()->insert(QStringLiteral("Ąg")); // keys beyond ASCII cannot be simulated
        EXPECT_EQ(form.Label1()->text(), QStringLiteral("Ą"));
        EXPECT_TRUE(form.Label1()->font().bold());
        QTest::keyClick(form.Litera(), Qt::Key_Return);
    });
    ASSERT_TRUE(form.Execute());
    TTrueTypeText request = form.Request();
    EXPECT_TRUE(request.Bold);
    EXPECT_FALSE(request.Italic);
    EXPECT_EQ(request.Size, 20.0);
    EXPECT_EQ(request.Precision, 12);
    EXPECT_EQ(request.Text, QStringLiteral("Ąg"));

    WhenShown([&] {
        EXPECT_EQ(form.Litera()->text(), QStringLiteral("Ąg")) << "kept from the last use";
        QTest::mouseClick(form.Italic(), Qt::LeftButton);
        EXPECT_TRUE(form.Label1()->font().italic());
        QTest::mouseClick(form.Button2(), Qt::LeftButton);
    });
    EXPECT_FALSE(form.Execute());

    WhenShown([&] { QTest::keyClick(&form, Qt::Key_Escape); });
    EXPECT_FALSE(form.Execute());
    WhenShown([&] { QTest::mouseClick(form.Button1(), Qt::LeftButton); });
    EXPECT_TRUE(form.Execute());
    form.Litera()->clear();
    EXPECT_EQ(form.Label1()->text(), QStringLiteral("A"));
    form.Litera()->setText(QString(80, QLatin1Char('x')));
    EXPECT_EQ(form.Request().Text.size(), 60);
}

TEST(Form2Test, DefaultsValuesKeptEnterAndCancel)
{
    TForm2 form;
    EXPECT_EQ(form.windowTitle(), texts::kBlockCaption);
    const TLetterBlockText defaults = form.Request();
    EXPECT_EQ(defaults.X, 25.0);
    EXPECT_EQ(defaults.Y, 25.0);
    EXPECT_EQ(defaults.Gap, 3.0);
    EXPECT_EQ(defaults.Blank, 10.0);
    EXPECT_TRUE(defaults.Prefix.isEmpty());
    EXPECT_TRUE(defaults.Text.isEmpty());

    WhenShown([&] {
        Retype(form.XPosition(), QStringLiteral("-12.5"));
        Retype(form.DeltaEdit(), QStringLiteral("1.25"));
        form.PrefixEdit()->setFocus();
        QTest::keyClicks(form.PrefixEdit(), QStringLiteral("gr_"));
        form.TextEdit()->setFocus();
        QTest::keyClicks(form.TextEdit(), QStringLiteral("Ala ma"));
        QTest::keyClick(form.TextEdit(), Qt::Key_Return);
    });
    ASSERT_TRUE(form.Execute());
    TLetterBlockText request = form.Request();
    EXPECT_EQ(request.X, -12.5);
    EXPECT_EQ(request.Gap, 1.25);
    EXPECT_EQ(request.Prefix, QStringLiteral("gr_"));
    EXPECT_EQ(request.Text, QStringLiteral("Ala ma"));

    WhenShown([&] {
        EXPECT_EQ(form.TextEdit()->text(), QStringLiteral("Ala ma"));
        QTest::mouseClick(form.Button2(), Qt::LeftButton);
    });
    EXPECT_FALSE(form.Execute());
    EXPECT_EQ(form.Request().X, -12.5) << "kept after a cancel";
    WhenShown([&] { QTest::mouseClick(form.Button1(), Qt::LeftButton); });
    EXPECT_TRUE(form.Execute());
}

} // namespace
} // namespace kdraw::test

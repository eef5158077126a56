// The number box with real keys, under a C and a Polish locale alike: a comma and a point both
// give the decimal mark, nothing is a thousands separator, and what the box cannot take is
// refused with a note at the box, never turned into another number.

#include "platform/system/TPlatformTexts.h"
#include "platform/ui/TNumberBox.h"
#include "tests/DefaultLocale.h"

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolTip>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <functional>

namespace kredix {
namespace {

// A dialog on the screen holding the box under test, another field to leave it for and an OK
// button that Enter presses.
class TBoxDialog {
public:
    explicit TBoxDialog(QAbstractSpinBox* box) : Box(box)
    {
        auto* layout = new QVBoxLayout(&Dialog);
        layout->addWidget(box);
        layout->addWidget(Other);
        auto* ok = new QPushButton(QStringLiteral("OK"));
        ok->setDefault(true);
        QObject::connect(ok, &QPushButton::clicked, &Dialog, &QDialog::accept);
        layout->addWidget(ok);
        Dialog.show();
        Dialog.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&Dialog));
        box->setFocus();
    }

    void Retype(const QString& keys)
    {
        QToolTip::hideText();
        Box->setFocus();
        QTest::keyClick(Box, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(Box, Qt::Key_Backspace);
        QTest::keyClicks(Box, keys);
    }
    QString Text() const { return Box->text(); }

    QDialog Dialog;
    QAbstractSpinBox* Box;
    QLineEdit* Other = new QLineEdit;
};

// The note on the screen, or nothing when none shows.
QString ShownNote()
{
    return QToolTip::isVisible() ? QToolTip::text() : QString();
}

TNumberBox* DecimalBox(double min, double max, int decimals, double value)
{
    auto* box = new TNumberBox;
    box->setDecimals(decimals);
    box->setRange(min, max);
    box->setValue(value);
    return box;
}

class NumberBoxTest : public ::testing::TestWithParam<const char*> {
protected:
    QChar Mark() const { return QLocale().decimalPoint().front(); }
    QString Shown(double value, int decimals) const { return ShowTypedNumber(value, decimals, Mark()); }

    test::TDefaultLocale FLocale{QLocale(QString::fromLatin1(GetParam()))};
};

TEST_P(NumberBoxTest, TypedWithEitherMarkGivesTheSameNumber)
{
    struct TRow {
        const char* Keys;
        double Value;
    };
    TBoxDialog depth(DecimalBox(-1e6, 1e6, 3, -0.1));
    for (const TRow row :
         {TRow{"-1,5", -1.5}, TRow{"-1.5", -1.5}, TRow{"-0,25", -0.25}, TRow{"-0.25", -0.25}, TRow{"12,125", 12.125}}) {
        depth.Retype(QString::fromLatin1(row.Keys));
        EXPECT_DOUBLE_EQ(static_cast<TNumberBox*>(depth.Box)->value(), row.Value) << row.Keys;
        QTest::keyClick(depth.Box, Qt::Key_Tab);
        EXPECT_EQ(depth.Text(), Shown(row.Value, 3)) << "shown with the locale's mark, no thousands separator";
        EXPECT_TRUE(ShownNote().isEmpty()) << row.Keys;
    }

    TBoxDialog scale(DecimalBox(1, 1000, 1, 100));
    scale.Retype(QStringLiteral("50,5"));
    QTest::keyClick(scale.Box, Qt::Key_Tab);
    EXPECT_DOUBLE_EQ(static_cast<TNumberBox*>(scale.Box)->value(), 50.5);

    auto* whole = new TWholeNumberBox;
    whole->setRange(1, 10000);
    TBoxDialog dpi(whole);
    dpi.Retype(QStringLiteral("2400"));
    QTest::keyClick(dpi.Box, Qt::Key_Tab);
    EXPECT_EQ(whole->value(), 2400);
    EXPECT_EQ(dpi.Text(), QStringLiteral("2400"));
}

// A key that would make the text no number the box takes stays out, and so do the keys typed
// after it until the user corrects the text; a note under the box says why, and the box keeps the
// number it had.
TEST_P(NumberBoxTest, ARefusedKeyStaysOutAndANoteSaysWhy)
{
    struct TRow {
        const char* Name;
        std::function<QAbstractSpinBox*()> Make;
        const char* Keys;
        const char* Kept;
        QString Note;
    };
    const auto whole = [] {
        auto* box = new TWholeNumberBox;
        box->setRange(-10000, 10000);
        return box;
    };
    const auto depth = [] { return DecimalBox(-1e6, 1e6, 3, 0); };
    const auto scale = [] { return DecimalBox(1, 1000, 1, 100); };
    const TRow rows[] = {
        {"second mark", depth, "1,000.5", "1,000", texts::NumberBoxNumber},
        {"blank", depth, "1 000", "1 ", texts::NumberBoxNumber},
        {"letter", depth, "1x2", "1", texts::NumberBoxNumber},
        {"decimals", scale, "50,55", "50,5", texts::NumberBoxDecimals.arg(1)},
        {"above", scale, "1500", "150", texts::NumberBoxRange.arg(Shown(1, 1), Shown(1000, 1))},
        {"below", [] { return DecimalBox(0.1, 100, 1, 5); }, "-5", "",
         texts::NumberBoxRange.arg(Shown(0.1, 1), Shown(100, 1))},
        {"comma in whole", whole, "-1,5", "-1", texts::NumberBoxWholeNumber},
        {"point in whole", whole, "12.5", "12", texts::NumberBoxWholeNumber},
    };
    for (const TRow& row : rows) {
        TBoxDialog dialog(row.Make());
        dialog.Retype(QString::fromLatin1(row.Keys));
        EXPECT_EQ(dialog.Text(), QString::fromLatin1(row.Kept)) << row.Name;
        EXPECT_EQ(ShownNote(), row.Note) << row.Name;
        QTest::keyClick(dialog.Box, Qt::Key_Return);
        EXPECT_TRUE(dialog.Dialog.isVisible()) << row.Name << ": Enter took the rest of a refused text";
    }
}

// After a correction (Backspace, a click into the text) the keys are judged afresh; leaving the
// box after a refusal says what the box holds.
TEST_P(NumberBoxTest, ACorrectionEndsTheRefusal)
{
    auto* box = new TWholeNumberBox;
    box->setRange(-10000, 10000);
    TBoxDialog dialog(box);
    dialog.Retype(QStringLiteral("1,5"));
    QTest::keyClick(box, Qt::Key_Backspace);
    QTest::keyClicks(box, QStringLiteral("75"));
    EXPECT_EQ(dialog.Text(), QStringLiteral("75"));

    dialog.Retype(QStringLiteral("2,5"));
    QTest::mouseClick(box->findChild<QLineEdit*>(), Qt::LeftButton);
    QTest::keyClick(box, Qt::Key_End);
    QTest::keyClicks(box, QStringLiteral("0"));
    EXPECT_EQ(dialog.Text(), QStringLiteral("20"));

    dialog.Retype(QStringLiteral("3.5"));
    dialog.Other->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(box->value(), 3);
    EXPECT_EQ(ShownNote(), texts::NumberBoxWholeNumber + QLatin1Char(' ') + texts::NumberBoxKept.arg(u"3"));
}

// Enter on a text that is no number yet keeps the text, leaves the dialog open and says why;
// leaving the box then puts its last value back and says so.
TEST_P(NumberBoxTest, AnUnfinishedTextIsNeitherTakenNorChangedUnseen)
{
    TNumberBox* safe = DecimalBox(0.1, 100, 1, 5);
    TBoxDialog dialog(safe);
    const QString range = texts::NumberBoxRange.arg(Shown(0.1, 1), Shown(100, 1));
    for (const char* keys : {"0", "0,0", ""}) {
        dialog.Retype(QString::fromLatin1(keys));
        QTest::keyClick(safe, Qt::Key_Return);
        EXPECT_TRUE(dialog.Dialog.isVisible()) << "Enter took '" << keys << "'";
        EXPECT_EQ(dialog.Text(), QString::fromLatin1(keys));
        EXPECT_EQ(ShownNote(), *keys ? range : texts::NumberBoxIncomplete) << keys;
    }

    dialog.Retype(QStringLiteral("0"));
    dialog.Other->setFocus();
    QApplication::processEvents();
    EXPECT_DOUBLE_EQ(safe->value(), 5);
    EXPECT_EQ(dialog.Text(), Shown(5, 1));
    EXPECT_EQ(ShownNote(), range + QLatin1Char(' ') + texts::NumberBoxKept.arg(Shown(5, 1)));

    // A number the box takes goes through Enter to the dialog as ever.
    safe->setFocus();
    dialog.Retype(QStringLiteral("0,5"));
    QTest::keyClick(safe, Qt::Key_Return);
    EXPECT_FALSE(dialog.Dialog.isVisible());
    EXPECT_EQ(dialog.Dialog.result(), QDialog::Accepted);
    EXPECT_DOUBLE_EQ(safe->value(), 0.5);
}

INSTANTIATE_TEST_SUITE_P(Locales, NumberBoxTest, ::testing::ValuesIn(test::kNumberLocales), [](const auto& info) {
    return QString::fromLatin1(info.param).remove(QLatin1Char('_')).toStdString();
});

} // namespace
} // namespace kredix

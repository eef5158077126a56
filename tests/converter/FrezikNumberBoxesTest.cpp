// Frezik's number boxes with real keys, under a C and a Polish locale alike: a depth, the scale,
// the safe height and the line numbers typed with a comma or a point reach the G-code as typed,
// never ten or a hundred times larger; a fraction in "Od:" is refused where the user sees it, and so
// is a line number no machine reads.

#include "tests/DefaultLocale.h"
#include "tests/converter/FrezikWindowTestSupport.h"

#include "platform/system/TPlatformTexts.h"
#include "platform/ui/TNumberBox.h"

#include <QDoubleSpinBox>
#include <QToolTip>

#include <functional>

using namespace frezik;

namespace {

void Retype(QAbstractSpinBox* box, const QString& keys)
{
    box->setFocus();
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(box, Qt::Key_Backspace);
    QTest::keyClicks(box, keys);
    QTest::keyClick(box, Qt::Key_Tab);
}

struct TTypedCase {
    const char* Name;
    std::function<QDoubleSpinBox*(TForm1&)> Box;
    const char* Keys;
    const char* Hpgl;
    const char* Expected; // a G-code line the run must write
};

class FrezikNumberBoxTest : public frezik::test::FrezikWindowTest, public ::testing::WithParamInterface<const char*> {
protected:
    kredix::test::TDefaultLocale FLocale{QLocale(QString::fromLatin1(GetParam()))};
};

TEST_P(FrezikNumberBoxTest, TypedNumbersReachTheGCodeAsTyped)
{
    const auto depth1 = [](TForm1& f) { return f.RxSpinEditDepth()[0]; };
    const TTypedCase cases[] = {
        {"depth comma", depth1, "-1,5", "SP1;\nPD;", "N0015 G01 Z-1.50"},
        {"depth point", depth1, "-1.5", "SP1;\nPD;", "N0015 G01 Z-1.50"},
        {"small depth comma", depth1, "-0,25", "SP1;\nPD;", "N0015 G01 Z-0.25"},
        {"small depth point", depth1, "-0.25", "SP1;\nPD;", "N0015 G01 Z-0.25"},
        {"scale comma", [](TForm1& f) { return f.SkalaSpinEdit(); }, "50,5", "PA4000,4000;",
         "N0015 G01 X50.500 Y50.500"},
        {"scale point", [](TForm1& f) { return f.SkalaSpinEdit(); }, "50.5", "PA4000,4000;",
         "N0015 G01 X50.500 Y50.500"},
        {"safe height comma", [](TForm1& f) { return f.RxSpinEdit9(); }, "12,5", "PU;\nPU40 0;", "N0015 G00 Z12.50"},
        {"safe height point", [](TForm1& f) { return f.RxSpinEdit9(); }, "12.5", "PU;\nPU40 0;", "N0015 G00 Z12.50"},
        {"first line number", [](TForm1& f) { return f.RxSpinEdit10(); }, "100", "IN;\nPU40 0;", "N0100 G90"},
    };
    TForm1& form = Open();
    for (QAbstractSpinBox* box : form.findChildren<QAbstractSpinBox*>())
        EXPECT_TRUE(dynamic_cast<kredix::TNumberBox*>(box)) << "a box of Qt's own reads with the locale";
    for (const TTypedCase& c : cases) {
        QDoubleSpinBox* box = c.Box(form);
        const double before = box->value();
        Retype(box, QString::fromLatin1(c.Keys));
        form.RAEditor1()->setText(QString::fromLatin1(c.Hpgl));
        form.Button2Click();
        WaitForConversion();
        EXPECT_TRUE(GCodeLines().contains(QString::fromLatin1(c.Expected)))
            << c.Name << ": " << GCodeLines().join('|').toStdString();
        box->setValue(before);
    }
}

// "1,5" in "Od:" (whole numbers) stays "1" and a note says why; Qt's own box read 15.
TEST_P(FrezikNumberBoxTest, AFractionInTheLineNumbersIsRefusedVisibly)
{
    TForm1& form = Open();
    QDoubleSpinBox* from = form.RxSpinEdit10();
    from->setFocus();
    QTest::keyClick(from, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(from, QStringLiteral("1,5"));
    ASSERT_TRUE(QToolTip::isVisible());
    EXPECT_EQ(QToolTip::text(), kredix::texts::NumberBoxWholeNumber);
    EXPECT_EQ(from->text(), QStringLiteral("1"));
    EXPECT_EQ(from->value(), 1);
}

// "Od:" and "co:" refuse what makes no line number a machine reads (a sign, a fifth digit) with the
// range in their note, as the other boxes do; the keys after a refused one are refused too.
TEST_P(FrezikNumberBoxTest, TheLineNumbersRefuseWhatNoMachineReads)
{
    struct TRefusal {
        const char* Name;
        QDoubleSpinBox* Box;
        const char* Keys;
        const char* Kept; // the box's text after the keys
        int Smallest;
    };
    TForm1& form = Open();
    const TRefusal cases[] = {
        {"a sign in Od", form.RxSpinEdit10(), "-", "5", 0},
        {"a fifth digit in Od", form.RxSpinEdit10(), "10000", "1000", 0},
        {"a sign in co", form.RxSpinEdit11(), "-5", "5", 1},
        {"a fifth digit in co", form.RxSpinEdit11(), "99999", "9999", 1},
    };
    for (const TRefusal& c : cases) {
        c.Box->setValue(5);
        QToolTip::hideText();
        c.Box->setFocus();
        QTest::keyClick(c.Box, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(c.Box, QString::fromLatin1(c.Keys));
        ASSERT_TRUE(QToolTip::isVisible()) << c.Name;
        EXPECT_EQ(QToolTip::text(), kredix::texts::NumberBoxRange.arg(c.Smallest).arg(9999)) << c.Name;
        EXPECT_EQ(c.Box->text(), QString::fromLatin1(c.Kept)) << c.Name;
    }
}

INSTANTIATE_TEST_SUITE_P(Locales, FrezikNumberBoxTest, ::testing::ValuesIn(kredix::test::kNumberLocales),
                         [](const auto& info) {
                             return QString::fromLatin1(info.param).remove(QLatin1Char('_')).toStdString();
                         });

} // namespace

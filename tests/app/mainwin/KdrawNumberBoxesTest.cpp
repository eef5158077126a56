// Kdraw's number boxes with real keys, under a C and a Polish locale alike: the transform bar,
// the text bar and the dialogs (TrueType text, letter block, DXF options, plotter, cutting) read
// a comma and a point both as the decimal mark and no character as a thousands separator; every
// spin box of them is the program's number box.

#include "tests/DefaultLocale.h"
#include "tests/app/mainwin/MainWindowSupport.h"
#include "tests/app/plotter/FakePlotterPort.h"

#include "app/import/TDXFform.h"
#include "app/plotter/TDecisInput.h"
#include "app/plotter/TPlotForm.h"
#include "app/text/TForm2.h"
#include "app/text/TForm3.h"
#include "editor/TfrmRichEdit.h"
#include "platform/system/TPlatformTexts.h"
#include "platform/ui/TNumberBox.h"

#include <QAction>
#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QToolTip>

namespace kdraw {
namespace {

void ExpectOnlyNumberBoxes(const QWidget& window)
{
    const QList<QAbstractSpinBox*> boxes = window.findChildren<QAbstractSpinBox*>();
    EXPECT_FALSE(boxes.isEmpty()) << window.metaObject()->className();
    for (QAbstractSpinBox* box : boxes)
        EXPECT_TRUE(dynamic_cast<kredix::TNumberBox*>(box) || dynamic_cast<kredix::TWholeNumberBox*>(box))
            << window.metaObject()->className() << " " << box->objectName().toStdString();
}

void Retype(QAbstractSpinBox* box, const QString& keys)
{
    box->setFocus();
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(box, Qt::Key_Backspace);
    QTest::keyClicks(box, keys);
}

class KdrawNumberBoxes : public ::testing::TestWithParam<const char*> {
protected:
    kredix::test::TDefaultLocale FLocale{QLocale(QString::fromLatin1(GetParam()))};
};

// "1,5" and "-2.5" typed into the transform bar move the selection by 1.5 and -2.5 mm, not by
// 15 or -25; the angle and the text height read the same way.
TEST_P(KdrawNumberBoxes, TheBarsTakeEitherMark)
{
    test::TShownMainWindow shown;
    TForm1& window = *shown.F.Window;
    ExpectOnlyNumberBoxes(window);
    kredix::TDrawingDocument& drawing = shown.Editor().Document();
    drawing.Line(0, {10, 10}, {20, 10}, kredix::TFigurePen{}, std::nullopt, false);
    shown.Click({15, 10});
    const kredix::TDoubleRect before = shown.Editor().Figures().back()->GetBoundsRect();

    Retype(window.RxSpinEdit(4), QStringLiteral("1,5"));
    QTest::keyClick(window.RxSpinEdit(4), Qt::Key_Return);
    Retype(window.RxSpinEdit(5), QStringLiteral("-2.5"));
    QTest::keyClick(window.RxSpinEdit(5), Qt::Key_Return);
    window.Action(QStringLiteral("MoveOButton"))->trigger();
    const kredix::TDoubleRect after = shown.Editor().Figures().back()->GetBoundsRect();
    EXPECT_DOUBLE_EQ(after.Left - before.Left, 1.5);
    EXPECT_DOUBLE_EQ(after.Top - before.Top, -2.5);

    Retype(window.RxSpinEdit(1), QStringLiteral("-12.25"));
    QTest::keyClick(window.RxSpinEdit(1), Qt::Key_Return);
    EXPECT_DOUBLE_EQ(window.RxSpinEdit(1)->value(), -12.25);
    Retype(window.TextSizeCombo(), QStringLiteral("12,5"));
    QTest::keyClick(window.TextSizeCombo(), Qt::Key_Return);
    EXPECT_DOUBLE_EQ(window.TextSizeCombo()->value(), 12.5);
}

TEST_P(KdrawNumberBoxes, TheTextDialogsTakeEitherMark)
{
    TForm3 ttf;
    ExpectOnlyNumberBoxes(ttf);
    QTimer::singleShot(0, [&] {
        Retype(ttf.Size(), QStringLiteral("12,5"));
        Retype(ttf.Precyzja(), QStringLiteral("7"));
        QTest::mouseClick(ttf.Button1(), Qt::LeftButton);
    });
    ASSERT_TRUE(ttf.Execute());
    EXPECT_DOUBLE_EQ(ttf.Request().Size, 12.5);
    EXPECT_EQ(ttf.Request().Precision, 7);

    TForm2 block;
    ExpectOnlyNumberBoxes(block);
    QTimer::singleShot(0, [&] {
        Retype(block.XPosition(), QStringLiteral("-12,5"));
        Retype(block.YPosition(), QStringLiteral("7.25"));
        Retype(block.DeltaEdit(), QStringLiteral("0,5"));
        QTest::mouseClick(block.Button1(), Qt::LeftButton);
    });
    ASSERT_TRUE(block.Execute());
    EXPECT_DOUBLE_EQ(block.Request().X, -12.5);
    EXPECT_DOUBLE_EQ(block.Request().Y, 7.25);
    EXPECT_DOUBLE_EQ(block.Request().Gap, 0.5);
}

// A box of whole numbers refuses a decimal mark where the user sees it: "1,5" in the DXF scale
// stays "1" with a note, where Qt's own box made 15 % of it.
TEST_P(KdrawNumberBoxes, TheDxfScaleRefusesAFractionVisibly)
{
    TDXFform dxf;
    ExpectOnlyNumberBoxes(dxf);
    QString note;
    QTimer::singleShot(0, [&] {
        Retype(dxf.Skala(), QStringLiteral("1,5"));
        note = QToolTip::isVisible() ? QToolTip::text() : QString();
        QTest::mouseClick(dxf.Button1(), Qt::LeftButton);
    });
    const std::optional<TDxfImportOptions> options = dxf.Execute(std::nullopt);
    ASSERT_TRUE(options.has_value());
    EXPECT_EQ(options->ScalePercent, 1);
    EXPECT_EQ(note, kredix::texts::NumberBoxWholeNumber);
}

TEST_P(KdrawNumberBoxes, ThePlotterAndCuttingDialogsTakeEitherMark)
{
    kredix::TScriptedPromptService prompts;
    kredix::TPromptServiceScope scope(prompts);
    QTemporaryDir folder;
    test::TFakePlotterPort port;
    TPlotJob job;
    job.Text = "U0,0 D1000,500 ";
    job.Width = 1000.0;
    job.Height = 500.0;
    TPlotForm plot(nullptr, job, TPlotFormContext{folder.path(), &port, {}});
    plot.show();
    ExpectOnlyNumberBoxes(plot);
    plot.CloseBox()->setChecked(true);
    plot.AngleBox()->setChecked(true);
    Retype(plot.CloseSpin(), QStringLiteral("1,5"));
    Retype(plot.AngleSpin(), QStringLiteral("0.5"));
    EXPECT_DOUBLE_EQ(plot.CloseSpin()->value(), 1.5);
    EXPECT_DOUBLE_EQ(plot.AngleSpin()->value(), 0.5);
    plot.close();

    TDecisInput cutting;
    cutting.show();
    ExpectOnlyNumberBoxes(cutting);
    cutting.Cut()->setChecked(true);
    cutting.DoClose()->setChecked(true);
    cutting.DoAngle()->setChecked(true);
    Retype(cutting.ClosePLTSpin(), QStringLiteral("2,5"));
    Retype(cutting.AnglePLTSpin(), QStringLiteral("0.7"));
    EXPECT_DOUBLE_EQ(cutting.ClosePLTSpin()->value(), 2.5);
    EXPECT_DOUBLE_EQ(cutting.AnglePLTSpin()->value(), 0.7);
    EXPECT_TRUE(prompts.AllAnswered());
}

TEST_P(KdrawNumberBoxes, TheRichTextSizeIsANumberBox)
{
    kredix::TfrmRichEdit rich;
    ExpectOnlyNumberBoxes(rich);
}

INSTANTIATE_TEST_SUITE_P(Locales, KdrawNumberBoxes, ::testing::ValuesIn(kredix::test::kNumberLocales),
                         [](const auto& info) {
                             return QString::fromLatin1(info.param).remove(QLatin1Char('_')).toStdString();
                         });

} // namespace
} // namespace kdraw

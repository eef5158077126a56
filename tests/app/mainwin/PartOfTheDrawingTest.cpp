// A statement typed into "Wpisz polecenie" may leave a part of its figures selected; "Rysuj
// ploterem" (Ctrl+B), the hand-off to the converter (Ctrl+T) and the saves as PLT, ESSI and DXF
// (Ctrl+Alt+T, E, D) then take that part. The plotter dialog names what its job takes before
// anything is sent, the hand-off of a part asks first, and a save of a part says what it wrote.
// Whatever part the plot takes, a move of it beyond 10 m from the origin is asked about first.

#include "tests/PtyPair.h"
#include "tests/app/mainwin/MainWindowSupport.h"

#include "app/export/ExportTexts.h"
#include "app/plotter/PlotterTexts.h"
#include "app/plotter/TPlotForm.h"
#include "platform/device/FarMoves.h"

#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSerialPort>
#include <QTimer>

#include <gtest/gtest.h>

namespace kdraw {
namespace {

using kredix::TModalResult;

// The circle command selects the circle it draws; the line and rectangle commands do not.
const QString kThreeFigures = QStringLiteral("Okrag(50,50,10); Linia(40,40,60,60); Prostokat(30,30,70,70);");

class PartOfTheDrawingTest : public ::testing::Test, protected test::TShownMainWindow {
protected:
    void TearDown() override { EXPECT_TRUE(FPrompts.AllAnswered()) << FPrompts.Failures().join('|').toStdString(); }

    void Type(const QString& statement)
    {
        QLineEdit* edit = F.Window->Edit971();
        edit->setText(statement);
        QTest::keyClick(edit, Qt::Key_Return);
    }
    // The shortcut, as the window has it once it is active again after a dialog.
    void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::ControlModifier)
    {
        F.Window->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(F.Window.get()));
        QTest::keyClick(F.Window.get(), key, modifiers);
    }

    // Ctrl+B; the scope line the plotter dialog shows, read before the dialog is closed with
    // "Zamknij"; empty when no dialog came.
    QString PlotScope()
    {
        QString scope;
        OnPlotForm([&](TPlotForm& form) { scope = form.ScopeLabel()->text(); });
        return scope;
    }

    // Ctrl+B; `act` runs on the plotter dialog, which is then closed with "Zamknij".
    void OnPlotForm(const std::function<void(TPlotForm&)>& act)
    {
        int looks = 0;
        std::function<void()> look = [&] {
            auto* form = qobject_cast<TPlotForm*>(QApplication::activeModalWidget());
            if (!form) {
                if (++looks < 500)
                    QTimer::singleShot(10, look);
                return;
            }
            act(*form);
            QTest::mouseClick(form->Button1(), Qt::LeftButton);
        };
        QTimer::singleShot(0, look);
        Press(Qt::Key_B);
    }

    QString HandOffFile() const { return F.Folder.filePath(QStringLiteral("tmp.plt")); }
};

TEST_F(PartOfTheDrawingTest, ThePlotterDialogNamesWhatItsJobTakes)
{
    Type(kThreeFigures);
    ASSERT_EQ(Editor().Figures().size(), 3u);
    EXPECT_EQ(PlotScope(), texts::kScopeSelection.arg(1).arg(3));
    // The dialog leaves nothing selected: the next plot takes the whole drawing.
    EXPECT_EQ(PlotScope(), texts::kScopeWhole.arg(QStringLiteral("3 obiekty")));
    Type(QStringLiteral("Linia(10,10,20,20); Linia(10,20,20,10);"));
    EXPECT_EQ(PlotScope(), texts::kScopeWhole.arg(QStringLiteral("5 obiektów")));
}

// "Nie" writes nothing and starts nothing; "Tak" hands the part off (here the folder has no
// converter to start, which is said).
TEST_F(PartOfTheDrawingTest, TheHandOffOfAPartAsksFirst)
{
    Type(kThreeFigures);
    const QString question = texts::kHandOffPartQuestion.arg(texts::kScopeSelection.arg(1).arg(3));
    FPrompts.AnswerMessage(TModalResult::mrNo);
    Press(Qt::Key_T);
    ASSERT_EQ(FPrompts.Requests().size(), 1u);
    EXPECT_EQ(FPrompts.Requests()[0].Text, question);
    EXPECT_EQ(FPrompts.Requests()[0].Buttons, kredix::mbYesNo);
    EXPECT_FALSE(QFileInfo::exists(HandOffFile()));

    FPrompts.AnswerMessage(TModalResult::mrYes).AnswerMessage(TModalResult::mrOk);
    Press(Qt::Key_T);
    ASSERT_EQ(FPrompts.Requests().size(), 3u);
    EXPECT_EQ(FPrompts.Requests()[1].Text, question);
    EXPECT_TRUE(FPrompts.Requests()[2].Text.startsWith(texts::kConverterNotStarted.section('%', 0, 0)));
    EXPECT_TRUE(QFileInfo::exists(HandOffFile()));
}

// Each save of the part names the part and the file it wrote to, so an operator who cuts from the
// file knows it is not the whole drawing; the save of the whole drawing says only where it went.
TEST_F(PartOfTheDrawingTest, TheSavesOfAPartSayWhatTheFileHolds)
{
    struct TRow {
        Qt::Key Key;
        QString Format;
        QString WholeMessage;
        QString Extension;
    };
    const TRow rows[] = {
        {Qt::Key_T, texts::kPltName, texts::kPltSaved, QStringLiteral("plt")},
        {Qt::Key_E, texts::kEssiName, texts::kEssiSaved, QStringLiteral("esi")},
        {Qt::Key_D, texts::kDxfName, texts::kDxfSaved, QStringLiteral("dxf")},
    };
    Type(kThreeFigures);
    for (const TRow& row : rows) {
        const QString part = F.Folder.filePath(QStringLiteral("czesc.") + row.Extension);
        FPrompts.AnswerFile(part).AnswerMessage(TModalResult::mrOk);
        Press(row.Key, Qt::ControlModifier | Qt::AltModifier);
        EXPECT_TRUE(QFileInfo::exists(part)) << part.toStdString();
        EXPECT_EQ(FPrompts.Requests().back().Text, texts::kPartSaved.arg(1).arg(3).arg(row.Format, part));
    }
    Editor().Document().SelectAll(0);
    for (const TRow& row : rows) {
        const QString whole = F.Folder.filePath(QStringLiteral("calosc.") + row.Extension);
        FPrompts.AnswerFile(whole).AnswerMessage(TModalResult::mrOk);
        Press(row.Key, Qt::ControlModifier | Qt::AltModifier);
        EXPECT_EQ(FPrompts.Requests().back().Text, row.WholeMessage + whole);
    }
}

} // namespace
} // namespace kdraw

namespace kdraw {
namespace {

// "Rysuj/Wytnij" on the dialog Ctrl+B opened, with the question (if any) answered "Nie"; what the
// device received.
QByteArray CutOnDevice(TPlotForm& form, QSerialPort& device)
{
    QTest::mouseClick(form.StartButton(), Qt::LeftButton);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !form.IsSending(); }, 10000));
    QTest::qWait(200);
    return device.readAll();
}

} // namespace

// A 50 m line and a circle, the circle selected: its plot goes without a question; the whole
// drawing (nothing selected) and the selection of both are asked about, and "Nie" sends nothing.
TEST_F(PartOfTheDrawingTest, APlotIsAskedAboutWhenItsPartReachesFar)
{
    if (!kredix::test::TPtyPair::Available())
        GTEST_SKIP() << "socat is not installed";
    kredix::test::TPtyPair pair(F.Folder.path());
    ASSERT_TRUE(pair.Ready());
    QFile ini(F.Folder.filePath(QStringLiteral("Kredix.ini")));
    ASSERT_TRUE(ini.open(QIODevice::Append));
    ini.write("\r\n[PORTCOM]\r\nCOM1=" + pair.First.toUtf8() + "\r\n");
    ini.close();
    QSerialPort device;
    device.setPortName(pair.Second);
    ASSERT_TRUE(device.open(QIODevice::ReadOnly));
    const QString question =
        texts::kFarMovesSend.arg(QString::number(kredix::kFarMoveLimitMm / 1000), QStringLiteral("D1968504,0"));

    Type(QStringLiteral("Linia(0,0,50000,0); Okrag(50,50,10);"));
    ASSERT_EQ(Editor().Figures().size(), 2u);
    QByteArray received;
    OnPlotForm([&](TPlotForm& form) { received = CutOnDevice(form, device); });
    EXPECT_TRUE(received.startsWith(";:H A L0 EC1 U")) << received.toStdString();
    EXPECT_TRUE(FPrompts.Requests().empty());

    for (const bool selectAll : {false, true}) {
        if (selectAll)
            Press(Qt::Key_A);
        FPrompts.AnswerMessage(TModalResult::mrNo);
        OnPlotForm([&](TPlotForm& form) { received = CutOnDevice(form, device); });
        EXPECT_EQ(received, QByteArray()) << selectAll;
        ASSERT_FALSE(FPrompts.Requests().empty());
        EXPECT_EQ(FPrompts.Requests().back().Text, question) << selectAll;
    }
    EXPECT_EQ(FPrompts.Requests().size(), 2u);
}

} // namespace kdraw

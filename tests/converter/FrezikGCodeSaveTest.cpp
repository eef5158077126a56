// Frezik's G-code save (Ctrl+Alt+S) checks the program it writes, lines typed into the G-code
// pane by hand included: a move beyond any machine's reach is asked about as it is for the PLT,
// naming the program's line, and so is a line whose moves the check cannot read; "Nie" writes
// nothing, and a program within reach is saved as it stands.

#include "tests/converter/FrezikWindowTestSupport.h"

#include "converter/FrezikTexts.h"
#include "converter/core/HpglConversion.h"
#include "platform/system/TTextCodec.h"

#include <QPushButton>

using namespace frezik;
using frezik::test::FrezikWindowTest;

namespace {

// A 100 mm square, ending where it started.
const QString kSquare = QStringLiteral("IN;\nSP1;\nPU0,0;\nPD4000,0;\nPD4000,4000;\nPD0,4000;\nPD0,0;\nSP0;");
const QString kProgramEnd = QStringLiteral("M30");

struct TTypedCase {
    const char* Name;
    QStringList Typed; // lines typed before the program's last line, in order
    int Asked;         // the typed line the question names; -1 when the save asks nothing
    const QString* Question = &texts::kFarMovesSave;
};

class FrezikGCodeSaveTest : public FrezikWindowTest {
protected:
    // The square converted with the real "Konwertuj" button; the G-code pane's text.
    QByteArray ConvertSquare()
    {
        TForm1& form = Open();
        form.RAEditor1()->setText(kSquare);
        QTest::mouseClick(form.Button2(), Qt::LeftButton);
        WaitForConversion();
        EXPECT_EQ(GCodeLines().value(GCodeLines().size() - 1).right(kProgramEnd.size()), kProgramEnd);
        return PaneText(*form.RAHLEditor1());
    }

    // Types the lines with the keys before the program's last line; the 1-based line number of
    // the first of them.
    int TypeBeforeTheEnd(const QStringList& typed)
    {
        QsciScintilla& pane = *Form->RAHLEditor1();
        const int first = test::LineWith(pane, kProgramEnd) + 1;
        for (const QString& line : typed)
            test::TypeLineBefore(pane, kProgramEnd, line);
        return first;
    }

    void PressSave() { QTest::keyClick(Form->RAHLEditor1(), Qt::Key_S, Qt::ControlModifier | Qt::AltModifier); }

    QStringList SavedPrograms() const { return QDir(Folder.path()).entryList({QStringLiteral("*.nc")}); }
};

QString Asked(const QString& question, int line, const QString& text)
{
    return question.arg(kredix::kFarMoveLimitMm / 1000).arg(line).arg(text);
}

} // namespace

TEST_F(FrezikGCodeSaveTest, TypedMovesBeyondReachAreAskedAboutAndNieWritesNothing)
{
    const TTypedCase cases[] = {
        {"two motions on one line", {"N0070 G00 Z5.00 G01 X20000 Y0"}, 0},
        {"relative moves that add up to 12 m", {"N0046 G91", "N0047 G01 X6000", "N0048 G01 X6000", "N0049 G90"}, 2},
        {"800 inches", {"N0046 G20", "N0047 G00 X800 Y0", "N0048 G21"}, 1},
        {"a full circle whose far side is 12 m away", {"N0046 G02 X0 Y0 I6000 J0"}, 0},
        {"a line the check cannot read", {"N0046 G28 X0 Y0"}, 0, &texts::kUnreadSave},
        {"300 inches", {"N0046 G20", "N0047 G00 X300 Y300", "N0048 G21"}, -1},
        {"a circle within reach", {"N0046 G03 X0 Y0 I3000 J0"}, -1},
    };
    const QByteArray program = ConvertSquare();
    QsciScintilla& pane = *Form->RAHLEditor1();
    for (const TTypedCase& c : cases) {
        SetPaneText(pane, program);
        const int first = TypeBeforeTheEnd(c.Typed);
        ForgetMessages();
        if (c.Asked < 0) {
            const QString nc = Folder.filePath(QStringLiteral("kwadrat.nc"));
            Prompts.AnswerFile(nc);
            ExpectMessages();
            PressSave();
            EXPECT_EQ(Messages(), QStringList{texts::kCncSaved + nc}) << c.Name;
            QFile saved(nc);
            ASSERT_TRUE(saved.open(QIODevice::ReadOnly)) << c.Name;
            EXPECT_EQ(kredix::FromCp1250(saved.readAll()), GCodeLines().join(QStringLiteral("\r\n")) + "\r\n")
                << c.Name;
            saved.close();
            saved.remove();
            continue;
        }
        Prompts.AnswerMessage(kredix::TModalResult::mrNo);
        PressSave();
        EXPECT_EQ(Messages(), QStringList{Asked(*c.Question, first + c.Asked, c.Typed[c.Asked])}) << c.Name;
        EXPECT_TRUE(SavedPrograms().isEmpty()) << c.Name;
        EXPECT_TRUE(PaneChanged(pane)) << c.Name;
    }
}

// "Tak" saves the program with the typed line, as the pane shows it.
TEST_F(FrezikGCodeSaveTest, TakSavesTheTypedProgramAsShown)
{
    ConvertSquare();
    const QString far = QStringLiteral("N0070 G00 Z5.00 G01 X20000 Y0");
    const int line = TypeBeforeTheEnd({far});
    const QString nc = Folder.filePath(QStringLiteral("kwadrat.nc"));
    Prompts.AnswerMessage(kredix::TModalResult::mrYes).AnswerFile(nc);
    ExpectMessages();
    PressSave();
    EXPECT_EQ(Messages(), (QStringList{Asked(texts::kFarMovesSave, line, far), texts::kCncSaved + nc}));
    QFile saved(nc);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_EQ(saved.readAll().split('\n').value(line - 1), far.toLatin1() + "\r");
    EXPECT_FALSE(PaneChanged(*Form->RAHLEditor1()));
}

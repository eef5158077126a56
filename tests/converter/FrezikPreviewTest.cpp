// The preview after a conversion: the axes figure is a guide that no export, copy or count takes
// as tool path, it is sized for the units shown, and a file that gives no move says so.

#include "tests/converter/FrezikWindowTestSupport.h"

#include "converter/FrezikTexts.h"
#include "tests/converter/core/HpglConversionTestSupport.h"

#include <QCheckBox>
#include <QLabel>
#include <QProcess>

using namespace frezik;
using frezik::test::FrezikWindowTest;

namespace {

const QByteArray kSquarePlt = "IN;\r\nSP1;\r\nPU4000 2000;\r\nPD4000 6000;\r\nPD8000 6000;\r\nPU0 0;\r\nSP0;\r\n";

// The LINE entities of a DXF file as ezdxf reads them, one "layer colour x1 y1 z1 x2 y2 z2" each.
QStringList DxfLines(const QString& path)
{
    QProcess reader;
    reader.start(QStringLiteral("/usr/bin/python3"),
                 {QStringLiteral(KREDIX_FIXTURES_DIR "/../converter/core/read_dxf.py"), path});
    EXPECT_TRUE(reader.waitForFinished(60000));
    EXPECT_EQ(reader.exitCode(), 0) << reader.readAllStandardError().constData();
    QStringList lines;
    for (const QByteArray& line : reader.readAllStandardOutput().split('\n'))
        if (line.startsWith("LINE "))
            lines << QString::fromLatin1(line.mid(5));
    return lines;
}

} // namespace

// The DXF export and the move count of a converted drawing hold its tool path and nothing of the axes.
TEST_F(FrezikWindowTest, ExportAndCountLeaveTheAxesOut)
{
    Open({WriteFile(QStringLiteral("square.plt"), kSquarePlt)});
    WaitForConversion();
    const auto expected = frezik::test::Convert(QString::fromLatin1(kSquarePlt).remove(QLatin1Char('\r')));
    const int moves = int(expected.Segments.size());
    ASSERT_GT(moves, 0);
    EXPECT_EQ(Form->Label6()->text(), texts::kConverted + QString::number(moves) + texts::kMoves);

    const QString dxf = Folder.filePath(QStringLiteral("podglad.dxf"));
    Prompts.AnswerFile(dxf);
    ExpectMessages();
    Form->SaveViewasDXF1Click();
    EXPECT_EQ(Messages(), QStringList{texts::kPreviewSaved + dxf});
    const QStringList lines = DxfLines(dxf);
    EXPECT_EQ(lines.size(), moves) << lines.join('|').toStdString();
    for (const QString& line : lines) {
        EXPECT_FALSE(line.endsWith(QStringLiteral(" 0 0 0 100 0 0"))) << line.toStdString();
        EXPECT_FALSE(line.endsWith(QStringLiteral(" 0 0 0 0 0 100"))) << line.toStdString();
    }
}

// Bytes that hold no HPGL move give no program and no count, only a message that nothing was converted
// from the file, which it names.
TEST_F(FrezikWindowTest, AFileWithoutMovesSaysNothingWasConverted)
{
    QByteArray binary("\x89PNG\r\n\x1a\n", 8);
    for (int i = 0; i < 4096; ++i)
        binary += char((i * 7) % 256);
    ExpectMessages();
    const QString path = WriteFile(QStringLiteral("obraz.plt"), binary);
    Open({path});
    WaitForConversion();
    EXPECT_EQ(Messages(), QStringList{texts::kNothingConvertedFrom.arg(path)});
    EXPECT_FALSE(Form->Label6()->text().startsWith(texts::kConverted)) << Form->Label6()->text().toStdString();
    EXPECT_TRUE(GCodeLines().isEmpty());
    EXPECT_EQ(Form->CadDraw1()->GetDrawingCount(), 0);

    ForgetMessages();
    ExpectMessages();
    Form->SaveCNCButtonClick();
    EXPECT_EQ(Messages(), QStringList{texts::kNoCncLines});
}

// In inches the axes are 100 mm long too, so fitting the view keeps the tool path in sight.
TEST_F(FrezikWindowTest, AxesAreSizedForTheUnitsShown)
{
    Open();
    Form->CheckBox1()->setChecked(false);
    Form->RAEditor1()->setText(QString::fromLatin1(kSquarePlt).remove(QLatin1Char('\r')));
    Form->Button2Click();
    WaitForConversion();
    const TDrawingBox& box = Form->CadDraw1()->Engine().Store().Box();
    EXPECT_NEAR(box.MaxZ, 100 / 25.4, 1e-9);    // the Z axis; the tool path stays below 1 inch
    EXPECT_NEAR(box.MaxX, 8000 / 1016.0, 1e-9); // the drawing, wider than the 3.94-inch X axis
}

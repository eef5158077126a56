// The whole product as a user meets it, with real processes and real files: see EndToEndRun.h.
// The runs happen once for the suite; each test reads one part of what they left behind: the
// drivers' logs, the saved drawing and its copy, the exports read by the third-party readers, the
// converter's G-code beside the handed-off HPGL, and the autosave's backup.

#include "tests/e2e/EndToEndRun.h"
#include "tests/e2e/ToolpathPoints.h"

#include "document/drawing/TDrawingDocument.h"
#include "model/figures/TFigure.h"

#include <QFile>
#include <QRegularExpression>
#include <QStandardPaths>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace kredix::e2e {
namespace {

QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The figures of a drawing file, read by the program's own reader.
std::unique_ptr<TDrawingDocument> ReadDrawing(const QString& path)
{
    auto drawing = std::make_unique<TDrawingDocument>();
    if (!drawing->LoadFromFile(path))
        return nullptr;
    return drawing;
}

std::vector<const TFigure*> OfClass(const TDrawingDocument& drawing, const QString& className)
{
    std::vector<const TFigure*> found;
    for (const TFigurePtr& figure : drawing.Figures()) {
        if (figure->ClassName() == className)
            found.push_back(figure.get());
    }
    return found;
}

QString ClassList(const TDrawingDocument& drawing)
{
    QStringList names;
    for (const TFigurePtr& figure : drawing.Figures())
        names << figure->ClassName();
    return names.join(QLatin1Char(' '));
}

// "#rrggbb" as the drawing's $00BBGGRR colour.
TColor ColorOf(const QString& name)
{
    const QColor color(name);
    return TColor(color.red() | color.green() << 8 | color.blue() << 16);
}

class EndToEnd : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        FRun = std::make_unique<TEndToEndRun>();
        FPrepared = FRun->Run();
    }
    static void TearDownTestSuite() { FRun.reset(); }

    static QStringList KdrawLog() { return FRun->DriverLog(QStringLiteral("kdraw")); }
    // The colour the driver saw on a palette swatch.
    static TColor SwatchColor(const QString& swatch)
    {
        static const QRegularExpression line(QStringLiteral("^colour (\\S+) (#[0-9a-f]{6})$"));
        for (const QString& entry : KdrawLog()) {
            const QRegularExpressionMatch match = line.match(entry);
            if (match.hasMatch() && match.captured(1) == swatch)
                return ColorOf(match.captured(2));
        }
        return clNone;
    }

    static std::unique_ptr<TEndToEndRun> FRun;
    static bool FPrepared;
};

std::unique_ptr<TEndToEndRun> EndToEnd::FRun;
bool EndToEnd::FPrepared = false;

TEST_F(EndToEnd, BothProgramsPlayTheirScriptsAndEndCleanly)
{
    ASSERT_TRUE(FPrepared);
    for (const TProcessResult* run : {&FRun->First, &FRun->Second}) {
        EXPECT_TRUE(run->Finished) << "killed after its time bound";
        EXPECT_EQ(run->ExitCode, 0) << run->Output.toStdString();
    }
    EXPECT_FALSE(FRun->ConverterKilled) << "the converter did not quit";
    EXPECT_EQ(FRun->SanitizerReports(), QString()) << FRun->SanitizerReports().toStdString();
    const QStringList kdraw = KdrawLog();
    const QStringList frezik = FRun->DriverLog(QStringLiteral("frezik"));
    EXPECT_EQ(kdraw.count(QStringLiteral("done")), 2) << kdraw.join(u'\n').toStdString();
    EXPECT_EQ(frezik.count(QStringLiteral("done")), 1) << frezik.join(u'\n').toStdString();
    for (const QString& line : kdraw + frezik)
        EXPECT_FALSE(line.startsWith(QStringLiteral("FAIL"))) << line.toStdString();
}

// Every dialog the user met has a title and Polish captions, and so has every context menu opened.
TEST_F(EndToEnd, EveryDialogHasATitleAndSpeaksPolish)
{
    static const QRegularExpression english(
        QStringLiteral("\\[&?(Open|Save|Cancel|Yes|No|Close|Apply|&?Undo|&?Redo|Cu&?t|&?Copy|&?Paste|Delete|Select "
                       "All)(\t[^\\]]*)?\\]|Look in|File name|Files of type"));
    int dialogs = 0;
    for (const QString& line : KdrawLog() + FRun->DriverLog(QStringLiteral("frezik"))) {
        if (!line.startsWith(QStringLiteral("dialog ")) && !line.startsWith(QStringLiteral("menu ")))
            continue;
        ++dialogs;
        const QString texts = line.section(QStringLiteral(": "), 1);
        EXPECT_FALSE(texts.startsWith(QStringLiteral(" | "))) << "no title: " << line.toStdString();
        EXPECT_FALSE(english.match(texts).hasMatch()) << line.toStdString();
    }
    EXPECT_GE(dialogs, 20);
}

// The first run's drawing, in the order the user made it: a line, a circle and two rectangles
// drawn with the mouse and coloured from the palette, the rectangles' union, "Ąg" as TrueType
// outlines, the DXF file's figures and the plotter file's seven squares.
TEST_F(EndToEnd, TheSavedDrawingHoldsWhatTheUserMade)
{
    const auto drawing = ReadDrawing(FRun->OutputFile(QStringLiteral("rysunek.lmd")));
    ASSERT_NE(drawing, nullptr);
    SCOPED_TRACE(ClassList(*drawing).toStdString());
    const std::vector<TFigurePtr>& figures = drawing->Figures();
    ASSERT_GE(figures.size(), 4u);
    EXPECT_EQ(figures[0]->ClassName(), QStringLiteral("TLine"));
    EXPECT_EQ(figures[0]->GetPenColor(), SwatchColor(QStringLiteral("Shape2")));
    EXPECT_EQ(figures[1]->ClassName(), QStringLiteral("TCircle"));
    EXPECT_EQ(figures[1]->GetPenColor(), SwatchColor(QStringLiteral("Shape5")));
    EXPECT_GT(figures[1]->GetRadius(), 0.0);
    for (std::size_t i : {2u, 3u}) {
        EXPECT_EQ(figures[i]->ClassName(), QStringLiteral("TRectangle"));
        EXPECT_EQ(figures[i]->GetPenColor(), SwatchColor(QStringLiteral("Shape5")));
        EXPECT_EQ(figures[i]->GetBrushColor(), SwatchColor(QStringLiteral("Shape8")));
    }
    EXPECT_NE(SwatchColor(QStringLiteral("Shape2")), SwatchColor(QStringLiteral("Shape5")));

    // The union: one red outline of eight corners.
    ASSERT_GE(figures.size(), 5u);
    EXPECT_EQ(figures[4]->ClassName(), QStringLiteral("TPolyline"));
    EXPECT_EQ(figures[4]->GetPointCount(), 8);
    EXPECT_EQ(figures[4]->GetPenColor(), clRed);

    // "Ąg": the two letters, their holes and the ogonek, closed outlines before the DXF figures.
    std::size_t next = 5;
    while (next < figures.size() && figures[next]->ClassName() == QStringLiteral("TPolyline"))
        ++next;
    EXPECT_GE(next - 5, 4u);

    // The DXF file's lines, arcs, circles and polylines, then the seven squares of the plotter
    // file, the first one's corner at the transform point's x of 150 mm.
    ASSERT_GE(figures.size(), next + 7);
    const auto arcs = OfClass(*drawing, QStringLiteral("TArc"));
    EXPECT_GE(arcs.size(), 2u);
    double left = 1e9;
    for (std::size_t i = figures.size() - 7; i < figures.size(); ++i) {
        EXPECT_EQ(figures[i]->GetPointCount(), 5) << i;
        for (const TDoublePoint& p : figures[i]->GetPoints())
            left = std::min(left, p.X);
    }
    EXPECT_NEAR(left, 150.0, 1e-6);
}

// Reopened in the second run and saved under another name, the drawing gives the same bytes:
// every record read back as it was written.
TEST_F(EndToEnd, TheReopenedDrawingIsEqualRecordForRecord)
{
    const QByteArray saved = ReadAll(FRun->OutputFile(QStringLiteral("rysunek.lmd")));
    const QByteArray copy = ReadAll(FRun->OutputFile(QStringLiteral("kopia.lmd")));
    ASSERT_FALSE(saved.isEmpty());
    EXPECT_EQ(copy, saved);
}

TEST_F(EndToEnd, TheHpglExportIsReadByHp2xx)
{
    const QString plt = FRun->OutputFile(QStringLiteral("eksport.plt"));
    const TProcessResult hp2xx =
        RunProgram(QStringLiteral("hp2xx"), {QStringLiteral("-m"), QStringLiteral("hpgl"), QStringLiteral("-f"),
                                             FRun->OutputFile(QStringLiteral("hp2xx.hpgl")), plt});
    ASSERT_TRUE(hp2xx.Finished);
    EXPECT_EQ(hp2xx.ExitCode, 0) << hp2xx.Output.toStdString();
    EXPECT_TRUE(hp2xx.Output.contains("HPGL command(s) ignored: 0")) << hp2xx.Output.toStdString();
    EXPECT_GT(HpglPoints(ReadAll(plt)).size(), 100u);
}

TEST_F(EndToEnd, TheDxfExportIsReadByEzdxf)
{
    const TProcessResult ezdxf = RunProgram(QStringLiteral("/usr/bin/python3"),
                                            {QStringLiteral(KREDIX_E2E_SCRIPTS "/../app/export/read_export_dxf.py"),
                                             FRun->OutputFile(QStringLiteral("eksport.dxf"))});
    ASSERT_TRUE(ezdxf.Finished);
    ASSERT_EQ(ezdxf.ExitCode, 0) << ezdxf.Output.toStdString();
    EXPECT_TRUE(ezdxf.Output.contains("AUDIT 0\n")) << ezdxf.Output.toStdString();
    EXPECT_TRUE(ezdxf.Output.contains("\nLINE ")) << ezdxf.Output.toStdString();
    EXPECT_TRUE(ezdxf.Output.contains("\nCIRCLE ")) << ezdxf.Output.toStdString();
    EXPECT_GE(ezdxf.Output.count("\nPOLYLINE "), 10) << ezdxf.Output.toStdString();
}

TEST_F(EndToEnd, ThePngExportIsReadByImageMagick)
{
    const TProcessResult identify =
        RunProgram(QStringLiteral("identify"), {QStringLiteral("-format"), QStringLiteral("%m %w %h"),
                                                FRun->OutputFile(QStringLiteral("eksport.png"))});
    ASSERT_TRUE(identify.Finished);
    ASSERT_EQ(identify.ExitCode, 0) << identify.Output.toStdString();
    const QStringList fields = QString::fromLatin1(identify.Output).split(QLatin1Char(' '));
    ASSERT_EQ(fields.size(), 3) << identify.Output.toStdString();
    EXPECT_EQ(fields[0], QStringLiteral("PNG"));
    EXPECT_GT(fields[1].toInt(), 100);
    EXPECT_GT(fields[2].toInt(), 100);
}

// The macro wrote the page as an EMF; emf2svg draws it as SVG with the drawing's shapes.
TEST_F(EndToEnd, TheMacrosEmfIsReadByEmf2svg)
{
    const QString svg = FRun->OutputFile(QStringLiteral("eksport.svg"));
    const TProcessResult emf2svg =
        RunProgram(QStringLiteral("emf2svg-conv"),
                   {QStringLiteral("-i"), FRun->OutputFile(QStringLiteral("eksport.emf")), QStringLiteral("-o"), svg});
    ASSERT_TRUE(emf2svg.Finished);
    ASSERT_EQ(emf2svg.ExitCode, 0) << emf2svg.Output.toStdString();
    const QByteArray picture = ReadAll(svg);
    EXPECT_TRUE(picture.contains("<svg")) << picture.left(200).toStdString();
    EXPECT_GE(picture.count("<path") + picture.count("<polyline") + picture.count("<polygon")
                  + picture.count("<ellipse") + picture.count("<line"),
              20)
        << picture.left(2000).toStdString();
}

// The ESSI program has no reader on Debian: its records are checked against the format's rules:
// "%" first, "/" last, the drawing's name as a comment, every cut between "7" and "8", moves of
// signed tenths.
TEST_F(EndToEnd, TheEssiExportFollowsTheFormat)
{
    const QStringList lines = QString::fromLatin1(ReadAll(FRun->OutputFile(QStringLiteral("eksport.esi"))))
                                  .split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    ASSERT_GE(lines.size(), 10);
    EXPECT_EQ(lines.first(), QStringLiteral("%"));
    EXPECT_EQ(lines.last(), QStringLiteral("/"));
    static const QRegularExpression code(QStringLiteral("^\\d+$"));
    static const QRegularExpression step(QStringLiteral("^([+-]\\d*){2}$|^([+-]\\d*){4}[+-]$"));
    bool cutting = false;
    int cuts = 0;
    for (const QString& line : lines.mid(1, lines.size() - 2)) {
        if (line == QStringLiteral("7")) {
            EXPECT_FALSE(cutting);
            cutting = true;
            ++cuts;
        } else if (line == QStringLiteral("8")) {
            EXPECT_TRUE(cutting);
            cutting = false;
        } else if (!code.match(line).hasMatch() && !line.startsWith(QLatin1Char('/'))) {
            EXPECT_TRUE(step.match(line).hasMatch()) << line.toStdString();
        }
    }
    EXPECT_FALSE(cutting);
    EXPECT_GE(cuts, 20);
}

// The hand-off wrote the drawing's HPGL (the same as its export) and started the converter, whose
// G-code moves go through the same points within 1/40 mm.
TEST_F(EndToEnd, TheConvertersGcodeFollowsTheDrawingsHpgl)
{
    const QByteArray handedOff = ReadAll(FRun->ProgramFile(QStringLiteral("tmp.plt")));
    ASSERT_FALSE(handedOff.isEmpty());
    EXPECT_EQ(handedOff, ReadAll(FRun->OutputFile(QStringLiteral("eksport.plt"))));
    const std::vector<TToolpathPoint> hpgl = HpglPoints(handedOff);
    const std::vector<TToolpathPoint> gcode = GcodePoints(ReadAll(FRun->OutputFile(QStringLiteral("frezik.nc"))));
    ASSERT_GT(hpgl.size(), 100u);
    ASSERT_EQ(gcode.size(), hpgl.size());
    for (std::size_t i = 0; i < hpgl.size(); ++i) {
        EXPECT_NEAR(gcode[i].X, hpgl[i].X, 0.025) << i;
        EXPECT_NEAR(gcode[i].Y, hpgl[i].Y, 0.025) << i;
        EXPECT_EQ(gcode[i].Down, hpgl[i].Down) << i;
    }
}

// The macro's red line and the plug-in's figures joined the drawing; the autosave's backup, taken
// when its timer fired, holds them all, while the file quit without saving still lacks them.
TEST_F(EndToEnd, TheAutosaveBackupHoldsTheMacroAndThePluginsWork)
{
    const auto copy = ReadDrawing(FRun->OutputFile(QStringLiteral("kopia.lmd")));
    const auto backup = ReadDrawing(FRun->ProgramFile(QStringLiteral("autosave.tmp")));
    ASSERT_NE(copy, nullptr);
    ASSERT_NE(backup, nullptr);
    SCOPED_TRACE(ClassList(*backup).toStdString());
    const auto macroLine = [](const TDrawingDocument& drawing) {
        const auto lines = OfClass(drawing, QStringLiteral("TLine"));
        return std::count_if(lines.begin(), lines.end(), [](const TFigure* line) {
            return line->GetPenColor() == clRed && line->GetPoint(1) == TDoublePoint{10, 190}
                   && line->GetPoint(2) == TDoublePoint{280, 190};
        });
    };
    EXPECT_EQ(macroLine(*copy), 0);
    EXPECT_EQ(macroLine(*backup), 1);
    // The plug-in's circle about (60, 60) of radius 8, and its other figures.
    const auto circles = OfClass(*backup, QStringLiteral("TCircle"));
    EXPECT_EQ(
        std::count_if(circles.begin(), circles.end(), [](const TFigure* circle) { return circle->GetRadius() == 8.0; }),
        1);
    EXPECT_GE(backup->Figures().size(), copy->Figures().size() + 1 + 8);
}

} // namespace
} // namespace kredix::e2e

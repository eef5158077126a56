// The drawing command set: its vocabulary as registered, English and Polish names drawing alike,
// the commands that do more than forward, and hostile arguments.

#include "tests/macro/commands/DrawingRun.h"

#include "document/drawing/TDrawingTexts.h"
#include "macro/ECompilerError.h"
#include "macro/TMacroTexts.h"
#include "macro/commands/TDrawingCommands.h"
#include "macro/registry/TScriptRegistry.h"
#include "model/figures/basic/TArc.h"
#include "model/figures/basic/TLine.h"
#include "model/figures/basic/TPolyline.h"
#include "model/figures/content/TText.h"
#include "platform/system/SafeFileRead.h"
#include "platform/system/TScriptedPromptService.h"

#include "platform/system/TTextCodec.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <set>

namespace kredix::test {
namespace {

class DrawingCommands : public ::testing::Test {
protected:
    void SetUp() override { ScriptPointArray().clear(); }
    void TearDown() override { ScriptPointArray().clear(); }

    void Run(const QString& text) { RunOn(FDrawing, text); }
    // The message of the error the text raises, empty when none.
    QString ErrorOf(const QString& text)
    {
        try {
            Run(text);
        } catch (const Exception& e) {
            return e.Message();
        }
        return QString();
    }
    template <class T>
    T* FigureAs(std::size_t index)
    {
        return dynamic_cast<T*>(FDrawing.Figures().at(index).get());
    }
    // The global Result after the text.
    TValue ResultOf(const QString& expression)
    {
        Run(QStringLiteral("begin Result := %1; end.").arg(expression));
        return InternalVarsResult();
    }
    static TValue InternalVarsResult();

    TDrawingDocument FDrawing;
};

} // namespace
} // namespace kredix::test

#include "macro/registry/TInternalVar.h"

namespace kredix::test {
namespace {

TValue DrawingCommands::InternalVarsResult()
{
    return InternalVars().Result();
}

// --- The vocabulary ---------------------------------------------------------------------------------

TEST(DrawingCommandVocabulary, CountsOfNamesHandlersKindsAndConstants)
{
    int names = 0, functions = 0, handlers = 0, constants = 0;
    for (const TDrawingCommandFamily& family : DrawingCommandFamilies()) {
        for (const TDrawingCommand& command : family.Commands) {
            const int n = 1 + !command.Polish.empty() + !command.Other.empty();
            ++handlers;
            names += n;
            if (command.Function)
                functions += n;
        }
        constants += int(family.Constants.size());
    }
    EXPECT_EQ(names, 236);
    EXPECT_EQ(handlers, 127);
    EXPECT_EQ(functions, 93);
    EXPECT_EQ(names - functions, 143);
    EXPECT_EQ(constants, 102);
}

TEST(DrawingCommandVocabulary, EveryNameIsRegisteredAndEveryConstantHasItsValue)
{
    const TScriptRegistry& registry = ScriptRegistry();
    for (const TDrawingCommandFamily& family : DrawingCommandFamilies()) {
        for (const TDrawingCommand& command : family.Commands)
            for (std::string_view name : {command.English, command.Polish, command.Other})
                if (!name.empty()) {
                    const TFunListItem* item = registry.Routine(registry.FindRoutine(name));
                    ASSERT_NE(item, nullptr) << name;
                    EXPECT_EQ(item->IsProcedure, !command.Function) << name;
                    EXPECT_EQ(item->ParamCount, command.ParamCount) << name;
                }
        for (const TDrawingConstant& constant : family.Constants) {
            const TValue* value = registry.Constant(registry.FindConstant(constant.Name));
            ASSERT_NE(value, nullptr) << constant.Name;
            EXPECT_EQ(value->IntValue(), constant.Value) << constant.Name;
        }
    }
}

// A name that is both a constant and a routine: alone it is the constant, with an argument list
// the routine (blanks may stand before the list, a comment opened by "(*" is no list).
TEST_F(DrawingCommands, ANameThatIsAConstantAndARoutineIsTheRoutineBeforeArguments)
{
    EXPECT_EQ(ResultOf("PenColor").IntValue(), 0);
    EXPECT_EQ(ResultOf("PenWidth").IntValue(), 1);
    EXPECT_EQ(ResultOf("InsertBlock").IntValue(), 2);
    EXPECT_EQ(ResultOf("WstawBlok").IntValue(), 2);
    EXPECT_EQ(ResultOf("KolorPisaka").IntValue(), 0);
    EXPECT_EQ(ResultOf("GruboscPisaka (* a comment *)").IntValue(), 1);
    EXPECT_EQ(ResultOf("NazwaFontu").IntValue(), 7);
    Run("begin KolorPisaka(clRed); GruboscPisaka (4); end.");
    EXPECT_EQ(FDrawing.GetDefaults().PenColor, 0x0000FF);
    EXPECT_EQ(FDrawing.GetDefaults().PenWidth, 4);
    Run("begin Result := KolorPisaka + 5; end.");
    EXPECT_EQ(InternalVarsResult().IntValue(), 5);
}

// A name that cannot stand where it is named in the message, a constant's by its name.
TEST_F(DrawingCommands, AnUnresolvedCallNamesTheIdentifier)
{
    const QString message = ErrorOf("begin KolorPisaka; end.");
    EXPECT_TRUE(message.contains(
        MacroString(CompilerMessageText(TCompilerMessage::cmUnknownIdentifier)).replace("%s", "KOLORPISAKA")))
        << message.toStdString();
}

// --- English and Polish --------------------------------------------------------------------------------

struct TLanguagePair {
    const char* English;
    const char* Polish;
};

class EnglishAndPolish : public ::testing::TestWithParam<TLanguagePair> {};

TEST_P(EnglishAndPolish, DrawRecordForRecordEqualDrawings)
{
    ScriptPointArray().clear();
    TDrawingDocument english, polish;
    RunOn(english, QString::fromUtf8(GetParam().English));
    ScriptPointArray().clear();
    RunOn(polish, QString::fromUtf8(GetParam().Polish));
    ScriptPointArray().clear();
    EXPECT_FALSE(english.Figures().empty());
    EXPECT_EQ(FigureRecords(english), FigureRecords(polish));
    EXPECT_EQ(english.GetDefaults().PenColor, polish.GetDefaults().PenColor);
    EXPECT_EQ(english.GetLayerCount(), polish.GetLayerCount());
}

INSTANTIATE_TEST_SUITE_P(
    Commands, EnglishAndPolish,
    ::testing::Values(
        TLanguagePair{"begin SetPenColor(clRed); SetPenWidth(3); Line(1, 2, 30, 40); end.",
                      "begin SetPenColor(clRed); SetPenWidth(3); Linia(1, 2, 30, 40); end."},
        TLanguagePair{"begin LineTo(10, 10, 5, -5); Rectangle(0, 0, 20, 10); Circle(5, 5, 3); end.",
                      "begin LiniaDo(10, 10, 5, -5); Prostokat(0, 0, 20, 10); Okrag(5, 5, 3); end."},
        TLanguagePair{"begin SetPointArray(0, 1, 1); SetPointArray(1, 5, 1); SetPointArray(2, 5, 5); PolyLine; "
                      "Polygon; end.",
                      "begin DodajPunktDoTablicy(0, 1, 1); DodajPunktDoTablicy(1, 5, 1); "
                      "DodajPunktDoTablicy(2, 5, 5); Wielolinia; Wielobok; end."},
        TLanguagePair{"begin Vertex(1, 2); Point(3, 4); Ellipse(10, 10, 5, 3, 0.5); Ellipse3P(0, 0, 4, 0, 0, 2); "
                      "Arc(0, 0, 10, 0, 90); end.",
                      "begin Punkt(1, 2); Punkt(3, 4); Elipsa(10, 10, 5, 3, 0.5); Elipsa3P(0, 0, 4, 0, 0, 2); "
                      "Luk(0, 0, 10, 0, 90); end."},
        TLanguagePair{"begin NewLayer('a'); SetBrushColor(clBlue); SetBrushStyle(bsSolid); SetPenStyle(psDash); "
                      "SetRowStyle(rsBothSolid); Line(0, 0, 1, 1); end.",
                      "begin NowaWarstwa('a'); KolorWypelnienia(clBlue); TypWypelnienia(bsSolid); "
                      "TypPisaka(psDash); TypZakonczenia(rsBothSolid); Linia(0, 0, 1, 1); end."},
        TLanguagePair{"begin SetFontName('Courier'); SetFontBold(True); TextOut(1, 2, 0, 5, 0, 'abc'); end.",
                      "begin SetFontName('Courier'); SetFontBold(True); LiniaTekstu(1, 2, 0, 5, 0, 'abc'); end."},
        TLanguagePair{"begin Line(0, 0, 10, 0); SelectAll; MoveSelection(1, 1); InvertSelection; end.",
                      "begin Linia(0, 0, 10, 0); WybierzWszystko; PrzesunZaznaczone(1, 1); OdwrocSelekcje; end."}));

// Every command with a Polish name, called under both names with the same arguments on a
// drawing with a selected line and circle, leaves the same drawing and the same defaults. Left out:
// the functions without parameters whose Polish names are constants (a bare name is the constant),
// the block insertion, which reads a file, and the commands that write files or use the clipboard.
TEST(EnglishAndPolishNames, EveryPairActsAlike)
{
    const std::set<std::string_view> leftOut = {"WstawBlok",  "NazwaFontu",  "WielkoscFontu", "ZapiszRysunek",
                                                "UtworzBlok", "ExportujWmf", "Wydrukuj",      "Skopiuj",
                                                "Wytnij",     "Wklej"};
    const auto outcome = [](std::string_view name, int params) {
        QString call = QString::fromLatin1(name.data(), qsizetype(name.size()));
        QStringList args;
        for (int i = 0; i < params; ++i)
            args.append(QStringLiteral("1"));
        if (params > 0)
            call += QLatin1Char('(') + args.join(QStringLiteral(", ")) + QLatin1Char(')');
        ScriptPointArray().clear();
        TDrawingDocument drawing;
        RunOn(drawing, "begin Line(0, 0, 10, 10); Circle(5, 5, 3); SelectAll; RefreshSelection; end.");
        QString error;
        try {
            RunOn(drawing, QStringLiteral("begin %1; end.").arg(call));
        } catch (const Exception& e) {
            error = e.Message().section(QLatin1Char(':'), 1);
        }
        std::vector<QByteArray> state = FigureRecords(drawing);
        const TFigureDefaults& d = drawing.GetDefaults();
        const TPageSettings page = drawing.GetPageSettings();
        state.push_back(QStringLiteral("%1 %2 %3 %4 %5 %6 %7 %8 %9")
                            .arg(d.PenColor)
                            .arg(d.PenWidth)
                            .arg(int(d.BrushStyle))
                            .arg(drawing.GetLayerCount())
                            .arg(drawing.ActiveLayer())
                            .arg(page.Scale)
                            .arg(page.WorkWidth)
                            .arg(d.Font.Name)
                            .arg(error)
                            .toUtf8());
        return state;
    };
    int compared = 0;
    for (const TDrawingCommandFamily& family : DrawingCommandFamilies())
        for (const TDrawingCommand& command : family.Commands) {
            if (command.Polish.empty() || leftOut.contains(command.Polish))
                continue;
            EXPECT_EQ(outcome(command.English, command.ParamCount), outcome(command.Polish, command.ParamCount))
                << command.English;
            ++compared;
        }
    ScriptPointArray().clear();
    EXPECT_EQ(compared, 98);
}

// --- Commands that do more than forward ------------------------------------------------------------------

TEST_F(DrawingCommands, SharedPointListMakesPolylinesAndIsKeptBetweenStatements)
{
    Run("begin SetPointArray(0, 0, 0); SetPointArray(1, 10, 0); SetPointArray(2, 10, 10);"
        " Result := PolyLine; end.");
    ASSERT_EQ(FDrawing.Figures().size(), 1u);
    auto* polyline = FigureAs<TPolyline>(0);
    ASSERT_NE(polyline, nullptr);
    EXPECT_EQ(polyline->GetPoints().size(), 3u);
    EXPECT_FALSE(polyline->IsClosed());
    Run("begin PolyLine; end.");
    EXPECT_EQ(FDrawing.Figures().size(), 2u);
    EXPECT_EQ(ResultOf("SetPointArray(0, 1, 1) + Polygon").IntValue(), -1);
    EXPECT_EQ(FDrawing.Figures().size(), 2u);
}

TEST_F(DrawingCommands, ArcOfEqualAnglesDrawsOneDegreeAndIsMadeSelected)
{
    Run("begin Arc(0, 0, 10, 90, 90); end.");
    auto* arc = FigureAs<TArc>(0);
    ASSERT_NE(arc, nullptr);
    EXPECT_NEAR(arc->GetStartAngle(), std::numbers::pi / 2, 1e-12);
    EXPECT_NEAR(arc->GetEndAngle(), 91 * std::numbers::pi / 180, 1e-12);
    EXPECT_TRUE(arc->GetSelected());

    TDrawingDocument top;
    TPageFrame frame = top.GetPageFrame();
    frame.VerticalZero = 1;
    top.SetPageFrame(frame);
    RunOn(top, "begin Arc(0, 0, 10, 90, 90); end.");
    auto* mirrored = dynamic_cast<TArc*>(top.Figures().at(0).get());
    ASSERT_NE(mirrored, nullptr);
    EXPECT_NEAR(mirrored->GetStartAngle(), 269 * std::numbers::pi / 180, 1e-12);
    EXPECT_NEAR(mirrored->GetEndAngle(), 270 * std::numbers::pi / 180, 1e-12);
}

TEST_F(DrawingCommands, LineToAddsTheOffsetsAndLineRecordsOneInsertStep)
{
    Run("begin LineTo(10, 10, 5, -5); end.");
    auto* line = FigureAs<TLine>(0);
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->GetPoints().at(1), (TDoublePoint{15, 5}));
    EXPECT_EQ(FDrawing.UndoList().Count(), 1);
}

TEST_F(DrawingCommands, ScaleByFactorKeepsTheLowerLeftCornerOfTheSelection)
{
    Run("begin Rectangle(10, 20, 30, 40); SelectAll; RefreshSelection; ScaleSelectionByFactor(200); end.");
    const TDoubleRect box = FDrawing.Figures().at(0)->GetBoundsRect();
    EXPECT_DOUBLE_EQ(box.Left, 10);
    EXPECT_DOUBLE_EQ(box.Top, 20);
    EXPECT_DOUBLE_EQ(box.Right, 50);
    EXPECT_DOUBLE_EQ(box.Bottom, 60);
}

TEST_F(DrawingCommands, SelectionRectangleAndArithmetic)
{
    EXPECT_DOUBLE_EQ(ResultOf("GetSelectionRectTop").DoubleValue(), 0);
    Run("begin Line(1, 2, 5, 7); SelectAll; RefreshSelection; end.");
    EXPECT_DOUBLE_EQ(ResultOf("GetSelectionRectTop").DoubleValue(), 7);
    EXPECT_DOUBLE_EQ(ResultOf("GetSelectionRectBottom").DoubleValue(), 2);
    EXPECT_DOUBLE_EQ(ResultOf("GetSelectionRectLeft").DoubleValue(), 1);
    EXPECT_DOUBLE_EQ(ResultOf("GetSelectionRectRight").DoubleValue(), 5);
    EXPECT_DOUBLE_EQ(ResultOf("Sin(pi / 2)").DoubleValue(), 1);
    EXPECT_NEAR(ResultOf("Cotan(pi / 4)").DoubleValue(), 1, 1e-12);
    EXPECT_FALSE(ErrorOf("begin Result := Cotan(0); end.").isEmpty());
}

TEST_F(DrawingCommands, ModifyTextAndFontBuildsTheStyleOfTheFourFlags)
{
    Run("begin TextOut(0, 0, 0, 5, 0, 'abc'); SelectAll; RefreshSelection;"
        " ModifyTextAndFont(11, 0, '', True, False, True, False); end.");
    const TFont& font = FigureAs<TText>(0)->GetFont();
    EXPECT_GE(font.Weight, 700);
    EXPECT_FALSE(font.Italic);
    EXPECT_TRUE(font.Underline);
    EXPECT_FALSE(font.StrikeOut);
    Run("begin DeSelectAll; RefreshSelection; ModifyTextAndFont(13, 1, '', False, False, False, False); end.");
    EXPECT_TRUE(FDrawing.Font().Italic);
}

TEST_F(DrawingCommands, ClearDeletesTheActiveLayerOrEverything)
{
    Run("begin NewLayer('a'); NewLayer('b'); SetActiveLayer(2); Line(0, 0, 1, 1); SetActiveLayer(1);"
        " Line(0, 0, 2, 2); SetActiveLayer(2); Clear; end.");
    EXPECT_EQ(FDrawing.Figures().size(), 1u);
    Run("begin SetActiveLayer(0); Clear; end.");
    EXPECT_TRUE(FDrawing.Figures().empty());
}

TEST_F(DrawingCommands, FontCommandsReadBackWhatTheySet)
{
    Run("begin SetFontItalic(True); SetFontSize(12); SetFontCharset(238); end.");
    EXPECT_TRUE(ResultOf("FontItalic").BoolValue());
    EXPECT_TRUE(ResultOf("Pochyly").BoolValue());
    EXPECT_EQ(FDrawing.Font().Height, -16);
    EXPECT_EQ(FDrawing.Font().Charset, 238);
}

TEST_F(DrawingCommands, RotationByZeroChangesNothingAndRecordsNoStep)
{
    Run("begin Rectangle(0, 0, 10, 5); SelectAll; RefreshSelection; end.");
    const std::vector<QByteArray> before = FigureRecords(FDrawing);
    const int steps = FDrawing.UndoList().Count();
    Run("begin RotateSelection(0, 5, 5); end.");
    EXPECT_EQ(FigureRecords(FDrawing), before);
    EXPECT_EQ(FDrawing.UndoList().Count(), steps);
    Run("begin Obrot(90, 0, 0); end.");
    EXPECT_NE(FigureRecords(FDrawing), before);
}

// SelectAll takes the figures of every visible layer, whichever layer is active: here the middle
// one of three, each holding a figure.
TEST_F(DrawingCommands, SelectAllTakesEveryLayerWhicheverIsActive)
{
    Run("begin Line(0, 0, 10, 0); SetActiveLayer(NewLayer('a')); Line(0, 5, 10, 5); SetActiveLayer(NewLayer('b'));"
        " Circle(5, 5, 2); SetActiveLayer(1); SelectAll; RefreshSelection; end.");
    ASSERT_EQ(FDrawing.GetLayerCount(), 3);
    ASSERT_EQ(FDrawing.ActiveLayer(), 1);
    const std::vector<TFigurePtr>& figures = FDrawing.Figures();
    ASSERT_EQ(figures.size(), 3u);
    for (std::size_t i = 0; i < figures.size(); ++i) {
        EXPECT_EQ(FDrawing.IndexOfLayer(figures[i]->GetLayer()), int(i));
        EXPECT_TRUE(figures[i]->GetSelected()) << i;
    }
}

// The polar array's angle is in degrees: a full turn divided by it gives the number of figures,
// each copy the selection turned about the centre, as far from it as the selection.
struct TPolarCase {
    double Degrees;
    std::size_t Figures;
};

class PolarArray : public DrawingCommands, public ::testing::WithParamInterface<TPolarCase> {};

TEST_P(PolarArray, DegreesGiveTheNumberOfCopies)
{
    Run(QStringLiteral("begin Circle(30, 0, 2); SelectAll; RefreshSelection; ArrayPolarSelection(0, 0, %1); end.")
            .arg(GetParam().Degrees));
    const std::vector<TFigurePtr>& figures = FDrawing.Figures();
    ASSERT_EQ(figures.size(), GetParam().Figures);
    for (const TFigurePtr& figure : figures) {
        double maxX, maxY, minX, minY;
        figure->GetBounds(maxX, maxY, minX, minY);
        EXPECT_NEAR(std::hypot((minX + maxX) / 2, (minY + maxY) / 2), 30.0, 1e-6);
    }
}

INSTANTIATE_TEST_SUITE_P(Angles, PolarArray,
                         ::testing::Values(TPolarCase{90, 4}, TPolarCase{120, 3}, TPolarCase{45, 8}, TPolarCase{-90, 4},
                                           TPolarCase{100, 3}));

TEST_F(DrawingCommands, SavedDrawingLoadsAndABlockIsFoundInTheBlockFolder)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString drawingFile = folder.filePath(QStringLiteral("a.lmd"));
    FDrawing.SetBlockDirectory(folder.path() + QLatin1Char('/'));
    Run(QStringLiteral("begin Line(0, 0, 10, 10); Circle(5, 5, 2); ZapiszRysunek('%1'); SelectAll; RefreshSelection;"
                       " GroupSelection; RefreshSelection; MakeSelectionBlock('%2'); end.")
            .arg(drawingFile, folder.filePath(QStringLiteral("b.lmb"))));
    TDrawingDocument copy;
    RunOn(copy, QStringLiteral("begin WczytajRysunek('%1'); end.").arg(drawingFile));
    EXPECT_EQ(copy.Figures().size(), 2u);
    // The block insertion under both its names, with a name found in the block folder and one
    // found nowhere.
    const std::size_t before = FDrawing.Figures().size();
    Run("begin WstawBlok('b.lmb', 100, 50); InsertBlock('missing.lmb', 50, 50); InsertBlock('b.lmb', 0, 0); end.");
    EXPECT_EQ(FDrawing.Figures().size(), before + 2);
}

// A damaged block in the block folder: the macro inserts nothing and the user is told which file
// and why, as for a block that cannot be read at all.
TEST_F(DrawingCommands, ADamagedBlockInsertsNothingAndSaysWhichFile)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    FDrawing.SetBlockDirectory(folder.path() + QLatin1Char('/'));
    const QString block = folder.filePath(QStringLiteral("b.lmb"));
    Run(QStringLiteral("begin Line(0, 0, 10, 10); Rectangle(0, 0, 5, 5); SelectAll; RefreshSelection;"
                       " GroupSelection; RefreshSelection; MakeSelectionBlock('%1'); end.")
            .arg(block));
    QFile file(block);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray whole = file.readAll();
    file.close();
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(whole.left(whole.size() * 3 / 4));
    file.close();
    const std::size_t before = FDrawing.Figures().size();
    TScriptedPromptService prompts;
    prompts.AnswerMessage(TModalResult::mrOk);
    {
        TPromptServiceScope scope(prompts);
        Run("begin WstawBlok('b.lmb', 100, 50); end.");
    }
    EXPECT_EQ(FDrawing.Figures().size(), before);
    ASSERT_EQ(prompts.Requests().size(), 1u);
    EXPECT_EQ(prompts.Requests()[0].Text, CannotReadFileMessage(block, texts::kReasonBadData));
}

// An import's text: a colour before each figure. The user's selection takes each colour too, but
// every figure the run makes keeps the colour set before it, arcs (made selected) included.
TEST_F(DrawingCommands, ImportShapedRunGivesEachFigureTheColourSetBeforeIt)
{
    Run("begin Line(0, 0, 50, 50); SelectAll; RefreshSelection; end.");
    const TFigurePtr user = FDrawing.Figures().at(0);
    Run("begin\n"
        "setpencolor(clRed);\narc(0, 0, 5, 0, 90);\nline(0, 0, 1, 1);\n"
        "setpencolor(clBlue);\narc(0, 0, 6, 0, 90);\nsetpointarray(0, 0, 0);\nsetpointarray(1, 2, 2);\npolyline;\n"
        "setpencolor(clGreen);\ncircle(1, 1, 1);\nrefresh;\nend.");
    const std::vector<TFigurePtr>& figures = FDrawing.Figures();
    ASSERT_EQ(figures.size(), 6u);
    const TColor expected[] = {0x008000, 0x0000FF, 0x0000FF, 0xFF0000, 0xFF0000, 0x008000};
    for (std::size_t i = 0; i < figures.size(); ++i)
        EXPECT_EQ(figures[i]->GetPenColor(), expected[i]) << i;
    EXPECT_EQ(FDrawing.GetDefaults().PenColor, 0x008000);
    EXPECT_EQ(user.get(), figures[0].get());
}

TEST_F(DrawingCommands, APolishMacroFileDraws)
{
    const QString path =
        QDir::temp().filePath(QStringLiteral("kredix_makro_%1.cmf").arg(QCoreApplication::applicationPid()));
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(ToCp1250(QStringLiteral("{ Kwadrat z przekątną }\r\nbegin\r\n  KolorWypelnienia(clRed);\r\n"
                                           "  Prostokat(0, 0, 20, 20);\r\n  Linia(0, 0, 20, 20);\r\n"
                                           "  Komentarz('Gotowe: żółw');\r\n  Narysuj;\r\nend.\r\n")));
    }
    FDrawing.RunMacroFile(path);
    QFile::remove(path);
    EXPECT_TRUE(FDrawing.Modified());
    ASSERT_EQ(FDrawing.Figures().size(), 2u);
    EXPECT_NE(FigureAs<TLine>(1), nullptr);
}

// Macro text breaks its lines with CR LF, LF or CR alike: a fault is reported on its own line.
TEST_F(DrawingCommands, MacroTextLinesBreakAtEveryKindOfLineBreak)
{
    for (const char* text : {"begin\r\nLine(0, 0, 1, 1);\r\nLine(;\r\nend.", "begin\nLine(0, 0, 1, 1);\nLine(;\nend.",
                             "begin\rLine(0, 0, 1, 1);\rLine(;\rend.", "begin\r\nLine(0, 0, 1, 1);\rLine(;\nend."}) {
        const QString message = ErrorOf(QString::fromLatin1(text));
        EXPECT_TRUE(message.startsWith(QStringLiteral("Syntax error in  (3)"))) << message.toStdString();
    }
}

// --- Hostile arguments -------------------------------------------------------------------------------------

struct THostileCall {
    const char* Statement;
    const char* Routine; // named in the run error
};

class HostileDrawingCommand : public ::testing::TestWithParam<THostileCall> {};

TEST_P(HostileDrawingCommand, IsARunErrorNamingTheCommandAndChangesNothing)
{
    TDrawingDocument drawing;
    RunOn(drawing, "begin Line(0, 0, 1, 1); SelectAll; RefreshSelection; end.");
    const std::vector<QByteArray> before = FigureRecords(drawing);
    QString message;
    try {
        RunOn(drawing, QStringLiteral("begin %1; end.").arg(QString::fromLatin1(GetParam().Statement)));
    } catch (const ECompilerError& e) {
        message = e.Message();
    }
    EXPECT_TRUE(message.startsWith(QString::fromLatin1(GetParam().Routine) + QStringLiteral(": ")))
        << message.toStdString();
    EXPECT_EQ(FigureRecords(drawing), before);
    ScriptPointArray().clear();
}

INSTANTIATE_TEST_SUITE_P(
    Families, HostileDrawingCommand,
    ::testing::Values(
        THostileCall{"SetPointArray(-1, 0, 0)", "SetPointArray"},
        THostileCall{"DodajPunktDoTablicy(2000000000, 0, 0)", "DodajPunktDoTablicy"},
        THostileCall{"SetPenStyle(7)", "SetPenStyle"}, THostileCall{"TypPisaka(-1)", "TypPisaka"},
        THostileCall{"SetBrushStyle(8)", "SetBrushStyle"}, THostileCall{"SetRowStyle(255)", "SetRowStyle"},
        THostileCall{"SetPenWidth(-3)", "SetPenWidth"}, THostileCall{"OrderSelection(4)", "OrderSelection"},
        THostileCall{"Przenies(-2147483647)", "Przenies"}, THostileCall{"AlignSelection(5, 0)", "AlignSelection"},
        THostileCall{"ModifySelection(6, 1)", "ModifySelection"},
        THostileCall{"ModyfikujLinie(3, 7)", "ModyfikujLinie"},
        THostileCall{"ModifySelection(5, -1)", "ModifySelection"},
        THostileCall{"ModifyTextAndFont(99, 0, '', False, False, False, False)", "ModifyTextAndFont"},
        THostileCall{"SetTool(6, 'TLine')", "SetTool"}, THostileCall{"SetPageLayout(12)", "SetPageLayout"},
        THostileCall{"UstawOrientacjeStrony(2)", "UstawOrientacjeStrony"},
        THostileCall{"SetFontCharset(256)", "SetFontCharset"}, THostileCall{"SetFontSize(100000)", "SetFontSize"},
        THostileCall{"SetPageOrient(-1)", "SetPageOrient"}));

TEST_F(DrawingCommands, SetActiveLayerRefusesANegativeIndexAsOnePastTheEnd)
{
    TScriptedPromptService prompts;
    prompts.AnswerMessage(TModalResult::mrOk).AnswerMessage(TModalResult::mrOk);
    const TPromptServiceScope scope(prompts);
    Run("begin SetActiveLayer(-1); SetActiveLayer(1); end.");
    EXPECT_EQ(FDrawing.ActiveLayer(), 0);
    ASSERT_EQ(prompts.Requests().size(), 2u);
    EXPECT_EQ(prompts.Requests()[0].Text, prompts.Requests()[1].Text);
    EXPECT_EQ(prompts.Requests()[0].MessageKind, TMsgDlgType::mtError);
}

TEST(DrawingCommandTarget, ACommandWithoutADrawingIsARunError)
{
    QString message;
    {
        TDrawingDocument drawing;
        TScriptComponent& script = drawing.ScriptComponent();
        script.SetScript({QStringLiteral("begin Line(0, 0, 1, 1); end.")});
        script.Compile(QStringLiteral("Self"));
        SetScriptDrawing(nullptr);
        try {
            script.Run();
        } catch (const ECompilerError& e) {
            message = e.Message();
        }
        EXPECT_TRUE(drawing.Figures().empty());
    }
    EXPECT_TRUE(message.startsWith(QStringLiteral("Line: ")));
}

TEST(DrawingCommandTarget, ADyingDrawingStopsBeingTheScriptDrawing)
{
    {
        TDrawingDocument drawing;
        SetScriptDrawing(&drawing);
        EXPECT_EQ(ScriptDrawing(), &drawing);
    }
    EXPECT_EQ(ScriptDrawing(), nullptr);
}

} // namespace
} // namespace kredix::test

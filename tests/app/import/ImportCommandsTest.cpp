// The import command on a drawing: files of both kinds read, translated, run and placed with the
// lower-left corner of what they drew on the transform point; the figures already in the drawing
// neither moved nor recoloured; one undo step; faults that draw nothing; the questions asked, the
// message naming what a DXF import passed over, and the progress window; the editor's own DXF
// read back at its size.

#include "tests/app/import/ImportTestSupport.h"

#include "document/drawing/TDrawingDocument.h"

#include "app/export/DxfWriter.h"
#include "app/export/TExportSettings.h"
#include "app/import/EImportError.h"
#include "app/import/ImportCommands.h"
#include "app/import/ImportTexts.h"
#include "app/import/PltToMacro.h"
#include "app/import/TDXFform.h"
#include "app/import/TProgressForm.h"
#include "document/import/TDxfImport.h"
#include "model/figures/basic/TArc.h"
#include "model/figures/basic/TLine.h"
#include "model/figures/basic/TPolyline.h"
#include "platform/system/QuotedText.h"
#include "platform/system/TScriptedPromptService.h"

#include <QDir>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <algorithm>

namespace kdraw::test {
namespace {

using namespace kredix;

class TFakeDxfDialog : public TDxfOptionsDialog {
public:
    std::optional<TDxfImportOptions> Execute(std::optional<TDxfUnit> headerUnits) override
    {
        Asked.push_back(headerUnits);
        return Answer;
    }
    std::optional<TDxfImportOptions> Answer = TDxfImportOptions{TDxfUnit::duMillimetre, 100};
    std::vector<std::optional<TDxfUnit>> Asked;
};

class ImportCommandsTest : public ::testing::Test {
protected:
    ImportCommandsTest() : FScope(FPrompts) {}

    QString WriteFile(const QString& name, const QByteArray& bytes)
    {
        const QString path = FFolder.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path;
    }
    QString Fixture(const QString& fixture, const QString& name)
    {
        return WriteFile(name, kredix::test::ReadFixture(QStringLiteral("import/") + fixture));
    }
    // A selected purple line of the user's, already in the drawing.
    TFigurePtr UserLine()
    {
        FDrawing.Line(0, {100, 100}, {120, 100}, TFigurePen{1, TPenStyle::psSolid, clPurple}, std::nullopt, true);
        return FDrawing.Figures().back();
    }
    static TDoubleRect BoundsOf(const std::vector<TFigurePtr>& figures)
    {
        TDoubleRect box{INFINITY, INFINITY, -INFINITY, -INFINITY};
        for (const TFigurePtr& figure : figures) {
            const TDoubleRect b = figure->GetBoundsRect();
            box = {std::min(box.Left, b.Left), std::min(box.Top, b.Top), std::max(box.Right, b.Right),
                   std::max(box.Bottom, b.Bottom)};
        }
        return box;
    }

    TScriptedPromptService FPrompts;
    TPromptServiceScope FScope;
    QTemporaryDir FFolder;
    TDrawingDocument FDrawing;
    TFakeDxfDialog FDxfDialog;
};

// hp2xx's seven squares, each in its pen's colour, their lower-left corner on the point.
TEST_F(ImportCommandsTest, PlotterFileDrawsAtTheTransformPointAsOneUndoStep)
{
    const TFigurePtr user = UserLine();
    const QString path = Fixture(QStringLiteral("colors.hp"), QStringLiteral("colors.PLT"));
    FPrompts.AnswerInteger(1016);
    const std::vector<TFigurePtr> drawn = ImportDrawingFile(FDrawing, path, {10, 20}, FDxfDialog);
    ASSERT_TRUE(FPrompts.AllAnswered());
    EXPECT_EQ(FPrompts.Requests()[0].Caption, texts::kPltUnitsCaption);
    EXPECT_EQ(FPrompts.Requests()[0].Text, texts::kPltUnitsPrompt);

    ASSERT_EQ(drawn.size(), 7u);
    ASSERT_EQ(FDrawing.Figures().size(), 8u);
    const TColor pens[] = {clBlack, clBlue, clRed, clGreen, clYellow, clMaroon, clGray};
    for (std::size_t i = 0; i < drawn.size(); ++i) {
        EXPECT_EQ(drawn[i], FDrawing.Figures()[i + 1]);
        EXPECT_EQ(drawn[i]->GetPenColor(), pens[i]) << i;
        EXPECT_EQ(drawn[i]->GetPointCount(), 5);
        EXPECT_TRUE(drawn[i]->GetSelected());
        // Square i spans (i + 1) * 5 mm about the common centre.
        const TDoubleRect box = drawn[i]->GetBoundsRect();
        EXPECT_NEAR(box.Right - box.Left, (i + 1) * 5.0, 1e-9);
    }
    const TDoubleRect box = BoundsOf(drawn);
    EXPECT_NEAR(box.Left, 10.0, 1e-9);
    EXPECT_NEAR(box.Top, 20.0, 1e-9);
    EXPECT_NEAR(box.Right, 45.0, 1e-9);
    // The user's line neither moved nor took a colour, and is no longer selected.
    EXPECT_EQ(user->GetPoint(1), (TDoublePoint{100, 100}));
    EXPECT_EQ(user->GetPenColor(), clPurple);
    EXPECT_FALSE(user->GetSelected());
    EXPECT_TRUE(FDrawing.Modified());

    FDrawing.Undo();
    ASSERT_EQ(FDrawing.Figures().size(), 1u);
    EXPECT_EQ(FDrawing.Figures()[0], user);
    FDrawing.Redo();
    ASSERT_EQ(FDrawing.Figures().size(), 8u);
    EXPECT_NEAR(BoundsOf(drawn).Left, 10.0, 1e-9);
}

// The units answered scale the file; a cancelled question, of either kind of file, draws nothing,
// says nothing and leaves nothing to undo.
TEST_F(ImportCommandsTest, TheUnitsAnsweredScaleThePlotterFileAndACancelledQuestionDrawsNothing)
{
    const QString plt = WriteFile(QStringLiteral("a.plt"), "SP1;PU0,0;PD1016,0;");
    FPrompts.AnswerInteger(508).CancelQuery(TPromptKind::pkInteger);
    ImportDrawingFile(FDrawing, plt, {0, 0}, FDxfDialog);
    ASSERT_EQ(FDrawing.Figures().size(), 1u);
    EXPECT_EQ(FDrawing.Figures()[0]->GetPoint(2), (TDoublePoint{50.8, 0}));
    const int steps = FDrawing.UndoList().Count();
    TProgressForm progress;
    EXPECT_TRUE(ImportDrawingFile(FDrawing, plt, {0, 0}, FDxfDialog, &progress).empty());
    EXPECT_FALSE(progress.isVisible());

    const QString dxf = WriteFile(QStringLiteral("a.dxf"), "0\nSECTION\n2\nENTITIES\n0\nLINE\n11\n5\n0\nENDSEC\n");
    FDxfDialog.Answer = std::nullopt;
    EXPECT_TRUE(ImportDrawingFile(FDrawing, dxf, {0, 0}, FDxfDialog, &progress).empty());
    EXPECT_EQ(FDxfDialog.Asked.size(), 1u);
    EXPECT_FALSE(progress.isVisible());
    EXPECT_EQ(FDrawing.Figures().size(), 1u);
    EXPECT_EQ(FDrawing.UndoList().Count(), steps);
    EXPECT_EQ(FPrompts.Requests().size(), 2u) << "the two questions, no message";
    EXPECT_TRUE(FPrompts.AllAnswered());
}

// A colour statement after an arc would recolour the arc, and the user's selection, if either
// stayed selected: every figure keeps the colour its entity gave.
TEST_F(ImportCommandsTest, DxfColoursGoToTheirOwnEntitiesOnly)
{
    const TFigurePtr user = UserLine();
    const std::string dxf = "  0\nSECTION\n  2\nENTITIES\n"
                            "  0\nARC\n 62\n20\n 40\n5\n 50\n0\n 51\n90\n"
                            "  0\nCIRCLE\n 62\n114\n 40\n3\n"
                            "  0\nLINE\n 62\n150\n 11\n10\n"
                            "  0\nLWPOLYLINE\n 62\n2\n 10\n0\n 20\n0\n 10\n1\n 20\n1\n"
                            "  0\nENDSEC\n  0\nEOF\n";
    const QString path = WriteFile(QStringLiteral("b.dxf"), QByteArray::fromStdString(dxf));
    FDrawing.SetAutoSelect(true);
    const std::vector<TFigurePtr> drawn = ImportDrawingFile(FDrawing, path, {0, 0}, FDxfDialog);
    ASSERT_EQ(drawn.size(), 4u);
    EXPECT_NE(dynamic_cast<TArc*>(drawn[0].get()), nullptr);
    EXPECT_EQ(drawn[0]->GetPenColor(), clRed);
    EXPECT_EQ(drawn[1]->GetPenColor(), clGreen);
    EXPECT_EQ(drawn[2]->GetPenColor(), clBlue);
    EXPECT_EQ(drawn[3]->GetPenColor(), clYellow);
    EXPECT_EQ(user->GetPenColor(), clPurple);
    EXPECT_EQ(FDxfDialog.Asked, (std::vector<std::optional<TDxfUnit>>{std::nullopt}));
}

// Every colour the tables write is a colour the macro language knows.
TEST_F(ImportCommandsTest, EveryColourOfTheTablesDrawsInItsColour)
{
    const std::pair<const char*, TColor> colours[] = {
        {"clBlack", clBlack},      {"clBlue", clBlue},        {"clRed", clRed},     {"clGreen", clGreen},
        {"$0000ffff", clYellow},   {"clMaroon", clMaroon},    {"clGray", clGray},   {"clNavy", clNavy},
        {"clred", clRed},          {"$000080f4", 0x000080f4}, {"clgreen", clGreen}, {"clblue", clBlue},
        {"$00710D34", 0x00710D34}, {"$00722FEE", 0x00722FEE}};
    std::string text = "begin\r\n";
    for (const auto& [name, colour] : colours)
        text += std::string("setpencolor(") + name + ");\r\nline(0.000,0.000,1.000,1.000);\r\n";
    text += "refresh;\r\nend.\r\n";
    const std::vector<TFigurePtr> drawn = PlaceImportedText(FDrawing, text, {0, 0});
    ASSERT_EQ(drawn.size(), std::size(colours));
    for (std::size_t i = 0; i < drawn.size(); ++i)
        EXPECT_EQ(drawn[i]->GetPenColor(), colours[i].second) << colours[i].first;
}

TEST_F(ImportCommandsTest, TheDxfDialogGetsTheHeadersUnitsAndItsAnswerScales)
{
    const QString path = WriteFile(QStringLiteral("c.DXF"), "  0\nSECTION\n  2\nHEADER\n  9\n$MEASUREMENT\n 70\n0\n"
                                                            "  0\nENDSEC\n  0\nSECTION\n  2\nENTITIES\n"
                                                            "  0\nLINE\n 11\n2\n  0\nENDSEC\n");
    FDxfDialog.Answer = TDxfImportOptions{TDxfUnit::duInch, 50};
    const std::vector<TFigurePtr> drawn = ImportDrawingFile(FDrawing, path, {0, 0}, FDxfDialog);
    EXPECT_EQ(FDxfDialog.Asked, (std::vector<std::optional<TDxfUnit>>{TDxfUnit::duInch}));
    ASSERT_EQ(drawn.size(), 1u);
    EXPECT_NEAR(drawn[0]->GetPoint(2).X, 25.4, 1e-9);
}

// A plotter file without a pen-down move draws nothing, moves nothing, and says so, naming the file.
TEST_F(ImportCommandsTest, NothingDrawnMovesNothingAndSaysSo)
{
    const TFigurePtr user = UserLine();
    const int steps = FDrawing.UndoList().Count();
    const QString path = WriteFile(QStringLiteral("d.plt"), "IN;SP1;PU10,10;SP0;");
    FPrompts.AnswerInteger(1016).AnswerMessage(TModalResult::mrOk);
    EXPECT_TRUE(ImportDrawingFile(FDrawing, path, {50, 50}, FDxfDialog).empty());
    EXPECT_EQ(FDrawing.Figures().size(), 1u);
    EXPECT_EQ(user->GetPoint(1), (TDoublePoint{100, 100}));
    EXPECT_EQ(FDrawing.UndoList().Count(), steps);
    ASSERT_EQ(FPrompts.Requests().size(), 2u);
    EXPECT_EQ(FPrompts.Requests()[1].Text, FileFaultMessage(path, texts::kPltNothingDrawn));
    EXPECT_EQ(FPrompts.Requests()[1].Caption, texts::kPltReadErrorCaption);
    EXPECT_EQ(FPrompts.Requests()[1].MessageKind, TMsgDlgType::mtWarning);
    EXPECT_TRUE(FPrompts.AllAnswered());
}

// A file of insertions only draws nothing, and says why; one that draws passes over its texts
// and says which.
TEST_F(ImportCommandsTest, ADxfImportSaysWhatItPassedOver)
{
    const QString inserts = WriteFile(QStringLiteral("g.dxf"), "0\nSECTION\n2\nENTITIES\n"
                                                               "0\nINSERT\n2\nZNAK\n10\n5\n"
                                                               "0\nINSERT\n2\nZNAK\n10\n50\n0\nENDSEC\n0\nEOF\n");
    FPrompts.AnswerMessage(TModalResult::mrOk);
    EXPECT_TRUE(ImportDrawingFile(FDrawing, inserts, {0, 0}, FDxfDialog).empty());
    ASSERT_EQ(FPrompts.Requests().size(), 1u);
    EXPECT_EQ(FPrompts.Requests()[0].Text,
              QStringLiteral("Nie można odczytać pliku ") + inserts
                  + QStringLiteral(":\r\nNie narysowano niczego: plik DXF nie zawiera obiektów, które program potrafi "
                                   "narysować.\r\nPominięto obiekty, których program nie odczytuje:\r\nINSERT: 2"));
    EXPECT_EQ(FPrompts.Requests()[0].Caption, QStringLiteral("Błąd odczytu pliku DXF"));
    EXPECT_EQ(FPrompts.Requests()[0].MessageKind, TMsgDlgType::mtWarning);

    const QString texts = WriteFile(QStringLiteral("h.dxf"), "0\nSECTION\n2\nENTITIES\n0\nTEXT\n1\nNapis\n"
                                                             "0\nLINE\n11\n5\n0\nENDSEC\n0\nEOF\n");
    FPrompts.AnswerMessage(TModalResult::mrOk);
    EXPECT_EQ(ImportDrawingFile(FDrawing, texts, {0, 0}, FDxfDialog).size(), 1u);
    ASSERT_EQ(FPrompts.Requests().size(), 2u);
    EXPECT_EQ(FPrompts.Requests()[1].Text,
              QStringLiteral("Pominięto obiekty, których program nie odczytuje:\r\nTEXT: 1"));
    EXPECT_EQ(FPrompts.Requests()[1].Caption, QStringLiteral("Odczyt pliku DXF"));
    EXPECT_EQ(FPrompts.Requests()[1].MessageKind, TMsgDlgType::mtInformation);
    EXPECT_TRUE(FPrompts.AllAnswered());
}

// Only the section header starts the ENTITIES section: a block named "Entities" and an attribute
// tagged "ENTITIES" before the last line leave every line drawn.
TEST_F(ImportCommandsTest, ABlockOrAttributeNamedEntitiesLosesNoLine)
{
    const QString path = Fixture(QStringLiteral("ezdxf-entities-names.dxf"), QStringLiteral("nazwy.dxf"));
    FPrompts.AnswerMessage(TModalResult::mrOk);
    const std::vector<TFigurePtr> drawn = ImportDrawingFile(FDrawing, path, {0, 0}, FDxfDialog);
    ASSERT_EQ(drawn.size(), 6u);
    for (const TFigurePtr& figure : drawn)
        EXPECT_TRUE(dynamic_cast<const TLine*>(figure.get()));
    EXPECT_NEAR(BoundsOf(drawn).Top, 0.0, 1e-9);
    EXPECT_NEAR(std::abs(BoundsOf(drawn).Bottom - BoundsOf(drawn).Top), 50.0, 1e-9);
}

// The editor's own DXF is in inches and says so: with the units the dialog presets from the
// header, a plate of 345.3 x 220.2 mm comes back at its size (four decimals of an inch), and so
// it does through the document's DXF import (the editor's vector import and the plug-ins'), which
// reads the header's "$INSUNITS".
TEST_F(ImportCommandsTest, TheEditorsOwnDxfComesBackAtItsSize)
{
    TDrawingDocument plate;
    plate.Rectangle(0, {10, 20}, {355.3, 240.2}, TFigurePen{}, TFigureBrush{}, true);
    std::vector<const TFigure*> figures;
    for (const TFigurePtr& figure : plate.Figures())
        figures.push_back(figure.get());
    TExportSettings settings;
    const QString path =
        WriteFile(QStringLiteral("plyta.dxf"), QByteArray::fromStdString(DxfText(figures, settings, {})));
    TDXFform form;
    QTimer::singleShot(0, [&] { QTest::mouseClick(form.Button1(), Qt::LeftButton); });
    const std::vector<TFigurePtr> drawn = ImportDrawingFile(FDrawing, path, {0, 0}, form);
    ASSERT_EQ(drawn.size(), 1u);
    const TDoubleRect box = BoundsOf(drawn);
    EXPECT_NEAR(box.Right - box.Left, 345.3, 0.003);
    EXPECT_NEAR(std::abs(box.Bottom - box.Top), 220.2, 0.003);

    TDrawingDocument document;
    kredix::ImportDXF(document, path, false, false);
    ASSERT_EQ(document.Figures().size(), 1u);
    const TDoubleRect imported = document.Figures()[0]->GetBoundsRect();
    EXPECT_NEAR(imported.Right - imported.Left, 345.3, 0.003);
    EXPECT_NEAR(std::abs(imported.Bottom - imported.Top), 220.2, 0.003);
}

// A rectangle of 2 x 1 drawing units under each pair of "$INSUNITS" and "$MEASUREMENT" (written by
// ezdxf) comes in at one size through the main window's import, with the units its dialog presets
// and nothing changed, and through the document's DXF import: inches, feet and millimetres as
// "$INSUNITS" names them, whatever "$MEASUREMENT" says; centimetres and metres as millimetres, also
// beside "$MEASUREMENT" 0.
struct TUnitsRow {
    const char* File;
    double MillimetresPerUnit;
};

class DxfUnitsTest : public ImportCommandsTest, public ::testing::WithParamInterface<TUnitsRow> {};

TEST_P(DxfUnitsTest, BothImportsGiveOneSize)
{
    const QString path = Fixture(QString::fromLatin1(GetParam().File), QStringLiteral("plan.dxf"));
    const double width = 2 * GetParam().MillimetresPerUnit;
    TDXFform form;
    QTimer::singleShot(0, [&] { QTest::mouseClick(form.Button1(), Qt::LeftButton); });
    const TDoubleRect drawn = BoundsOf(ImportDrawingFile(FDrawing, path, {0, 0}, form));
    EXPECT_NEAR(drawn.Right - drawn.Left, width, 1e-6);
    EXPECT_NEAR(std::abs(drawn.Bottom - drawn.Top), width / 2, 1e-6);

    TDrawingDocument document;
    kredix::ImportDXF(document, path, false, false);
    ASSERT_EQ(document.Figures().size(), 1u);
    const TDoubleRect imported = document.Figures()[0]->GetBoundsRect();
    EXPECT_NEAR(imported.Right - imported.Left, width, 1e-6);
    EXPECT_NEAR(std::abs(imported.Bottom - imported.Top), width / 2, 1e-6);
}

INSTANTIATE_TEST_SUITE_P(
    Headers, DxfUnitsTest,
    ::testing::Values(TUnitsRow{"units-mm-imperial.dxf", 1.0}, TUnitsRow{"units-inches-metric.dxf", 25.4},
                      TUnitsRow{"units-inches-imperial.dxf", 25.4}, TUnitsRow{"units-feet-metric.dxf", 304.8},
                      TUnitsRow{"units-feet-imperial.dxf", 304.8}, TUnitsRow{"units-cm-metric.dxf", 1.0},
                      TUnitsRow{"units-metres-metric.dxf", 1.0}, TUnitsRow{"units-cm-imperial.dxf", 1.0},
                      TUnitsRow{"units-metres-imperial.dxf", 1.0}),
    [](const auto& info) {
        std::string name = info.param.File;
        name = name.substr(0, name.find('.'));
        std::replace(name.begin(), name.end(), '-', '_');
        return name;
    });

TEST_F(ImportCommandsTest, AFaultOfTheFileDrawsNothing)
{
    UserLine();
    const int steps = FDrawing.UndoList().Count();
    const QString path = WriteFile(QStringLiteral("e.plt"), "SP1;PU0,0;PD10,10;\nPD1);deleteall;(,0;");
    FPrompts.AnswerInteger(1016);
    try {
        ImportDrawingFile(FDrawing, path, {0, 0}, FDxfDialog);
        FAIL() << "no fault";
    } catch (const EImportError& error) {
        EXPECT_EQ(error.Line(), 2);
    }
    EXPECT_EQ(FDrawing.Figures().size(), 1u);
    EXPECT_EQ(FDrawing.UndoList().Count(), steps);
    EXPECT_THROW(ImportDrawingFile(FDrawing, FFolder.filePath(QStringLiteral("gone.dxf")), {0, 0}, FDxfDialog),
                 EImportError);
}

// Every fault of a file's text names the file, with the line where there is one.
TEST_F(ImportCommandsTest, EveryRefusalNamesTheFile)
{
    const std::pair<const char*, QByteArray> files[] = {
        {"liczba.dxf", "0\nSECTION\n2\nENTITIES\n0\nLINE\n10\n1,5\n0\nENDSEC\n"},
        {"bez-sekcji.dxf", "0\nSECTION\n2\nHEADER\n0\nENDSEC\n0\nEOF\n"},
        {"uciety.dxf", "0\nSECTION\n2\nENTITIES\n0\nLINE\n10\n"},
        {"kod.dxf", "0\nSECTION\n2\nENTITIES\n0\nLINE\n1O\n5\n0\nENDSEC\n"},
        {"pioro.plt", "SP1;PU0,0;PD10,10;\nPD1);deleteall;(,0;"},
    };
    for (const auto& [name, bytes] : files) {
        const QString path = WriteFile(QString::fromLatin1(name), bytes);
        if (path.endsWith(QStringLiteral(".plt")))
            FPrompts.AnswerInteger(1016);
        try {
            ImportDrawingFile(FDrawing, path, {0, 0}, FDxfDialog);
            ADD_FAILURE() << name << ": no fault";
        } catch (const EImportError& error) {
            EXPECT_TRUE(error.Message().startsWith(QStringLiteral("Nie można odczytać pliku ") + path
                                                   + QStringLiteral(":\r\n")))
                << name << ": " << error.Message().toStdString();
        }
    }
    EXPECT_TRUE(FDrawing.Figures().empty());
}

// A value of a megabyte, as one traced path or a damaged file gives, is quoted short in every
// message of the import, on one line, with its line number, and nothing is drawn.
TEST_F(ImportCommandsTest, AFileValueOfAMegabyteIsQuotedShort)
{
    const QByteArray digits(1000000, '7');
    const struct {
        const char* Name;
        QByteArray Bytes;
        int Line;
        QString Quoted; // the start of the value that the message shows before the "…"
    } files[] = {
        {"liczba.plt", "IN;SP1;PU0,0;\nPD" + digits + ",0;", 2, QString(kQuotedTextLength, u'7')},
        {"zakres.plt", "IN;SP1;PU0,0;\nPD1" + QByteArray(200, '0') + ",0;", 2,
         "1" + QString(kQuotedTextLength - 1, u'0')},
        {"wartosc.dxf", "0\nSECTION\n2\nENTITIES\n0\nLINE\n10\n" + digits + "x\n0\nENDSEC\n0\nEOF\n", 8,
         QString(kQuotedTextLength, u'7')},
        {"kod.dxf", "0\nSECTION\n2\nENTITIES\n0\nLINE\n" + digits + "x\n5\n0\nENDSEC\n", 7,
         QString(kQuotedTextLength, u'7')},
    };
    for (const auto& [name, bytes, line, quoted] : files) {
        const QString file = WriteFile(QString::fromLatin1(name), bytes);
        if (file.endsWith(QStringLiteral(".plt")))
            FPrompts.AnswerInteger(1016);
        try {
            ImportDrawingFile(FDrawing, file, {0, 0}, FDxfDialog);
            ADD_FAILURE() << name << ": no fault";
        } catch (const EImportError& error) {
            const QString message = error.Message();
            EXPECT_TRUE(message.contains(quoted + kQuotedTextCut)) << name << ": " << message.left(300).toStdString();
            EXPECT_TRUE(message.contains(texts::kFaultAtLine.arg(line).arg(QString()))) << name;
            EXPECT_EQ(error.Line(), line) << name;
            EXPECT_LT(message.size(), file.size() + 250) << name;
        }
    }
    EXPECT_TRUE(FDrawing.Figures().empty());

    // A type of entity named by a megabyte is named short among those passed over.
    const QString named = WriteFile(QStringLiteral("typ.dxf"),
                                    "0\nSECTION\n2\nENTITIES\n0\n" + digits + "\n0\nLINE\n11\n5\n0\nENDSEC\n0\nEOF\n");
    FPrompts.AnswerMessage(TModalResult::mrOk);
    EXPECT_EQ(ImportDrawingFile(FDrawing, named, {0, 0}, FDxfDialog).size(), 1u);
    ASSERT_TRUE(FPrompts.AllAnswered());
    const QString notice = FPrompts.Requests().back().Text;
    EXPECT_TRUE(notice.endsWith(QString(kQuotedTextLength, u'7') + kQuotedTextCut + ": 1"))
        << notice.left(300).toStdString();
}

// The run fails half way: what it drew can be undone as one step.
TEST_F(ImportCommandsTest, ARunThatFailsLeavesOneStepToUndo)
{
    EXPECT_THROW(PlaceImportedText(FDrawing,
                                   Golden({"setpointarray(0,0.000,0.000);", "setpointarray(1,1.000,0.000);",
                                           "polyline;", "setpointarray(-1,0.000,0.000);"}),
                                   {0, 0}),
                 Exception);
    ASSERT_EQ(FDrawing.Figures().size(), 1u);
    FDrawing.Undo();
    EXPECT_TRUE(FDrawing.Figures().empty());
}

// A long text runs in pieces: a colour set at its start still colours its last figure, a polyline
// whose points straddle the pieces keeps them all, and the whole run is one step to undo; a fault
// far down keeps what was drawn before it, as one step, and runs nothing after it.
TEST_F(ImportCommandsTest, ALongTextRunsWholeAndStopsAtItsFault)
{
    const auto longText = [](const std::string& tail) {
        std::string text = "begin\r\nsetpencolor(clRed);\r\n";
        for (int i = 0; i < 4500; ++i)
            text += "setpointarray(" + std::to_string(i) + "," + std::to_string(i) + ".000,0.000);\r\n";
        return text + "polyline;\r\n" + tail + "line(0.000,0.000,1.000,1.000);\r\nrefresh;\r\nend.\r\n";
    };
    const std::vector<TFigurePtr> drawn = PlaceImportedText(FDrawing, longText(""), {0, 0});
    ASSERT_EQ(drawn.size(), 2u);
    auto* polyline = dynamic_cast<TPolyline*>(drawn[0].get());
    ASSERT_TRUE(polyline);
    EXPECT_EQ(polyline->GetPointCount(), 4500);
    EXPECT_EQ(polyline->GetPoint(4500), (TDoublePoint{4499, 0}));
    EXPECT_EQ(drawn[1]->GetPenColor(), clRed);
    FDrawing.Undo();
    EXPECT_TRUE(FDrawing.Figures().empty());

    EXPECT_THROW(PlaceImportedText(FDrawing, longText("setpointarray(-1,0.000,0.000);\r\n"), {0, 0}), Exception);
    ASSERT_EQ(FDrawing.Figures().size(), 1u);
    FDrawing.Undo();
    EXPECT_TRUE(FDrawing.Figures().empty());
}

// A file whose name says neither ".plt" nor ".dxf" is read by what it holds: real plotter files
// of hp2xx, pstoedit and Inkscape named as their users name them, ezdxf's DXF under other names,
// each drawn as the same bytes named by their kind are; a file of neither kind is refused, and one
// that draws nothing says so, both naming the file.
struct TKindRow {
    const char* Name;
    const char* Fixture; // in the import fixtures; none: Bytes
    QByteArray Bytes;
    TImportKind Kind; // ikNone: refused
    bool Draws;
};

class ImportByContentTest : public ImportCommandsTest, public ::testing::WithParamInterface<TKindRow> {
protected:
    QByteArray Bytes() const
    {
        const TKindRow& row = GetParam();
        return row.Fixture ? kredix::test::ReadFixture(QStringLiteral("import/") + QString::fromLatin1(row.Fixture))
                           : row.Bytes;
    }
};

TEST_P(ImportByContentTest, TheFileIsReadByWhatItHolds)
{
    const TKindRow& row = GetParam();
    const QString path = WriteFile(QString::fromLatin1(row.Name), Bytes());
    if (row.Kind == TImportKind::ikPlt)
        FPrompts.AnswerInteger(1016);
    if (!row.Draws && row.Kind != TImportKind::ikNone)
        FPrompts.AnswerMessage(TModalResult::mrOk);
    std::vector<TFigurePtr> drawn;
    try {
        drawn = ImportDrawingFile(FDrawing, path, {0, 0}, FDxfDialog);
        EXPECT_NE(row.Kind, TImportKind::ikNone) << "read a file of neither kind";
    } catch (const EImportError& refusal) {
        EXPECT_EQ(row.Kind, TImportKind::ikNone) << refusal.Message().toStdString();
        EXPECT_EQ(refusal.Message(), FileFaultMessage(path, texts::kNeitherHpglNorDxf));
    }
    EXPECT_EQ(FDxfDialog.Asked.size(), row.Kind == TImportKind::ikDxf ? 1u : 0u);
    const bool askedUnits = !FPrompts.Requests().empty() && FPrompts.Requests()[0].Kind == TPromptKind::pkInteger;
    EXPECT_EQ(askedUnits, row.Kind == TImportKind::ikPlt);
    EXPECT_TRUE(FPrompts.AllAnswered()) << FPrompts.Failures().join("; ").toStdString();
    if (!row.Draws) {
        EXPECT_TRUE(FDrawing.Figures().empty());
        if (row.Kind != TImportKind::ikNone) {
            ASSERT_FALSE(FPrompts.Requests().empty());
            EXPECT_TRUE(FPrompts.Requests().back().Text.startsWith(FileFaultMessage(path, {})))
                << FPrompts.Requests().back().Text.toStdString();
        }
        return;
    }
    const QString named = WriteFile(
        QStringLiteral("nazwany") + (row.Kind == TImportKind::ikPlt ? QStringLiteral(".plt") : QStringLiteral(".dxf")),
        Bytes());
    if (row.Kind == TImportKind::ikPlt)
        FPrompts.AnswerInteger(1016);
    TDrawingDocument byName;
    const std::vector<TFigurePtr> drawnByName = ImportDrawingFile(byName, named, {0, 0}, FDxfDialog);
    ASSERT_FALSE(drawnByName.empty());
    EXPECT_EQ(drawn.size(), drawnByName.size());
    EXPECT_EQ(BoundsOf(drawn), BoundsOf(drawnByName));
}

INSTANTIATE_TEST_SUITE_P(
    Files, ImportByContentTest,
    ::testing::Values(TKindRow{"kwadraty.hpgl", "colors.hp", {}, TImportKind::ikPlt, true},
                      TKindRow{"plotter.HPG", "acad.hp", {}, TImportKind::ikPlt, true},
                      TKindRow{"napis.txt", "pstoedit-text.plt", {}, TImportKind::ikPlt, true},
                      TKindRow{"ksztalty", "inkscape-shapes.plt", {}, TImportKind::ikPlt, true},
                      TKindRow{"pjl.prn", nullptr,
                               "\x1B%-12345X@PJL ENTER LANGUAGE=HPGL2\r\n\x1B"
                               "E\x1B%0BIN;SP1;PU0,0;PD100,0;PU;\x1B%-12345X",
                               TImportKind::ikPlt, true},
                      TKindRow{"plan.txt", "ezdxf-r12.dxf", {}, TImportKind::ikDxf, true},
                      TKindRow{"komentarz.dat", nullptr,
                               "\xEF\xBB\xBF"
                               "999\nezdxf\n  0\nSECTION\n  2\nENTITIES\n  0\nLINE\n 11\n5\n  0\nENDSEC\n",
                               TImportKind::ikDxf, true},
                      TKindRow{"pusty.plt", nullptr, "IN;SP1;PU10,10;SP0;", TImportKind::ikPlt, false},
                      TKindRow{"zero.plt", nullptr, "", TImportKind::ikPlt, false},
                      TKindRow{"pusty.hpgl", nullptr, "IN;", TImportKind::ikPlt, false},
                      TKindRow{"obraz.hpgl", nullptr, QByteArray("\x89PNG\r\n\x1A\n\0\0\0\rIHDR", 16),
                               TImportKind::ikNone, false},
                      TKindRow{"list.txt", nullptr, "Inne rzeczy: PU i PD.\n", TImportKind::ikNone, false},
                      TKindRow{"pusty.txt", nullptr, "", TImportKind::ikNone, false}),
    [](const auto& info) {
        std::string name = info.param.Name;
        std::replace_if(
            name.begin(), name.end(), [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
        return name;
    });

TEST_F(ImportCommandsTest, TheNameTellsFirst)
{
    EXPECT_EQ(ImportKindOf(QStringLiteral("/a/b.Plt")), TImportKind::ikPlt);
    EXPECT_EQ(ImportKindOf(QStringLiteral("b.dxf")), TImportKind::ikDxf);
    EXPECT_EQ(ImportKindOf(QStringLiteral("colors.hp")), TImportKind::ikNone);
    EXPECT_EQ(ImportKindOf(QStringLiteral("plt")), TImportKind::ikNone);
}

TEST_F(ImportCommandsTest, TheCommandAsksForTheFileAndShowsItsProgress)
{
    FPrompts.AnswerFile(QString());
    ImportDrawing(FDrawing, {0, 0}, FDxfDialog);
    EXPECT_EQ(FPrompts.Requests()[0].Filter, texts::kImportFilter);
    EXPECT_TRUE(FDrawing.Figures().empty());

    TProgressForm progress;
    const QString path = WriteFile(QStringLiteral("f.plt"), "SP1;\nPU0,0;\nPD40,0;\n");
    FPrompts.AnswerFile(path).AnswerInteger(1016);
    ImportDrawing(FDrawing, {0, 0}, FDxfDialog, &progress);
    EXPECT_EQ(FDrawing.Figures().size(), 1u);
    EXPECT_FALSE(progress.isVisible());
    EXPECT_EQ(progress.windowTitle(), texts::kCreatingFigures);
    EXPECT_EQ(progress.Maximum(), 3);
    EXPECT_EQ(progress.Position(), 3);
}

} // namespace
} // namespace kdraw::test

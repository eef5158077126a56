// The commands that print, preview and export, and the text and selection commands that the
// drawing's editing operations carry out: each reads its parameter field, a character-set index
// past the table changes nothing, and the export's filter entry chooses the format and extension.

#include "tests/editor/lumera/EditorTestSupport.h"

#include "document/print/TPrinterTarget.h"
#include "model/figures/basic/FigureSupport.h"
#include "model/figures/basic/TArc.h"
#include "model/figures/basic/TLine.h"
#include "model/figures/content/TText.h"

#include <QDialog>
#include <QFile>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTimer>

namespace kredix::test {
namespace {

class OutputCommands : public ShownEditor {
protected:
    TFigurePtr AddLine(double y)
    {
        TFigurePtr line =
            TLine::Create(Doc().GetLayer(0), &Doc(), 1, {20, y}, {50, y}, TFigurePen{}, TRowStyle::rsNone);
        Doc().AddFigure(line);
        E.Refresh();
        return line;
    }
    QString Path(const QString& name) const { return Dir.path() + QLatin1Char('/') + name; }

    QTemporaryDir Dir;
};

// Without a selection the text commands change the drawing's font for new texts.
TEST_F(OutputCommands, TextCommandsChangeTheFontOfNewTexts)
{
    TCommandParameters& p = E.CommandParameters();
    p.Toggle = true;
    E.DoCommand(dcFontBold);
    E.DoCommand(dcFontItalic);
    E.DoCommand(dcFontUnderline);
    E.DoCommand(dcFontStrikeOut);
    const TFont& font = Doc().Font();
    EXPECT_GE(font.Weight, 700);
    EXPECT_TRUE(font.Italic && font.Underline && font.StrikeOut);
    p.Toggle = false;
    E.DoCommand(dcFontItalic);
    EXPECT_FALSE(Doc().Font().Italic);
    p.Color = 0x0000FF;
    E.DoCommand(dcTextColor);
    EXPECT_EQ(Doc().Font().Color, 0x0000FF);
    p.Text = QStringLiteral("DejaVu Sans");
    E.DoCommand(dcFontName);
    EXPECT_EQ(Doc().Font().Name, QStringLiteral("DejaVu Sans"));
    p.Index = 14;
    E.DoCommand(dcFontCharset);
    EXPECT_EQ(Doc().Font().Charset, 238);
    p.Index = 17;
    E.DoCommand(dcFontCharset);
    EXPECT_EQ(Doc().Font().Charset, 186);
    for (std::uint8_t beyond : {18, 200, 255}) {
        p.Index = beyond;
        E.DoCommand(dcFontCharset);
        EXPECT_EQ(Doc().Font().Charset, 186) << int(beyond);
    }
}

// With a text selected the commands change the text, as one undo step each.
TEST_F(OutputCommands, TextCommandsChangeTheSelectedText)
{
    const TFigurePtr text = TText::Create(QStringLiteral("Abc"), 40, 40, 5, 1, QStringLiteral("DejaVu Sans"), 0,
                                          clBlack, Doc().GetLayer(0), 1, &Doc());
    Doc().AddFigure(text);
    text->Select();
    E.Refresh();
    E.CommandParameters().Index = 15;
    E.DoCommand(dcFontCharset);
    EXPECT_EQ(static_cast<TText&>(*text).GetFont().Charset, 204);
    E.CommandParameters().Text = QStringLiteral("Liberation Serif");
    E.DoCommand(dcFontName);
    EXPECT_EQ(static_cast<TText&>(*text).GetFont().Name, QStringLiteral("Liberation Serif"));
    EXPECT_EQ(Doc().Font().Name, Doc().GetDefaults().Font.Name);
    E.DoCommand(dcUndo);
    EXPECT_EQ(static_cast<TText&>(*text).GetFont().Name, QStringLiteral("DejaVu Sans"));
}

TEST_F(OutputCommands, SelectionCommandsReachTheirOperations)
{
    const TFigurePtr a = AddLine(20);
    const TFigurePtr b = AddLine(40);
    E.DoCommand(dcSelectAll);
    E.DoCommand(dcLinesToPolyline);
    ASSERT_FALSE(E.Figures().empty());
    EXPECT_EQ(E.Figures().back()->ClassName(), QStringLiteral("TPolyline"));
    E.DoCommand(dcUndo);
    ASSERT_EQ(E.Figures().size(), 2u);
    EXPECT_EQ(E.Figures()[0], a);

    const TFigurePtr arc =
        TArc::Create(Doc().GetLayer(0), &Doc(), 1, {80, 80}, 20, 0, 1, TFigurePen{}, TFigureBrush{}, TArcKind::akArc);
    Doc().AddFigure(arc);
    E.DoCommand(dcDeSelectAll);
    arc->Select();
    E.Refresh();
    const QByteArray before = RecordOf(*arc);
    E.DoCommand(dcInvertArcs);
    EXPECT_NE(RecordOf(*arc), before);
    E.DoCommand(dcUndo);
    EXPECT_EQ(RecordOf(*arc), before);

    // The polyline's segments become curves and straight lines again.
    E.DoCommand(dcDeSelectAll);
    E.DoCommand(dcSelectAll);
    E.DoCommand(dcLinesToPolyline);
    TFigure& polyline = *E.Figures().back();
    const QByteArray straight = RecordOf(polyline);
    E.DoCommand(dcToBezier);
    EXPECT_NE(RecordOf(polyline), straight);
    E.DoCommand(dcToPolyline);
    EXPECT_EQ(RecordOf(polyline), straight);
}

// The lock items of the context menu lock moving and editing of the selection.
TEST_F(OutputCommands, LockItemsLockTheSelection)
{
    const TFigurePtr a = AddLine(20);
    const TFigurePtr b = AddLine(40);
    E.DoCommand(dcSelectAll);
    Click({30, 20}, Qt::RightButton);
    E.PopupMenuClick(9);
    EXPECT_EQ(a->GetMoveLocked(), 1);
    EXPECT_EQ(b->GetEditLocked(), 1);
    E.PopupMenuClick(10);
    EXPECT_EQ(a->GetMoveLocked(), 0);
    EXPECT_EQ(b->GetEditLocked(), 0);
}

TEST_F(OutputCommands, PrintAsksThenPrintsAndSaysSo)
{
    DrawingPrinter().setOutputFormat(QPrinter::PdfFormat);
    DrawingPrinter().setOutputFileName(Path(QStringLiteral("wydruk.pdf")));
    AddLine(20);
    TScriptedPromptService prompts;
    prompts.AnswerPrint(false).AnswerPrint(true).AnswerMessage(TModalResult::mrOk).AnswerPrint(true);
    TPromptServiceScope scope(prompts);
    E.DoCommand(dcPrint);
    EXPECT_FALSE(QFile::exists(Path(QStringLiteral("wydruk.pdf"))));
    E.DoCommand(dcPrint);
    EXPECT_TRUE(QFile::exists(Path(QStringLiteral("wydruk.pdf"))));
    EXPECT_EQ(prompts.Requests()[2].Text, QStringLiteral("Wydruk zakończony."));
    E.DoCommand(dcPrinterSetup);
    EXPECT_EQ(prompts.Requests()[3].Kind, TPromptKind::pkPrinterSetup);
    EXPECT_TRUE(prompts.AllAnswered());
    DrawingPrinter().setOutputFileName(QString());
}

TEST_F(OutputCommands, PrintPreviewShowsTheDrawingModally)
{
    AddLine(20);
    bool shown = false;
    QTimer::singleShot(0, [&] {
        if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
            shown = true;
            dialog->reject();
        }
    });
    E.DoCommand(dcPrintPreview);
    EXPECT_TRUE(shown);
}

// A name with a picture extension is written in that format whatever the filter entry; a name
// without an extension takes the entry's format and extension, one with another extension the
// entry's format under the name as typed (the name the replace question would have named).
TEST_F(OutputCommands, ExportWritesThePictureOfTheChosenFormat)
{
    const struct {
        const char* Name;
        int Filter;
        const char* Written;
        const char* Magic;
    } rows[] = {
        {"a.JPG", 3, "a.JPG", "\xFF\xD8"},
        {"plyta.png", 1, "plyta.png", "\x89PNG"},
        {"f.jpeg", 4, "f.jpeg", "\xFF\xD8"},
        {"g.Bmp", 5, "g.Bmp", "BM"},
        {"h.emf", 2, "h.emf", "\x01\x00\x00\x00"},
        {"i.wmf", 4, "i.wmf", "\xD7\xCD\xC6\x9A"},
        {"b", 4, "b.png", "\x89PNG"},
        {"c", 2, "c.bmp", "BM"},
        {"d.gif", 5, "d.gif", "GIF8"},
        {"e", 1, "e.wmf", "\xD7\xCD\xC6\x9A"},
        {"plan.txt", 4, "plan.txt", "\x89PNG"},
    };
    AddLine(20);
    for (const auto& row : rows) {
        TScriptedPromptService prompts;
        prompts.AnswerFile(Path(QString::fromLatin1(row.Name)), row.Filter).AnswerMessage(TModalResult::mrOk);
        TPromptServiceScope scope(prompts);
        E.DoCommand(dcExportPicture);
        QFile written(Path(QString::fromLatin1(row.Written)));
        ASSERT_TRUE(written.open(QIODevice::ReadOnly)) << row.Written;
        EXPECT_TRUE(written.readAll().startsWith(row.Magic)) << row.Written;
        EXPECT_EQ(prompts.Requests()[0].Filter,
                  QStringLiteral("Pliki Windows Metafile (*.wmf)|*.WMF|Pliki bitmapowe (*.bmp)|*.BMP|Pliki JPEG "
                                 "(*.jpg)|*.JPG|Pliki PNG (*.png)|*.PNG|Pliki GIF (*.gif)|*.GIF"));
        EXPECT_TRUE(prompts.AllAnswered()) << row.Written;
    }
    EXPECT_FALSE(E.Modified());
}

// With a selection only the selection's area is written.
TEST_F(OutputCommands, ExportWithASelectionWritesItsAreaOnly)
{
    AddLine(20)->Select();
    E.Refresh();
    TScriptedPromptService prompts;
    prompts.AnswerFile(Path(QStringLiteral("czesc")), 4).AnswerMessage(TModalResult::mrOk).AnswerFile(QString(), 4);
    TPromptServiceScope scope(prompts);
    E.DoCommand(dcExportPicture);
    E.DoCommand(dcExportPicture);
    const QImage part(Path(QStringLiteral("czesc.png")));
    ASSERT_FALSE(part.isNull());
    EXPECT_LT(part.width(), 200 * 4);
    EXPECT_LT(part.height(), 20);
    EXPECT_TRUE(prompts.AllAnswered());
}

} // namespace
} // namespace kredix::test

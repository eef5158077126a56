// The file commands through the scripted prompt service: New, Open, Save, Save as and Exit with
// every answer of the save question, asked only while the drawing differs from its file (undo and
// redo after a save included), cancelled dialogs, a name without extension, a file that is no
// drawing, a drawing cut short (its readable part declined or taken) and a save that fails; a
// drawing made with the mouse comes back from its file figure for figure.

#include "tests/editor/lumera/EditorTestSupport.h"

#include "document/drawing/TDrawingTexts.h"
#include "model/figures/TFigureGrp.h"
#include "model/figures/basic/FigureSupport.h"
#include "model/figures/basic/TLine.h"
#include "model/figures/content/TText.h"
#include "platform/system/SafeFileRead.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace kredix::test {
namespace {

const QString kSaveQuestionNew =
    QStringLiteral("Czy chcesz zapisać zmiany przed\r\nskasowaniem całej zawartości rysunku?");
const QString kSaveQuestionExit = QStringLiteral("Czy chcesz zapisać zmiany przed zakończeniem pracy?");

class FileCommands : public ShownEditor {
protected:
    FileCommands()
    {
        E.OnFileNameChange = [this](QObject* sender) {
            EXPECT_EQ(sender, &E);
            ++NameChanges;
        };
    }

    QString Path(const QString& name) const { return Dir.path() + QLatin1Char('/') + name; }
    void AddLine(double y)
    {
        Doc().AddFigure(TLine::Create(Doc().GetLayer(0), &Doc(), 1, {20, y}, {50, y}, TFigurePen{}, TRowStyle::rsNone));
        E.SetModified(true);
    }
    std::vector<QByteArray> Records()
    {
        std::vector<QByteArray> records;
        for (const TFigurePtr& figure : E.Figures())
            records.push_back(RecordOf(*figure));
        return records;
    }
    // A drawing file holding one line, written by a drawing of its own.
    QString WriteDrawing(const QString& name, double y)
    {
        TLumera other;
        other.Document().AddFigure(TLine::Create(other.Document().GetLayer(0), &other.Document(), 1, {20, y}, {50, y},
                                                 TFigurePen{}, TRowStyle::rsNone));
        EXPECT_TRUE(other.Document().SaveToFile(Path(name)));
        return Path(name);
    }

    static QByteArray FileBytes(const QString& path)
    {
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return file.readAll();
    }
    // A copy of the drawing file without its last 7 bytes: its figures whole, its last section
    // cut short.
    QString CutShort(const QString& path) const
    {
        const QString cut = Path(QStringLiteral("uciety.lmd"));
        QFile file(cut);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(FileBytes(path).chopped(7));
        return cut;
    }

    QTemporaryDir Dir;
    TScriptedPromptService Prompts;
    TPromptServiceScope Scope{Prompts};
    int NameChanges = 0;
};

// New and Open ask only for a drawing that differs from its file, whether it holds figures or not.
TEST_F(FileCommands, NewAndOpenAskOnlyForAChangedDrawing)
{
    AddLine(20);
    E.SetFileName(Path(QStringLiteral("plan.lmd")));
    E.DoCommand(dcSave);
    E.DoCommand(dcNew);
    EXPECT_TRUE(Prompts.Requests().empty()) << "saved: nothing to ask";
    EXPECT_TRUE(E.Figures().empty());

    Doc().NewLayer(QStringLiteral("A"));
    Prompts.AnswerMessage(TModalResult::mrNo);
    E.DoCommand(dcNew);
    ASSERT_EQ(Prompts.Requests().size(), 1u);
    EXPECT_EQ(Prompts.Requests()[0].Text, kSaveQuestionNew);
    EXPECT_EQ(Doc().GetLayerCount(), 1);
    EXPECT_FALSE(E.Modified());
    EXPECT_EQ(Doc().UndoList().Count(), 0) << "the deleted layers are no step";

    Prompts.AnswerFile(Path(QStringLiteral("plan.lmd"))).AnswerFile(WriteDrawing(QStringLiteral("inny.lmd"), 40));
    E.DoCommand(dcOpen);
    E.DoCommand(dcOpen);
    EXPECT_EQ(Prompts.Requests().size(), 3u) << "an opened drawing left as it was: nothing to ask";
    EXPECT_EQ(E.FileName(), Path(QStringLiteral("inny.lmd")));
    EXPECT_TRUE(Prompts.AllAnswered());
}

// A text made 15 mm high is saved; Undo brings back 10 mm, so the drawing differs from its file
// and Exit asks; Redo comes back to the file, and Exit asks nothing. Saving at the question writes
// what the screen shows.
TEST_F(FileCommands, UndoAndRedoAfterASaveMoveTheDrawingAwayFromItsFileAndBack)
{
    Doc().TextOut(0, {20, 20}, 0, 10, 1, QStringLiteral("Napis"), QStringLiteral("Courier"), 0, clBlack, true);
    Doc().RefreshSelection();
    Doc().SetDefaultTextHeight(15);
    auto* text = dynamic_cast<TText*>(E.Figures()[0].get());
    ASSERT_NE(text, nullptr);
    ASSERT_EQ(text->GetHeight(), 15);
    E.SetFileName(Path(QStringLiteral("napis.lmd")));
    E.DoCommand(dcSave);
    EXPECT_FALSE(E.Modified());

    E.DoCommand(dcUndo);
    EXPECT_EQ(text->GetHeight(), 10);
    EXPECT_TRUE(E.Modified());
    Prompts.AnswerMessage(TModalResult::mrCancel);
    E.DoCommand(dcExit);
    ASSERT_EQ(Prompts.Requests().size(), 1u);
    EXPECT_EQ(Prompts.Requests()[0].Text, kSaveQuestionExit);
    EXPECT_EQ(E.Terminations, 0);

    E.DoCommand(dcRedo);
    EXPECT_FALSE(E.Modified());
    E.DoCommand(dcExit);
    EXPECT_EQ(E.Terminations, 1);
    EXPECT_EQ(Prompts.Requests().size(), 1u);

    E.DoCommand(dcUndo);
    Prompts.AnswerMessage(TModalResult::mrYes);
    E.DoCommand(dcExit);
    EXPECT_EQ(E.Terminations, 2);
    TLumera reader;
    ASSERT_TRUE(reader.Document().LoadFromFile(E.FileName()));
    ASSERT_EQ(reader.Figures().size(), 1u);
    EXPECT_EQ(dynamic_cast<TText&>(*reader.Figures()[0]).GetHeight(), 10);
    EXPECT_TRUE(Prompts.AllAnswered());
}

TEST_F(FileCommands, NewAsksToSaveAndEachAnswerDoesItsPart)
{
    AddLine(20);
    Doc().NewLayer(QStringLiteral("A"));
    E.SetFileName(Path(QStringLiteral("stary.lmd")));

    Prompts.AnswerMessage(TModalResult::mrCancel);
    E.DoCommand(dcNew);
    EXPECT_EQ(E.Figures().size(), 1u);
    ASSERT_EQ(Prompts.Requests().size(), 1u);
    EXPECT_EQ(Prompts.Requests()[0].Text, kSaveQuestionNew);
    EXPECT_TRUE(Prompts.Requests()[0].Buttons == mbYesNoCancel);

    Prompts.AnswerMessage(TModalResult::mrYes);
    E.DoCommand(dcNew);
    EXPECT_TRUE(QFile::exists(Path(QStringLiteral("stary.lmd"))));
    EXPECT_TRUE(E.Figures().empty());
    EXPECT_EQ(Doc().GetLayerCount(), 1);
    EXPECT_TRUE(E.FileName().isEmpty());
    EXPECT_FALSE(E.Modified());
    EXPECT_EQ(Doc().UndoList().Count(), 0);

    AddLine(30);
    Prompts.AnswerMessage(TModalResult::mrNo);
    E.DoCommand(dcNew);
    EXPECT_TRUE(E.Figures().empty());
    EXPECT_TRUE(Prompts.AllAnswered());
}

// Yes on an unnamed drawing asks for a name; cancelling it cancels the command.
TEST_F(FileCommands, YesOnAnUnnamedDrawingAsksForTheName)
{
    AddLine(20);
    Prompts.AnswerMessage(TModalResult::mrYes).AnswerFile(QString());
    E.DoCommand(dcNew);
    EXPECT_EQ(E.Figures().size(), 1u);
    EXPECT_TRUE(E.Modified());
    Prompts.AnswerMessage(TModalResult::mrYes).AnswerFile(Path(QStringLiteral("plan")));
    E.DoCommand(dcNew);
    EXPECT_TRUE(QFile::exists(Path(QStringLiteral("plan.lmd"))));
    EXPECT_TRUE(E.Figures().empty());
    const TPromptRecord& dialog = Prompts.Requests()[1];
    EXPECT_EQ(dialog.Kind, TPromptKind::pkSaveFile);
    EXPECT_EQ(dialog.Caption, QStringLiteral("Zapisz rysunek Kredix"));
    EXPECT_EQ(dialog.Filter, QStringLiteral("Rysunki Kredix|*.lmd"));
    EXPECT_TRUE(Prompts.AllAnswered());
}

// The save question of New, Open and Exit on a fresh editor shows its save dialog in the drawings
// folder, where Save shows it.
TEST_F(FileCommands, TheSaveQuestionsDialogStartsInTheDrawingsFolder)
{
    for (const TDrawCommand command : {dcNew, dcOpen, dcExit}) {
        TLumera fresh;
        fresh.Document().AddFigure(TLine::Create(fresh.Document().GetLayer(0), &fresh.Document(), 1, {20, 20}, {50, 20},
                                                 TFigurePen{}, TRowStyle::rsNone));
        fresh.SetModified(true);
        const std::size_t asked = Prompts.Requests().size();
        Prompts.AnswerMessage(TModalResult::mrYes).AnswerFile(QString());
        fresh.DoCommand(command);
        ASSERT_EQ(Prompts.Requests().size(), asked + 2) << command;
        const TPromptRecord& dialog = Prompts.Requests()[asked + 1];
        EXPECT_EQ(dialog.Kind, TPromptKind::pkSaveFile) << command;
        EXPECT_EQ(dialog.InitialDir, TLumera::DrawingsFolder()) << command;
        EXPECT_TRUE(fresh.Modified()) << command;
    }
    EXPECT_TRUE(Prompts.AllAnswered());
}

TEST_F(FileCommands, SaveAddsTheExtensionOnlyWhereThereIsNone)
{
    AddLine(20);
    Prompts.AnswerFile(Path(QStringLiteral("plan")));
    E.DoCommand(dcSave);
    EXPECT_EQ(E.FileName(), Path(QStringLiteral("plan.lmd")));
    EXPECT_TRUE(QFile::exists(E.FileName()));
    EXPECT_FALSE(E.Modified());
    EXPECT_EQ(NameChanges, 1);
    EXPECT_EQ(Prompts.Requests()[0].InitialDir, TLumera::DrawingsFolder());
    EXPECT_TRUE(Prompts.Requests()[0].FileName.isEmpty());

    // Saving again writes under the name without asking.
    AddLine(30);
    E.DoCommand(dcSave);
    EXPECT_FALSE(E.Modified());
    EXPECT_EQ(Prompts.Requests().size(), 1u);

    Prompts.AnswerFile(Path(QStringLiteral("plan.txt")));
    E.DoCommand(dcSaveAs);
    EXPECT_EQ(E.FileName(), Path(QStringLiteral("plan.txt")));
    EXPECT_TRUE(QFile::exists(Path(QStringLiteral("plan.txt"))));
    EXPECT_EQ(NameChanges, 2);

    Prompts.AnswerFile(QString());
    AddLine(40);
    E.DoCommand(dcSaveAs);
    EXPECT_EQ(E.FileName(), Path(QStringLiteral("plan.txt")));
    EXPECT_TRUE(E.Modified());
    EXPECT_TRUE(Prompts.AllAnswered());
}

TEST_F(FileCommands, DrawingComesBackFromItsFile)
{
    E.SetTool(TToolKind::tkFigure, QStringLiteral("TLine"));
    for (TDoublePoint p : {TDoublePoint{20, 30}, TDoublePoint{60, 45}}) {
        Move(p);
        Click(p);
    }
    E.SetTool(TToolKind::tkFigure, QStringLiteral("TCircle"));
    for (TDoublePoint p : {TDoublePoint{100, 80}, TDoublePoint{120, 80}}) {
        Move(p);
        Click(p);
    }
    Doc().NewLayer(QStringLiteral("Druga"));
    const std::vector<QByteArray> drawn = Records();
    // Saved, so Open asks no save question.
    Prompts.AnswerFile(Path(QStringLiteral("rysunek"))).AnswerFile(Path(QStringLiteral("rysunek.lmd")));
    E.DoCommand(dcSaveAs);
    E.DoCommand(dcOpen);
    EXPECT_EQ(Records(), drawn);
    EXPECT_EQ(Doc().GetLayerCount(), 2);
    EXPECT_EQ(E.FileName(), Path(QStringLiteral("rysunek.lmd")));
    EXPECT_FALSE(E.Modified());
    EXPECT_EQ(Doc().UndoList().Count(), 0);
    ASSERT_EQ(Prompts.Requests().size(), 2u);
    EXPECT_EQ(Prompts.Requests()[1].Caption, QStringLiteral("Otwórz rysunek"));
    EXPECT_EQ(Prompts.Requests()[1].Filter, QStringLiteral("Rysunki Kredix|*.lmd"));
    EXPECT_EQ(Prompts.Requests()[1].InitialDir, TLumera::DrawingsFolder());
    EXPECT_TRUE(Prompts.AllAnswered());
}

// A cancelled open dialog keeps the drawing and its unsaved changes as they were.
TEST_F(FileCommands, CancelledOpenKeepsTheDrawingModified)
{
    AddLine(20);
    Prompts.AnswerMessage(TModalResult::mrNo).AnswerFile(QString());
    E.DoCommand(dcOpen);
    EXPECT_EQ(E.Figures().size(), 1u);
    EXPECT_TRUE(E.Modified());
    EXPECT_TRUE(Prompts.AllAnswered());
}

// A file that is no drawing leaves everything as it was; the reader says so.
TEST_F(FileCommands, OpeningAFileThatIsNoDrawingChangesNothing)
{
    const QString own = WriteDrawing(QStringLiteral("wlasny.lmd"), 20);
    QFile foreign(Path(QStringLiteral("obcy.lmd")));
    ASSERT_TRUE(foreign.open(QIODevice::WriteOnly));
    foreign.write("not a drawing at all");
    foreign.close();
    Prompts.AnswerFile(own);
    E.DoCommand(dcOpen);
    AddLine(40);
    const std::vector<QByteArray> before = Records();
    Prompts.AnswerMessage(TModalResult::mrNo).AnswerFile(foreign.fileName()).AnswerMessage(TModalResult::mrOk);
    E.DoCommand(dcOpen);
    EXPECT_EQ(Records(), before);
    EXPECT_EQ(E.FileName(), own);
    EXPECT_TRUE(E.Modified());
    EXPECT_EQ(Prompts.Requests().back().Text, CannotReadFileMessage(foreign.fileName(), texts::kReasonBadData));

    // A later save writes the drawing's own file; the foreign one stays.
    E.DoCommand(dcSave);
    QFile check(foreign.fileName());
    ASSERT_TRUE(check.open(QIODevice::ReadOnly));
    EXPECT_EQ(check.readAll(), QByteArray("not a drawing at all"));
    EXPECT_TRUE(Prompts.AllAnswered());
}

// A drawing whose last section is cut short is reported by name, and its readable part offered.
// Declined, nothing changes: the drawing keeps its figures, its name, its undo steps and its
// modified flag, so that no save writes over the damaged file.
TEST_F(FileCommands, DrawingCutShortChangesNothingWhenItsPartIsDeclined)
{
    const QString whole = WriteDrawing(QStringLiteral("caly.lmd"), 20);
    const QString cut = CutShort(whole);
    E.SetFileName(whole);
    AddLine(5);
    const std::vector<QByteArray> before = Records();
    const int steps = Doc().UndoList().Count();
    Prompts.AnswerMessage(TModalResult::mrNo)
        .AnswerFile(cut)
        .AnswerMessage(TModalResult::mrOk)
        .AnswerMessage(TModalResult::mrNo);
    E.DoCommand(dcOpen);
    EXPECT_EQ(Records(), before);
    EXPECT_EQ(E.FileName(), whole);
    EXPECT_TRUE(E.Modified());
    EXPECT_EQ(Doc().UndoList().Count(), steps);
    const auto& requests = Prompts.Requests();
    ASSERT_GE(requests.size(), 2u);
    EXPECT_EQ(requests[requests.size() - 2].Text, CannotReadFileMessage(cut, texts::kReasonBadData));
    EXPECT_EQ(requests.back().Text, texts::kOpenReadablePart);
    EXPECT_TRUE(Prompts.AllAnswered());
}

// Taken, the readable part replaces the drawing untitled and modified, without undo steps; a
// save then asks for a name, and the damaged file is never written.
TEST_F(FileCommands, TheReadablePartOfADrawingCutShortComesInUntitled)
{
    const QString cut = CutShort(WriteDrawing(QStringLiteral("caly.lmd"), 20));
    const QByteArray damaged = FileBytes(cut);
    E.SetFileName(Path(QStringLiteral("inny.lmd")));
    AddLine(5);
    NameChanges = 0;
    Prompts.AnswerMessage(TModalResult::mrNo)
        .AnswerFile(cut)
        .AnswerMessage(TModalResult::mrOk)
        .AnswerMessage(TModalResult::mrYes);
    E.DoCommand(dcOpen);
    ASSERT_EQ(E.Figures().size(), 1u);
    EXPECT_EQ(E.Figures()[0]->GetPoint(1).Y, 20.0);
    EXPECT_TRUE(E.FileName().isEmpty());
    EXPECT_EQ(NameChanges, 1);
    EXPECT_TRUE(E.Modified());
    EXPECT_EQ(Doc().UndoList().Count(), 0);
    Prompts.AnswerFile(QString());
    E.DoCommand(dcSave);
    EXPECT_EQ(Prompts.Requests().back().Kind, TPromptKind::pkSaveFile);
    EXPECT_EQ(FileBytes(cut), damaged);
    EXPECT_TRUE(Prompts.AllAnswered());
}

TEST_F(FileCommands, ExitAsksOnlyForAModifiedDrawingAndEachAnswerDoesItsPart)
{
    E.DoCommand(dcExit);
    EXPECT_EQ(E.Terminations, 1);
    EXPECT_TRUE(Prompts.Requests().empty());

    AddLine(20);
    Prompts.AnswerMessage(TModalResult::mrCancel);
    E.DoCommand(dcExit);
    EXPECT_EQ(E.Terminations, 1);
    EXPECT_EQ(Prompts.Requests()[0].Text, kSaveQuestionExit);

    Prompts.AnswerMessage(TModalResult::mrNo);
    E.DoCommand(dcExit);
    EXPECT_EQ(E.Terminations, 2);
    EXPECT_TRUE(E.Modified());

    // Yes, then Cancel in the save dialog: nothing is saved and the program goes on.
    Prompts.AnswerMessage(TModalResult::mrYes).AnswerFile(QString());
    E.DoCommand(dcExit);
    EXPECT_EQ(E.Terminations, 2);
    EXPECT_TRUE(E.Modified());

    Prompts.AnswerMessage(TModalResult::mrYes).AnswerFile(Path(QStringLiteral("koniec")));
    E.DoCommand(dcExit);
    EXPECT_EQ(E.Terminations, 3);
    EXPECT_EQ(E.FileName(), Path(QStringLiteral("koniec.lmd")));
    EXPECT_TRUE(QFile::exists(E.FileName()));
    EXPECT_FALSE(E.Modified());

    // Saved: exit asks nothing.
    E.DoCommand(dcExit);
    EXPECT_EQ(E.Terminations, 4);
    EXPECT_TRUE(Prompts.AllAnswered());
}

// A save that fails leaves the drawing modified and stops the command that wanted it saved.
TEST_F(FileCommands, FailedSaveKeepsTheChangesAndStopsTheCommand)
{
    AddLine(20);
    const QString nowhere = Path(QStringLiteral("brak/plan.lmd"));
    E.SetFileName(nowhere);
    Prompts.AnswerMessage(TModalResult::mrOk);
    E.DoCommand(dcSave);
    EXPECT_TRUE(E.Modified());
    Prompts.AnswerMessage(TModalResult::mrYes).AnswerMessage(TModalResult::mrOk);
    E.DoCommand(dcExit);
    EXPECT_EQ(E.Terminations, 0);
    Prompts.AnswerMessage(TModalResult::mrYes).AnswerMessage(TModalResult::mrOk);
    E.DoCommand(dcNew);
    EXPECT_EQ(E.Figures().size(), 1u);
    EXPECT_TRUE(Prompts.AllAnswered());
}

// A name the drawing could not be written under does not become its name: the title and the next
// Save keep pointing at the file that holds the drawing (or at none).
TEST_F(FileCommands, ANameThatCouldNotBeWrittenIsNotTaken)
{
    const QString nowhere = Path(QStringLiteral("brak/plan.lmd"));
    const struct {
        const char* Name;
        TDrawCommand Command;
        QString NameBefore;
        bool SaveQuestion;
    } rows[] = {
        {"save as", dcSaveAs, Path(QStringLiteral("stary.lmd")), false},
        {"first save", dcSave, QString(), false},
        {"save before new", dcNew, QString(), true},
    };
    for (const auto& row : rows) {
        AddLine(20);
        E.SetFileName(row.NameBefore);
        NameChanges = 0;
        if (row.SaveQuestion)
            Prompts.AnswerMessage(TModalResult::mrYes);
        Prompts.AnswerFile(nowhere).AnswerMessage(TModalResult::mrOk);
        E.DoCommand(row.Command);
        EXPECT_EQ(E.FileName(), row.NameBefore) << row.Name;
        EXPECT_EQ(NameChanges, 0) << row.Name;
        EXPECT_TRUE(E.Modified()) << row.Name;
        EXPECT_FALSE(E.Figures().empty()) << row.Name;
    }
    EXPECT_TRUE(Prompts.AllAnswered());
}

} // namespace
} // namespace kredix::test

namespace kredix::test {
namespace {

// A drawing file's figures join the drawing as one selected group; the drawing stays modified.
TEST_F(FileCommands, ImportAddsTheFilesFiguresAsOneGroup)
{
    const QString file = WriteDrawing(QStringLiteral("czesc.lmd"), 70);
    AddLine(20);
    E.SetModified(false);
    Prompts.AnswerFile(file);
    E.DoCommand(dcImportVector);
    ASSERT_EQ(E.Figures().size(), 2u);
    EXPECT_FALSE(E.Figures()[0]->GetSelected());
    EXPECT_TRUE(E.Figures()[1]->GetClass().InheritsFrom(u"TFigureGrp"));
    EXPECT_TRUE(E.Figures()[1]->GetSelected());
    EXPECT_TRUE(E.Modified());
    EXPECT_TRUE(E.FileName().isEmpty());
    EXPECT_EQ(Prompts.Requests()[0].Filter,
              QStringLiteral("Pliki wektorowe (*.dxf,*.wmf,*.emf,*.lmd)|*.DXF;*.WMF;*.EMF;*.LMD"));

    // A file that is no drawing adds nothing and keeps the flag; a cancelled dialog does nothing.
    QFile foreign(Path(QStringLiteral("obcy.LMD")));
    ASSERT_TRUE(foreign.open(QIODevice::WriteOnly));
    foreign.write("junk");
    foreign.close();
    E.SetModified(false);
    Prompts.AnswerFile(foreign.fileName()).AnswerMessage(TModalResult::mrOk).AnswerFile(QString());
    E.DoCommand(dcImportVector);
    E.DoCommand(dcImportVector);
    EXPECT_EQ(E.Figures().size(), 2u);
    EXPECT_FALSE(E.Modified());
    EXPECT_TRUE(Prompts.AllAnswered());
}

} // namespace
} // namespace kredix::test

namespace kredix::test {
namespace {

// A DXF file lands on one new layer "DXF" as one group; a metafile as one group on the base layer.
TEST_F(FileCommands, ImportOfDxfAndMetafiles)
{
    Prompts.AnswerFile(QStringLiteral(KREDIX_FIXTURES_DIR "/dxf/ezdxf-r12.dxf"))
        .AnswerFile(QStringLiteral(KREDIX_FIXTURES_DIR "/metafile/sample.wmf"))
        .AnswerFile(Path(QStringLiteral("inny.txt")));
    E.DoCommand(dcImportVector);
    ASSERT_EQ(E.Figures().size(), 1u);
    EXPECT_TRUE(E.Figures()[0]->GetClass().InheritsFrom(u"TFigureGrp"));
    ASSERT_EQ(Doc().GetLayerCount(), 2);
    EXPECT_EQ(Doc().GetLayerInfo(1).Name, QStringLiteral("DXF"));
    EXPECT_EQ(E.Figures()[0]->GetLayer(), Doc().GetLayer(1));
    E.DoCommand(dcImportVector);
    ASSERT_EQ(E.Figures().size(), 2u);
    EXPECT_TRUE(E.Figures()[1]->GetClass().InheritsFrom(u"TFigureGrp"));
    EXPECT_EQ(E.Figures()[1]->GetLayer(), Doc().GetLayer(0));
    EXPECT_TRUE(E.Modified());
    E.DoCommand(dcImportVector);
    EXPECT_EQ(E.Figures().size(), 2u);
    EXPECT_TRUE(Prompts.AllAnswered());
}

// A metafile from another program comes in at its size: Inkscape's WMF of a 100 x 60 mm picture
// (1200 units to the inch) whose 1 mm border runs 0.5 mm inside its edge.
TEST_F(FileCommands, ImportOfAForeignMetafileKeepsItsSize)
{
    Prompts.AnswerFile(QStringLiteral(KREDIX_FIXTURES_DIR "/metafile/border.wmf"));
    E.DoCommand(dcImportVector);
    ASSERT_EQ(E.Figures().size(), 1u);
    const TDoubleRect box = E.Figures()[0]->GetBoundsRect();
    EXPECT_NEAR(box.Right - box.Left, 99.0, 0.05);
    EXPECT_NEAR(std::abs(box.Bottom - box.Top), 59.0, 0.05);
    const auto& group = dynamic_cast<const TFigureGrp&>(*E.Figures()[0]);
    ASSERT_EQ(group.Children().size(), 1u);
    EXPECT_EQ(group.Children()[0]->GetPenWidth(), 4);
}

} // namespace
} // namespace kredix::test

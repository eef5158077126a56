// TLumera: the file commands. Before a command discards a drawing that differs from its file
// (Modified) it asks whether to save (Yes, No, Cancel); Yes saves under FileName or asks for a name, and a cancelled
// name cancels the command. A name without an extension gets ".lmd". Every change of FileName
// made here is reported through OnFileNameChange.

#include "editor/lumera/TLumera.h"

#include "document/dialogs/TLMOpenDialog.h"
#include "document/print/TPrinterTarget.h"
#include "editor/lumera/TLumeraTexts.h"
#include "platform/system/TPromptService.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <algorithm>

namespace kredix {

namespace {

// The export filter's entries: WMF, BMP, JPEG, PNG, GIF.
constexpr int kPictureFormats = 5;

// The picture format a name's extension asks for, numbered as the export filter's entries; 0
// for a name without a picture extension.
int PictureFormatOfName(const QString& fileName)
{
    static constexpr struct {
        const char* Extension;
        int Format;
    } kFormats[] = {{"wmf", 1}, {"emf", 1}, {"bmp", 2}, {"jpg", 3}, {"jpeg", 3}, {"png", 4}, {"gif", 5}};
    const QString suffix = QFileInfo(fileName).suffix();
    for (const auto& known : kFormats)
        if (suffix.compare(QLatin1String(known.Extension), Qt::CaseInsensitive) == 0)
            return known.Format;
    return 0;
}

} // namespace

QString TLumera::DrawingsFolder()
{
    return QCoreApplication::applicationDirPath() + QLatin1Char('/') + texts::kDrawingsFolder + QLatin1Char('/');
}

// Clearing and deleting the layers record steps; the undo list is emptied after them, as after
// Open.
void TLumera::NewDrawing()
{
    if (Modified() && !AskToSave(texts::kSaveBeforeClear))
        return;
    Document().Clear(0);
    Document().DeleteAllUserLayers();
    Document().ClearUndo();
    SetFileNameAndNotify(QString());
    SetModified(false);
}

// A file that cannot be read whole (a pipe, no permission, no drawing, a damaged one) leaves the
// drawing, its name, its undo steps and its modified flag as they were; the reader reports it.
// The readable part of a damaged file, when the user takes it, comes in untitled.
void TLumera::OpenDrawing()
{
    if (Modified() && !AskToSave(texts::kSaveBeforeOpen))
        return;
    FOpenDrawingDialog->SetInitialDir(DrawingsFolder());
    if (!FOpenDrawingDialog->Execute())
        return;
    const QString fileName = FOpenDrawingDialog->GetFileName();
    if (ReplaceWithDrawingFile(fileName) == TDrawingOpened::doWhole)
        SetFileNameAndNotify(fileName);
}

TDrawingOpened TLumera::ReplaceWithDrawingFile(const QString& fileName)
{
    std::optional<TDrawingDocument::TWholeDrawingFile> file = TDrawingDocument::ReadDrawingFileToOpen(fileName);
    if (!file)
        return TDrawingOpened::doNothing;
    const bool whole = file->Whole;
    Document().Clear(0);
    Document().ClearUndo();
    Document().SetActiveLayer(0);
    Document().TakeWholeDrawing(std::move(*file));
    if (!whole)
        SetFileNameAndNotify(QString());
    SetModified(!whole);
    Refresh();
    return whole ? TDrawingOpened::doWhole : TDrawingOpened::doReadablePart;
}

bool TLumera::SaveDrawing()
{
    if (!FFileName.isEmpty())
        return WriteDrawingFile(FFileName);
    PrepareSaveDialog();
    return WriteUnderAskedName();
}

void TLumera::SaveDrawingAs()
{
    PrepareSaveDialog();
    WriteUnderAskedName();
}

// Yes saves first; a save that does not happen (the name was cancelled) cancels the exit.
void TLumera::ExitProgram()
{
    if (Modified()) {
        const TModalResult answer =
            Prompts().MessageDlg(texts::kSaveBeforeExit, TMsgDlgType::mtConfirmation, mbYesNoCancel);
        if (answer == TModalResult::mrCancel || (answer == TModalResult::mrYes && !SaveBeforeDiscarding()))
            return;
    }
    TerminateApplication();
}

void TLumera::PrintDrawing()
{
    if (!Prompts().PrintDialog(DrawingPrinter()))
        return;
    TLMDrawing::PrintDrawing(FFileName);
    Prompts().ShowMessage(texts::kPrintDone);
}

// A name with a picture extension is written in that format (".emf" as the enhanced metafile the
// metafile entry writes for such a name); a name typed without an extension has by now the one of
// the chosen filter entry, and any other name is written as it is, in that entry's format. With a
// selection only the selection's area is written.
void TLumera::ExportPicture()
{
    int format = 1;
    TFileDialogRequest request;
    request.Filter = texts::kPictureFilter;
    request.ChosenFilter = &format;
    const QString fileName = Prompts().SaveFile(request);
    if (fileName.isEmpty())
        return;
    const int named = PictureFormatOfName(fileName);
    format = named ? named : std::clamp(format, 1, kPictureFormats);
    TDrawingDocument& doc = Document();
    const bool selection = doc.HasSelection();
    switch (format) {
    case 1: selection ? doc.ExportSelectionAsWmf(fileName) : doc.ExportAsWmf(fileName); break;
    case 2: selection ? doc.SaveSelectionAsBitmap(fileName) : doc.SaveAsBitmap(fileName); break;
    case 3: selection ? doc.SaveSelectionAsJpeg(fileName) : doc.SaveAsJpeg(fileName); break;
    case 4: selection ? doc.SaveSelectionAsPng(fileName) : doc.SaveAsPng(fileName); break;
    default: selection ? doc.SaveSelectionAsGif(fileName) : doc.SaveAsGif(fileName); break;
    }
}

// A DXF file lands on a new layer "DXF" as one group, a metafile as a group on the base layer, a
// drawing file as one selected group; any other file adds nothing.
void TLumera::ImportVector()
{
    TFileDialogRequest request;
    request.Filter = texts::kVectorFilter;
    const QString fileName = Prompts().OpenFile(request);
    const QString extension = QFileInfo(fileName).suffix().toLower();
    if (extension == QStringLiteral("dxf"))
        ImportDXF(fileName, false, false);
    else if (extension == QStringLiteral("wmf") || extension == QStringLiteral("emf"))
        ImportWMF(0, fileName);
    else if (extension == QStringLiteral("lmd"))
        ImportDrawingFile(fileName);
}

// The drawing's own page values stay; the file's layers replace the drawing's, which keep their
// figures. Reading, selecting and grouping are one undo step; the drawing is modified.
void TLumera::ImportDrawingFile(const QString& fileName)
{
    TDrawingDocument& doc = Document();
    const TUndoCommand command(doc);
    const bool wasModified = Modified();
    const std::size_t before = doc.Figures().size();
    const bool read = doc.LoadFromFile(fileName, TDrawingDocument::TLoadMode::lmImport);
    if (doc.Figures().size() > before) {
        if (doc.HasSelection())
            doc.DeSelectAll(0);
        for (std::size_t i = before; i < doc.Figures().size(); ++i)
            doc.Figures()[i]->Select();
        doc.GroupSelection();
    }
    SetModified(wasModified || read || doc.Figures().size() > before);
    Refresh();
}

// The save question: true when the command may go on.
bool TLumera::AskToSave(const QString& question)
{
    switch (Prompts().MessageDlg(question, TMsgDlgType::mtConfirmation, mbYesNoCancel)) {
    case TModalResult::mrYes: return SaveBeforeDiscarding();
    case TModalResult::mrNo: return true;
    default: return false;
    }
}

// Saves under FileName, or under a name the save dialog asks for (as it was last left); false
// when the name was cancelled or the drawing was not written.
bool TLumera::SaveBeforeDiscarding()
{
    if (!FFileName.isEmpty())
        return WriteDrawingFile(FFileName);
    return WriteUnderAskedName();
}

// Asks for a name and writes the drawing under it; the name becomes the drawing's only once the
// file holds the drawing, so a failed write leaves the title and the next Save as they were.
bool TLumera::WriteUnderAskedName()
{
    const QString fileName = AskDrawingName();
    if (fileName.isEmpty() || !WriteDrawingFile(fileName))
        return false;
    SetFileNameAndNotify(fileName);
    return true;
}

// The save dialog asks before it replaces a file.
void TLumera::PrepareSaveDialog()
{
    FDrawingSaveDialog->SetInitialDir(DrawingsFolder());
}

QString TLumera::AskDrawingName()
{
    return FDrawingSaveDialog->Execute() ? FDrawingSaveDialog->GetFileName() : QString();
}

void TLumera::SetFileNameAndNotify(const QString& fileName)
{
    FFileName = fileName;
    if (OnFileNameChange)
        OnFileNameChange(this);
}

// The drawing written whole, Modified cleared; false (and said so) when it could not be.
bool TLumera::WriteDrawingFile(const QString& fileName)
{
    return Document().SaveToFile(fileName);
}

} // namespace kredix

// The main window's file commands: the hand-off at first activation, loading and saving the
// panes, the preview exports, help and the about box.

#include "converter/FrezikTexts.h"
#include "converter/PaneText.h"
#include "converter/TForm1.h"
#include "converter/TForm2.h"
#include "converter/core/PltFileText.h"
#include "converter/core/PreviewExport.h"
#include "converter/core/TGCodeReader.h"
#include "platform/system/SafeFileRead.h"
#include "platform/system/SafeFileWrite.h"
#include "platform/system/TPromptService.h"

#include <Qsci/qsciscintilla.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QProgressBar>
#include <QSlider>
#include <QTextBrowser>
#include <QUrl>

namespace frezik {

namespace {

QString ChooseFileToOpen()
{
    kredix::TFileDialogRequest request;
    request.Filter = texts::kFilterOpenPlt;
    return kredix::Prompts().OpenFile(request);
}

// A save dialog: a name typed without an extension gets the chosen filter entry's, or `defaultExt`
// under "Wszystkie pliki"; an existing file is replaced only after a question.
QString ChooseFileToSave(const QString& filter, const QString& defaultExt, const QString& proposed)
{
    kredix::TFileDialogRequest request;
    request.Filter = filter;
    request.FileName = proposed;
    request.DefaultExt = defaultExt;
    return kredix::Prompts().SaveFile(request);
}

} // namespace

// Works once per process: the guard is set first, so activations during its own message
// processing, or after a dialog closes, neither reload the panes nor start another conversion.
void TForm1::FormActivate()
{
    if (FHandOffTaken)
        return;
    FHandOffTaken = true;
    setWindowTitle(texts::kCaption + texts::kVersion);
    FSliderRotation = true;
    FRxSlider1->setValue(kAngledViewSliders[0]);
    const QString fileName = ChooseStartFile(FArguments, FProgramFolder);
    if (!fileName.isEmpty())
        LoadFile(fileName);
}

// Reads the file's commands into the HPGL pane, split one command per line whichever way the
// file came, and converts a ".plt" file. The file is read on a worker and the pane takes it a
// piece at a time, so the window answers meanwhile; the conversion starts on the commands while
// the pane takes them. Both panes are cleared only once the file has been read: a file that is
// refused leaves the window as it was.
void TForm1::LoadFile(const QString& fileName)
{
    FLoadingFile = fileName;
    FConvertAfterLoad = HasConvertibleExtension(fileName);
    FProgressBar1->setRange(0, 0); // busy while the file is read
    FProgressText->setText(texts::kLoadReading);
    FLoad.Start(fileName);
    UpdateCommands();
}

void TForm1::OnLoadEnded(const QByteArray& commands, const QString& error)
{
    FProgressBar1->setRange(0, 100);
    FProgressBar1->setValue(0);
    FProgressText->clear();
    if (!error.isEmpty()) {
        UpdateCommands();
        kredix::Prompts().ShowMessage(error);
        if (FConvertAfterLoad)
            EndRun();
        emit LoadEnded();
        return;
    }
    FLastOpened = FLoadingFile;
    ClearPane(*FRAEditor1);
    ClearPane(*FRAHLEditor1);
    if (FConvertAfterLoad)
        StartConversion(commands);
    FHpglText = commands;
    ReservePaneText(*FRAEditor1, FHpglText.size());
    FHpglPosition = 0;
    FHpglFilling = true;
    FFillTimer->start();
    UpdateCommands();
}

void TForm1::OpenPLTButtonClick()
{
    if (IsConverting() || IsSending())
        return;
    if (!OfferToSave(*FRAEditor1, texts::kSavePltBeforeOpen, &TForm1::SavePLTfile1Click)
        || !OfferToSave(*FRAHLEditor1, texts::kSaveCncBeforeOpen, &TForm1::SaveCNCButtonClick))
        return;
    const QString fileName = ChooseFileToOpen();
    if (!fileName.isEmpty())
        LoadFile(fileName);
}

bool TForm1::WriteFileBytes(const QString& fileName, const QByteArray& bytes)
{
    QString error;
    if (kredix::WriteFileSafely(fileName, bytes, &error))
        return true;
    kredix::Prompts().ShowError(texts::kFileNotWritten.arg(fileName, error));
    return false;
}

// "Tak" saves the pane first; a save that does not happen (no name chosen, a far move refused, a
// write that failed) keeps the pane, as "Anuluj" does.
bool TForm1::OfferToSave(QsciScintilla& pane, const QString& question, bool (TForm1::*save)())
{
    if (!PaneChanged(pane))
        return true;
    switch (kredix::Prompts().MessageDlg(question, kredix::TMsgDlgType::mtConfirmation, kredix::mbYesNoCancel)) {
    case kredix::TModalResult::mrYes: return (this->*save)();
    case kredix::TModalResult::mrNo: return true;
    default: return false;
    }
}

bool TForm1::SavePLTfile1Click()
{
    const QStringList lines = PaneLines(*FRAEditor1);
    if (lines.isEmpty()) {
        kredix::Prompts().ShowMessage(texts::kNoPltLines);
        return false;
    }
    const QString proposed = FLastOpened.isEmpty() ? texts::kProposedPlt : FLastOpened;
    const QString fileName = ChooseFileToSave(texts::kFilterSavePlt, QStringLiteral("plt"), proposed);
    if (fileName.isEmpty() || !WriteFileBytes(fileName, LinesBytes(lines)))
        return false;
    FRAEditor1->setModified(false);
    kredix::Prompts().ShowMessage(texts::kPreviewSaved + fileName);
    return true;
}

bool TForm1::SaveCNCButtonClick()
{
    const QStringList lines = PaneLines(*FRAHLEditor1);
    if (lines.isEmpty()) {
        kredix::Prompts().ShowMessage(texts::kNoCncLines);
        return false;
    }
    // The loaded file's name with ".nc"; with none, the temporary name the PLT save proposes.
    const QFileInfo source(FLastOpened.isEmpty() ? texts::kProposedPlt : FLastOpened);
    const QString base = source.completeBaseName() + QStringLiteral(".nc");
    const QString proposed = FLastOpened.isEmpty() ? base : source.dir().filePath(base);
    // The check reads the very bytes the file gets, lines typed into the pane included.
    const QByteArray bytes = LinesBytes(lines);
    if (!ConfirmMoveRisks(MoveRisksOfGCode(std::string_view(bytes.constData(), std::size_t(bytes.size()))),
                          texts::kFarMovesSave, texts::kUnreadSave))
        return false;
    const QString fileName = ChooseFileToSave(texts::kFilterSaveCnc, QStringLiteral("nc"), proposed);
    if (fileName.isEmpty() || !WriteFileBytes(fileName, bytes))
        return false;
    FRAHLEditor1->setModified(false);
    kredix::Prompts().ShowMessage(texts::kCncSaved + fileName);
    return true;
}

void TForm1::ExportPreview(int cadType, const QString& emptyMessage, const QString& filter, const QString& defaultExt)
{
    if (FCadDraw1->GetDrawingCount() == 0) {
        kredix::Prompts().ShowMessage(emptyMessage);
        return;
    }
    const QString fileName = ChooseFileToSave(filter, defaultExt, QString());
    if (fileName.isEmpty())
        return;
    FCadDraw1->SetCadType(cadType);
    QString error;
    if (FCadDraw1->SaveToFile(fileName, &error))
        kredix::Prompts().ShowMessage(texts::kPreviewSaved + fileName);
    else
        kredix::Prompts().ShowError(texts::kFileNotWritten.arg(fileName, error));
}

void TForm1::SaveViewasDXF1Click()
{
    ExportPreview(kCadTypeDxf, texts::kEmptyPreviewDxf, texts::kFilterDxf, QStringLiteral("dxf"));
}

void TForm1::SaveViewasIGES1Click()
{
    ExportPreview(kCadTypeIges, texts::kEmptyPreviewIges, texts::kFilterIges, QStringLiteral("igs"));
}

// The help page lives in "pomoc" beside the program, wherever the program was started from.
void TForm1::ShowHelp()
{
    const QString page = QDir(FProgramFolder).filePath(QStringLiteral("pomoc/frezik.html"));
    if (!QFile::exists(page)) {
        kredix::Prompts().ShowMessage(texts::kHelpMissing + page);
        return;
    }
    if (QString reason; !kredix::CheckReadableFile(page, &reason)) {
        kredix::Prompts().ShowMessage(kredix::CannotReadFileMessage(page, reason));
        return;
    }
    if (!FHelp) {
        FHelp = new QTextBrowser(this);
        FHelp->setWindowFlag(Qt::Window);
        FHelp->setWindowTitle(texts::kMenuHelp);
        FHelp->resize(640, 480);
    }
    FHelp->setSource(QUrl::fromLocalFile(page));
    FHelp->show();
    FHelp->raise();
}

void TForm1::ShowAbout()
{
    FAbout->exec();
}

} // namespace frezik

#pragma once
// TLMOpenDialog and TLMSaveDialog: the file dialogs for drawing files, the standard file dialog
// with a preview pane on its right: a toggle button and a picture of the preview that the selected
// drawing file carries in its first section. The pane reads nothing until the button is pressed;
// it then stays down for later selections of the same dialog object. With the old-style option
// the dialog has no preview pane.
//
// Execute asks through the prompt service, so tests script the answer; the running program's
// service shows this dialog itself. A dialog object is made once and executed many times; it owns
// its controls (Qt children).

#include "platform/system/TPromptService.h"

#include <QFileDialog>

class QFrame;
class QLabel;
class QToolButton;

namespace kredix {

class TLMOpenDialog : public QFileDialog {
    Q_OBJECT
public:
    explicit TLMOpenDialog(QWidget* parent = nullptr);

    // The settings of the next execution (the filter as "Name|*.ext") and, after it, the chosen
    // file.
    const QString& GetTitle() const { return FTitle; }
    void SetTitle(const QString& title) { FTitle = title; }
    const QString& GetFilter() const { return FFilter; }
    void SetFilter(const QString& filter) { FFilter = filter; }
    void SetInitialDir(const QString& folder) { FInitialDir = folder; }
    const QString& GetFileName() const { return FFileName; }
    void SetFileName(const QString& fileName) { FFileName = fileName; }
    // The old-style option: the dialog without the preview pane.
    void SetOldStyle(bool oldStyle) { FOldStyle = oldStyle; }

    // True when a file was chosen (then in GetFileName).
    virtual bool Execute();
    // Shows the dialog now, with the caption (when given), filter, folder and name of the request;
    // the chosen file, empty when cancelled. The program's prompt service answers its drawing
    // requests with this.
    QString ShowFor(const TFileDialogRequest& request, QFileDialog::AcceptMode mode);

    // The controls of the preview pane.
    QFrame* PicturePanel() const { return FPicturePanel; }
    QLabel* PictureLabel() const { return FPictureLabel; }
    QToolButton* PreviewButton() const { return FPreviewButton; }
    QFrame* PaintPanel() const { return FPaintPanel; }
    // The preview picture, stretched to the pane; no pixmap when it shows none.
    QLabel* PaintBox() const { return FPaintBox; }

    // The button was pressed or released: the preview of the current file, or none.
    void PreviewClick();
    // Shows the preview of the current file when it is an existing file: the picture of a drawing
    // file, none for a file without one; a file that cannot be opened leaves the picture as it was.
    void UpdatePreview();

protected:
    TFileDialogRequest Request() const;
    // Shows the dialog modally with the request's settings; the chosen paths.
    QStringList RunModal(QFileDialog::AcceptMode mode);
    void done(int result) override;

private:
    void BuildPreviewPane();
    void SelectionChanged(const QString& path);

    QFrame* FPicturePanel = nullptr;
    QLabel* FPictureLabel = nullptr;
    QToolButton* FPreviewButton = nullptr;
    QFrame* FPaintPanel = nullptr;
    QLabel* FPaintBox = nullptr;
    QString FCurrentFile;
    QString FTitle;
    QString FFilter;
    QString FInitialDir;
    QString FFileName;
    bool FOldStyle = false;
};

class TLMSaveDialog : public TLMOpenDialog {
    Q_OBJECT
public:
    explicit TLMSaveDialog(QWidget* parent = nullptr);

    bool Execute() override;
};

} // namespace kredix

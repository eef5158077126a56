#pragma once
// The macro editor window and its wrapper. The program opens neither: they are kept for whoever
// attaches a macro editor to a drawing.
//
// TMacroForm ("Lumera Macro Editor") holds a hidden file list of the macro folder's "*.cmf" files,
// a memo with the current macro's text, a combo box of the macros by name, a procedure list and
// five speed buttons. TLMMacroDlg gives it its macro folder and the drawing its macros act on.
//
// The wrapper owns its form; neither owns the drawing. Window thread only.

#include "document/drawing/TLMDrawing.h"

#include <QDialog>
#include <QPointer>
#include <QString>

class QComboBox;
class QListWidget;
class QPlainTextEdit;

namespace kredix::forms {

class TMacroForm : public QDialog {
    Q_OBJECT
public:
    static constexpr int kSpeedButtons = 5;

    explicit TMacroForm(QWidget* parent = nullptr);

    // The folder the macro files are listed from (ending with a separator).
    void SetMacroDirectory(const QString& folder) { FMacroDirectory = folder; }
    const QString& MacroDirectory() const { return FMacroDirectory; }
    // Points the hidden file list at the macro folder and fills the combo box with the names of
    // its macro files, each without its last four characters (the extension).
    void FillMacroList();
    // When the combo box has items: selects the first and loads its file into the memo.
    void LoadFirstMacro();

    QComboBox* MacroBox() const { return FMacroBox; }
    QPlainTextEdit* Memo() const { return FMemo; }
    QListWidget* FileList() const { return FFileList; }
    QListWidget* ProcedureList() const { return FProcedureList; }
    const QString& MacroName() const { return FMacroName; }

private:
    QString FMacroDirectory;
    QString FMacroName;
    QListWidget* FFileList;
    QPlainTextEdit* FMemo;
    QComboBox* FMacroBox;
    QListWidget* FProcedureList;
};

class TLMMacroDlg : public QObject {
    Q_OBJECT
public:
    explicit TLMMacroDlg(QObject* parent = nullptr);
    ~TLMMacroDlg() override;

    // Stores the folder (a separator appended when it has none) here and in the form, then lists
    // its macros and loads the first; a failure on the way is swallowed.
    void SetMacroDirectory(const QString& folder);
    const QString& MacroDirectory() const { return FMacroDirectory; }
    // Remembers the drawing, makes it the target of the macro drawing commands and refreshes.
    void SetDrawing(TLMDrawing* drawing);
    TLMDrawing* Drawing() const { return FDrawing; }
    // Lists the macro folder again and loads its first macro.
    void Refresh();

    TMacroForm& Form() const { return *FForm; }

private:
    QString FMacroDirectory;
    QPointer<TLMDrawing> FDrawing;
    TMacroForm* FForm;
};

} // namespace kredix::forms

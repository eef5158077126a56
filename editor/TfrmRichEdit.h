#pragma once
// The rich-text editor dialog "Edytor tekstu RTF" of the rich-text figure. The caller creates
// it, puts the figure's RTF in with SetRtf, runs it modally and takes the text back with Rtf().
// Closing the window in any way (close box, Escape) ends it with Accepted: the editor has no
// cancel, so the caller always takes the edited text.
//
// The dialog owns its child widgets through Qt's parent tree. Message boxes and file dialogs
// go through the prompt service; the colour dialog through the replaceable ColorChooser.

#include <QByteArray>
#include <QByteArrayView>
#include <QColor>
#include <QDialog>
#include <QTextCharFormat>
#include <QTextListFormat>
#include <cstdint>
#include <functional>
#include <optional>

class QAction;
class QComboBox;
class QMenu;
class QSpinBox;
class QTextEdit;
class QToolBar;

namespace kredix {

// Paragraph numbering kinds with the values the rich-edit control gives them.
enum class TNumbering : std::uint8_t {
    nmNone = 0,
    nmBullets = 1,
    nmArabic = 2,
    nmLowerLetters = 3,
    nmUpperLetters = 4
};

class TfrmRichEdit : public QDialog {
    Q_OBJECT
public:
    // Asks for a text colour starting at the given one; no value when the user cancels.
    using TColorChooser = std::function<std::optional<QColor>(const QColor& initial, QWidget* parent)>;

    explicit TfrmRichEdit(QWidget* parent = nullptr);

    // Replaces the editor's content with RTF, or with plain Windows-1250 text when the bytes are
    // no RTF. Returns false, with a Polish message in error, for malformed RTF; the editor then
    // holds what could be read.
    bool SetRtf(QByteArrayView rtf, QString* error = nullptr);
    // The editor's content as RTF.
    QByteArray Rtf() const;
    // True once the user changed the text after the last SetRtf.
    bool IsModified() const;

    QTextEdit* Editor() const { return FEditor; }
    QToolBar* ToolBar() const { return ToolBar1; }
    QComboBox* FontNames() const { return ComboBox1; }
    QSpinBox* FontSize() const { return SpinEdit1; }
    QMenu* PopupMenu() const { return PopupMenu1; }

    // The colour dialog; defaults to the Qt colour dialog. Tests replace it.
    void SetColorChooser(TColorChooser chooser) { FColorChooser = std::move(chooser); }

    // Commands of the toolbar and the context menu.
    void ToolButton1Click();  // bold
    void ToolButton2Click();  // italic
    void ToolButton3Click();  // underline
    void ToolButton5Click();  // text colour
    void ToolButton16Click(); // superscript
    void ToolButton15Click(); // subscript
    void ToolButton14Click(); // normal position
    void ToolButton7Click();  // align left
    void ToolButton8Click();  // centre
    void ToolButton9Click();  // align right
    void ToolButton6Click();  // justify
    void SetNumbering(TNumbering numbering);
    void SetStartNumber1Click();
    void LoadFromFile1Click();
    void SaveToFile1Click();

    // The first number of the list of the caret's paragraph; 1 outside a list or when unset.
    int StartNumber() const;
    // The numbering of the caret's paragraph.
    TNumbering Numbering() const;

public slots:
    // Every way of closing keeps the text: the dialog ends Accepted.
    void reject() override;

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void BuildToolBar();
    void BuildPopupMenu();
    void FillFontNames();
    QAction* AddToolButton(const QString& text, const QString& hint, void (TfrmRichEdit::*command)());

    void RichEdit1SelectionChange();
    void ComboBox1Change(int index);
    void SpinEdit1Change(int value);

    // Switches a character attribute of the selection: off when the whole selection has it.
    void ToggleCharAttribute(const std::function<bool(const QTextCharFormat&)>& has,
                             const std::function<void(QTextCharFormat&, bool)>& set);
    bool SelectionHasAll(const std::function<bool(const QTextCharFormat&)>& has) const;
    void MergeCharFormat(const QTextCharFormat& format);
    void SetVerticalPosition(QTextCharFormat::VerticalAlignment position);
    void SetParagraphAlignment(Qt::Alignment alignment);
    void LoadFile(const QString& path);
    void SaveFile(const QString& path);

    QTextEdit* FEditor = nullptr;
    QToolBar* ToolBar1 = nullptr;
    QComboBox* ComboBox1 = nullptr;
    QSpinBox* SpinEdit1 = nullptr;
    QMenu* PopupMenu1 = nullptr;
    TColorChooser FColorChooser;
    // Set while the font list and size box follow the selection, so their change handlers
    // do not write back into the text.
    bool FUpdating = false;
};

} // namespace kredix

#pragma once
// TBlockForm: the form of the block library dialog, "Bloki": the libraries of the block folder,
// the sorted block names of the chosen library, three buttons and a list menu (new library, add
// blocks, remove a block) and a 106 x 106 preview of the chosen block, scaled to fit and centred.
// A name dragged from the list starts a drag of the drag controller whose source is the list;
// whoever hosts the drawing inserts the block where it is dropped.
//
// The form keeps the block folder it was last loaded for, the previewed block (owned) and the
// list row it was read for, so that a click on that row reads nothing again. A stay-on-top tool
// window, not modal.

#include "document/TPaintBoxExt.h"
#include "model/engine/TLMDrawEngine.h"
#include "model/figures/TFigure.h"

#include <QWidget>

#include <functional>
#include <memory>

class QComboBox;
class QListWidget;
class QMenu;
class QToolButton;

namespace kredix {

class TBlockForm : public QWidget {
    Q_OBJECT
public:
    static constexpr int kPreviewSize = 106;
    // The preview scales a block so that its larger side is this many pixels (1 mm = 1 pixel).
    static constexpr double kPreviewFit = 105.0;

    explicit TBlockForm(QWidget* parent = nullptr);
    ~TBlockForm() override;

    // Told that the libraries of the folder changed (kind 0), so that they are listed again.
    std::function<void(int kind)> OnLibrariesChanged;

    QComboBox* ComboBox1() const { return FComboBox; }
    QListWidget* BlockLBox() const { return FBlockList; }
    QToolButton* SpeedButton1() const { return FNewButton; }
    QToolButton* SpeedButton2() const { return FRemoveButton; }
    QToolButton* SpeedButton3() const { return FAddButton; }
    TPaintBoxExt* BlockBox() const { return FBlockBox; }
    QMenu* PopupMenu1() const { return FMenu; }

    // The block folder (ending with a separator) the libraries were last listed from.
    const QString& BlockLibFolder() const { return FBlockLibFolder; }
    void SetBlockLibFolder(const QString& folder) { FBlockLibFolder = folder; }
    const TFigure* PreviewFigure() const { return FPreviewFigure.get(); }
    int PreviewIndex() const { return FPreviewIndex; }

    // Lists the chosen library's names, sorted, and previews the first.
    void LoadLibrary();
    // Reads the selected name's block file and shows it, scaled and centred; a load, a removal and
    // a click all preview through it.
    void ShowBlockPreview();

    // Event handlers.
    void ComboBox1Click();
    void BlockLBoxClick();
    void NewLibrary1Click();
    void AddBlocksToLibrary1Click();
    void RemoveFromLibrary1Click();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildControls();
    void BuildMenu();
    void BlockPaint(QPainter& painter);
    void FitPreview();
    // The file of the chosen library (as the folder lists it), or empty.
    QString ChosenLibraryFile() const;
    QString BlockFile(const QString& name) const;
    QStringList ListedNames() const;
    void ShowNames(QStringList names);
    void SaveLibrary();
    // Writes a library file; false, after the error box, when it could not be written.
    bool WriteLibraryFile(const QString& fileName, const QStringList& names);
    bool HandleListDrag(QEvent* event);

    QComboBox* FComboBox;
    QListWidget* FBlockList;
    QToolButton* FNewButton;
    QToolButton* FAddButton;
    QToolButton* FRemoveButton;
    TPaintBoxExt* FBlockBox;
    QMenu* FMenu;

    QString FBlockLibFolder;
    std::unique_ptr<TFigure> FPreviewFigure;
    TLMDrawEngine FPreviewEngine;
    int FPreviewIndex = -1;
    QPoint FPressPos;
    bool FPressed = false;
};

} // namespace kredix

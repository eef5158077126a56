#pragma once
// TLayerD: the form of the layer dialog, "Warstwy": a top bar with the menu button and the
// active layer's name, and a grid as wide as the window with one row per layer (its name, a mark
// when it is visible, a mark when it is grayed). The menu button opens the layer commands;
// choosing a cell sends the command of its column with the row as index. The form only sends
// commands (OnLayerCommand); its component runs them and fills the grid. A stay-on-top tool
// window, not modal.

#include <QWidget>

#include <functional>

class QLabel;
class QMenu;
class QTableWidget;
class QToolButton;

namespace kredix {

class TLayerD : public QWidget {
    Q_OBJECT
public:
    // Layer command kinds that the form sends; the menu items carry theirs as tags.
    enum : int {
        kNewLayer = 0,
        kDeleteLayer = 1,
        kMergeVisible = 2,
        kMergeAll = 3,
        kGrayInactive = 4,
        kHideInactive = 5,
        kSetActive = 6,
        kToggleVisible = 7,
        kToggleGrayed = 8,
        kShowAll = 9,
    };
    static constexpr int kMarkColumnWidth = 18;
    static constexpr int kRowHeight = 20;

    explicit TLayerD(QWidget* parent = nullptr);

    // Where the commands go; nowhere while empty.
    std::function<void(int kind, const QString& text, int index)> OnLayerCommand;

    QToolButton* But() const { return FBut; }
    QLabel* ActiveLabel() const { return FActiveLabel; }
    QTableWidget* Grid() const { return FGrid; }
    QMenu* pMenu() const { return FMenu; }
    // The menu item whose tag is the command kind, or nullptr.
    QAction* MenuItem(int kind) const;

    // Event handlers.
    void ButClick();
    void NewLayer1Click();
    void DeleteLayer1Click(int tag);
    void GridSelectCell(int column, int row);

private:
    void BuildTopBar();
    void BuildGrid();
    void FitColumns();
    void BuildMenu();
    void Send(int kind, const QString& text, int index);

    QWidget* FTopBar;
    QToolButton* FBut;
    QLabel* FActiveLabel;
    QTableWidget* FGrid;
    QMenu* FMenu;
};

} // namespace kredix

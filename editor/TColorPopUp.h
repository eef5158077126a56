#pragma once
// The colour palette popup: 50 owner-drawn items in 5 columns of 10, each item's tag a colour
// ($00BBGGRR), plus the layer's colour (-255, "L") and "More Colors" (-500, "M"), which asks
// for any colour. The popup owns its items (as QObject children) and the palette widget that
// paints and clicks them.

#include "platform/canvas/TColor.h"

#include <QMenu>

#include <array>
#include <functional>

class QPainter;

namespace kredix {

class TColorPopUp : public QMenu {
    Q_OBJECT

public:
    static constexpr int kColumns = 5;
    static constexpr int kRows = 10;
    static constexpr int kItemCount = kColumns * kRows;

    // Called after a click with the clicked item and the chosen colour.
    using TSelectColorEvent = std::function<void(QAction* item, TColor color)>;
    // Asks for any colour, starting at color; true with color set when confirmed.
    using TColorChooser = std::function<bool(QWidget* owner, TColor& color)>;

    explicit TColorPopUp(QWidget* owner = nullptr);

    TColor Color() const { return FColor; }
    // Checks every item tagged color (the last becomes CheckedItem) and stores color.
    void SetColor(TColor color);
    // The item that carries the check mark; nullptr when none does.
    QAction* CheckedItem() const { return FCheckedItem; }

    // Items column by column, top to bottom; an item's tag is its data() as an int.
    QAction* Item(int column, int row) const { return FItems[std::size_t(column * kRows + row)]; }
    static TColor Tag(const QAction* item);

    void SetOnSelectColor(TSelectColorEvent handler) { FOnSelectColor = std::move(handler); }
    void SetColorChooser(TColorChooser chooser) { FChooser = std::move(chooser); }

    // What a click on an item does (the palette widget calls it).
    void ItemClick(QAction* item);
    // Paints one item into rect; selected is the item under the mouse.
    void DrawItem(QPainter& painter, const QAction* item, const QRect& rect, bool selected) const;

    QWidget* PaletteWidget() const { return FPalette; }

private:
    void CreateItems();
    void UncheckAll();

    std::array<QAction*, kItemCount> FItems{};
    QAction* FCheckedItem = nullptr;
    TColor FColor = 0;
    TSelectColorEvent FOnSelectColor;
    TColorChooser FChooser;
    QWidget* FPalette = nullptr;
};

} // namespace kredix

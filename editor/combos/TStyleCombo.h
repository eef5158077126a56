#pragma once
// TStyleCombo: a drop-down list that shows line and fill styles as pictures. Every entry is
// drawn by DrawItem through the program's canvas, in the list and in the closed box alike; the
// entry's index is the style's value. A subclass fills its entries once, when it is made
// (FillItems), and selects the first; they stay as they are for the control's life, so the
// choice never falls back to the first entry by itself.

#include "platform/canvas/TCanvas.h"
#include "platform/canvas/TRect.h"

#include <QComboBox>
#include <QImage>

namespace kredix {

class TStyleCombo : public QComboBox {
    Q_OBJECT
public:
    static constexpr int kItemHeight = 18;

    explicit TStyleCombo(QWidget* parent = nullptr);

    // Clears the entries, adds the class's own and selects the first; nothing here.
    virtual void FillItems() {}
    // Draws entry index into rect; the canvas's brush is the entry's background (the selection's
    // colour for the chosen entry of the open list). Here: the entry's text.
    virtual void DrawItem(TCanvas& canvas, int index, const TRect& rect) const;

    // The picture of entry index at size as the list shows it.
    QImage ItemImage(int index, QSize size, bool selected) const;

protected:
    void paintEvent(QPaintEvent* event) override;
    // The rectangle filled with the canvas's brush, as every entry begins.
    static void FillItemRect(TCanvas& canvas, const TRect& rect);
    // The outline of rect in the brush's colour.
    static void FrameItemRect(TCanvas& canvas, const TRect& rect);
};

} // namespace kredix

#pragma once
// The menu items that show commands. TCommandmenuItem shows a caption and a glyph and is painted
// by TCommandMenuStyle while it is owner-drawn (the menu bar's top-level entries are drawn by the
// platform). TColorMnItem opens the 5 x 10 colour grid of a TColorPopUp as its submenu and shows
// the current colour; TOptionsMenuItem opens a TOptionsPopUp over the option pictures and shows
// the chosen one. The items keep no link to their command: the command connects to triggered or
// sets the selection handlers.
//
// Ownership: an item belongs to the menu it was made for; the colour and options items own their
// submenus and free them with themselves.

#include "editor/TColorPopUp.h"
#include "editor/gui/bars/TOptionsPopUp.h"

#include <QAction>
#include <QImage>
#include <QPointer>

#include <functional>

class QFontMetrics;
class QPainter;
class QPalette;

namespace kredix {

class TCommandmenuItem : public QAction {
    Q_OBJECT
public:
    TCommandmenuItem(const QString& caption, const QImage& glyph, QObject* owner);

    const QImage& Glyph() const { return FGlyph; }
    bool OwnerDraw() const { return FOwnerDraw; }
    void SetOwnerDraw(bool ownerDraw) { FOwnerDraw = ownerDraw; }

    // The item's size for the menu's font.
    virtual QSize MeasureItem(const QFontMetrics& metrics) const;
    // Paints the item into rect: selected is the item under the mouse.
    virtual void DrawItem(QPainter& painter, const QRect& rect, bool selected, const QPalette& palette) const;

protected:
    // The caption in black, or embossed in white and gray when disabled.
    void DrawCaption(QPainter& painter, int x, int y) const;

private:
    QImage FGlyph;
    bool FOwnerDraw = true;
};

class TColorMnItem : public TCommandmenuItem {
    Q_OBJECT
public:
    TColorMnItem(const QString& caption, const QImage& glyph, QObject* owner);
    ~TColorMnItem() override;

    TColorPopUp* Grid() const { return FGrid; }
    TColor Color() const { return FGrid->Color(); }
    // Checks the cell of the colour (none when no cell has it) and makes it current.
    void SetColor(TColor color) { FGrid->SetColor(color); }
    // Called with the current colour after every cell click ("More Colors" cancelled too).
    void SetOnSelectColor(std::function<void(TColor)> handler);

    QSize MeasureItem(const QFontMetrics& metrics) const override;
    void DrawItem(QPainter& painter, const QRect& rect, bool selected, const QPalette& palette) const override;

private:
    QPointer<TColorPopUp> FGrid;
};

class TOptionsMenuItem : public TCommandmenuItem {
    Q_OBJECT
public:
    TOptionsMenuItem(const QString& caption, const QImage& glyph, const std::vector<QImage>& pictures,
                     const QStringList& texts, bool showText, QObject* owner);
    ~TOptionsMenuItem() override;

    TOptionsPopUp* Options() const { return FOptions; }
    int ItemIndex() const { return FOptions->ItemIndex(); }
    void SetItemIndex(int index) { FOptions->SetItemIndex(index); }
    void SetOnSelect(std::function<void(int)> handler) { FOptions->SetOnSelect(std::move(handler)); }

    QSize MeasureItem(const QFontMetrics& metrics) const override;
    void DrawItem(QPainter& painter, const QRect& rect, bool selected, const QPalette& palette) const override;

private:
    QPointer<TOptionsPopUp> FOptions;
    std::vector<QImage> FPictures;
};

} // namespace kredix

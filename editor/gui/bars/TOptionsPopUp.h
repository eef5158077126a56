#pragma once
// The picture lists of options commands. TOptionsList paints one entry per option text (the
// option's picture, and its text when texts are shown), checks the selected one and reports a
// click; TOptionsPopUp is a popup menu holding one such list (a QWidgetAction), opened with
// popup() and closed by the click. The options menu item uses a TOptionsPopUp as its submenu.
//
// Entries exist only when both the picture list and the text list have been given (the text
// list may be empty: then there are no entries). An entry's tag is its index, its hint its text.

#include <QImage>
#include <QMenu>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <vector>

namespace kredix {

class TOptionsList : public QWidget {
    Q_OBJECT
public:
    using TSelectEvent = std::function<void(int index)>;

    TOptionsList(const std::vector<QImage>& pictures, const QStringList& texts, bool showText,
                 QWidget* parent = nullptr);

    int ItemIndex() const { return FIndex; }
    // Checks the entry of index (none when no entry has it).
    void SetItemIndex(int index);
    int Count() const { return static_cast<int>(FTexts.size()); }
    QSize EntrySize() const;
    QRect EntryRect(int index) const;
    void SetOnSelect(TSelectEvent handler) { FOnSelect = std::move(handler); }
    // A click on entry index: it becomes the checked one, then the handler hears of it.
    void EntryClick(int index);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    int EntryAt(QPoint p) const;
    void PaintEntry(QPainter& painter, int index) const;

    std::vector<QImage> FPictures;
    QStringList FTexts;
    bool FShowText;
    int FIndex = 0;
    int FHot = -1;
    TSelectEvent FOnSelect;
};

class TOptionsPopUp : public QMenu {
    Q_OBJECT
public:
    TOptionsPopUp(const std::vector<QImage>& pictures, const QStringList& texts, bool showText,
                  QWidget* owner = nullptr);

    TOptionsList* List() const { return FList; }
    int ItemIndex() const { return FList->ItemIndex(); }
    void SetItemIndex(int index) { FList->SetItemIndex(index); }
    void SetOnSelect(TOptionsList::TSelectEvent handler);

private:
    TOptionsList* FList;
};

} // namespace kredix

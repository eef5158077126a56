#pragma once
// The flat buttons that show commands on toolbars: TCommandButton shows a glyph or a caption;
// TColorCommandButton adds a colour swatch, TOptionsCommandButton the chosen option's picture and
// TListCommandButton a command list's caption, each with a drop arrow. A button keeps copies of
// what it shows and no link to its command: the command connects to its signals (clicked,
// Entered, Left), so a button that outlives its command for a moment reaches nothing.
//
// Buttons never change their own down state: a click only reports itself, and the command sets
// the button down or up (checkable buttons) as its state says.

#include <QImage>
#include <QToolButton>

#include "platform/canvas/TColor.h"

namespace kredix {

class TCommandButton : public QToolButton {
    Q_OBJECT
public:
    explicit TCommandButton(QWidget* owner = nullptr);

    const QImage& Glyph() const { return FGlyph; }
    void SetGlyph(const QImage& glyph);
    const QString& Caption() const { return FCaption; }
    void SetCaption(const QString& caption);
    // Where the caption starts; 0 until the first paint fixes it (or a class sets it).
    int TextX() const { return FTextX; }
    void SetTextX(int x) { FTextX = x; }

signals:
    void Entered();
    void Left();

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void nextCheckState() override {}

    // What the class paints after the common painting.
    virtual void PaintExtra(QPainter&) {}
    // The black drop arrow at the right, with an etched edge left of it while the mouse is over.
    void PaintDropArrow(QPainter& painter);

private:
    QImage FGlyph;
    QString FCaption;
    int FTextX = 0;
};

class TColorCommandButton : public TCommandButton {
    Q_OBJECT
public:
    explicit TColorCommandButton(QWidget* owner = nullptr);

    TColor Color() const { return FColor; }
    void SetColor(TColor color);

protected:
    void PaintExtra(QPainter& painter) override;

private:
    TColor FColor = clLayerColor;
};

class TOptionsCommandButton : public TCommandButton {
    Q_OBJECT
public:
    explicit TOptionsCommandButton(QWidget* owner = nullptr);

    int OptionIndex() const { return FIndex; }
    // Shows the picture of option index as the glyph: drawn at the top-left of a glyph as wide
    // as the picture and 16 high. An index past the pictures leaves the glyph as it was.
    void ShowOption(int index, const std::vector<QImage>& pictures);

protected:
    void PaintExtra(QPainter& painter) override;

private:
    int FIndex = 0;
};

class TListCommandButton : public TCommandButton {
    Q_OBJECT
public:
    explicit TListCommandButton(QWidget* owner = nullptr);

    // On the definition's first toolbar the button looks like a menu-bar entry: no arrow.
    bool MenuBarLook() const { return FMenuBarLook; }
    void SetMenuBarLook(bool menuBarLook) { FMenuBarLook = menuBarLook; }

protected:
    void PaintExtra(QPainter& painter) override;

private:
    bool FMenuBarLook = false;
};

} // namespace kredix

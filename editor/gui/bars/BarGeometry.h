#pragma once
// The sizes and text positions of the controls that show commands on toolbars and in menus, as
// plain functions of what the control shows, so that the controls and their tests share them.
// Widths are in pixels; caption widths are measured in the controls' font.

#include <QFont>
#include <QSize>
#include <QString>

namespace kredix {

// The font of every command control: "Tahoma" of size 8 (or the platform's stand-in for it).
QFont CommandControlFont();
// Width of text in the command controls' font.
int CaptionWidth(const QString& text);

// Side of the separator before a control.
constexpr int kSeparatorSize = 10;
// Speed-button default and the narrowest any button gets.
constexpr int kGlyphButtonWidth = 23;
constexpr int kButtonHeight = 22;
constexpr int kMinButtonWidth = 22;
// Style combos and the text-size combo.
constexpr int kStyleComboWidth = 90;
constexpr int kTextSizeComboWidth = 45;
// A command-list button on the first toolbar looks like a menu-bar entry.
constexpr int kMenuBarButtonHeight = 18;

// A base or file-name command's button: 23 x 22 with a glyph, else the caption + 8 (at least 22).
QSize PlainButtonSize(bool hasGlyph, int captionWidth);
// A toggle command's button: 22 wide with a glyph, else the caption + 8 (at least 22).
QSize ToggleButtonSize(bool hasGlyph, int captionWidth);
// A colour command's button: 38 with a glyph, else 16 + caption + 10, at least 22, then 10 more
// for the drop arrow.
QSize ColorButtonSize(bool hasGlyph, int captionWidth);
// An options command's button: its picture width + 16.
QSize OptionsButtonSize(int pictureWidth);
// A command-list button: (0 on the first toolbar, else 10) + (22 when it shows a glyph) + caption
// + 8, at least 22; 18 high on the first toolbar.
QSize ListButtonSize(bool firstToolbar, bool showsGlyph, int captionWidth);

// Where a button's caption starts: glyph width + 8 with a glyph, else 2.
int PlainTextX(bool hasGlyph, int glyphWidth);
// A colour button's caption: 40 with a glyph, else 25.
int ColorTextX(bool hasGlyph);
// A command-list button on the first toolbar starts its caption at 4.
constexpr int kMenuBarTextX = 4;
// A caption's top: 4 on buttons taller than 21 pixels, else 2.
int TextY(int buttonHeight);

// Menu items: a command item shows its caption at kCommandMenuTextX (after its glyph), a colour
// item at kColorMenuTextX (after its glyph and swatch), an options item kOptionsMenuTextGap after
// the picture it shows. Each is as wide as its caption's end plus kMenuTextRightSpace, so that
// the whole caption shows; a command item is 24 high, the others 22.
constexpr int kCommandMenuTextX = 24;
constexpr int kColorMenuTextX = 38;
constexpr int kOptionsMenuTextGap = 7;
constexpr int kMenuTextRightSpace = 8;
QSize CommandMenuItemSize(int captionWidth);
QSize ColorMenuItemSize(int captionWidth);
// widestPictureWidth: the widest of the pictures the item may show.
QSize OptionsMenuItemSize(int captionWidth, int widestPictureWidth);
// An entry of an options list: the first picture's width (+ text + 8 when texts are shown) and
// its height + 12; 4 x 22 when the list has no first picture.
QSize OptionsEntrySize(QSize firstPicture, bool showText, int textWidth);

} // namespace kredix

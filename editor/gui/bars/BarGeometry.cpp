#include "editor/gui/bars/BarGeometry.h"

#include <QFontMetrics>

#include <algorithm>

namespace kredix {

// Made once, when first asked for (the application's fonts exist by then), and kept for the
// process: every control and caption measure uses them.
QFont CommandControlFont()
{
    static const QFont* font = [] {
        auto* made = new QFont(QStringLiteral("Tahoma"));
        made->setPointSize(8);
        return made;
    }();
    return *font;
}

int CaptionWidth(const QString& text)
{
    static const QFontMetrics* metrics = new QFontMetrics(CommandControlFont());
    return metrics->horizontalAdvance(text);
}

QSize PlainButtonSize(bool hasGlyph, int captionWidth)
{
    if (hasGlyph)
        return {kGlyphButtonWidth, kButtonHeight};
    return {std::max(captionWidth + 8, kMinButtonWidth), kButtonHeight};
}

QSize ToggleButtonSize(bool hasGlyph, int captionWidth)
{
    const int width = hasGlyph ? 22 : captionWidth + 8;
    return {std::max(width, kMinButtonWidth), kButtonHeight};
}

QSize ColorButtonSize(bool hasGlyph, int captionWidth)
{
    const int width = hasGlyph ? 38 : 16 + captionWidth + 10;
    return {std::max(width, kMinButtonWidth) + 10, kButtonHeight};
}

QSize OptionsButtonSize(int pictureWidth)
{
    return {pictureWidth + 16, kButtonHeight};
}

QSize ListButtonSize(bool firstToolbar, bool showsGlyph, int captionWidth)
{
    const int width = (firstToolbar ? 0 : 10) + (showsGlyph ? 22 : 0) + captionWidth + 8;
    return {std::max(width, kMinButtonWidth), firstToolbar ? kMenuBarButtonHeight : kButtonHeight};
}

int PlainTextX(bool hasGlyph, int glyphWidth)
{
    return hasGlyph ? glyphWidth + 8 : 2;
}

int ColorTextX(bool hasGlyph)
{
    return hasGlyph ? 40 : 25;
}

int TextY(int buttonHeight)
{
    return buttonHeight > 21 ? 4 : 2;
}

QSize CommandMenuItemSize(int captionWidth)
{
    return {kCommandMenuTextX + captionWidth + kMenuTextRightSpace, 24};
}

QSize ColorMenuItemSize(int captionWidth)
{
    return {kColorMenuTextX + captionWidth + kMenuTextRightSpace, 22};
}

QSize OptionsMenuItemSize(int captionWidth, int widestPictureWidth)
{
    return {widestPictureWidth + kOptionsMenuTextGap + captionWidth + kMenuTextRightSpace, 22};
}

QSize OptionsEntrySize(QSize firstPicture, bool showText, int textWidth)
{
    if (firstPicture.isEmpty())
        return {4, 22};
    const int width = firstPicture.width() + (showText ? textWidth + 8 : 0);
    return {width, firstPicture.height() + 12};
}

} // namespace kredix

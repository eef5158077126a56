#pragma once
// TText: the single-line text figure. A string drawn in a font at any angle, with a height in
// millimetres, a character width (a factor of the face's average width, the face's own, or an
// absolute width) and a letter spacing. Point 1 is the anchor, the corner where the text starts;
// points 2 to 4 are the other corners of the box the text covers, rebuilt from point 1, the
// measured size and the text angle (Angle2) whenever the text has changed. The box is measured
// from the face's design metrics, so it is the same at every zoom and on every device.
//
// The font holds the face name, the character set and the style bits; its size is not used
// (the height is Height) and its colour follows Color. Owns nothing but its values.

#include "model/figures/TFigure.h"
#include "platform/canvas/TFont.h"

#include <QString>

namespace kredix {

class TText : public TFigure {
public:
    // Class tags of the record.
    static constexpr std::uint8_t kTagOldHeight = 20; // tenths of a millimetre
    static constexpr std::uint8_t kTagColor = 21;
    static constexpr std::uint8_t kTagBold = 90;
    static constexpr std::uint8_t kTagItalic = 91;
    static constexpr std::uint8_t kTagStrikeOut = 92;
    static constexpr std::uint8_t kTagUnderline = 93;
    static constexpr std::uint8_t kTagText = 180;
    static constexpr std::uint8_t kTagFontName = 181;
    static constexpr std::uint8_t kTagRatio = 220;
    static constexpr std::uint8_t kTagHeight = 221;
    static constexpr std::uint8_t kTagSpacing = 222;

    // Font style bits as SetTextValue kind 11 and FontStyle take them.
    static constexpr std::uint8_t kStyleBold = 1;
    static constexpr std::uint8_t kStyleItalic = 2;
    static constexpr std::uint8_t kStyleUnderline = 4;
    static constexpr std::uint8_t kStyleStrikeOut = 8;

    // Most characters a text holds: every draw lays out the whole line, so a longer one would
    // make each repaint slow. A longer text is cut to this length with a message.
    static constexpr qsizetype kMaxTextLength = 10000;

    explicit TText(const TFigureArgs& args) : TFigure(args) {}

    static const TFigureClass& Class();
    const TFigureClass& GetClass() const override { return Class(); }

    // A text at (x, y). With a drawing it is measured at once and points 2 to 4 placed (an
    // estimate: Changed stays set, so the first draw measures again); without one all four
    // points are (x, y).
    static std::unique_ptr<TText> Create(const QString& text, double x, double y, double height, double ratio,
                                         const QString& fontName, int charset, TColor color, TLayer* layer,
                                         std::uint8_t real, TFigureHost* drawing);

    const QString& GetText() const { return FText; }
    // Cut to kMaxTextLength with a message when longer.
    void SetText(const QString& text) { FText = BoundedText(text); }
    const TFont& GetFont() const { return FFont; }
    void SetFont(const TFont& font) { FFont = font; }
    TColor GetColor() const { return FColor; }
    void SetColor(TColor color) { FColor = color; }
    double GetHeight() const { return FHeight; }
    void SetHeight(double height) { FHeight = height; }
    double GetRatio() const { return FRatio; }
    void SetRatio(double ratio) { FRatio = ratio; }
    double GetSpacing() const { return FSpacing; }
    void SetSpacing(double spacing) { FSpacing = spacing; }
    double GetBoxWidth() const { return FBoxWidth; }
    double GetBoxHeight() const { return FBoxHeight; }
    // The font's style bits (kStyle...), and setting them all at once.
    std::uint8_t FontStyle() const;
    void SetFontStyle(std::uint8_t style);

    // Points 2 to 4 (current and unrotated) from point 1, the box size and the text angle; the
    // rotation centre is reset so the next rotation starts from the current points.
    void UpdateBox();
    // Text angle := the direction from point 1 to point 2.
    void UpdateAngle();

    void CreateHandles() override;
    void Initialize() override;
    bool EditContent() override;
    void Rotate(TDoublePoint centre, double angle) override;
    void Mirror(TDoublePoint a, TDoublePoint b) override;
    bool SetTextValue(std::uint8_t kind, const QString& text, double number, std::uint8_t value,
                      std::uint8_t flag) override;
    void Scale(TDoublePoint centre, double sx, double sy) override;
    bool HitTest(double x, double y) const override;
    std::unique_ptr<TFigure> Clone() const override;
    void Draw(TLMDrawEngine& engine, bool grayed) override;
    bool ClickStep(int n, double x, double y) override;
    void DragHandle(TFigureHost* drawing, TModPoint& handle, TFigure& ghost, double x, double y,
                    TShiftState shift) override;
    void FillPopupMenu(TMenuItem& menu, int& nextTag) override;
    void PopupCommand(int tag) override;
    void SaveToStream(TRecordWriter& writer) const override;
    void ReadProperty(const TRecordField& field) override;

protected:
    // The style bits are written only when set, so a reload clears them first.
    void ResetClassProperties() override;

private:
    // The text itself, or its first kMaxTextLength characters after a message saying so.
    static QString BoundedText(const QString& text);
    // BoxWidth and BoxHeight from the design measure of the text.
    void MeasureBox();
    void DrawGhostBox(TLMDrawEngine& engine);
    void SetStyleBit(std::uint8_t bit, bool on);
    // The text's properties after a finished handle drag (w0: the box width before it).
    void ApplyHandleDrag(int index, double w0);

    QString FText;
    TFont FFont;
    TColor FColor = clBlack;
    double FHeight = 0.0;
    double FRatio = 0.0;
    double FSpacing = 0.0;
    double FBoxWidth = 0.0;
    double FBoxHeight = 0.0;
};

} // namespace kredix

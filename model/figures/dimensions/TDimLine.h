#pragma once
// TDimLine: the base of the four dimension figures (horizontal, vertical, aligned, circle). It
// holds the label (a caption, or a prefix, the measured value and a suffix), the label's font,
// the text alignment, the end marks, the placement and the map scale, and does what the four
// kinds share: the label text, handles, the creation clicks, handle drags, the hit region and
// bounds, the context menu and the common tags of the record. Each kind says what it measures,
// where point 3 goes and which engine primitive draws it. Not registered: only its kinds are.
//
// Points 1 and 2 are the measured points; point 3 places the dimension line (the circle kind
// keeps it but neither draws nor stores it). The hit region is built by the engine while
// drawing; a dimension that has not been drawn yet builds it on demand without drawing, so its
// bounds and hit test never depend on a prior draw.

#include "model/engine/TDimensionStyle.h"
#include "model/figures/TFigure.h"
#include "model/figures/TMenuItem.h"

#include <QString>

#include <array>
#include <initializer_list>

namespace kredix {

class TDimLine : public TFigure {
public:
    // Tags of the class part that every kind writes, in this order, before its own.
    static constexpr std::uint8_t kTagOldFontHeight = 20; // tenths of a millimetre
    static constexpr std::uint8_t kTagCaption = 180;
    static constexpr std::uint8_t kTagPrefix = 181;
    static constexpr std::uint8_t kTagSuffix = 182;
    static constexpr std::uint8_t kTagFontName = 183;
    static constexpr std::uint8_t kTagFontHeight = 220;
    static constexpr std::uint8_t kTagBold = 90;
    static constexpr std::uint8_t kTagItalic = 91;
    static constexpr std::uint8_t kTagAutoValue = 92;

    // The diameter sign, the circle dimension's prefix.
    static constexpr char16_t kDiameterSign = u'\u00D8';

    explicit TDimLine(const TFigureArgs& args) : TFigure(args) {}

    // A new dimension of the given kind's class with its defaults; the caller sets its points.
    static std::unique_ptr<TDimLine> Create(const TFigureClass& kind, TLayer* layer, std::uint8_t real,
                                            TFigureHost* drawing);

    const QString& GetCaption() const { return FCaption; }
    void SetCaption(const QString& caption) { FCaption = caption; }
    const QString& GetPrefix() const { return FPrefix; }
    void SetPrefix(const QString& prefix) { FPrefix = prefix; }
    const QString& GetSuffix() const { return FSuffix; }
    void SetSuffix(const QString& suffix) { FSuffix = suffix; }
    bool GetAutoValue() const { return FAutoValue; }
    void SetAutoValue(bool on) { FAutoValue = on; }
    std::uint8_t GetTextAlign() const { return FTextAlign; }
    void SetTextAlign(std::uint8_t align) { FTextAlign = align; }
    const QString& GetFontName() const { return FFontName; }
    void SetFontName(const QString& name) { FFontName = name; }
    double GetFontHeight() const { return FFontHeight; }
    void SetFontHeight(double height) { FFontHeight = height; }
    bool GetBold() const { return FBold; }
    void SetBold(bool on) { FBold = on; }
    bool GetItalic() const { return FItalic; }
    void SetItalic(bool on) { FItalic = on; }
    std::uint8_t GetEndStyle() const { return FEndStyle; }
    void SetEndStyle(std::uint8_t style) { FEndStyle = style; }
    std::uint8_t GetPlacement() const { return FPlacement; }
    void SetPlacement(std::uint8_t placement) { FPlacement = placement; }
    int GetMapScale() const { return FMapScale; }

    // The label as the next draw shows it: empty for a ghost; the caption without the automatic
    // value; otherwise prefix, the measured value at the drawing's map scale (the last one known
    // without a drawing), and suffix.
    QString LabelText() const;
    // The measured length at the map scale as the label shows it.
    virtual QString ValueText(double length, int mapScale) const;
    // The measured length in millimetres on the page.
    virtual double MeasuredLength() const = 0;
    // Point 3 from a candidate point: kept on the dimension line's height, abscissa or offset
    // and brought to the middle of the measured points.
    virtual void CentrePoint3(TDoublePoint candidate) = 0;
    // The automatic placement while the dimension is made or resized; none for most kinds.
    virtual void AutoPlace() {}
    // Ghosts of the kinds with a horizontal-label flag start with it off.
    virtual void ClearFlat() {}

    void CreateHandles() override;
    void Initialize() override;
    void GetBounds(double& maxX, double& maxY, double& minX, double& minY) const override;
    bool HitTest(double x, double y) const override;
    std::unique_ptr<TFigure> Clone() const override;
    void Draw(TLMDrawEngine& engine, bool grayed) override;
    bool ClickStep(int n, double x, double y) override;
    void MoveStep(int n, double x, double y) override;
    std::unique_ptr<TFigure> CreateGhost() const override;
    bool DragHandleGhost(TFigureHost* drawing, TModPoint& handle, TFigure& ghost, double x, double y,
                         TShiftState shift) override;
    void DragHandle(TFigureHost* drawing, TModPoint& handle, TFigure& ghost, double x, double y,
                    TShiftState shift) override;
    void PopupCommand(int tag) override;
    void SaveToStream(TRecordWriter& writer) const override;
    void ReadProperty(const TRecordField& field) override;

protected:
    // The kind's engine primitive.
    virtual void DrawDimension(TLMDrawEngine& engine, const TDimensionStyle& style, TRegion& region) const = 0;
    // The kind's own fields of the style (flags of the aligned and circle kinds).
    virtual void CompleteStyle(TDimensionStyle&, bool /*grayed*/) const {}
    // The kind's fields copied into a clone or ghost of the same kind.
    virtual void CopyKindFields(TDimLine& target) const;
    // The kind's tags after the common ones; a tag the kind does not know is ignored.
    virtual void SaveKindTags(TRecordWriter& writer) const = 0;
    virtual void ReadKindTag(const TRecordField& field) = 0;
    // Whether the kind reads the older font-height tag 20.
    virtual bool ReadsOldFontHeight() const { return true; }
    // The kind's menu command at offset (tag - MenuBase); an offset without effect does nothing.
    virtual void MenuCommand(int offset) = 0;
    // The commands the horizontal, vertical and aligned kinds share (offsets 1 to 10); false for
    // another offset.
    bool LinearMenuCommand(int offset);
    // The text alignment, end style and placement that the linear kinds store as three byte tags
    // from firstTag on; ReadLinearTag is false for a tag outside the three.
    void SaveLinearTags(TRecordWriter& writer, std::uint8_t firstTag) const;
    bool ReadLinearTag(const TRecordField& field, std::uint8_t firstTag);
    // One entry of a kind's menu table: its offset from MenuBase, caption, the offset of the
    // submenu it goes into (kInMenu: the menu itself) and its check mark.
    struct TMenuEntry {
        int Offset;
        const QString& Caption;
        int Parent;
        bool Checked;
    };
    static constexpr int kInMenu = -1;
    // Adds the entries with tags from nextTag on, keeps the first in MenuBase and advances
    // nextTag by tagCount.
    void AddMenuEntries(TMenuItem& menu, int& nextTag, std::initializer_list<TMenuEntry> entries, int tagCount);
    // The menu of the horizontal and vertical kinds (offsets 0 to 18): end style, caption, text
    // position and the label placement submenu, whose caption and seven placements (in the order
    // of the stored placement values) each kind names.
    void AddLinearMenu(TMenuItem& menu, int& nextTag, const QString& placementMenu,
                       const std::array<const QString*, 7>& placements);
    // The number of points the kind measures and bounds by.
    virtual int DimensionPoints() const { return 3; }
    // The caption prompt of the menu.
    void AskCaption();
    // The style of the label and lines in the given colour, without the kind's own fields.
    TDimensionStyle StyleOf(TColor color) const;

private:
    // The hit region of the last draw, or one built now without drawing; none without an engine.
    TRegion HitRegion() const;
    int CurrentMapScale() const;
    TColor LineColor(bool grayed) const;

    QString FCaption;
    QString FPrefix;
    QString FSuffix;
    bool FAutoValue = true;
    std::uint8_t FTextAlign = 1;
    QString FFontName;
    double FFontHeight = 6.0;
    bool FBold = false;
    bool FItalic = false;
    std::uint8_t FEndStyle = 1;
    std::uint8_t FPlacement = 0;
    int FMapScale = 1;
};

// The descriptor of a dimension kind: the ghost of a first click and the real dimension made
// from a finished ghost.
template <class T>
class TDimLineClassOf : public TFigureClassOf<T> {
public:
    explicit TDimLineClassOf(QString className) : TFigureClassOf<T>(std::move(className)) {}

    // A green ghost with all three points at (x, y), placement 0 (and not flat).
    std::unique_ptr<TFigure> CreateAt(double x, double y) const override
    {
        std::unique_ptr<TDimLine> ghost = TDimLine::Create(*this, nullptr, 0, nullptr);
        for (int i = 1; i <= 3; ++i) {
            ghost->SetBasePoint(i, {x, y});
            ghost->SetPoint(i, {x, y});
        }
        ghost->SetPenColor(TFigure::kGhostPenColor);
        ghost->SetPlacement(0);
        ghost->ClearFlat();
        return ghost;
    }

    // The real dimension: the ghost's measured points, point 3 made central from the ghost's,
    // and the ghost's placement and end marks.
    std::unique_ptr<TFigure> FinishCreate(TFigureHost* drawing, TLayer* layer, TFigure& temp) const override
    {
        std::unique_ptr<TDimLine> made = TDimLine::Create(*this, layer, 1, drawing);
        for (int i = 1; i <= 2; ++i) {
            made->SetBasePoint(i, temp.GetPoint(i));
            made->SetPoint(i, temp.GetPoint(i));
        }
        made->CentrePoint3(temp.GetPoint(3));
        if (const auto* ghost = dynamic_cast<const TDimLine*>(&temp)) {
            made->SetPlacement(ghost->GetPlacement());
            made->SetEndStyle(ghost->GetEndStyle());
        }
        return made;
    }
};

} // namespace kredix

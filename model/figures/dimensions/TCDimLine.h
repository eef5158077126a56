#pragma once
// TCDimLine: the diameter (circle) dimension. Measures the distance between points 1 and 2 and
// labels it in metres at the map scale (feet when the rulers are in inches), with the diameter
// sign as its prefix. It has two points; point 3 stays at their middle but is neither drawn nor
// stored. It turns about the middle of its points. Placement: 0 inside, 1 outside left,
// 2 outside right; Flat keeps the label horizontal, ThroughLine draws the whole line between
// the points ("Inner guide"), SecondLeader the leader away from the label ("Outer guide").

#include "model/figures/dimensions/TDimLine.h"

namespace kredix {

class TCDimLine : public TDimLine {
public:
    static constexpr std::uint8_t kTagFlat = 93;
    static constexpr std::uint8_t kTagTextAlign = 94;
    static constexpr std::uint8_t kTagEndStyle = 95;
    static constexpr std::uint8_t kTagPlacement = 96;
    static constexpr std::uint8_t kTagThroughLine = 97;
    static constexpr std::uint8_t kTagSecondLeader = 98;

    explicit TCDimLine(const TFigureArgs& args) : TDimLine(args) {}

    static const TFigureClass& Class();
    const TFigureClass& GetClass() const override { return Class(); }

    bool GetFlat() const { return FFlat; }
    void SetFlat(bool flat) { FFlat = flat; }
    bool GetThroughLine() const { return FThroughLine; }
    void SetThroughLine(bool on) { FThroughLine = on; }
    bool GetSecondLeader() const { return FSecondLeader; }
    void SetSecondLeader(bool on) { FSecondLeader = on; }

    QString ValueText(double length, int mapScale) const override;
    double MeasuredLength() const override;
    void CentrePoint3(TDoublePoint candidate) override;
    void ClearFlat() override { FFlat = false; }

    void Initialize() override;
    void CreateRotateHandles() override;
    bool ClickStep(int n, double x, double y) override;
    std::unique_ptr<TFigure> CreateGhost() const override;
    void FillPopupMenu(TMenuItem& menu, int& nextTag) override;

protected:
    void DrawDimension(TLMDrawEngine& engine, const TDimensionStyle& style, TRegion& region) const override;
    void CompleteStyle(TDimensionStyle& style, bool grayed) const override;
    void CopyKindFields(TDimLine& target) const override;
    void SaveKindTags(TRecordWriter& writer) const override;
    void ReadKindTag(const TRecordField& field) override;
    bool ReadsOldFontHeight() const override { return false; }
    void MenuCommand(int offset) override;
    int DimensionPoints() const override { return 2; }

private:
    bool FFlat = true;
    bool FThroughLine = false;
    bool FSecondLeader = true;
};

} // namespace kredix

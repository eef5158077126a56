#pragma once
// TLine: a two-point line with arrowheads by its row style. Its two ends can be bound to other
// figures (TEndBindings) and then follow them when they move. Owned like every figure; it owns
// nothing but the links of its ends, which it releases when it is freed.
//
// Class tag of the record: 90 the row style (byte).

#include "model/figures/TFigure.h"
#include "model/figures/basic/FigureSupport.h"
#include "model/figures/basic/TEndBindings.h"

namespace kredix {

class TLine : public TFigure {
public:
    static constexpr std::uint8_t kTagRowStyle = 90;
    // Colour of the marks at bound ends.
    static constexpr TColor kBoundEndColor = clRed;

    using TFigure::TFigure;
    ~TLine() override;

    static const TFigureClass& Class();
    const TFigureClass& GetClass() const override { return Class(); }

    static std::unique_ptr<TLine> Create(TLayer* layer, TFigureHost* drawing, std::uint8_t real, TDoublePoint p1,
                                         TDoublePoint p2, const TFigurePen& pen, std::optional<TRowStyle> rowStyle);

    // --- End binding ---------------------------------------------------------------------------
    TFigure* GetStartFigure() const { return FEnds.Get(TEndBindings::TEnd::Start); }
    TFigure* GetEndFigure() const { return FEnds.Get(TEndBindings::TEnd::End); }
    void BindStart(TFigure* figure) { FEnds.Bind(*this, TEndBindings::TEnd::Start, figure); }
    void BindEnd(TFigure* figure) { FEnds.Bind(*this, TEndBindings::TEnd::End, figure); }
    void Unbind() { FEnds.ReleaseAll(*this); }
    void FollowFigure(TFigure& figure, double dx, double dy) override;
    void ReleaseBindingsTo(TFigure& figure) override { FEnds.ForgetFigure(figure); }
    void ReleaseOwnBindings() override { Unbind(); }

    void Initialize() override;
    void Draw(TLMDrawEngine& engine, bool grayed) override;
    void DrawGuides(TLMDrawEngine& engine) override;
    void CreateHandles() override;
    bool HitTest(double x, double y) const override;
    bool ClickStep(int n, double x, double y) override;
    void MoveStep(int n, double x, double y) override;
    bool DragHandleGhost(TFigureHost* drawing, TModPoint& handle, TFigure& ghost, double x, double y,
                         TShiftState shift) override;
    void DragHandle(TFigureHost* drawing, TModPoint& handle, TFigure& ghost, double x, double y,
                    TShiftState shift) override;
    std::unique_ptr<TFigure> Clone() const override;
    void SaveToStream(TRecordWriter& writer) const override;
    void ReadProperty(const TRecordField& field) override;
    void GetVectors(TVector& list, TDoublePoint origin) const override;

protected:
    void ResetClassProperties() override;

private:
    void DrawShape(TLMDrawEngine& engine, const TStroke& stroke) const;

    TEndBindings FEnds;
};

// Shift and Ctrl held together: a finished end drag binds the end to the figure under it.
bool IsBindingShift(TShiftState shift);

} // namespace kredix

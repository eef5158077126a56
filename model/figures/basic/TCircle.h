#pragma once
// TCircle: a circle given by its centre (point 1) and the radius (TFigure::Radius). Handles,
// bounds and the ring hit test are those of the base class's centre-and-radius kind.
//
// Class tags of the record: 90 the brush style (byte), 20 the brush colour, 220 the radius
// (double); older records give the radius as 21 in tenths of a millimetre.

#include "model/figures/TFigure.h"
#include "model/figures/basic/FigureSupport.h"

namespace kredix {

class TCircle : public TFigure {
public:
    static constexpr std::uint8_t kTagBrushStyle = 90;
    static constexpr std::uint8_t kTagBrushColor = 20;
    static constexpr std::uint8_t kTagRadius = 220;
    static constexpr std::uint8_t kTagOldRadius = 21;
    static constexpr TColor kCentreMarkColor = clRed;

    using TFigure::TFigure;

    static const TFigureClass& Class();
    const TFigureClass& GetClass() const override { return Class(); }

    static std::unique_ptr<TCircle> Create(TLayer* layer, TFigureHost* drawing, std::uint8_t real, TDoublePoint centre,
                                           double radius, const TFigurePen& pen, const TFigureBrush& brush);

    void Initialize() override;
    void Draw(TLMDrawEngine& engine, bool grayed) override;
    void DrawGuides(TLMDrawEngine& engine) override;
    bool ClickStep(int n, double x, double y) override;
    void MoveStep(int n, double x, double y) override;
    bool DragHandleGhost(TFigureHost* drawing, TModPoint& handle, TFigure& ghost, double x, double y,
                         TShiftState shift) override;
    std::unique_ptr<TFigure> Clone() const override;
    void SaveToStream(TRecordWriter& writer) const override;
    void ReadProperty(const TRecordField& field) override;
    void GetVectors(TVector& list, TDoublePoint origin) const override;

protected:
    void ResetClassProperties() override;

private:
    void DrawShape(TLMDrawEngine& engine, bool grayed);
};

} // namespace kredix

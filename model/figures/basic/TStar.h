#pragma once
// TStar: a four-armed star about its centre (point 1) with its tips on the horizontal and
// vertical axes at the radius, and inner vertices on the diagonals at InnerPercent of the radius
// along each axis. Turning moves its centre but never the directions of its tips.
//
// Class tags of the record: 90 the brush style (byte), 20 the brush colour, 220 the radius
// (double), 22 InnerPercent.

#include "model/figures/TFigure.h"
#include "model/figures/basic/FigureSupport.h"

#include <array>

namespace kredix {

class TStar : public TFigure {
public:
    static constexpr std::uint8_t kTagBrushStyle = 90;
    static constexpr std::uint8_t kTagBrushColor = 20;
    static constexpr std::uint8_t kTagRadius = 220;
    static constexpr std::uint8_t kTagInnerPercent = 22;
    static constexpr int kDefaultInnerPercent = 25;
    static constexpr TColor kDepthHandleColor = 0x008000;
    // Index of the depth handle (the radius handles have 0).
    static constexpr int kDepthHandleIndex = 1;

    using TFigure::TFigure;

    static const TFigureClass& Class();
    const TFigureClass& GetClass() const override { return Class(); }

    static std::unique_ptr<TStar> Create(TLayer* layer, TFigureHost* drawing, std::uint8_t real, TDoublePoint centre,
                                         double radius, const TFigurePen& pen, const TFigureBrush& brush);

    int GetInnerPercent() const { return FInnerPercent; }
    void SetInnerPercent(int percent) { FInnerPercent = percent; }
    // The eight outline vertices in drawing order, from the left tip on.
    std::array<TDoublePoint, 8> Vertices() const;

    void Initialize() override;
    void Draw(TLMDrawEngine& engine, bool grayed) override;
    void CreateHandles() override;
    void GetBounds(double& maxX, double& maxY, double& minX, double& minY) const override;
    bool HitTest(double x, double y) const override;
    bool ClickStep(int n, double x, double y) override;
    void MoveStep(int n, double x, double y) override;
    std::unique_ptr<TFigure> CreateGhost() const override;
    // Radius handles set the ghost's radius; the depth handle its InnerPercent from how far left
    // of the centre the pointer is, measured in the own radius. A star of radius 0 keeps its
    // InnerPercent (there is nothing to measure in).
    bool DragHandleGhost(TFigureHost* drawing, TModPoint& handle, TFigure& ghost, double x, double y,
                         TShiftState shift) override;
    void DragHandle(TFigureHost* drawing, TModPoint& handle, TFigure& ghost, double x, double y,
                    TShiftState shift) override;
    std::unique_ptr<TFigure> Clone() const override;
    void SaveToStream(TRecordWriter& writer) const override;
    void ReadProperty(const TRecordField& field) override;

protected:
    void ResetClassProperties() override;

private:
    void DrawShape(TLMDrawEngine& engine, bool grayed);
    // Offset of the depth handle from the centre, in whole millimetres.
    double DepthOffset() const;

    int FInnerPercent = kDefaultInnerPercent;
};

} // namespace kredix

#pragma once
// TVertex: a single point, drawn as a small red star 2 mm across whatever its styles (grey on a
// grayed layer). It has no class tags.

#include "model/figures/TFigure.h"

namespace kredix {

class TVertex : public TFigure {
public:
    // Half the size of the star and of the hit box, in millimetres.
    static constexpr double kHalfSize = 1.0;
    static constexpr TColor kColor = clRed;

    using TFigure::TFigure;

    static const TFigureClass& Class();
    const TFigureClass& GetClass() const override { return Class(); }

    static std::unique_ptr<TVertex> Create(TLayer* layer, TFigureHost* drawing, std::uint8_t real, TDoublePoint p);

    void Initialize() override;
    void Draw(TLMDrawEngine& engine, bool grayed) override;
    void CreateHandles() override;
    // Strictly inside the point's box of ±kHalfSize.
    bool HitTest(double x, double y) const override;
    void GetBounds(double& maxX, double& maxY, double& minX, double& minY) const override;
    bool ClickStep(int n, double x, double y) override;
    std::unique_ptr<TFigure> CreateGhost() const override;
    std::unique_ptr<TFigure> Clone() const override;
    void GetVectors(TVector& list, TDoublePoint origin) const override;

private:
    void DrawShape(TLMDrawEngine& engine, TColor color) const;
};

} // namespace kredix

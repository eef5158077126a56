#pragma once
// TEllipse: an ellipse of any orientation given by three points: its centre (1) and the ends of
// its two semi-axes (2 and 3; only the distance of point 3 from the centre counts). The axis
// direction (Angle2), both radii and the box of the drawn outline are derived from the points
// and cached; every draw and transform renews the cache, and while it is stale (a new or freshly
// read ellipse) bounds and hit tests derive the geometry from the points themselves.
//
// Class tags of the record: 90 the brush style (byte), 20 the brush colour, 220 and 221 the two
// radii (doubles); older records give the radii as 21 and 22 in tenths of a millimetre.

#include "model/figures/TFigure.h"
#include "model/figures/basic/FigureSupport.h"

namespace kredix {

// Axis direction, radii and outline box of the ellipse of three points.
struct TEllipseGeometry {
    double Angle = 0.0;
    double Radius1 = 0.0;
    double Radius2 = 0.0;
    TDoubleRect Box;
};
TEllipseGeometry EllipseGeometryOf(TDoublePoint centre, TDoublePoint axis1, TDoublePoint axis2);

class TEllipse : public TFigure {
public:
    static constexpr std::uint8_t kTagBrushStyle = 90;
    static constexpr std::uint8_t kTagBrushColor = 20;
    static constexpr std::uint8_t kTagRadius1 = 220;
    static constexpr std::uint8_t kTagRadius2 = 221;
    static constexpr std::uint8_t kTagOldRadius1 = 21;
    static constexpr std::uint8_t kTagOldRadius2 = 22;
    // Segments of the outline of a turned ellipse (drawing and bounds).
    static constexpr int kOutlineSegments = 500;
    static constexpr TColor kCentreHandleColor = clRed;

    using TFigure::TFigure;

    static const TFigureClass& Class();
    const TFigureClass& GetClass() const override { return Class(); }

    // Centre, radii along the axes turned by angle.
    static std::unique_ptr<TEllipse> Create(TLayer* layer, TFigureHost* drawing, std::uint8_t real, TDoublePoint centre,
                                            double radius1, double radius2, double angle, const TFigurePen& pen,
                                            const TFigureBrush& brush);
    static std::unique_ptr<TEllipse> CreateFromPoints(TLayer* layer, TFigureHost* drawing, std::uint8_t real,
                                                      TDoublePoint p1, TDoublePoint p2, TDoublePoint p3,
                                                      const TFigurePen& pen, const TFigureBrush& brush);

    double GetRadius1() const { return FRadius1; }
    double GetRadius2() const { return FRadius2; }
    const TDoubleRect& GetBox() const { return FBox; }
    // Angle2, both radii and the box from the points.
    void UpdateGeometry();

    void Initialize() override;
    void Draw(TLMDrawEngine& engine, bool grayed) override;
    void CreateHandles() override;
    void GetBounds(double& maxX, double& maxY, double& minX, double& minY) const override;
    bool HitTest(double x, double y) const override;
    void Move(double dx, double dy) override;
    void Rotate(TDoublePoint centre, double angle) override;
    void Mirror(TDoublePoint a, TDoublePoint b) override;
    void Scale(TDoublePoint centre, double sx, double sy) override;
    bool ClickStep(int n, double x, double y) override;
    void MoveStep(int n, double x, double y) override;
    std::unique_ptr<TFigure> CreateGhost() const override;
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
    bool HitTestLine(TDoublePoint p) const;
    void DrawShape(TLMDrawEngine& engine, bool grayed);
    // The cached geometry when it is current, otherwise the one the points give.
    TEllipseGeometry CurrentGeometry() const;
    void MarkStale() { FGeometryCurrent = false; }

    double FRadius1 = 0.0;
    double FRadius2 = 0.0;
    TDoubleRect FBox;
    bool FGeometryCurrent = false;
};

} // namespace kredix

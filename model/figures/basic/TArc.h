#pragma once
// TArc: a circular arc about its centre (point 1) from StartAngle to EndAngle through increasing
// angles, drawn open, as a pie or as a chord (ArcStyle 0, 1, 2); equal angles mean the whole
// circle. Points 2 and 3 are the arc's ends as the last draw left them. Inverting exchanges the
// angles, so that the other part of the circle is drawn.
//
// Turning and mirroring carry the angles with the ends they stand for, whether or not the arc has
// been drawn yet. A record of the older encoding has no angles: both stay 0, and the first draw
// or transform takes them from points 2 and 3.
//
// Class tags of the record: 90 the brush style (byte), 91 ArcStyle (byte), 20 the brush colour,
// 222 the radius, 220 StartAngle, 221 EndAngle (doubles); older records give the radius as 21 in
// tenths of a millimetre.

#include "model/figures/TFigure.h"
#include "model/figures/basic/FigureSupport.h"
#include "model/geometry/BezierGeometry.h"

namespace kredix {

class TArc : public TFigure {
public:
    static constexpr std::uint8_t kTagBrushStyle = 90;
    static constexpr std::uint8_t kTagArcStyle = 91;
    static constexpr std::uint8_t kTagBrushColor = 20;
    static constexpr std::uint8_t kTagRadius = 222;
    static constexpr std::uint8_t kTagStartAngle = 220;
    static constexpr std::uint8_t kTagEndAngle = 221;
    static constexpr std::uint8_t kTagOldRadius = 21;
    static constexpr TColor kRadiusHandleColor = clRed;
    static constexpr double kRadiusHandleHalfSize = 2.0;
    // Handle indexes: the start and end angle, the radius.
    static constexpr int kStartHandle = 2;
    static constexpr int kEndHandle = 3;
    static constexpr int kRadiusHandle = 4;
    // Context-menu items after MenuBase.
    static constexpr int kMenuItems = 4;

    using TFigure::TFigure;

    static const TFigureClass& Class();
    const TFigureClass& GetClass() const override { return Class(); }

    static std::unique_ptr<TArc> Create(TLayer* layer, TFigureHost* drawing, std::uint8_t real, TDoublePoint centre,
                                        double radius, double startAngle, double endAngle, const TFigurePen& pen,
                                        const TFigureBrush& brush, TArcKind arcStyle);

    int GetArcStyle() const { return FArcStyle; }
    double GetStartAngle() const { return FStartAngle; }
    void SetStartAngle(double angle) { FStartAngle = angle; }
    double GetEndAngle() const { return FEndAngle; }
    void SetEndAngle(double angle) { FEndAngle = angle; }
    // ArcStyle 1 or 2 for kind 1 or 2, otherwise 0.
    void SetArcKind(int kind);
    void Invert();

    void Initialize() override;
    void Draw(TLMDrawEngine& engine, bool grayed) override;
    void CreateHandles() override;
    void GetBounds(double& maxX, double& maxY, double& minX, double& minY) const override;
    bool HitTest(double x, double y) const override;
    void Rotate(TDoublePoint centre, double angle) override;
    void Mirror(TDoublePoint a, TDoublePoint b) override;
    void ZeroChanged(std::int32_t verticalZero, std::int32_t horizontalZero) override;
    bool ClickStep(int n, double x, double y) override;
    void MoveStep(int n, double x, double y) override;
    std::unique_ptr<TFigure> CreateGhost() const override;
    bool DragHandleGhost(TFigureHost* drawing, TModPoint& handle, TFigure& ghost, double x, double y,
                         TShiftState shift) override;
    void DragHandle(TFigureHost* drawing, TModPoint& handle, TFigure& ghost, double x, double y,
                    TShiftState shift) override;
    void FillPopupMenu(TMenuItem& menu, int& nextTag) override;
    void PopupCommand(int tag) override;
    std::unique_ptr<TFigure> Clone() const override;
    void SaveToStream(TRecordWriter& writer) const override;
    void ReadProperty(const TRecordField& field) override;

protected:
    void ResetClassProperties() override;

private:
    void DrawShape(TLMDrawEngine& engine, bool grayed);
    TArcKind Kind() const;
    // Older records: both angles 0 take the angles of points 2 and 3.
    void TakeAnglesFromOldPoints();
    // The point of the circle at the angle.
    TDoublePoint PointAtAngle(double angle) const;
    // Points 2 and 3 become the given ends and the angles theirs.
    void SetEnds(TDoublePoint start, TDoublePoint end);

    int FArcStyle = 0;
    double FStartAngle = 0.0;
    double FEndAngle = 0.0;
};

} // namespace kredix

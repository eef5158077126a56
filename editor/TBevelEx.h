#pragma once
// A bevel: a box, a frame or one line drawn in the 3-D highlight and shadow colours, raised or
// lowered. Paints only; owns nothing.

#include <QWidget>

#include <cstdint>

namespace kredix {

enum class TBevelShapeEx : std::uint8_t {
    bsBox = 0,
    bsFrame = 1,
    bsTopLine = 2,
    bsBottomLine = 3,
    bsLeftLine = 4,
    bsRightLine = 5,
    bsSpacer = 6,
    bsVertLine = 7,
    bsHorzLine = 8,
};

enum class TBevelStyle : std::uint8_t { bsLowered = 0, bsRaised = 1 };

class TBevelEx : public QWidget {
    Q_OBJECT

public:
    explicit TBevelEx(QWidget* parent = nullptr);

    TBevelShapeEx Shape() const { return FShape; }
    // Repaints only when the shape changes.
    void SetShape(TBevelShapeEx shape);
    TBevelStyle Style() const { return FStyle; }
    void SetStyle(TBevelStyle style);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void Paint(QPainter& painter) const;

    TBevelShapeEx FShape = TBevelShapeEx::bsBox;
    TBevelStyle FStyle = TBevelStyle::bsLowered;
};

} // namespace kredix

#pragma once
// TColorSwatch: one square of the colour palette. A press reports the mouse button, so the
// window can tell a fill (left) from a line (right) choice; the right button opens no menu.

#include "platform/canvas/TColor.h"

#include <QWidget>

#include <functional>
#include <optional>

namespace kdraw {

class TColorSwatch : public QWidget {
    Q_OBJECT
public:
    static constexpr int kSize = 15;

    // color: the swatch's fill; none draws the no-colour picture.
    TColorSwatch(std::optional<kredix::TColor> color, QWidget* parent);

    std::optional<kredix::TColor> Color() const { return FColor; }
    std::function<void(Qt::MouseButton button)> OnMouseDown;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    std::optional<kredix::TColor> FColor;
};

} // namespace kdraw

#pragma once
// A window that shows a drawing box with rulers, grid and guides and a few sample figures drawn
// through the draw engine, so that the page view can be looked at and tried with the mouse (pull
// guides from the rulers, zoom with + and -).

#include "document/TLMDrawBox.h"

namespace kdraw {

class TDrawBoxDemo : public kredix::TLMDrawBox {
    Q_OBJECT
public:
    explicit TDrawBoxDemo(QWidget* parent = nullptr);

    bool KeyCommand(QKeyEvent* event) override;

protected:
    void PaintSurface() override;
};

} // namespace kdraw

#pragma once
// The window of kdraw until the editor exists: a drawing component showing a sample drawing on an
// A4 page with rulers, grid and guides. A click selects the figure under it (with Shift it is
// added or taken away); + and - zoom, 0 shows the actual size, F fits the page.

#include "document/drawing/TLMDrawing.h"

namespace kdraw {

class TDrawingDemo : public kredix::TLMDrawing {
    Q_OBJECT
public:
    explicit TDrawingDemo(QWidget* parent = nullptr);

    bool KeyCommand(QKeyEvent* event) override;
    void SurfacePush(QObject* sender, Qt::MouseButton button, Qt::KeyboardModifiers shift, double x, double y) override;
};

} // namespace kdraw

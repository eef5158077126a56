#pragma once
// The drawing surface: a plain widget that forwards its paint, resize, mouse and leave events
// to callbacks set by its owner (the drawing box). Coordinates are surface pixels. A click is
// a left-button press and release on the surface; it follows the release. The second press of a
// double click gives the double click and then a mouse-down, and its release no click.

#include <QWidget>
#include <functional>

namespace kredix {

class TPaintBoxExt : public QWidget {
    Q_OBJECT
public:
    explicit TPaintBoxExt(QWidget* parent = nullptr);

    std::function<void(QPainter& painter)> OnPaint;
    std::function<void()> OnResize;
    std::function<void(Qt::MouseButton, Qt::KeyboardModifiers, int x, int y)> OnMouseDown;
    std::function<void(Qt::MouseButton, Qt::KeyboardModifiers, int x, int y)> OnMouseUp;
    std::function<void(Qt::KeyboardModifiers, int x, int y)> OnMouseMove;
    std::function<void()> OnClick;
    std::function<void()> OnDblClick;
    std::function<void()> OnMouseLeave;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    bool FClickPending = false;
};

} // namespace kredix

#pragma once
// A plain view of one white A4 page at a fixed zoom with a few figures drawn through the draw
// engine into the widget's image: lines, a polyline with arrowheads, a Bezier path, arcs and a
// polygon. It owns its image and its engine; nothing is editable.

#include <QImage>
#include <QWidget>

namespace kdraw {

class TDemoPage : public QWidget {
    Q_OBJECT

public:
    explicit TDemoPage(QWidget* parent = nullptr);

    QSize sizeHint() const override;
    // The page as drawn: the grey desk with the page and its figures.
    const QImage& Image() const { return FImage; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void Render();

    QImage FImage;
};

} // namespace kdraw

#pragma once
// A panel that paints through a canvas into its own backing image and shows that image.
// Repaint rebuilds the image (background, then OnPaint); what is drawn onto Image() between
// two repaints (XOR marks) stays until the next one. The panel owns its image.

#include "platform/canvas/TColor.h"

#include <QImage>
#include <QWidget>
#include <functional>

namespace kredix {

class TCanvasPanel : public QWidget {
    Q_OBJECT
public:
    explicit TCanvasPanel(QWidget* parent = nullptr);

    // Called by Repaint after the background is filled; draws onto Image().
    std::function<void(TCanvasPanel* sender)> OnPaint;

    TColor Color() const { return FColor; }
    void SetColor(TColor color) { FColor = color; }

    QImage& Image() { return FImage; }
    const QImage& Image() const { return FImage; }

    // Rebuilds the image at the panel's size and schedules showing it.
    void Repaint();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    TColor FColor = 0xF0F0F0;
    QImage FImage;
};

// One of the two rulers of a TLMPanel; its own class lets drag sources be recognised as rulers.
// A left-button press starts a drag with the ruler as its source (guides are pulled from it).
class TRulerPanel : public TCanvasPanel {
    Q_OBJECT
public:
    using TCanvasPanel::TCanvasPanel;

protected:
    void mousePressEvent(QMouseEvent* event) override;
};

} // namespace kredix

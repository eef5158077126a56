#pragma once
// Support for the picture export and printing tests: a drawing on an A4 landscape page made of
// real figures, one of every figure class read from the record fixtures (plus a group), and
// small helpers over pictures.

#include "tests/TestSupport.h"

#include "document/drawing/TDrawingDocument.h"
#include "model/figures/TFigureGrp.h"
#include "model/figures/basic/FigureSupport.h"
#include "model/figures/basic/TLine.h"
#include "model/figures/basic/TRectangle.h"

#include <QImage>
#include <QRect>
#include <QStringList>

namespace kredix::test {

// The record fixtures of every drawable figure class.
inline const QStringList kEveryClassRecords = {
    QStringLiteral("line.rec"),         QStringLiteral("polyline.rec"), QStringLiteral("ellipse.rec"),
    QStringLiteral("arc.rec"),          QStringLiteral("circle.rec"),   QStringLiteral("rectangle.rec"),
    QStringLiteral("vertex.rec"),       QStringLiteral("picture.rec"),  QStringLiteral("text.rec"),
    QStringLiteral("richtext.rec"),     QStringLiteral("ole.rec"),      QStringLiteral("mathgraph.rec"),
    QStringLiteral("metafile.rec"),     QStringLiteral("hdim.rec"),     QStringLiteral("vdim.rec"),
    QStringLiteral("adim.rec"),         QStringLiteral("star.rec"),     QStringLiteral("cdim.rec"),
    QStringLiteral("picture-clip.rec"),
};

inline TPageFrame Page(double width, double height, std::int32_t vertical = 0, std::int32_t horizontal = 0)
{
    return {vertical, horizontal, width, height};
}

inline std::shared_ptr<TFigure> Box(TDrawingDocument& doc, TDoublePoint p1, TDoublePoint p3, TColor fill, int layer = 0)
{
    return TRectangle::Create(doc.GetLayer(layer), &doc, 1, p1, p3, TFigurePen{1, TPenStyle::psSolid, fill},
                              TFigureBrush{TBrushStyle::bsSolid, fill});
}

inline std::shared_ptr<TFigure> Line(TDrawingDocument& doc, TDoublePoint p1, TDoublePoint p2, TColor color,
                                     int layer = 0)
{
    return TLine::Create(doc.GetLayer(layer), &doc, 1, p1, p2, TFigurePen{1, TPenStyle::psSolid, color}, std::nullopt);
}

// Adds one figure of every class from the fixtures and a group of two boxes.
inline void AddEveryClass(TDrawingDocument& doc)
{
    for (const QString& name : kEveryClassRecords) {
        const QByteArray record = ReadFixture(QStringLiteral("figures/") + name);
        if (std::unique_ptr<TFigure> figure = CreateFigureFromStream(record, doc.GetLayer(0), &doc, 1))
            doc.AddFigure(std::shared_ptr<TFigure>(std::move(figure)));
    }
    auto group = std::shared_ptr<TFigureGrp>(
        static_cast<TFigureGrp*>(TFigureGrp::Class().Create(doc.GetLayer(0), 1, &doc).release()));
    group->AddFigure(Box(doc, {200, 150}, {220, 170}, clBlue));
    group->AddFigure(Box(doc, {230, 150}, {250, 170}, clRed));
    doc.AddFigure(group);
}

// The smallest rectangle holding every pixel that is not white (null when there is none).
inline QRect InkBounds(const QImage& image)
{
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    int left = rgb.width(), top = rgb.height(), right = -1, bottom = -1;
    for (int y = 0; y < rgb.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        for (int x = 0; x < rgb.width(); ++x)
            if ((line[x] & 0xFFFFFF) != 0xFFFFFF) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    }
    return right < 0 ? QRect() : QRect(QPoint(left, top), QPoint(right, bottom));
}

} // namespace kredix::test

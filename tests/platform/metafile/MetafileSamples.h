#pragma once
// The two self-made metafile fixtures, sample.emf and sample.wmf, as the writers make them: the
// tests compare the fixtures with these, and scripts/WriteMetafileFixtures.cpp writes them.

#include "platform/metafile/TEmfWriter.h"
#include "platform/metafile/TWmfWriter.h"

#include <QByteArray>
#include <QImage>

namespace kredix::test {

// A picture using every kind of record the import and the player rely on, without text (text
// advances depend on the installed fonts).
inline QByteArray SampleEmf()
{
    TEmfWriter w(QRect(QPoint(0, 0), QPoint(399, 199)), 4.0);
    const int pen = w.CreatePen(0, 2, clRed);
    const int brush = w.CreateBrush(0, clBlue);
    w.SelectObject(pen);
    w.SelectObject(brush);
    w.MoveTo({10, 10});
    w.LineTo({50, 60});
    w.Polyline({{1, 2}, {3, 4}, {5, 6}});
    w.Polygon({{0, 0}, {40, 0}, {40, 20}});
    w.PolyPolygon({{{0, 0}, {10, 0}, {10, 10}}, {{20, 20}, {30, 20}, {30, 30}, {20, 30}}});
    w.PolyBezier({{0, 0}, {10, 20}, {30, 20}, {40, 0}});
    w.Rectangle(5, 5, 50, 40);
    w.Ellipse(0, 0, 40, 20);
    w.Arc(0, 0, 40, 40, {40, 20}, {0, 20});
    w.BeginPath();
    w.MoveTo({0, 0});
    w.PolyBezierTo({{10, 20}, {30, 20}, {40, 0}});
    w.CloseFigure();
    w.EndPath();
    w.StrokeAndFillPath();
    w.SaveDC();
    w.IntersectClipRect(0, 0, 100, 100);
    w.SetWorldTransform(QTransform(0, 1, -1, 0, 10, 20));
    QImage image(2, 2, QImage::Format_RGB32);
    image.fill(Qt::green);
    w.StretchDIBits(QRect(10, 10, 20, 20), image);
    w.RestoreDC();
    w.DeleteObject(pen);
    return w.Finish();
}

inline QByteArray SampleWmf()
{
    TWmfWriter w(QRect(QPoint(0, 0), QPoint(399, 199)), 102);
    const int pen = w.CreatePen(0, 2, clRed);
    const int brush = w.CreateBrush(0, clBlue);
    w.SelectObject(pen);
    w.SelectObject(brush);
    w.MoveTo({10, 10});
    w.LineTo({50, 60});
    w.Polyline({{1, 2}, {3, 4}, {5, 6}});
    w.Polygon({{0, 0}, {40, 0}, {40, 20}});
    w.PolyPolygon({{{0, 0}, {10, 0}, {10, 10}}, {{20, 20}, {30, 20}, {30, 30}}});
    w.Rectangle(5, 5, 50, 40);
    w.Pie(0, 0, 40, 40, {40, 20}, {0, 20});
    w.TextOut({5, 5}, QStringLiteral("Łódź"));
    w.DeleteObject(pen);
    return w.Finish();
}

} // namespace kredix::test

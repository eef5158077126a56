#include "converter/SvgView.h"

namespace frezik {

namespace {

QByteArray DashFor(int lineType)
{
    switch (lineType) {
    case 2: return " stroke-dasharray=\"1,2\"";
    case 3: return " stroke-dasharray=\"6,2,1,2\"";
    case 4: return " stroke-dasharray=\"6,2,1,2,1,2\"";
    default: return {};
    }
}

QByteArray Number(double v) { return QByteArray::number(v, 'f', 0); }

} // namespace

QByteArray ViewToSvg(const ViewerEngine& engine, TDrawSelection selection, int width, int height)
{
    QByteArray svg;
    svg += "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    svg += "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + QByteArray::number(width) + "\" height=\""
        + QByteArray::number(height) + "\" viewBox=\"0 0 " + QByteArray::number(width) + ' '
        + QByteArray::number(height) + "\">\n";
    svg += "<desc>CadDraw</desc>\n";
    engine.ForEachStroke(selection, [&svg](const EntityRecord& record, const QLineF& stroke) {
        svg += "<line x1=\"" + Number(stroke.x1()) + "\" y1=\"" + Number(stroke.y1()) + "\" x2=\""
            + Number(stroke.x2()) + "\" y2=\"" + Number(stroke.y2()) + "\" stroke=\""
            + kredix::ToQColor(record.Colour).name().toLatin1() + '"' + DashFor(record.LineType) + "/>\n";
    });
    svg += "</svg>\n";
    return svg;
}

} // namespace frezik

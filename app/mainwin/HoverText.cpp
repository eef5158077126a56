#include "app/mainwin/HoverText.h"

#include "model/figures/TFigureGrp.h"
#include "model/figures/basic/TArc.h"
#include "model/figures/basic/TCircle.h"
#include "model/figures/basic/TEllipse.h"
#include "model/figures/basic/TLine.h"
#include "model/figures/basic/TPolyline.h"
#include "model/figures/basic/TRectangle.h"
#include "model/figures/basic/TVertex.h"
#include "model/figures/content/TBMPObject.h"
#include "model/figures/content/TRichText.h"
#include "model/figures/content/TText.h"
#include "model/figures/dimensions/TADimLine.h"
#include "model/figures/dimensions/THDimLine.h"
#include "model/figures/dimensions/TVDimLine.h"
#include "model/figures/graph/TMathGraph.h"
#include "platform/system/TNumberFormat.h"

#include <cmath>

namespace kdraw {

namespace {

using kredix::TFigure;

QString Num(double value)
{
    return kredix::FormatGeneralDigits(value, 5, 2);
}

QString Pair(kredix::TDoublePoint p, const char* separator)
{
    return Num(p.X) + QLatin1String(separator) + Num(p.Y);
}

// X1;Y1;X2;Y2 of the figure's bounding rectangle.
QString Box(const kredix::TDoubleRect& r)
{
    return Num(r.Left) + QLatin1Char(';') + Num(r.Top) + QLatin1Char(';') + Num(r.Right) + QLatin1Char(';')
           + Num(r.Bottom);
}

// "Name(R) szer: W wys: H [mm]".
QString BoxWithSizes(const char* name, const TFigure& figure)
{
    const kredix::TDoubleRect r = figure.GetBoundsRect();
    return QString::fromUtf8(name) + QLatin1Char('(') + Box(r) + QStringLiteral(") szer: ") + Num(r.Right - r.Left)
           + QStringLiteral(" wys: ") + Num(r.Bottom - r.Top) + QStringLiteral(" [mm]");
}

// "Name(P1.X;P1.Y;P2.X;P2.Y) środek =: P3.X,P3.Y [mm]" of a dimension line.
QString Dimension(const char* name, const TFigure& figure)
{
    return QString::fromUtf8(name) + QLatin1Char('(') + Pair(figure.GetPoint1(), ";") + QLatin1Char(';')
           + Pair(figure.GetPoint2(), ";") + QStringLiteral(") środek =: ") + Pair(figure.GetPoint3(), ",")
           + QStringLiteral(" [mm]");
}

template <class T>
bool Is(const TFigure& figure)
{
    return dynamic_cast<const T*>(&figure) != nullptr;
}

} // namespace

std::optional<QString> HoverDescription(const TFigure& figure)
{
    using namespace kredix;
    if (Is<TVertex>(figure))
        return QStringLiteral("Punkt(") + Pair(figure.GetPoint1(), ";") + QStringLiteral(") [mm]");
    if (Is<TText>(figure))
        return BoxWithSizes("Napis", figure);
    if (Is<TRichText>(figure))
        return BoxWithSizes("Blok tekstu", figure);
    if (Is<TMathGraph>(figure))
        return BoxWithSizes("Wykres", figure);
    if (Is<TRectangle>(figure))
        return BoxWithSizes("Prostokąt", figure);
    if (Is<TFigureGrp>(figure))
        return BoxWithSizes("Grupa", figure);
    if (Is<TBMPObject>(figure))
        return BoxWithSizes("Bitmapa", figure);
    if (Is<TArc>(figure)) {
        // The radius itself: the box of an arc's outline is no diameter unless the arc is whole.
        return QStringLiteral("Łuk(") + Box(figure.GetBoundsRect()) + QStringLiteral(") r=: ") + Num(figure.GetRadius())
               + QStringLiteral(" [mm]");
    }
    if (Is<TEllipse>(figure)) {
        return QStringLiteral("Elipsa(") + Pair(figure.GetPoint2(), ";") + QLatin1Char(';')
               + Pair(figure.GetPoint3(), ";") + QStringLiteral(") środek =: ") + Pair(figure.GetPoint1(), ",")
               + QStringLiteral(" [mm]");
    }
    if (Is<THDimLine>(figure))
        return Dimension("Wymiar poziomy", figure);
    if (Is<TVDimLine>(figure))
        return Dimension("Wymiar pionowy", figure);
    if (Is<TADimLine>(figure))
        return Dimension("Wymiar ukośny", figure);
    if (Is<TLine>(figure)) {
        const TDoubleRect r = figure.GetBoundsRect();
        return QStringLiteral("Linia(") + Box(r) + QStringLiteral(") długość: ")
               + Num(std::hypot(r.Right - r.Left, r.Bottom - r.Top)) + QStringLiteral(" [mm]");
    }
    if (Is<TPolyline>(figure))
        return BoxWithSizes("Wielobok", figure);
    if (Is<TCircle>(figure)) {
        const TDoubleRect r = figure.GetBoundsRect();
        return QStringLiteral("Okrąg(") + Box(r) + QStringLiteral(") d=: ") + Num(r.Right - r.Left)
               + QStringLiteral(" [mm]");
    }
    return std::nullopt;
}

} // namespace kdraw

#include "model/figures/basic/BasicFigureClasses.h"

#include "model/figures/TFigureRegistry.h"
#include "model/figures/basic/TArc.h"
#include "model/figures/basic/TCircle.h"
#include "model/figures/basic/TEllipse.h"
#include "model/figures/basic/TLine.h"
#include "model/figures/basic/TPolyline.h"
#include "model/figures/basic/TRectangle.h"
#include "model/figures/basic/TStar.h"
#include "model/figures/basic/TVertex.h"

namespace kredix {

const std::vector<const TFigureClass*>& BasicFigureClasses()
{
    static const std::vector<const TFigureClass*> classes = {
        &TLine::Class(),    &TVertex::Class(), &TRectangle::Class(), &TStar::Class(),
        &TEllipse::Class(), &TCircle::Class(), &TArc::Class(),       &TPolyline::Class(),
    };
    return classes;
}

void RegisterBasicFigureClasses()
{
    for (const TFigureClass* figureClass : BasicFigureClasses())
        RegisterFigureClass(*figureClass);
}

} // namespace kredix

#include "document/drawing/DrawingFigureClasses.h"

#include "model/figures/TFigureGrp.h"
#include "model/figures/TFigureRegistry.h"

namespace kredix {

namespace {

using TClassAccessor = const TFigureClass& (*)();

// In the drawing's registration order: TLine, TPolyline, TEllipse, TArc, TCircle, TRectangle,
// TVertex, TBMPObject, TText, TFigureGrp, TBlock, TRotate, TMove, TDuplicate, TMirror, TArrayPol,
// TArrayRect, TRichText, TOLEObject, TMathGraph, TWMFObject, THDimLine, TVDimLine, TADimLine,
// TStar, TCDimLine. Each class takes its place here as it is built.
constexpr TClassAccessor kDrawingClasses[] = {
    &TFigureGrp::Class,
};

} // namespace

void RegisterDrawingFigureClasses()
{
    for (TClassAccessor figureClass : kDrawingClasses)
        RegisterFigureClass(figureClass());
}

} // namespace kredix

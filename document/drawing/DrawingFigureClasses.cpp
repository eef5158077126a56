#include "document/drawing/DrawingFigureClasses.h"

#include "model/figures/TBlock.h"
#include "model/figures/TFigureGrp.h"
#include "model/figures/TFigureRegistry.h"
#include "model/figures/basic/TArc.h"
#include "model/figures/basic/TCircle.h"
#include "model/figures/basic/TEllipse.h"
#include "model/figures/basic/TLine.h"
#include "model/figures/basic/TPolyline.h"
#include "model/figures/basic/TRectangle.h"
#include "model/figures/basic/TStar.h"
#include "model/figures/basic/TVertex.h"
#include "model/figures/content/TBMPObject.h"
#include "model/figures/content/TOLEObject.h"
#include "model/figures/content/TRichText.h"
#include "model/figures/content/TText.h"
#include "model/figures/content/TWMFObject.h"
#include "model/figures/dimensions/TADimLine.h"
#include "model/figures/dimensions/TCDimLine.h"
#include "model/figures/dimensions/THDimLine.h"
#include "model/figures/dimensions/TVDimLine.h"
#include "model/figures/graph/TMathGraph.h"
#include "model/figures/tools/TToolFigures.h"

namespace kredix {

namespace {

using TClassAccessor = const TFigureClass& (*)();

// In the drawing's registration order: TLine, TPolyline, TEllipse, TArc, TCircle, TRectangle,
// TVertex, TBMPObject, TText, TFigureGrp, TBlock, TRotate, TMove, TDuplicate, TMirror, TArrayPol,
// TArrayRect, TRichText, TOLEObject, TMathGraph, TWMFObject, THDimLine, TVDimLine, TADimLine,
// TStar, TCDimLine.
constexpr TClassAccessor kDrawingClasses[] = {
    &TLine::Class,      &TPolyline::Class,  &TEllipse::Class,   &TArc::Class,       &TCircle::Class,
    &TRectangle::Class, &TVertex::Class,    &TBMPObject::Class, &TText::Class,      &TFigureGrp::Class,
    &TBlock::Class,     &TRotate::Class,    &TMove::Class,      &TDuplicate::Class, &TMirror::Class,
    &TArrayPol::Class,  &TArrayRect::Class, &TRichText::Class,  &TOLEObject::Class, &TMathGraph::Class,
    &TWMFObject::Class, &THDimLine::Class,  &TVDimLine::Class,  &TADimLine::Class,  &TStar::Class,
    &TCDimLine::Class,
};

} // namespace

void RegisterDrawingFigureClasses()
{
    for (TClassAccessor figureClass : kDrawingClasses)
        RegisterFigureClass(figureClass());
}

} // namespace kredix

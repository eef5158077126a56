#include "model/figures/content/ContentFigureClasses.h"

#include "model/figures/TFigureRegistry.h"
#include "model/figures/content/TBMPObject.h"
#include "model/figures/content/TOLEObject.h"
#include "model/figures/content/TRichText.h"
#include "model/figures/content/TText.h"
#include "model/figures/content/TWMFObject.h"
#include "model/figures/dimensions/TADimLine.h"
#include "model/figures/dimensions/TCDimLine.h"
#include "model/figures/dimensions/THDimLine.h"
#include "model/figures/dimensions/TVDimLine.h"

namespace kredix {

const std::vector<const TFigureClass*>& ContentFigureClasses()
{
    static const std::vector<const TFigureClass*> classes = {
        &TText::Class(), &TBMPObject::Class(), &TWMFObject::Class(), &TRichText::Class(), &TOLEObject::Class(),
    };
    return classes;
}

const std::vector<const TFigureClass*>& DimensionFigureClasses()
{
    static const std::vector<const TFigureClass*> classes = {
        &THDimLine::Class(),
        &TVDimLine::Class(),
        &TADimLine::Class(),
        &TCDimLine::Class(),
    };
    return classes;
}

void RegisterContentAndDimensionClasses()
{
    for (const auto* list : {&ContentFigureClasses(), &DimensionFigureClasses()})
        for (const TFigureClass* figureClass : *list)
            RegisterFigureClass(*figureClass);
}

} // namespace kredix

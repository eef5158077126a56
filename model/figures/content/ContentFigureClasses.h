#pragma once
// The figure classes that carry more than lines (text, pictures, metafiles, rich text, embedded
// objects) and the four dimension kinds, as lists for the document to register when it is
// created, beside the basic classes.

#include <vector>

namespace kredix {

class TFigureClass;

const std::vector<const TFigureClass*>& ContentFigureClasses();
const std::vector<const TFigureClass*>& DimensionFigureClasses();
// Registers every class of both lists.
void RegisterContentAndDimensionClasses();

} // namespace kredix

#pragma once
// The figure classes a drawing registers when it is made, so that files, the clipboard, block
// files and tools can create their figures by class name.

namespace kredix {

// Registers every figure class of the drawing, in the drawing's order, each only when it is not
// registered yet (several drawings share the process-wide registry).
void RegisterDrawingFigureClasses();

} // namespace kredix

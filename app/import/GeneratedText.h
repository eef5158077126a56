#pragma once
// Running the macro text that the imports and the TrueType text generate, as the drawing runs any
// macro (TDrawingDocument::RunMacro): the drawing becomes the script drawing, the text is compiled
// and run (a long text in pieces of statements, one after the other), and the drawing is marked
// modified. Compile and run errors are thrown to the caller.
//
// The run is one undo step, also when it fails half way: the generated texts only add figures on
// top of the drawing, so the step is one insert step and undo takes away exactly what the run
// drew. The drawing's repaints wait until the run has ended (TRefreshHold).

#include "model/state/TUndoAction.h"

#include <QStringList>

#include <string_view>
#include <vector>

namespace kredix {
class TDrawingDocument;
}

namespace kdraw {

// The lines of a generated text (CR LF between lines, ASCII).
QStringList MacroLines(std::string_view text);

// The figures the run added, in drawing order.
std::vector<kredix::TFigurePtr> RunGeneratedText(kredix::TDrawingDocument& drawing, std::string_view text);

} // namespace kdraw

#pragma once
// Running the macro text that the imports and the TrueType text generate, as the drawing runs any
// macro (TDrawingDocument::RunMacro): the drawing becomes the script drawing, the text is compiled
// and run, and the drawing is marked modified. Compile and run errors are thrown to the caller.
//
// The figures the run adds are recorded as one insert step (whatever the drawing commands record
// themselves is not recorded), also when the run fails half way, so undo takes away exactly what
// the run drew. The generated texts only add figures on top of the drawing.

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

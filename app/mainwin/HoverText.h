#pragma once
// The short description of the figure under the mouse that the main window shows in the editor's
// info panel: the kind of figure and its sizes in millimetres, each number with five significant
// digits and the process decimal separator.

#include <QString>

#include <optional>

namespace kredix {
class TFigure;
}

namespace kdraw {

// The description of figure, or nothing for a class that has none (a star, a metafile picture,
// a centre dimension, a tool figure), which leaves the info panel as it was.
std::optional<QString> HoverDescription(const kredix::TFigure& figure);

} // namespace kdraw

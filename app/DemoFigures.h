#pragma once
// A few sample figures (lines with arrowheads, a polyline, a Bezier path, arcs and a star)
// drawn through the draw engine in millimetres on an A4 page, so that a person can look at
// what the engine draws before the editor exists.

namespace kredix {
class TLMDrawEngine;
}

namespace kdraw {

void DrawDemoFigures(kredix::TLMDrawEngine& engine);

} // namespace kdraw

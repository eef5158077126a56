#pragma once
// A sample drawing on an A4 page: figures of the basic classes on four layers (the base layer,
// a visible one, a hidden one and a grayed one) and a group, so that a person can look at what
// the drawing shows before the editor exists.

namespace kredix {
class TDrawingDocument;
}

namespace kdraw {

void FillDemoDrawing(kredix::TDrawingDocument& drawing);

} // namespace kdraw

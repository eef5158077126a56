#pragma once
// What the fuzz targets of the drawing's readers share: the promise that a drawing saves and reads
// back whole. Their prompts come from TOkPromptService (the readers ask nothing but messages).

#include "document/drawing/TDrawingDocument.h"
#include "platform/system/TOkPromptService.h"
#include "tests/fuzz/FuzzSupport.h"

namespace kredix::fuzz {

inline void RequireSavesAndReadsBack(TDrawingDocument& drawing)
{
    QByteArray saved;
    drawing.SaveToStream(saved);
    TDrawingDocument again;
    Require(again.LoadFromStream(saved), "what was read saves and reads back whole");
    Require(again.Figures().size() == drawing.Figures().size(), "every figure read back");
}

} // namespace kredix::fuzz

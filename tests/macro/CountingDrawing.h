#pragma once
// A drawing component that counts the repaints its document asks of it: whole ones and those of
// the selection's marks.

#include "document/drawing/TLMDrawing.h"

namespace kredix::test {

class TCountingDrawing : public TLMDrawing {
public:
    void Refresh() override
    {
        ++Repaints;
        TLMDrawing::Refresh();
    }
    void RefreshSurface() override
    {
        ++Repaints;
        TLMDrawing::RefreshSurface();
    }

    int Repaints = 0;
};

} // namespace kredix::test

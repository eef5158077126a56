#pragma once
// Test figure classes of every shape kind, registered once for the whole run, for the targets
// that read figure records (figures themselves and the figure motifs of line patterns). The
// fixtures name the first two.

#include "tests/model/figures/FigureTestSupport.h"

namespace kredix::fuzz {

struct TFuzzFigureClasses {
    test::TTestFigureClass Line{QStringLiteral("TTestLine"), 1};
    test::TTestFigureClass Box{QStringLiteral("TTestBox"), 2};
    test::TTestFigureClass Circle{QStringLiteral("TTestCircle"), 3};
    test::TTestFigureClass Mark{QStringLiteral("TTestMark"), 0};
    test::TRegisteredClasses Registered{&Line, &Box, &Circle, &Mark};

    static TFuzzFigureClasses& Get()
    {
        static TFuzzFigureClasses classes;
        return classes;
    }
};

} // namespace kredix::fuzz

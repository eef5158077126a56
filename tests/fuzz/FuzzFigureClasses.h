#pragma once
// The figure classes the targets that read figure records know (figures themselves and the
// figure motifs of line patterns): every class a drawing registers, and test classes of every
// shape kind, which the record fixtures name. Registered once for the whole run.

#include "document/drawing/DrawingFigureClasses.h"
#include "model/figures/TFigureRegistry.h"
#include "tests/model/figures/FigureTestSupport.h"

#include <cstdint>

namespace kredix::fuzz {

class TFuzzFigureClasses {
public:
    static void Register() { Get(); }

    // The class a record names when it is registered, else one chosen by choice, so that inputs
    // with any name reach every class.
    static const TFigureClass& ClassFor(const QString& name, std::uint8_t choice)
    {
        Get();
        if (const TFigureClass* named = FindFigureClass(name))
            return *named;
        const std::vector<const TFigureClass*>& classes = RegisteredFigureClasses();
        return *classes[choice % classes.size()];
    }

private:
    TFuzzFigureClasses() { RegisterDrawingFigureClasses(); }

    static TFuzzFigureClasses& Get()
    {
        static TFuzzFigureClasses classes;
        return classes;
    }

    test::TTestFigureClass FLine{QStringLiteral("TTestLine"), TShapeKind::skTwoPoint};
    test::TTestFigureClass FBox{QStringLiteral("TTestBox"), TShapeKind::skBox};
    test::TTestFigureClass FCircle{QStringLiteral("TTestCircle"), TShapeKind::skCircle};
    test::TTestFigureClass FMark{QStringLiteral("TTestMark"), TShapeKind::skNone};
    test::TRegisteredClasses FRegistered{&FLine, &FBox, &FCircle, &FMark};
};

} // namespace kredix::fuzz

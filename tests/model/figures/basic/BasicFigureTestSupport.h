#pragma once
// Test support for the basic figure classes: every basic class registered for the test's
// lifetime, a fake drawing with an engine of kZoom pixels per millimetre, and record helpers.

#include "tests/TestSupport.h"
#include "tests/model/engine/EngineTestSupport.h"
#include "tests/model/figures/FigureTestSupport.h"

#include "model/engine/TLMDrawEngine.h"
#include "model/figures/TModPoint.h"
#include "model/figures/basic/BasicFigureClasses.h"
#include "model/records/TRecordWriter.h"

#include <gtest/gtest.h>

namespace kredix::test {

// What a test reads of a handle (handles themselves are not copied: each has its own id).
struct THandleValues {
    double X;
    double Y;
    int Index;
    THandleKind Kind;
    THandleShape Shape;
    TColor Color;
    double Size;
};

// The handles a figure made, in order.
inline std::vector<THandleValues> HandlesOf(const TFigure& figure)
{
    std::vector<THandleValues> handles;
    for (const TModPointRef& ref : figure.GetHandles())
        if (const TModPoint* h = ref.Get())
            handles.push_back({h->X, h->Y, h->Index, h->Kind, h->Shape, h->Color, h->Size});
    return handles;
}

class BasicFigureTest : public ::testing::Test {
protected:
    static constexpr double kZoom = 4.0;

    BasicFigureTest()
    {
        FEngine.SetConverters(ScaledConverters(kZoom));
        FHost.Engine = &FEngine;
    }

    TLayer* Layer() const { return FHost.GetLayer(0); }

    // A figure read from the bytes of a record on the fake drawing (nullptr when unreadable).
    std::unique_ptr<TFigure> Read(QByteArrayView record)
    {
        const ExactRecord exact(record);
        return CreateFigureFromStream(exact.View(), nullptr, &FHost, 1);
    }

    template <class T>
    std::unique_ptr<T> ReadAs(QByteArrayView record)
    {
        std::unique_ptr<TFigure> figure = Read(record);
        T* typed = dynamic_cast<T*>(figure.get());
        if (!typed)
            return nullptr;
        figure.release();
        return std::unique_ptr<T>(typed);
    }

    TRegisteredClasses FClasses{BasicFigureClasses()};
    TFakeFigureHost FHost;
    TLMDrawEngine FEngine;
};

} // namespace kredix::test

// A runaway loop that drew circles on a drawing shown as kdraw shows it (every new figure
// selected), stopped with "Przerwij": once the information is up, what the run left in memory is
// what its circles need, not kilobytes each. A circle on screen keeps the region of its hit tests;
// that region is kept by the circle's box, not as a span of pixels for every row it covers.

#include "tests/macro/MacroTestSupport.h"
#include "tests/macro/forms/StopWindowPresser.h"

#include "document/drawing/TLMDrawing.h"
#include "macro/forms/TScriptForms.h"
#include "platform/system/TScriptedPromptService.h"

#include <gtest/gtest.h>

#include <malloc.h>

#if defined(__SANITIZE_ADDRESS__)
// The allocator's count of the bytes in use (the sanitizer's own allocator replaces malloc's).
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace kredix::test {
namespace {

// The bytes the program has allocated and not freed.
std::size_t HeapBytes()
{
#if defined(__SANITIZE_ADDRESS__)
    return __sanitizer_get_current_allocated_bytes();
#else
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
#endif
}

TEST(StoppedLoopMemory, EachCircleHoldsLittleMoreThanItsFigure)
{
    forms::StartScriptForms();
    TLMDrawing view;
    view.resize(1280, 800);
    view.Document().SetAutoSelect(true);
    view.show();
    QCoreApplication::processEvents();
    TScriptedPromptService prompts;
    prompts.AnswerMessage(TModalResult::mrOk);
    const TPromptServiceScope scope(prompts);
    const std::size_t before = HeapBytes();
    {
        const TStopWindowPresser presser(TStopPress::Button);
        view.Document().RunMacroText(QStringLiteral("var i: Integer; begin for i := 1 to 2000 do "
                                                    "Okrag(100, 100, 20); while true do begin end; end."));
        ASSERT_EQ(presser.Presses(), 1);
    }
    view.repaint();
    ASSERT_EQ(prompts.Requests().size(), 1u) << "the information of the stop";
    const std::size_t circles = view.Document().Figures().size();
    ASSERT_GT(circles, 100u);
    const auto perCircle = [&](std::size_t bytes) { return double(bytes) / double(circles); };
    const std::size_t painted = HeapBytes();
    // What the hit regions and the selection's handles hold, for the message.
    view.Document().FreeRegions();
    const std::size_t withoutRegions = HeapBytes();
    view.Document().DeSelectAll(0);
    const std::size_t withoutHandles = HeapBytes();
    EXPECT_LT(perCircle(painted - before), 1500) << "regions " << perCircle(painted - withoutRegions) << ", handles "
                                                 << perCircle(withoutRegions - withoutHandles) << " bytes a circle";
}

} // namespace
} // namespace kredix::test

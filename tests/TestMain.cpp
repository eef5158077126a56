// The one main of every test program: the program's application object on the offscreen
// platform, so widget tests run without a display, and the process decimal separator fixed so
// results do not depend on the machine's locale. Programs built with KREDIX_TEST_MAIN_ON_DISPLAY
// (the tests under a window manager) keep the platform their environment names.
//
// A scripted prompt service with no answers is installed for the whole run: a test that
// prompts without installing its own scripted service fails instead of blocking on a dialog.
//
// Programs that test the model or what is built on it are built with
// KREDIX_TEST_MAIN_STARTS_MODEL and start the model's units as the program does; the macro
// tests also start the macro language (KREDIX_TEST_MAIN_STARTS_MACRO).

#include "platform/system/TDecimalSeparator.h"
#include "platform/system/TScriptedPromptService.h"
#include "platform/ui/TApplication.h"

#ifdef KREDIX_TEST_MAIN_STARTS_MODEL
#include "model/formula/FormulaRandom.h"
#endif
#ifdef KREDIX_TEST_MAIN_STARTS_MACRO
#include "macro/StartMacroLanguage.h"
#endif

#include <cstdio>
#include <gtest/gtest.h>

namespace {

// Fails the test during which the run-wide service was asked anything.
class TStrayPromptCheck : public ::testing::EmptyTestEventListener {
public:
    explicit TStrayPromptCheck(const kredix::TScriptedPromptService& service) : FService(service) {}

    void OnTestStart(const ::testing::TestInfo&) override { FSeen = FService.Failures().size(); }
    void OnTestEnd(const ::testing::TestInfo& info) override
    {
        for (auto i = FSeen; i < FService.Failures().size(); ++i) {
            std::fprintf(stderr, "%s.%s: unscripted prompt: %s\n", info.test_suite_name(), info.name(),
                         qUtf8Printable(FService.Failures().at(i)));
            FFailed = true;
        }
    }
    bool Failed() const { return FFailed; }

private:
    const kredix::TScriptedPromptService& FService;
    qsizetype FSeen = 0;
    bool FFailed = false;
};

} // namespace

int main(int argc, char** argv)
{
#ifndef KREDIX_TEST_MAIN_ON_DISPLAY
    qputenv("QT_QPA_PLATFORM", "offscreen");
#endif
    kredix::TApplication app(argc, argv);
    kredix::SetDecimalSeparator(QLatin1Char('.'));
#ifdef KREDIX_TEST_MAIN_STARTS_MODEL
    kredix::StartFormulaUnit();
#endif
#ifdef KREDIX_TEST_MAIN_STARTS_MACRO
    kredix::StartMacroLanguage();
#endif
    kredix::TScriptedPromptService noPrompts;
    kredix::SetPromptService(&noPrompts);
    ::testing::InitGoogleTest(&argc, argv);
    auto* check = new TStrayPromptCheck(noPrompts);
    ::testing::UnitTest::GetInstance()->listeners().Append(check);
    const int result = RUN_ALL_TESTS();
    const bool stray = check->Failed();
    kredix::SetPromptService(nullptr);
    return stray ? 1 : result;
}

#include "macro/machine/TNestedRunGuard.h"

#include "macro/TMacroTexts.h"
#include "macro/machine/TRunWatch.h"
#include "platform/system/Exception.h"

namespace kredix {

namespace {

int gDepth = 0;

} // namespace

TNestedRunGuard::TNestedRunGuard(const QString& run)
{
    Enter(run);
}

TNestedRunGuard::~TNestedRunGuard()
{
    Leave();
}

void TNestedRunGuard::Enter(const QString& run)
{
    if (gDepth >= MaxNestedRuns)
        throw Exception(RunText::TooManyNested.arg(QString::number(MaxNestedRuns), run));
    ++gDepth;
    TRunWatch::Enter(run);
}

std::optional<QString> TNestedRunGuard::Leave()
{
    --gDepth;
    return TRunWatch::Leave();
}

int TNestedRunGuard::Depth()
{
    return gDepth;
}

} // namespace kredix

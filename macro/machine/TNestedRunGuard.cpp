#include "macro/machine/TNestedRunGuard.h"

#include "macro/TMacroTexts.h"
#include "macro/machine/TRunWatch.h"
#include "platform/system/Exception.h"

namespace kredix {

namespace {

int gDepth = 0;

} // namespace

TNestedRunGuard::TNestedRunGuard(std::string_view kind, const QString& name)
{
    const QString what = MacroString(kind).arg(name);
    if (gDepth >= MaxNestedRuns)
        throw Exception(MacroString(MacroText::TooManyNestedRuns).arg(QString::number(MaxNestedRuns), what));
    ++gDepth;
    TRunWatch::Enter(what);
}

TNestedRunGuard::~TNestedRunGuard()
{
    --gDepth;
    TRunWatch::Leave();
}

int TNestedRunGuard::Depth()
{
    return gDepth;
}

} // namespace kredix

#include "macro/machine/TNestedRunGuard.h"

#include "macro/TMacroTexts.h"
#include "platform/system/Exception.h"

namespace kredix {

namespace {

int gDepth = 0;

} // namespace

TNestedRunGuard::TNestedRunGuard(std::string_view kind, const QString& name)
{
    if (gDepth >= MaxNestedRuns) {
        const QString what = MacroString(kind).arg(name);
        throw Exception(MacroString(MacroText::TooManyNestedRuns).arg(QString::number(MaxNestedRuns), what));
    }
    ++gDepth;
}

TNestedRunGuard::~TNestedRunGuard()
{
    --gDepth;
}

int TNestedRunGuard::Depth()
{
    return gDepth;
}

} // namespace kredix

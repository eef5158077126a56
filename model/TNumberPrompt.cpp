#include "model/TNumberPrompt.h"

namespace kredix {

namespace {
TNumberPrompt* gPrompt = nullptr;
}

TNumberPrompt* SetNumberPrompt(TNumberPrompt* prompt)
{
    TNumberPrompt* previous = gPrompt;
    gPrompt = prompt;
    return previous;
}

TNumberPrompt* NumberPrompt()
{
    return gPrompt;
}

bool InputQueryFloat(const QString& caption, const QString& prompt, double& value)
{
    return gPrompt != nullptr && gPrompt->InputFloat(caption, prompt, value);
}

bool InputQueryInteger(const QString& caption, const QString& prompt, int& value)
{
    return gPrompt != nullptr && gPrompt->InputInteger(caption, prompt, value);
}

} // namespace kredix

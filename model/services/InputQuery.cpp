#include "model/services/InputQuery.h"

#include "platform/system/TPromptService.h"

namespace kredix {

namespace {

template <typename T>
bool Accept(const TQueryAnswer<T>& answer, T& value)
{
    if (answer.Accepted)
        value = answer.Value;
    return answer.Accepted;
}

} // namespace

bool InputQueryFloat(const QString& caption, const QString& prompt, double& value)
{
    return Accept(Prompts().QueryFloat(caption, prompt, value), value);
}

bool InputQueryInteger(const QString& caption, const QString& prompt, int& value)
{
    return Accept(Prompts().QueryInteger(caption, prompt, value), value);
}

bool InputQueryText(const QString& caption, const QString& prompt, QString& value)
{
    return Accept(Prompts().QueryText(caption, prompt, value), value);
}

} // namespace kredix

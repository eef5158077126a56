#include "document/drawing/TPluginVerbState.h"

#include "platform/system/TPromptService.h"

#include <vector>

namespace kredix {

namespace {

// The first error of each running verb, the innermost last.
std::vector<std::optional<QString>>& Verbs()
{
    static std::vector<std::optional<QString>> verbs;
    return verbs;
}

} // namespace

void BeginPluginVerb()
{
    Verbs().emplace_back();
}

std::optional<QString> EndPluginVerb()
{
    std::vector<std::optional<QString>>& verbs = Verbs();
    if (verbs.empty())
        return std::nullopt;
    std::optional<QString> error = std::move(verbs.back());
    verbs.pop_back();
    return error;
}

int PluginVerbDepth()
{
    return static_cast<int>(Verbs().size());
}

bool PluginVerbFailed()
{
    return !Verbs().empty() && Verbs().back().has_value();
}

void NotePluginError(const QString& message) noexcept
{
    std::vector<std::optional<QString>>& verbs = Verbs();
    if (verbs.empty()) {
        // Called where no exception may pass (into a plug-in's code): a failing prompt is dropped.
        try {
            Prompts().ShowError(message);
        } catch (...) {
        }
        return;
    }
    if (!verbs.back())
        verbs.back() = message;
}

} // namespace kredix

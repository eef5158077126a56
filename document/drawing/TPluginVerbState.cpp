#include "document/drawing/TPluginVerbState.h"

#include "platform/system/TPromptService.h"

#include <vector>

namespace kredix {

namespace {

struct TVerbState {
    std::optional<QString> Error; // the first one
    bool Stopped = false;
};

// The state of each running verb, the innermost last.
std::vector<TVerbState>& Verbs()
{
    static std::vector<TVerbState> verbs;
    return verbs;
}

} // namespace

void BeginPluginVerb()
{
    Verbs().emplace_back();
}

std::optional<QString> EndPluginVerb()
{
    std::vector<TVerbState>& verbs = Verbs();
    if (verbs.empty())
        return std::nullopt;
    std::optional<QString> error = std::move(verbs.back().Error);
    verbs.pop_back();
    return error;
}

int PluginVerbDepth()
{
    return static_cast<int>(Verbs().size());
}

bool PluginVerbFailed()
{
    return !Verbs().empty() && (Verbs().back().Error || Verbs().back().Stopped);
}

void NotePluginError(const QString& message) noexcept
{
    std::vector<TVerbState>& verbs = Verbs();
    if (verbs.empty()) {
        // Called where no exception may pass (into a plug-in's code): a failing prompt is dropped.
        try {
            Prompts().ShowError(message);
        } catch (...) {
        }
        return;
    }
    if (!verbs.back().Error)
        verbs.back().Error = message;
}

void NotePluginStop() noexcept
{
    if (!Verbs().empty())
        Verbs().back().Stopped = true;
}

} // namespace kredix

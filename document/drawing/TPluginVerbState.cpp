#include "document/drawing/TPluginVerbState.h"

#include "platform/system/TPromptService.h"

namespace kredix {

namespace {

struct TVerbState {
    bool Running = false;
    std::optional<QString> Error;
};

TVerbState& State()
{
    static TVerbState state;
    return state;
}

} // namespace

void BeginPluginVerb()
{
    State() = TVerbState{true, std::nullopt};
}

std::optional<QString> EndPluginVerb()
{
    TVerbState& state = State();
    state.Running = false;
    return std::exchange(state.Error, std::nullopt);
}

bool PluginVerbFailed()
{
    return State().Running && State().Error.has_value();
}

void NotePluginError(const QString& message) noexcept
{
    TVerbState& state = State();
    if (!state.Running) {
        // Called where no exception may pass (into a plug-in's code): a failing prompt is dropped.
        try {
            Prompts().ShowError(message);
        } catch (...) {
        }
        return;
    }
    if (!state.Error)
        state.Error = message;
}

} // namespace kredix

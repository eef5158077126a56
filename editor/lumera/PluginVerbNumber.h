#pragma once
// The number that names a plug-in verb in the editor's plug-in command: 1001 + verb + 1000 *
// plug-in, both counted from 0 (plug-in 0 verb 0 is 1001, plug-in 1 verb 2 is 2003).

#include <optional>

namespace kredix {

struct TPluginVerb {
    int Plugin = 0;
    int Verb = 0;

    friend bool operator==(const TPluginVerb&, const TPluginVerb&) = default;
};

// The plug-in and verb the number names once rounded; nothing when it names no verb of a plug-in
// (a plug-in or verb below 0, as the numbers 1000 and 999 give).
std::optional<TPluginVerb> DecodePluginVerb(double number);

} // namespace kredix

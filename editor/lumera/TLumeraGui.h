#pragma once
// TLumeraGui: what the editor component asks of an optional command and toolbar framework
// attached through its GUI property. The framework implements it; the editor only keeps a link
// (not owned) and tells it the definition file's name and when the block, macro or plug-in
// folder changed, so that it rebuilds the commands it made from those folders.

#include <QString>

namespace kredix {

class TLumeraGui {
public:
    virtual ~TLumeraGui() = default;

    // The name of the definition file the framework reads and writes.
    virtual void SetContentFileName(const QString& fileName) = 0;
    virtual void RebuildBlockCommands() = 0;
    virtual void RebuildMacroCommands() = 0;
    virtual void RebuildPluginCommands() = 0;
};

} // namespace kredix

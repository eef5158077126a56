#include "editor/gui/commands/CommandFactory.h"

#include "editor/gui/commands/TCommandList.h"
#include "editor/gui/commands/TLMColorCommand.h"
#include "editor/gui/commands/TLMFileNameCommand.h"
#include "editor/gui/commands/TLMOptionsCommand.h"
#include "editor/gui/commands/TLMTextSizeCommand.h"
#include "editor/gui/commands/TLMToggleCommand.h"
#include "editor/gui/commands/TStyleCommand.h"
#include "editor/gui/commands/TToolCommand.h"

namespace kredix {

std::unique_ptr<TVantraCommand> CreateCommandOfClass(TGuiCommandClass commandClass)
{
    switch (commandClass) {
    case TGuiCommandClass::ccVantraCommand: return std::make_unique<TVantraCommand>();
    case TGuiCommandClass::ccColorCommand: return std::make_unique<TLMColorCommand>();
    case TGuiCommandClass::ccToggleCommand: return std::make_unique<TLMToggleCommand>();
    case TGuiCommandClass::ccFileNameCommand: return std::make_unique<TLMFileNameCommand>();
    case TGuiCommandClass::ccOptionsCommand: return std::make_unique<TLMOptionsCommand>();
    case TGuiCommandClass::ccCommandList: return std::make_unique<TCommandList>();
    case TGuiCommandClass::ccBrushStyleCommand: return std::make_unique<TLMBrushStyleCommand>();
    case TGuiCommandClass::ccPenStyleCommand: return std::make_unique<TLMPenStyleCommand>();
    case TGuiCommandClass::ccRowStyleCommand: return std::make_unique<TLMRowStyleCommand>();
    case TGuiCommandClass::ccPenWidthCommand: return std::make_unique<TLMPenWidthCommand>();
    case TGuiCommandClass::ccTextSizeCommand: return std::make_unique<TLMTextSizeCommand>();
    case TGuiCommandClass::ccToolCommand: return std::make_unique<TToolCommand>();
    }
    return std::make_unique<TVantraCommand>();
}

} // namespace kredix

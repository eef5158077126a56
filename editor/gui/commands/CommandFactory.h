#pragma once
// Makes a command of a registered class, as the GUI file's reader names it before each record.

#include "editor/gui/TGuiCommandClass.h"

#include <memory>

namespace kredix {

class TVantraCommand;

std::unique_ptr<TVantraCommand> CreateCommandOfClass(TGuiCommandClass commandClass);

} // namespace kredix

#pragma once
// The command classes a GUI definition file may name before a command record, in the order in
// which they are registered, and the class names as the file spells them. The common base of the
// four style commands is not registered: it is never written, and a file naming it is refused.

#include <QByteArrayView>

#include <cstdint>
#include <optional>

namespace kredix {

enum class TGuiCommandClass : std::uint8_t {
    ccVantraCommand = 0,
    ccColorCommand = 1,
    ccToggleCommand = 2,
    ccFileNameCommand = 3,
    ccOptionsCommand = 4,
    ccCommandList = 5,
    ccBrushStyleCommand = 6,
    ccPenStyleCommand = 7,
    ccRowStyleCommand = 8,
    ccPenWidthCommand = 9,
    ccTextSizeCommand = 10,
    ccToolCommand = 11,
};

constexpr int kGuiCommandClassCount = 12;

// The registered name of a class ("TVantraCommand", "TLMColorCommand", ...).
QByteArrayView GuiCommandClassName(TGuiCommandClass commandClass);

// The class registered under exactly this name (case matters); none for any other name.
std::optional<TGuiCommandClass> FindGuiCommandClass(QByteArrayView name);

} // namespace kredix

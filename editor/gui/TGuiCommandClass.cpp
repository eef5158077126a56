#include "editor/gui/TGuiCommandClass.h"

#include <array>

namespace kredix {

namespace {

constexpr std::array<QByteArrayView, kGuiCommandClassCount> kClassNames = {
    "TVantraCommand",     "TLMColorCommand",    "TLMToggleCommand",     "TLMFileNameCommand",
    "TLMOptionsCommand",  "TCommandList",       "TLMBrushStyleCommand", "TLMPenStyleCommand",
    "TLMRowStyleCommand", "TLMPenWidthCommand", "TLMTextSizeCommand",   "TToolCommand",
};

} // namespace

QByteArrayView GuiCommandClassName(TGuiCommandClass commandClass)
{
    return kClassNames[static_cast<std::size_t>(commandClass)];
}

std::optional<TGuiCommandClass> FindGuiCommandClass(QByteArrayView name)
{
    for (std::size_t i = 0; i < kClassNames.size(); ++i)
        if (kClassNames[i] == name)
            return static_cast<TGuiCommandClass>(i);
    return std::nullopt;
}

} // namespace kredix

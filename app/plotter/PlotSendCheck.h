#pragma once
// The question before the plotter dialog sends anything: the bytes about to leave (start and end
// texts included) are read as the cutter reads them, with the device's steps per inch, and a
// move beyond the reach of any device, or else a text whose moves cannot be told, is named in a
// question whose Enter and Escape answer "Nie".

#include <string_view>

namespace kdraw {

// True when `bytes` may go: nothing far or unreadable in them, or the user answered "Tak".
bool ConfirmPlotterSend(std::string_view bytes, int xStepsPerInch, int yStepsPerInch);

} // namespace kdraw

#pragma once
// Starts the macro language as the program does, once: the script component's host unit, the
// host units "SysUtils" and "System", the drawing command set, then every host unit loaded, and
// the drawings' script component installed. Later calls do nothing. Window thread only.

namespace kredix {

void StartMacroLanguage();

} // namespace kredix

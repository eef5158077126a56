#pragma once
// A readable listing of a compiled program, one line per instruction ("opLdc r1, k0",
// "opCallHost r3, LINE" followed by its argument words as "  args r1, r2"), for tests and for
// looking into what the compiler made.

#include "macro/machine/TCompiledProgram.h"

#include <string>
#include <vector>

namespace kredix {

// The code, one line per instruction; carrier words are indented under their instruction.
std::vector<std::string> DisassembleCode(const TCompiledProgram& program);

// Constants, labels and code as one text.
std::string Disassemble(const TCompiledProgram& program);

} // namespace kredix

// Fuzz entry point of the compiled-program reader: arbitrary bytes read as a compiled program
// and loaded by the register machine. Every input must either load or raise the reader's error;
// nothing is run (a program may loop).
// links: kredix_macro_core
// seeds: makrolin

#include "macro/ECompilerError.h"
#include "macro/machine/TBinProg.h"
#include "macro/machine/TCompiledProgram.h"
#include "macro/machine/TDisassembler.h"

#include <QByteArrayView>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArrayView bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    try {
        const kredix::TCompiledProgram program = kredix::ReadProgram(bytes);
        kredix::TBinProg machine(program);
        (void)kredix::Disassemble(program);
    } catch (const kredix::ECompilerError&) {
    }
    return 0;
}

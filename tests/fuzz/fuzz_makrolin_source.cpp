// Fuzz entry point of the Makrolin source reader: arbitrary bytes compiled as a macro text. Every
// input must either compile or raise the compiler's error; nothing is run (a text may loop).
// links: kredix_macro_core
// seeds: makrolin

#include "macro/ECompilerError.h"
#include "macro/compiler/TLMCompiler.h"
#include "macro/machine/TBinProg.h"
#include "macro/machine/TDisassembler.h"

#include <QByteArray>

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string_view source(reinterpret_cast<const char*>(data), size);
    QByteArray stream;
    kredix::TLMCompiler compiler(source, &stream);
    try {
        compiler.Compile();
    } catch (const kredix::ECompilerError&) {
        return 0;
    }
    kredix::TBinProg program(stream);
    program.SetRoutineFrames(compiler.Frames());
    (void)kredix::Disassemble(compiler.Program());
    return 0;
}

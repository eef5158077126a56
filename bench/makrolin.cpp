// links: kredix_macro_core
// Makrolin beside Lua 5.4 (when it is installed) on the same four jobs: naive recursive fib(32),
// a loop of 10,000,000 additions, joining 100,000 one-byte pieces to one text, and compiling a
// generated text of 100,000 statements. The programs run on the register machine as the script
// component runs them; Lua runs the same programs in one state. The <job>AgainstLua benchmarks run
// a job in both languages in each iteration and report Makrolin's time over Lua's.

#include "bench/main/SideBySide.h"
#include "macro/ECompilerError.h"
#include "macro/compiler/TLMCompiler.h"
#include "macro/machine/TBinProg.h"
#include "macro/machine/TLMRuner.h"
#include "macro/registry/AnsiText.h"
#include "macro/registry/TScriptRegistry.h"

#include <benchmark/benchmark.h>

#include <string>

#ifdef KREDIX_HAVE_LUA
#include <lua.hpp>
#endif

using namespace kredix;

namespace {

constexpr int kStatements = 100000;

const char* const kFib = "var r: Integer;\n"
                         "function Fib(n: Integer): Integer;\n"
                         "begin if n < 2 then Result := n else Result := Fib(n - 1) + Fib(n - 2); end;\n"
                         "begin r := Fib(32) end.";

const char* const kLoop = "var i, s: Integer;\n"
                          "begin s := 0; for i := 1 to 10000000 do s := s + 1 end.";

const char* const kConcat = "var i: Integer; s: String;\n"
                            "begin s := ''; for i := 1 to 100000 do s := s + 'x' end.";

// A host routine as the generated drawing macros call them.
void RegisterBenchRoutine()
{
    static const bool registered = [] {
        static constexpr std::uint8_t four[] = {0, 0, 0, 0};
        RegisterScriptProc(
            "BenchLine", [](QObject*, TScriptArgs, TValue&) {}, four);
        return true;
    }();
    (void)registered;
}

// 100,000 statements: assignments with arithmetic, conditions and host calls.
const std::string& GeneratedText()
{
    static const std::string text = [] {
        std::string t = "var x, y, z: Integer;\nbegin\n";
        for (int i = 0; i < kStatements; ++i) {
            switch (i % 4) {
            case 0: t += "x := x + " + std::to_string(i % 97) + ";\n"; break;
            case 1: t += "y := (x * 3 - " + std::to_string(i % 13) + ") div 2;\n"; break;
            case 2: t += "if y > x then z := z + 1 else z := z - 1;\n"; break;
            default: t += "BenchLine(1.5, 2.25, x, y);\n"; break;
            }
        }
        return t + "end.";
    }();
    return text;
}

// The same 100,000 statements in Lua.
const std::string& GeneratedLua()
{
    static const std::string text = [] {
        std::string t = "local x, y, z = 0, 0, 0\nlocal function BenchLine(a, b, c, d) end\n";
        for (int i = 0; i < kStatements; ++i) {
            switch (i % 4) {
            case 0: t += "x = x + " + std::to_string(i % 97) + "\n"; break;
            case 1: t += "y = (x * 3 - " + std::to_string(i % 13) + ") // 2\n"; break;
            case 2: t += "if y > x then z = z + 1 else z = z - 1 end\n"; break;
            default: t += "BenchLine(1.5, 2.25, x, y)\n"; break;
            }
        }
        return t;
    }();
    return text;
}

// A compiled program, run once per iteration from its start.
class TCompiledScript {
public:
    explicit TCompiledScript(const char* source) : FRuner(QByteArray(source))
    {
        FRuner.SetKeepSymbols(true);
        FRuner.SetCompileOnly(true);
        FRuner.Run();
    }
    void Run() { FRuner.Program()->Run(); }
    const TValue& Var(const char* name)
    {
        return FRuner.Program()->Registers()[std::size_t(FRuner.Symbols().FindId(AnsiUpper(name))->Number)];
    }

private:
    TLMRuner FRuner;
};

void BM_Makrolin_Fib32(benchmark::State& state)
{
    TCompiledScript script(kFib);
    for (auto _ : state)
        script.Run();
    if (script.Var("r").IntValue() != 2178309)
        state.SkipWithError("fib(32) is not 2178309");
}
BENCHMARK(BM_Makrolin_Fib32)->Unit(benchmark::kMillisecond);

void BM_Makrolin_Loop10M(benchmark::State& state)
{
    TCompiledScript script(kLoop);
    for (auto _ : state)
        script.Run();
    if (script.Var("s").IntValue() != 10000000)
        state.SkipWithError("wrong sum");
}
BENCHMARK(BM_Makrolin_Loop10M)->Unit(benchmark::kMillisecond);

void BM_Makrolin_Concat100k(benchmark::State& state)
{
    TCompiledScript script(kConcat);
    for (auto _ : state)
        script.Run();
    if (script.Var("s").TextView().size() != 100000)
        state.SkipWithError("wrong length");
}
BENCHMARK(BM_Makrolin_Concat100k)->Unit(benchmark::kMillisecond);

void CompileMakrolin(const std::string& text)
{
    QByteArray stream;
    TLMCompiler compiler(text, &stream);
    compiler.Compile();
    benchmark::DoNotOptimize(stream.size());
}

void BM_Makrolin_Compile100kStatements(benchmark::State& state)
{
    RegisterBenchRoutine();
    const std::string& text = GeneratedText();
    for (auto _ : state)
        CompileMakrolin(text);
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(text.size()));
}
BENCHMARK(BM_Makrolin_Compile100kStatements)->Unit(benchmark::kMillisecond);

#ifdef KREDIX_HAVE_LUA

// The same jobs in Lua.
const char* const kLuaFib = "local function fib(n) if n < 2 then return n end return fib(n - 1) + fib(n - 2) end\n"
                            "return fib(32)";
const char* const kLuaLoop = "local s = 0 for i = 1, 10000000 do s = s + 1 end return s";
const char* const kLuaConcat = "local s = '' for i = 1, 100000 do s = s .. 'x' end return #s";

// A Lua state with a program loaded once, run once per iteration.
class TLuaScript {
public:
    explicit TLuaScript(const char* source) : FState(luaL_newstate())
    {
        luaL_openlibs(FState);
        if (luaL_loadstring(FState, source) != LUA_OK)
            throw std::runtime_error(lua_tostring(FState, -1));
        FChunk = luaL_ref(FState, LUA_REGISTRYINDEX);
    }
    ~TLuaScript() { lua_close(FState); }
    TLuaScript(const TLuaScript&) = delete;
    TLuaScript& operator=(const TLuaScript&) = delete;

    // Runs the chunk; returns its first result as an integer.
    lua_Integer Run()
    {
        lua_rawgeti(FState, LUA_REGISTRYINDEX, FChunk);
        lua_call(FState, 0, 1);
        const lua_Integer result = lua_tointeger(FState, -1);
        lua_pop(FState, 1);
        return result;
    }

private:
    lua_State* FState;
    int FChunk = LUA_NOREF;
};

void BM_Lua_Fib32(benchmark::State& state)
{
    TLuaScript script(kLuaFib);
    lua_Integer r = 0;
    for (auto _ : state)
        r = script.Run();
    if (r != 2178309)
        state.SkipWithError("fib(32) is not 2178309");
}
BENCHMARK(BM_Lua_Fib32)->Unit(benchmark::kMillisecond);

void BM_Lua_Loop10M(benchmark::State& state)
{
    TLuaScript script(kLuaLoop);
    for (auto _ : state)
        benchmark::DoNotOptimize(script.Run());
}
BENCHMARK(BM_Lua_Loop10M)->Unit(benchmark::kMillisecond);

void BM_Lua_Concat100k(benchmark::State& state)
{
    TLuaScript script(kLuaConcat);
    for (auto _ : state)
        benchmark::DoNotOptimize(script.Run());
}
BENCHMARK(BM_Lua_Concat100k)->Unit(benchmark::kMillisecond);

void CompileLua(lua_State* lua, const std::string& text, benchmark::State& state)
{
    if (luaL_loadbuffer(lua, text.data(), text.size(), "generated") != LUA_OK)
        state.SkipWithError(lua_tostring(lua, -1));
    lua_pop(lua, 1);
}

void BM_Lua_Compile100kStatements(benchmark::State& state)
{
    const std::string& text = GeneratedLua();
    lua_State* lua = luaL_newstate();
    for (auto _ : state)
        CompileLua(lua, text, state);
    lua_close(lua);
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(text.size()));
}
BENCHMARK(BM_Lua_Compile100kStatements)->Unit(benchmark::kMillisecond);

// Makrolin's job and Lua's one after the other in each iteration: <job>_per_lua is the median of
// Makrolin's time over Lua's.
template <typename Makrolin, typename Lua>
void AgainstLua(benchmark::State& state, const std::string& job, Makrolin makrolin, Lua lua)
{
    timing::TSideBySide sideBySide;
    for (auto _ : state)
        sideBySide.Pass(makrolin, lua);
    sideBySide.Report(state, job, "lua", job + "_per_lua");
}

void BM_Fib32AgainstLua(benchmark::State& state)
{
    TCompiledScript script(kFib);
    TLuaScript lua(kLuaFib);
    AgainstLua(
        state, "fib32", [&] { script.Run(); }, [&] { benchmark::DoNotOptimize(lua.Run()); });
}
BENCHMARK(BM_Fib32AgainstLua)->Unit(benchmark::kMillisecond)->MinTime(timing::kSideBySideSeconds);

void BM_Loop10MAgainstLua(benchmark::State& state)
{
    TCompiledScript script(kLoop);
    TLuaScript lua(kLuaLoop);
    AgainstLua(
        state, "loop10m", [&] { script.Run(); }, [&] { benchmark::DoNotOptimize(lua.Run()); });
}
BENCHMARK(BM_Loop10MAgainstLua)->Unit(benchmark::kMillisecond)->MinTime(timing::kSideBySideSeconds);

void BM_Concat100kAgainstLua(benchmark::State& state)
{
    TCompiledScript script(kConcat);
    TLuaScript lua(kLuaConcat);
    AgainstLua(
        state, "concat100k", [&] { script.Run(); }, [&] { benchmark::DoNotOptimize(lua.Run()); });
}
BENCHMARK(BM_Concat100kAgainstLua)->Unit(benchmark::kMillisecond)->MinTime(timing::kSideBySideSeconds);

void BM_Compile100kAgainstLua(benchmark::State& state)
{
    RegisterBenchRoutine();
    const std::string& text = GeneratedText();
    const std::string& luaText = GeneratedLua();
    lua_State* lua = luaL_newstate();
    AgainstLua(
        state, "compile100k", [&] { CompileMakrolin(text); }, [&] { CompileLua(lua, luaText, state); });
    lua_close(lua);
}
BENCHMARK(BM_Compile100kAgainstLua)->Unit(benchmark::kMillisecond)->MinTime(timing::kSideBySideSeconds);

#endif

} // namespace

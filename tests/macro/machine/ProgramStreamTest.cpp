// The compiled-program stream: a hand-made fixture, write -> read -> write, long texts, and
// truncated or corrupted streams refused cleanly.

#include "tests/TestSupport.h"
#include "tests/macro/MacroTestSupport.h"
#include "tests/macro/TestHostUnit.h"

#include "macro/machine/TDisassembler.h"

#include <gtest/gtest.h>

using namespace kredix;
using namespace kredix::test;

namespace {

QByteArray CompileToStream(std::string_view source, std::vector<TRoutineFrame>* frames = nullptr)
{
    RegisterTestHostUnit();
    QByteArray stream;
    TLMCompiler compiler(source, &stream);
    compiler.Compile();
    if (frames != nullptr)
        *frames = compiler.Frames();
    return stream;
}

// A program with constants of every tag, labels, routines, host calls and arrays.
const char* const kRichProgram =
    "var i, s: Integer; t, a, b, f: Variant;\n"
    "function Fib(n: Integer): Integer; begin if n < 2 then Result := n else Result := Fib(n - 1) + Fib(n - 2); end;\n"
    "begin for i := 1 to 10 do s := s + i; t := 'text' + #33; a := [1, 2.5, True, 'x'];\n"
    "  b := TestSum4(1, 2, 3, 4); f := Fib(15) end.";

QString ReadError(QByteArrayView bytes)
{
    try {
        ReadProgram(bytes);
    } catch (const ECompilerError& e) {
        return e.Message();
    }
    return QString();
}

} // namespace

TEST(ProgramStream, HandMadeFixtureReadsAndRuns)
{
    const ExactRecord bytes(ReadFixture(QStringLiteral("makrolin/sum.ks")));
    ASSERT_EQ(bytes.View().size(), 143);
    const TCompiledProgram program = ReadProgram(bytes.View());
    ASSERT_EQ(program.Constants.size(), 5u);
    EXPECT_EQ(program.Constants[2].DoubleValue(), 0.5);
    EXPECT_EQ(program.Constants[3].TextView(), "ab");
    EXPECT_TRUE(program.Constants[4].BoolValue());
    EXPECT_EQ(program.Labels, (std::vector<std::int32_t>{1}));
    EXPECT_EQ(DisassembleCode(program),
              (std::vector<std::string>{"opJmp L0", "opLdc r0, k0", "opLdc r1, k1", "opAdd r0, r1", "opLdc r2, k2",
                                        "opLdc r3, k3", "opLdc r4, k4", "opHalt"}));
    TBinProg machine(bytes.View());
    machine.Run();
    EXPECT_EQ(machine.Registers()[0].IntValue(), 5);
    EXPECT_EQ(machine.Registers()[3].TextView(), "ab");
}

TEST(ProgramStream, WriterProducesTheHandMadeBytes)
{
    const QByteArray fixture = ReadFixture(QStringLiteral("makrolin/sum.ks"));
    QByteArray written;
    ASSERT_TRUE(WriteProgram(ReadProgram(fixture), written));
    EXPECT_EQ(written.toHex(' '), fixture.toHex(' '));
}

TEST(ProgramStream, WriteReadWriteGivesTheSameBytesAndTheSameRun)
{
    std::vector<TRoutineFrame> frames;
    const QByteArray stream = CompileToStream(kRichProgram, &frames);
    QByteArray again;
    ASSERT_TRUE(WriteProgram(ReadProgram(stream), again));
    EXPECT_EQ(again, stream);

    TScript direct(kRichProgram);
    TBinProg readBack(again);
    readBack.SetRoutineFrames(frames);
    readBack.Run();
    for (const char* name : {"S", "T", "B", "F"}) {
        const std::int32_t reg = direct.Runer().Symbols().FindId(name)->Number;
        EXPECT_TRUE(readBack.Registers()[std::size_t(reg)].SameAs(direct.Var(name))) << name;
    }
    EXPECT_EQ(direct.Int("f"), 610);
}

TEST(ProgramStream, LongTextsAreNeverCut)
{
    for (int length : {255, 256, 300, 70000}) {
        const std::string text(std::size_t(length), 'q');
        TScript s("var x: Variant; begin x := '" + text + "' end.");
        EXPECT_EQ(s.Text("x"), text) << length;
        const TCompiledProgram program = ReadProgram(s.Runer().CompiledStream());
        EXPECT_EQ(program.Constants[0].TextView().size(), std::size_t(length));
    }
}

TEST(ProgramStream, ConstantsOfAKindTheStreamCannotCarryStopTheWriter)
{
    TCompiledProgram program;
    program.Constants = {TValue::Integer(1), TValue::Array(2)};
    QByteArray out = "untouched";
    EXPECT_FALSE(WriteProgram(program, out));
    EXPECT_EQ(out, QByteArray("untouched"));
}

struct THeaderCase {
    QByteArray Bytes;
    std::string_view Message;
};

class StreamError : public ::testing::TestWithParam<THeaderCase> {};

TEST_P(StreamError, IsRefused)
{
    const ExactRecord bytes(GetParam().Bytes);
    EXPECT_EQ(ReadError(bytes.View()), MacroString(GetParam().Message)) << GetParam().Bytes.toHex(' ').toStdString();
}

QByteArray Bytes(std::initializer_list<int> values)
{
    QByteArray b;
    for (int v : values)
        b.append(char(v));
    return b;
}

const QByteArray kMagic = Bytes({5, 'K', 'S', '1', '.', '0'});

const THeaderCase kStreamErrors[] = {
    {QByteArray(), MacroText::StreamReadError},
    {Bytes({5, 'K', 'S', '1', '.', '1', 0, 0, 0, 0}), MacroText::BadHeader},
    {Bytes({4, 'K', 'S', '1', '.', 0, 0, 0, 0}), MacroText::BadHeader},
    {Bytes({6, 'K', 'S', '1', '.', '0', 0, 0, 0, 0}), MacroText::BadHeader},
    {kMagic + Bytes({1, 0, 0, 0, 9, 0, 0, 0, 0}), MacroText::UnknownReaderType},
    {kMagic + Bytes({1, 0, 0, 0, 0, 0, 0, 0, 0}), MacroText::UnknownReaderType},
    {kMagic + Bytes({0xFF, 0xFF, 0xFF, 0x7F}), MacroText::StreamReadError},
    {kMagic + Bytes({0xFF, 0xFF, 0xFF, 0xFF}), MacroText::StreamReadError},
    {kMagic + Bytes({0, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0x3F}), MacroText::StreamReadError},
    {kMagic + Bytes({0, 0, 0, 0, 0, 0, 0, 0, 0x00, 0x00, 0x00, 0x10}), MacroText::StreamReadError},
    {kMagic + Bytes({1, 0, 0, 0, 5, 0xFF, 0xFF, 0xFF, 0x7F}), MacroText::StreamReadError},
    {kMagic + Bytes({1, 0, 0, 0, 3, 200, 'a'}), MacroText::StreamReadError},
};

INSTANTIATE_TEST_SUITE_P(Table, StreamError, ::testing::ValuesIn(kStreamErrors));

// Every cut of a stream is refused with the reader's error; nothing reads past the cut.
TEST(ProgramStream, TruncationSweep)
{
    const QByteArray stream = CompileToStream(kRichProgram);
    for (qsizetype length = 0; length < stream.size(); ++length) {
        const ExactRecord cut(QByteArrayView(stream.constData(), length));
        const QString error = ReadError(cut.View());
        EXPECT_TRUE(error == MacroString(MacroText::StreamReadError) || error == MacroString(MacroText::BadHeader))
            << "cut at " << length << ": " << error.toStdString();
    }
    EXPECT_EQ(ReadError(stream), QString());
}

// Every byte changed in turn: the reader either refuses the stream or gives a program that the
// machine loads and the listing shows, without touching memory outside it.
TEST(ProgramStream, CorruptionSweep)
{
    const QByteArray stream = CompileToStream(kRichProgram);
    for (qsizetype at = 0; at < stream.size(); ++at) {
        for (int flip : {0x01, 0x80, 0xFF}) {
            QByteArray corrupt = stream;
            corrupt[at] = char(corrupt[at] ^ flip);
            const ExactRecord bytes(corrupt);
            try {
                const TCompiledProgram program = ReadProgram(bytes.View());
                TBinProg machine(program);
                EXPECT_FALSE(Disassemble(program).empty());
            } catch (const ECompilerError&) {
            }
        }
    }
}

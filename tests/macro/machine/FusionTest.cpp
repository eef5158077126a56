// The machine executes short runs of instructions as one (fusion). Random programs of those
// instructions, with registers chosen from a few so that they alias, forward jumps and texts
// among the integers, must leave every register as executing the instructions one by one does.

#include "tests/macro/MacroTestSupport.h"

#include "macro/machine/TInstructionSet.h"
#include "macro/value/EValueError.h"
#include "macro/value/TValueOps.h"

#include <gtest/gtest.h>

#include <random>

using namespace kredix;

namespace {

constexpr int kRegisters = 5;

// The instructions one by one, as the instruction table describes them.
std::vector<TValue> RunReference(const TCompiledProgram& program, bool& failed)
{
    std::vector<TValue> r(kRegisters);
    failed = false;
    std::size_t pc = 0;
    try {
        while (pc < program.Code.size()) {
            const TProgItem& in = program.Code[pc++];
            switch (in.Opcode) {
            case opMov: r[std::size_t(in.A)] = r[std::size_t(in.B)]; break;
            case opLdc: r[std::size_t(in.A)] = program.Constants[std::size_t(in.B)]; break;
            case opAdd: ValueOps::Add(r[std::size_t(in.A)], TValue(r[std::size_t(in.B)])); break;
            case opSub: ValueOps::Sub(r[std::size_t(in.A)], TValue(r[std::size_t(in.B)])); break;
            case opMul: ValueOps::Mul(r[std::size_t(in.A)], TValue(r[std::size_t(in.B)])); break;
            case opLT:
                r[std::size_t(in.A)] = TValue::Boolean(ValueOps::Less(r[std::size_t(in.A)], r[std::size_t(in.B)]));
                break;
            case opLE:
                r[std::size_t(in.A)] = TValue::Boolean(ValueOps::LessEqual(r[std::size_t(in.A)], r[std::size_t(in.B)]));
                break;
            case opEQ:
                r[std::size_t(in.A)] = TValue::Boolean(ValueOps::Equal(r[std::size_t(in.A)], r[std::size_t(in.B)]));
                break;
            case opInc: ValueOps::Add(r[std::size_t(in.A)], TValue::Integer(1)); break;
            case opJZ:
                if (ValueOps::IsFalse(r[std::size_t(in.A)]))
                    pc = std::size_t(program.Labels[std::size_t(in.B)]);
                break;
            case opJmp: pc = std::size_t(program.Labels[std::size_t(in.A)]); break;
            case opHalt: return r;
            default: ADD_FAILURE() << "unexpected opcode"; return r;
            }
        }
    } catch (const EValueError&) {
        failed = true;
    }
    return r;
}

// A random program: runs shaped like the compiler's (loads, an operation, a store or a test)
// mixed with single instructions, jumps only forward, a halt at the end.
TCompiledProgram RandomProgram(std::mt19937& random)
{
    TCompiledProgram p;
    p.Constants = {TValue::Integer(1), TValue::Integer(-3), TValue::Integer(2147483647),
                   TValue::Text("ab"), TValue::Integer(0),  TValue::Boolean(true)};
    auto pick = [&](int n) { return std::int32_t(std::uniform_int_distribution<int>(0, n - 1)(random)); };
    const std::int32_t ops[] = {opAdd, opSub, opMul, opLT, opLE, opEQ};
    const int length = 8 + pick(24);
    for (int i = 0; i < length; ++i) {
        const std::int32_t t = pick(kRegisters);
        const std::int32_t u = pick(kRegisters);
        switch (pick(7)) {
        case 0: p.Code.push_back({opMov, t, pick(kRegisters)}); break;
        case 6:
            p.Code.push_back({opMov, u, pick(kRegisters)});
            p.Code.push_back({opMov, t, pick(kRegisters)});
            p.Code.push_back({ops[pick(6)], t, u});
            break;
        case 1: p.Code.push_back({opLdc, t, pick(int(p.Constants.size()))}); break;
        case 2:
            p.Code.push_back({opMov, t, pick(kRegisters)});
            p.Code.push_back({opLdc, u, pick(int(p.Constants.size()))});
            p.Code.push_back({ops[pick(6)], t, u});
            break;
        case 3:
            p.Code.push_back({opLdc, u, pick(int(p.Constants.size()))});
            p.Code.push_back({opMov, t, pick(kRegisters)});
            p.Code.push_back({ops[pick(6)], t, u});
            break;
        case 4: p.Code.push_back({ops[pick(6)], t, pick(kRegisters)}); break;
        default: p.Code.push_back({opInc, t, 0}); break;
        }
        switch (pick(4)) {
        case 0: p.Code.push_back({opMov, pick(kRegisters), p.Code.back().A}); break;
        case 1:
        case 2: {
            const auto label = std::int32_t(p.Labels.size());
            p.Labels.push_back(0); // set below, ahead of this point
            p.Code.push_back({pick(2) == 0 ? opJZ : opJmp, 0, 0});
            TProgItem& jump = p.Code.back();
            if (jump.Opcode == opJZ) {
                jump.A = p.Code[p.Code.size() - 2].A;
                jump.B = label;
            } else {
                jump.A = label;
            }
            p.Labels[std::size_t(label)] = std::int32_t(p.Code.size()) + pick(4);
            break;
        }
        default: break;
        }
    }
    for (std::int32_t& target : p.Labels)
        target = std::min(target, std::int32_t(p.Code.size()));
    p.Code.push_back({opHalt, 0, 0});
    return p;
}

} // namespace

TEST(Fusion, RunsLeaveEveryRegisterAsSingleStepsDo)
{
    std::mt19937 random(7);
    for (int round = 0; round < 4000; ++round) {
        const TCompiledProgram program = RandomProgram(random);
        bool referenceFailed = false;
        const std::vector<TValue> expected = RunReference(program, referenceFailed);
        TBinProg machine(program);
        bool failed = false;
        try {
            machine.Run();
        } catch (const EValueError&) {
            failed = true;
        }
        ASSERT_EQ(failed, referenceFailed) << round;
        if (failed)
            continue;
        for (int r = 0; r < kRegisters; ++r)
            ASSERT_TRUE(machine.Registers()[std::size_t(r)].SameAs(expected[std::size_t(r)]))
                << "round " << round << " register " << r;
    }
}

TEST(Fusion, AJumpIntoTheMiddleOfARunExecutesTheRestOfIt)
{
    TCompiledProgram p;
    p.Constants = {TValue::Integer(5), TValue::Integer(100)};
    p.Labels = {3};
    // jmp L0; mov r1, r0; ldc r2, k0; add r1, r2 (L0 lands here); mov r3, r1; halt
    p.Code = {{opJmp, 0, 0}, {opMov, 1, 0}, {opLdc, 2, 0}, {opAdd, 1, 2}, {opMov, 3, 1}, {opHalt, 0, 0}};
    TBinProg machine(p);
    machine.Registers()[1] = TValue::Integer(7);
    machine.Registers()[2] = TValue::Integer(10);
    machine.Run();
    EXPECT_EQ(machine.Registers()[1].IntValue(), 17);
    EXPECT_EQ(machine.Registers()[3].IntValue(), 17);
}

// For loops end in one instruction that increments the variable and tests the next pass; the
// loop must run the same whether the values take the integer path or not.
TEST(Fusion, ForLoopsOverEveryKindOfLimit)
{
    struct TCase {
        const char* Loop;
        const char* Expected;
    } cases[] = {
        {"for i := 1 to 5 do s := s + i", "15"},
        {"for i := 5 downto 1 do s := s + i", "15"},
        {"n := 4; for i := 1 to n do s := s + i", "10"},
        {"n := '3'; for i := 1 to n do s := s + i", "6"},
        {"n := 2.5; for i := 1 to n do s := s + i", "3"},
        {"for i := 1 to 5 do begin s := s + i; i := i + 1 end", "9"},
        {"i := 'x'; for i := 1 to 3 do s := s + 1", "3"},
        {"for i := 2147483646 to 2147483647 do s := s + 1", "2"},
        {"for i := 1 to 3 do s := s + 'a'", "aaa"},
        {"n := 3; for i := 1 to n do begin s := s + i; n := 1 end", "1"},
    };
    for (const TCase& c : cases) {
        test::TScript script(std::string("var i, n, s: Variant; begin ")
                             + (std::string(c.Loop).find("'a'") != std::string::npos ? "s := ''; " : "s := 0; ")
                             + c.Loop + " end.");
        EXPECT_EQ(ValueOps::ToText(script.Var("s")), c.Expected) << c.Loop;
    }
}

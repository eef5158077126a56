#pragma once
// The register machine: it loads a compiled program and executes it on 1000 value registers,
// calling host routines and dynamic-variable providers through the registries.
//
// Loading checks the stream's structure (TCompiledProgram's reader) and translates every
// instruction into the machine's own form once: register, constant and label operands are
// checked there, and an instruction with a bad operand becomes one that raises its error when it
// is executed. So running never indexes outside the registers, the constants, the labels or the
// code, whatever the stream held.
//
// Calls: the return stack holds at most 1001 entries; a deeper call is the run error "Stack
// overflow". Each run (Run, RunFrom) keeps its own program counter and the stack depth it began
// at: its final return stops at that depth, so a run started while another run of the same
// program waits in a host routine (an event method) cannot return into the other one. A run that
// fails unwinds the stack to where it began, leaving no stale return address behind.
//
// Activations: registers are numbered once for the whole program, so a routine's registers share
// numbers with registers of other code. Given the compiler's routine frames, every call keeps for
// its caller what the routine may overwrite: its temporaries; its locals too when the calling
// code was compiled before the routine's body; and, when the routine is already active
// (recursion, direct or indirect), all its registers, parameters and result included. They are
// moved aside before the arguments move in (so they start empty in the new activation) and come
// back after the caller has taken the result and the variable parameters. A routine called from
// code after it keeps its locals from one call to the next.
//
// Objects: the current object and objects named by integers are checked handles; an integer
// names an object only when it is one of the host objects compiled into the program.
//
// Window thread only. Owned by its runner; owns its registers, constants and code.

#include "macro/machine/TCompiledProgram.h"
#include "macro/registry/TScriptObjects.h"
#include "macro/value/TValue.h"

#include <QByteArrayView>

#include <array>
#include <cstdint>
#include <span>
#include <utility>
#include <vector>

namespace kredix {

class TBinProg {
public:
    static constexpr std::int32_t RegisterCount = 1000;
    static constexpr std::int32_t ReturnStackSize = 1001;
    // The largest array an instruction may make (the compiler makes at most 202 elements).
    static constexpr std::int32_t MaxNewArray = 1 << 16;

    // Reads a compiled-program stream; raises ECompilerError when it is malformed.
    explicit TBinProg(QByteArrayView stream);
    explicit TBinProg(const TCompiledProgram& program);
    ~TBinProg();
    TBinProg(const TBinProg&) = delete;
    TBinProg& operator=(const TBinProg&) = delete;

    // The compiler's description of each routine's registers.
    void SetRoutineFrames(const std::vector<TRoutineFrame>& frames);
    // The host objects compiled into the program.
    void SetBoundObjects(const TBoundObjects& bound) { FBound = bound; }

    void Run() { RunFrom(0); }
    // Executes from a code index until the program halts or the run's final return.
    void RunFrom(std::int32_t codeIndex);

    std::span<TValue> Registers() { return FRegisters; }
    std::int32_t LabelCount() const { return std::int32_t(FLabels.size()); }
    // The code index of a label; -1 for a number that is none.
    std::int32_t Label(std::int32_t label) const;
    std::int32_t ReturnDepth() const { return std::int32_t(FStack.size()); }

    // The machine's own form of instructions and calls (TBinProgCode.h).
    struct TInstr;
    struct TCallSite;

private:
    struct TReturn {
        std::int32_t ReturnPC;
        std::int32_t Site;     // call site with a frame, or -1
        std::int32_t Frame;    // routine frame entered, or -1
        std::int32_t SaveBase; // where its saved registers begin, or -1 when none were saved
        std::uint8_t Set;      // which of the frame's registers were saved (TSaveSet)
    };
    using TRangeSet = std::vector<TRegisterRange>;

    void Load(const TCompiledProgram& program);
    void Decode(std::int32_t index, const std::vector<TProgItem>& code);
    void DecodeCallHost(std::int32_t index, const std::vector<TProgItem>& code);
    void DecodeCarried(std::int32_t index, const std::vector<TProgItem>& code);
    bool ValidFrame(const TRoutineFrame& frame) const;
    bool ValidRegister(std::int32_t r) const { return r >= 0 && r < RegisterCount; }
    std::int32_t LabelTarget(std::int32_t label) const;
    void MarkBad(std::int32_t index, std::int32_t message);
    void BuildCallSites();
    bool MatchCallSite(std::int32_t callIndex, std::int32_t frame, TCallSite& site);
    bool IsJumpTarget(std::int32_t index) const;

    void Fuse();
    bool FuseBinary(std::int32_t index);
    bool FusePair(std::int32_t index);
    bool FuseForStep(std::int32_t index);
    void Execute(std::int32_t pc, std::size_t stackBase);
    void CallHost(const TInstr& in);
    void SetSelfFromRegister(const TValue& value);
    void SetSelfFromHandle(std::int32_t handle);
    void ArrayPut(const TInstr& in);
    // A call: the code index to go on at.
    std::int32_t EnterSite(const TInstr& in);
    std::int32_t EnterPlain(const TInstr& in, std::int32_t returnPC);
    void PushReturn(const TReturn& entry);
    // Pops the return stack: the code index to go on at.
    std::int32_t Return();
    std::int32_t SaveFrame(std::int32_t frame, std::uint8_t set);
    void RestoreFrame(std::int32_t frame, std::uint8_t set, std::int32_t saveBase);
    void AddFrame(const TRoutineFrame& frame);
    void Unwind(std::size_t stackBase);
    [[noreturn]] static void Fail(std::int32_t message);

    std::array<TValue, RegisterCount> FRegisters;
    std::vector<TValue> FConstants;
    std::vector<std::int32_t> FLabels;
    std::vector<TInstr> FCode; // FCodeCount instructions and a final guard
    std::int32_t FCodeCount = 0;
    std::vector<std::int32_t> FArguments; // argument registers of host calls
    std::vector<TRoutineFrame> FFrames;
    std::vector<std::array<TRangeSet, 3>> FFrameSets; // per frame and TSaveSet
    std::vector<std::array<std::int32_t, 3>> FFrameSetSizes;
    std::vector<std::int32_t> FActive; // activations per frame
    std::vector<TCallSite> FSites;
    std::vector<std::pair<std::int32_t, std::int32_t>> FSiteMoves; // destination, source
    std::vector<std::int32_t> FEntryFrame;                         // frame per code index, or -1
    std::vector<std::uint8_t> FJumpTargets;
    std::vector<TReturn> FStack;
    // The save stack: registers moved aside by calls, as raw 16-byte values (TValue::Relocate);
    // FSavedTop of them are in use.
    struct alignas(TValue) TSavedValue {
        unsigned char Bytes[sizeof(TValue)];
    };
    std::vector<TSavedValue> FSaved;
    std::int32_t FSavedTop = 0;
    std::vector<TValue> FPassing; // results passing a return, one per parameter and the result
    TBoundObjects FBound;
    TObjectHandle FSelf = 0;
    std::int32_t FRunDepth = 0; // runs in progress
    bool FFused = false;        // instructions fused (at the first run, after the call sites)
};

} // namespace kredix

// Calls and returns of TBinProg: the return stack, the routine frames and the activations of
// recursive routines.

#include "macro/machine/TBinProg.h"

#include "macro/machine/TBinProgCode.h"

#include <algorithm>

namespace kredix {

namespace {

bool ValidRange(const TRegisterRange& range)
{
    return range.First >= 0 && range.Count >= 0 && range.First <= TBinProg::RegisterCount - range.Count;
}

} // namespace

bool TBinProg::ValidFrame(const TRoutineFrame& frame) const
{
    if (LabelTarget(frame.Label) < 0 || frame.ParamCount < 0 || frame.FirstParam < 0
        || frame.FirstParam >= RegisterCount - frame.ParamCount
        || frame.ResultRegister != frame.FirstParam + frame.ParamCount
        || std::int32_t(frame.VarParams.size()) != frame.ParamCount || !ValidRange(frame.Temporaries))
        return false;
    for (const TRegisterRange& range : frame.Locals)
        if (!ValidRange(range))
            return false;
    return true;
}

// The frame and the register sets its calls save.
void TBinProg::AddFrame(const TRoutineFrame& frame)
{
    std::array<TRangeSet, 3> sets;
    if (frame.Temporaries.Count > 0)
        sets[ssTemporaries].push_back(frame.Temporaries);
    sets[ssTemporariesAndLocals] = frame.Locals;
    sets[ssTemporariesAndLocals].insert(sets[ssTemporariesAndLocals].end(), sets[ssTemporaries].begin(),
                                        sets[ssTemporaries].end());
    sets[ssWhole] = sets[ssTemporariesAndLocals];
    sets[ssWhole].push_back(TRegisterRange{frame.FirstParam, frame.ParamCount + 1});
    std::array<std::int32_t, 3> sizes{};
    for (std::size_t k = 0; k < sets.size(); ++k)
        for (const TRegisterRange& range : sets[k])
            sizes[k] += range.Count;
    FPassing.resize(std::max(FPassing.size(), std::size_t(frame.ParamCount) + 1));
    FFrames.push_back(frame);
    FFrameSets.push_back(std::move(sets));
    FFrameSetSizes.push_back(sizes);
}

void TBinProg::SetRoutineFrames(const std::vector<TRoutineFrame>& frames)
{
    if (!FSites.empty() || !FFrames.empty() || FFused)
        return;
    for (const TRoutineFrame& frame : frames) {
        if (!ValidFrame(frame))
            continue;
        const std::int32_t entry = FLabels[std::size_t(frame.Label)];
        FEntryFrame[std::size_t(entry)] = std::int32_t(FFrames.size());
        AddFrame(frame);
    }
    FActive.assign(FFrames.size(), 0);
    BuildCallSites();
}

bool TBinProg::IsJumpTarget(std::int32_t index) const
{
    return FJumpTargets[std::size_t(index)] != 0;
}

// Every call of a routine with a frame learns the frame; those whose argument and result moves
// stand around them as the compiler writes them become call sites.
void TBinProg::BuildCallSites()
{
    for (std::int32_t i = 0; i < FCodeCount; ++i) {
        TInstr& in = FCode[std::size_t(i)];
        if (in.Op != xCall)
            continue;
        in.C = FEntryFrame[std::size_t(in.A)];
        TCallSite site;
        if (in.C < 0 || !MatchCallSite(i, in.C, site))
            continue;
        FCode[std::size_t(site.PreStart)] = Instr(xCallSite, std::int32_t(FSites.size()));
        FSites.push_back(site);
    }
}

// Call site at callIndex: one move into each parameter register, in order, right before the
// call; after it one move out of each variable parameter, in order, and one out of the result.
// No jump may land among the argument moves.
bool TBinProg::MatchCallSite(std::int32_t callIndex, std::int32_t frameIndex, TCallSite& site)
{
    const TRoutineFrame& frame = FFrames[std::size_t(frameIndex)];
    const std::int32_t preStart = callIndex - frame.ParamCount;
    if (preStart < 0)
        return false;
    std::vector<std::int32_t> sources;
    for (std::int32_t k = 0; k < frame.ParamCount; ++k)
        if (frame.VarParams[std::size_t(k)])
            sources.push_back(frame.FirstParam + k);
    sources.push_back(frame.ResultRegister);
    const std::int32_t postEnd = callIndex + 1 + std::int32_t(sources.size());
    if (postEnd > FCodeCount)
        return false;
    for (std::int32_t i = preStart + 1; i <= callIndex; ++i)
        if (IsJumpTarget(i))
            return false;
    site.Frame = frameIndex;
    site.PreStart = preStart;
    site.Call = callIndex;
    site.Target = FCode[std::size_t(callIndex)].A;
    site.PostEnd = postEnd;
    site.Moves = std::int32_t(FSiteMoves.size());
    site.PreCount = frame.ParamCount;
    site.PostCount = std::int32_t(sources.size());
    site.Idle = callIndex < site.Target ? ssTemporariesAndLocals : ssTemporaries;
    auto& moves = FSiteMoves;
    for (std::int32_t k = 0; k < frame.ParamCount; ++k) {
        const TInstr& in = FCode[std::size_t(preStart + k)];
        if (in.Op != xMov || in.A != frame.FirstParam + k) {
            moves.resize(std::size_t(site.Moves));
            return false;
        }
        moves.emplace_back(in.A, in.B);
    }
    for (std::size_t k = 0; k < sources.size(); ++k) {
        const TInstr& in = FCode[std::size_t(callIndex) + 1 + k];
        if (in.Op != xMov || in.B != sources[k]) {
            moves.resize(std::size_t(site.Moves));
            return false;
        }
        moves.emplace_back(in.A, in.B);
    }
    return true;
}

// Drops the returns a failed run left above stackBase, giving every saved activation its
// registers back.
void TBinProg::Unwind(std::size_t stackBase)
{
    while (FStack.size() > stackBase) {
        const TReturn entry = FStack.back();
        FStack.pop_back();
        if (entry.Frame >= 0)
            --FActive[std::size_t(entry.Frame)];
        if (entry.SaveBase >= 0)
            RestoreFrame(entry.Frame, entry.Set, entry.SaveBase);
    }
}

} // namespace kredix

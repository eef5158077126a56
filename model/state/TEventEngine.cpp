#include "model/state/TEventEngine.h"

#include <algorithm>

namespace kredix {

namespace {

// Counts running notifications so that items removed meanwhile stay alive until the outermost
// one has finished, also when a subscriber throws.
class TNotifyScope {
public:
    TNotifyScope(int& depth, std::function<void()> onLeaveOutermost)
        : FDepth(depth), FOnLeave(std::move(onLeaveOutermost))
    {
        ++FDepth;
    }
    ~TNotifyScope()
    {
        if (--FDepth == 0)
            FOnLeave();
    }

private:
    int& FDepth;
    std::function<void()> FOnLeave;
};

} // namespace

TEventEngine::TEventEngine(int id, int state, const QString& text, double value)
    : FId(id), FState(state), FText(text), FValue(value)
{}

TEventEngine::~TEventEngine() = default;

void TEventEngine::SetAll(int state, const QString& text, double value)
{
    FState = state;
    FText = text;
    FValue = value;
    Notify(1);
}

void TEventEngine::SetChecked(bool checked)
{
    SetState(checked ? 1 : 0);
}

void TEventEngine::SetState(int state)
{
    FState = state;
    Notify(1);
}

void TEventEngine::SetDouble(double value)
{
    FValue = value;
    Notify(1);
}

void TEventEngine::Notify(std::uint8_t flag)
{
    std::vector<TEventItem*> snapshot;
    snapshot.reserve(FSubscribers.size());
    for (const auto& item : FSubscribers)
        snapshot.push_back(item.get());

    TNotifyScope scope(FNotifyDepth, [this] { FreeRemovedItems(); });
    for (TEventItem* item : snapshot) {
        if (!item->FRemoved)
            Call(*item, flag);
    }
}

TEventItem* TEventEngine::Subscribe(const void* data, TEventCode code)
{
    if (!code)
        return nullptr;
    FSubscribers.push_back(std::make_unique<TEventItem>(data, std::move(code)));
    TEventItem* item = FSubscribers.back().get();
    // Nobody can unsubscribe the new item during its first call (its handle is not known
    // yet), so it is still alive when it is returned.
    TNotifyScope scope(FNotifyDepth, [this] { FreeRemovedItems(); });
    Call(*item, 1);
    return item;
}

void TEventEngine::Unsubscribe(TEventItem* item)
{
    if (item == nullptr)
        return;
    const auto found = std::find_if(FSubscribers.begin(), FSubscribers.end(),
                                    [item](const auto& owned) { return owned.get() == item; });
    if (found == FSubscribers.end())
        return;
    item->FRemoved = true;
    if (FNotifyDepth > 0)
        FRemoved.push_back(std::move(*found));
    FSubscribers.erase(found);
}

void TEventEngine::Call(const TEventItem& item, std::uint8_t flag) const
{
    item.FCode(FId, FState, FText, FValue, flag);
}

void TEventEngine::FreeRemovedItems()
{
    FRemoved.clear();
}

} // namespace kredix

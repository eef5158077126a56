#pragma once
// A state broadcaster: one numbered piece of user-interface state (an integer, a text and a
// number) that calls its subscribers, in subscription order, whenever the state is set.
// The ruler panel owns the broadcasters; each broadcaster owns its subscription items.
//
// Subscribers may subscribe, unsubscribe (themselves or others) or set the state while they
// are being called: a notification walks the list as it was when it began, skips items removed
// meanwhile and does not call items added meanwhile. Removed items are freed once no
// notification of this broadcaster is running any more. A broadcaster must not be destroyed
// from inside its own notification.

#include "model/state/TEventItem.h"

#include <memory>
#include <vector>

namespace kredix {

class TEventEngine {
public:
    TEventEngine(int id, int state, const QString& text, double value);
    TEventEngine(const TEventEngine&) = delete;
    TEventEngine& operator=(const TEventEngine&) = delete;
    ~TEventEngine();

    int Id() const { return FId; }
    int State() const { return FState; }
    const QString& Text() const { return FText; }
    double Value() const { return FValue; }
    int SubscriberCount() const { return static_cast<int>(FSubscribers.size()); }

    // Each setter stores its value and notifies with flag 1, even when nothing changed.
    void SetAll(int state, const QString& text, double value);
    void SetChecked(bool checked);
    void SetState(int state);
    void SetDouble(double value);

    // Calls every subscriber with the current values and the given flag.
    void Notify(std::uint8_t flag);

    // Appends a subscription and calls it at once with the current values and flag 1.
    // Returns nullptr and registers nothing when code is empty.
    TEventItem* Subscribe(const void* data, TEventCode code);

    // Removes and frees the item; nothing for nullptr or an item not subscribed here.
    void Unsubscribe(TEventItem* item);

private:
    void Call(const TEventItem& item, std::uint8_t flag) const;
    void FreeRemovedItems();

    int FId;
    int FState;
    QString FText;
    double FValue;
    std::vector<std::unique_ptr<TEventItem>> FSubscribers; // in subscription order
    std::vector<std::unique_ptr<TEventItem>> FRemoved;     // unsubscribed during a notification
    int FNotifyDepth = 0;
};

} // namespace kredix

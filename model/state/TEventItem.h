#pragma once
// One subscription to a state broadcaster: the subscriber's identity and the routine to call.
// Owned by the TEventEngine it was subscribed to; valid until unsubscribed or until the
// broadcaster is destroyed.

#include <QString>

#include <cstdint>
#include <functional>

namespace kredix {

// Called with the broadcaster's id, its state, text and number, and a flag: 1 when the state
// is enabled, 0 when the broadcaster announces it disabled.
using TEventCode = std::function<void(int id, int state, const QString& text, double value, std::uint8_t flag)>;

class TEventItem {
public:
    TEventItem(const void* data, TEventCode code) : FData(data), FCode(std::move(code)) {}

    // The subscriber object the routine belongs to (never dereferenced; identity only).
    const void* Data() const { return FData; }
    const TEventCode& Code() const { return FCode; }

private:
    friend class TEventEngine;

    const void* FData;
    TEventCode FCode;
    bool FRemoved = false; // set by Unsubscribe; a removed item is never called again
};

} // namespace kredix

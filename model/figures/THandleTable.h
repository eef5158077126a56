#pragma once
// A table of live objects by 32-bit handle: the checked ids through which the model links
// objects it does not own (see TFigure.h, "Lifetime"). An object takes a handle when it is made
// and gives it back when it is freed; Find answers nullptr for a handle whose object is gone.
//
// Handles count up from 1 and are not reused until the 32-bit counter wraps; after a wrap the
// counter skips handles still in use, so two live objects never share one. 0 is never a handle.
// Window thread only, as are the objects kept here.

#include <cstdint>
#include <unordered_map>

namespace kredix {

using THandle = std::uint32_t;

template <class T>
class THandleTable {
public:
    // A fresh handle for object.
    THandle Add(T* object)
    {
        while (FNext == 0 || FObjects.contains(FNext))
            ++FNext;
        const THandle handle = FNext++;
        FObjects.emplace(handle, object);
        return handle;
    }

    void Remove(THandle handle) { FObjects.erase(handle); }

    T* Find(THandle handle) const
    {
        const auto found = FObjects.find(handle);
        return found == FObjects.end() ? nullptr : found->second;
    }

    // Handles given out from now on are above handle (until the counter wraps).
    void ReserveUpTo(THandle handle)
    {
        if (handle >= FNext)
            FNext = handle + 1;
    }

    std::size_t Count() const { return FObjects.size(); }

private:
    std::unordered_map<THandle, T*> FObjects;
    THandle FNext = 1;
};

} // namespace kredix

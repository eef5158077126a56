#pragma once
// A non-owning link to an object of a class with a handle table (TFigure, TLayer): it keeps the
// object's handle and looks the object up each time it is used, so it yields nullptr once the
// object is freed instead of dangling. A plain value: copy it freely, store it anywhere.

#include "model/figures/THandleTable.h"

namespace kredix {

template <class T>
class THandleRef {
public:
    THandleRef() = default;
    THandleRef(const T* object) : FHandle(object ? object->GetHandle() : 0) {}
    static THandleRef FromHandle(THandle handle)
    {
        THandleRef ref;
        ref.FHandle = handle;
        return ref;
    }

    // The object, or nullptr when none was set or it has been freed.
    T* Get() const { return FHandle == 0 ? nullptr : T::FromHandle(FHandle); }
    THandle Handle() const { return FHandle; }
    bool IsSet() const { return FHandle != 0; }
    bool Is(const T* object) const { return object != nullptr && object->GetHandle() == FHandle; }

    friend bool operator==(const THandleRef&, const THandleRef&) = default;

private:
    THandle FHandle = 0;
};

} // namespace kredix

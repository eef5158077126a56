#pragma once
// A table of live objects by 32-bit handle: the checked ids through which the model links
// objects it does not own (see TFigure.h, "Lifetime"). An object takes a handle when it is made
// and gives it back when it is freed; Find answers nullptr for a handle whose object is gone.
//
// Handles count up from 1 to LastHandle (by default the largest positive 32-bit integer, so a
// handle stays positive wherever it travels as a signed integer) and are never given out twice:
// a link to a freed object can never reach a newer one. When the range is used up, Add throws
// instead of starting again. 0 is never a handle.
//
// Numbers that must not become handles (the numbers of names read from files, see TFigure.h)
// are kept out in two ways. Up to ReserveCeiling (half the range) the counter moves past them,
// so the table stays small; above it the number alone is remembered and skipped when the
// counter gets there, so no name from a file can use up the range.
// Window thread only, as are the objects kept here.

#include "platform/system/Exception.h"

#include <QString>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <unordered_map>
#include <unordered_set>

namespace kredix {

using THandle = std::uint32_t;

namespace texts {
inline const QString HandlesExhausted =
    QStringLiteral("Wyczerpano numery obiektów rysunku. Zapisz rysunek i uruchom program ponownie.");
} // namespace texts

constexpr THandle kLastHandle = std::numeric_limits<std::int32_t>::max();

template <class T>
class THandleTable {
public:
    explicit THandleTable(THandle lastHandle = kLastHandle)
        : FLast(std::min(lastHandle, kLastHandle)), FCeiling(FLast / 2)
    {}

    // A fresh handle for object; throws Exception when the range is used up.
    THandle Add(T* object)
    {
        SkipKeptOutNumbers();
        if (FNext > FLast)
            throw Exception(texts::HandlesExhausted);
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

    // No handle given out from now on equals number.
    void KeepOut(THandle number)
    {
        if (number < FNext || number > FLast)
            return;
        if (number <= FCeiling)
            FNext = number + 1;
        else
            FKeptOut.insert(number);
    }

    THandle NextHandle() const { return FNext; }
    THandle LastHandle() const { return FLast; }
    THandle ReserveCeiling() const { return FCeiling; }
    std::size_t Count() const { return FObjects.size(); }

private:
    void SkipKeptOutNumbers()
    {
        while (FNext <= FLast && FKeptOut.erase(FNext) > 0)
            ++FNext;
    }

    std::unordered_map<THandle, T*> FObjects;
    std::unordered_set<THandle> FKeptOut; // numbers above FCeiling and at or above FNext
    THandle FNext = 1;
    THandle FLast;
    THandle FCeiling;
};

} // namespace kredix

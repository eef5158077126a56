#pragma once
// A Makrolin value: the variant that registers, constants, arguments and results of host
// routines hold. Sixteen bytes, copied by value; texts and arrays live in shared, reference
// counted buffers so that copying a register never copies their contents.
//
// Texts are byte strings in Windows-1250. A text buffer only ever grows at its end: a value sees
// the first Length bytes of its buffer, and appending to a value that sees the whole used part
// writes behind it in place, while other values sharing the buffer keep seeing their own shorter
// prefix. So "s := s + piece" in a loop costs amortised linear time, and no byte a value can see
// ever changes.
//
// Arrays have value semantics: copies share the elements until one of them is changed
// (MutableElements copies them first when they are shared).
//
// Dates are a kind of their own with the payload of a double: days since 1899-12-30, the fraction
// the time of day.
//
// Objects are 32-bit handles into the live-object table (TScriptObjects), never pointers: a value
// that outlives its object finds nothing there instead of dangling.
//
// Window thread only: the reference counts are not atomic.

#include <cstdint>
#include <string_view>
#include <vector>

namespace kredix {

// Heap kinds (texts and arrays) have the bit kHeapKind set: copying tests one bit of both sides.
enum class TValueKind : std::uint8_t {
    vkEmpty = 0,
    vkNull = 1,
    vkInteger = 2,
    vkDouble = 3,
    vkBoolean = 4,
    vkObject = 5,
    vkDate = 6,
    vkText = 8,
    vkArray = 9,
};

class TValue {
    static constexpr std::uint8_t kHeapKind = 8;

public:
    // The longest text a value may hold; longer results of a concatenation are an error.
    static constexpr std::int32_t MaxTextLength = 1 << 30;

    TValue() noexcept : FKind(TValueKind::vkEmpty), FLength(0), FInt64(0) {}
    TValue(const TValue& other) noexcept : FKind(other.FKind), FLength(other.FLength), FInt64(other.FInt64)
    {
        if (IsHeap())
            Retain();
    }
    TValue(TValue&& other) noexcept : FKind(other.FKind), FLength(other.FLength), FInt64(other.FInt64)
    {
        other.FKind = TValueKind::vkEmpty;
    }
    TValue& operator=(const TValue& other) noexcept
    {
        if (((std::uint8_t(FKind) | std::uint8_t(other.FKind)) & kHeapKind) != 0) {
            if (this == &other)
                return *this;
            other.Retain();
            Release();
        }
        FKind = other.FKind;
        FLength = other.FLength;
        FInt64 = other.FInt64;
        return *this;
    }
    TValue& operator=(TValue&& other) noexcept
    {
        if (this != &other) {
            Release();
            FKind = other.FKind;
            FLength = other.FLength;
            FInt64 = other.FInt64;
            other.FKind = TValueKind::vkEmpty;
        }
        return *this;
    }
    ~TValue() { Release(); }

    static TValue Null()
    {
        TValue v;
        v.FKind = TValueKind::vkNull;
        return v;
    }
    static TValue Integer(std::int32_t value)
    {
        TValue v;
        v.FKind = TValueKind::vkInteger;
        v.FInt = value;
        return v;
    }
    static TValue Double(double value)
    {
        TValue v;
        v.FKind = TValueKind::vkDouble;
        v.FDouble = value;
        return v;
    }
    static TValue Date(double days)
    {
        TValue v;
        v.FKind = TValueKind::vkDate;
        v.FDouble = days;
        return v;
    }
    static TValue Boolean(bool value)
    {
        TValue v;
        v.FKind = TValueKind::vkBoolean;
        v.FInt64 = 0;
        v.FBool = value;
        return v;
    }
    static TValue Object(std::uint32_t handle)
    {
        TValue v;
        v.FKind = TValueKind::vkObject;
        v.FHandle = handle;
        return v;
    }
    static TValue Text(std::string_view bytes);
    // An array of count empty elements (indexes 0 to count - 1).
    static TValue Array(std::int32_t count);
    static TValue Array(std::vector<TValue> elements);

    TValueKind Kind() const { return FKind; }
    bool IsEmpty() const { return FKind == TValueKind::vkEmpty; }
    bool IsHeap() const { return (std::uint8_t(FKind) & kHeapKind) != 0; }

    // The payload of the kind named; meaningless for another kind.
    std::int32_t IntValue() const { return FInt; }
    double DoubleValue() const { return FDouble; } // of a double or a date
    bool BoolValue() const { return FBool; }
    std::uint32_t ObjectHandle() const { return FHandle; }
    // The bytes of a text (empty for any other kind). Valid while this value is unchanged.
    std::string_view TextView() const;

    // Array access; element counts and indexes are checked by the callers.
    std::int32_t ArrayCount() const;
    const TValue& Element(std::int32_t index) const;
    // The elements for changing, copied first when another value shares them. A value to store
    // that may be this very array must be copied before the call (SetElement does so), or the
    // array would hold itself.
    std::vector<TValue>& MutableElements();
    // Stores value (taken as a copy first) into an element within the array.
    void SetElement(std::int32_t index, TValue value);

    // Writes an integer, Boolean or other scalar payload over a value that is known to hold no
    // text or array (nothing is released): the machine's fast path, after checking IsHeap.
    void OverwriteScalar(TValueKind kind, std::int64_t payload)
    {
        FKind = kind;
        FInt64 = payload;
    }

    // Makes this value an integer or a Boolean in place.
    void SetInteger(std::int32_t value)
    {
        Release();
        FKind = TValueKind::vkInteger;
        FInt64 = value;
    }
    void SetBoolean(bool value)
    {
        Release();
        FKind = TValueKind::vkBoolean;
        FInt64 = value ? 1 : 0;
    }

    // Appends bytes to this text value (an empty value counts as an empty text).
    void AppendText(std::string_view bytes);

    // Values keep no address of themselves, so they may move bitwise. Relocate moves count values
    // into raw storage (16 bytes each) and leaves them empty; RelocateBack releases what the values
    // hold now and moves the stored ones back. The machine saves a routine's registers so.
    static void Relocate(TValue* values, std::size_t count, void* storage);
    static void RelocateBack(TValue* values, std::size_t count, const void* storage);

    // Same kind and equal payload: the test of "=" in scripts, without conversions.
    bool SameAs(const TValue& other) const;

private:
    struct TTextBuffer;
    struct TArrayBuffer;

    void Retain() const noexcept
    {
        if (IsHeap() && FPointer != nullptr)
            RetainHeap();
    }
    void Release() noexcept
    {
        if (IsHeap() && FPointer != nullptr)
            ReleaseHeap();
    }
    void RetainHeap() const noexcept;
    void ReleaseHeap() noexcept;
    void SetText(TTextBuffer* buffer, std::int32_t length);

    TValueKind FKind;
    std::int32_t FLength; // bytes of a text
    union {
        std::int64_t FInt64; // the whole payload, for copying
        std::int32_t FInt;
        double FDouble;
        bool FBool;
        std::uint32_t FHandle;
        void* FPointer;
        TTextBuffer* FText;
        TArrayBuffer* FArray;
    };
};

static_assert(sizeof(TValue) == 16);

} // namespace kredix

#include "macro/value/TValue.h"

#include "macro/value/EValueError.h"

#include <algorithm>
#include <cstring>
#include <new>

namespace kredix {

// A text buffer: Used bytes are written and never change again; Capacity bytes are allocated.
struct TValue::TTextBuffer {
    std::uint32_t Refs;
    std::int32_t Used;
    std::int32_t Capacity;
    char* Bytes() { return reinterpret_cast<char*>(this + 1); }

    static TTextBuffer* Make(std::int32_t capacity)
    {
        void* memory = ::operator new(sizeof(TTextBuffer) + std::size_t(capacity));
        auto* buffer = static_cast<TTextBuffer*>(memory);
        buffer->Refs = 1;
        buffer->Used = 0;
        buffer->Capacity = capacity;
        return buffer;
    }
};

struct TValue::TArrayBuffer {
    std::uint32_t Refs = 1;
    std::vector<TValue> Items;
};

namespace {

const TValue& EmptyValue()
{
    static const TValue empty;
    return empty;
}

// Capacity for a text of length bytes that is likely to grow: room to double.
std::int32_t GrowCapacity(std::int64_t length)
{
    const std::int64_t wanted = std::max<std::int64_t>(16, length * 2);
    return std::int32_t(std::min<std::int64_t>(wanted, TValue::MaxTextLength));
}

} // namespace

static_assert(sizeof(TValue) == 16 && TValueKind::vkEmpty == TValueKind(0), "an all-zero value is empty");

TValue TValue::Text(std::string_view bytes)
{
    TValue v;
    v.FKind = TValueKind::vkText;
    v.FPointer = nullptr;
    v.AppendText(bytes);
    return v;
}

TValue TValue::Array(std::int32_t count)
{
    return Array(std::vector<TValue>(std::size_t(std::max(count, 0))));
}

TValue TValue::Array(std::vector<TValue> elements)
{
    TValue v;
    v.FKind = TValueKind::vkArray;
    v.FArray = new TArrayBuffer;
    v.FArray->Items = std::move(elements);
    return v;
}

std::string_view TValue::TextView() const
{
    if (FKind != TValueKind::vkText || FText == nullptr)
        return {};
    return std::string_view(FText->Bytes(), std::size_t(FLength));
}

std::int32_t TValue::ArrayCount() const
{
    return FKind == TValueKind::vkArray ? std::int32_t(FArray->Items.size()) : 0;
}

const TValue& TValue::Element(std::int32_t index) const
{
    if (FKind != TValueKind::vkArray || index < 0 || index >= ArrayCount())
        return EmptyValue();
    return FArray->Items[std::size_t(index)];
}

std::vector<TValue>& TValue::MutableElements()
{
    if (FKind != TValueKind::vkArray)
        *this = Array(0);
    if (FArray->Refs > 1) {
        auto* copy = new TArrayBuffer;
        copy->Items = FArray->Items;
        --FArray->Refs;
        FArray = copy;
    }
    return FArray->Items;
}

void TValue::Relocate(TValue* values, std::size_t count, void* storage)
{
    std::memcpy(storage, static_cast<void*>(values), count * sizeof(TValue));
    std::memset(static_cast<void*>(values), 0, count * sizeof(TValue));
}

void TValue::RelocateBack(TValue* values, std::size_t count, const void* storage)
{
    for (std::size_t i = 0; i < count; ++i)
        values[i].Release();
    std::memcpy(static_cast<void*>(values), storage, count * sizeof(TValue));
}

void TValue::SetElement(std::int32_t index, TValue value)
{
    std::vector<TValue>& items = MutableElements();
    if (index >= 0 && std::size_t(index) < items.size())
        items[std::size_t(index)] = std::move(value);
}

void TValue::AppendText(std::string_view bytes)
{
    if (FKind != TValueKind::vkText) {
        Release();
        FKind = TValueKind::vkText;
        FLength = 0;
        FPointer = nullptr;
    }
    if (bytes.empty())
        return;
    const std::int64_t newLength = std::int64_t(FLength) + std::int64_t(bytes.size());
    if (newLength > MaxTextLength)
        throw EValueError(EValueError::TextTooLong);
    const auto n = std::int32_t(bytes.size());
    if (FText != nullptr && FText->Used == FLength && FText->Capacity - FText->Used >= n) {
        std::memcpy(FText->Bytes() + FText->Used, bytes.data(), bytes.size());
        FText->Used += n;
        FLength += n;
        return;
    }
    // A new buffer; the old one (which bytes may point into) is released only after the copy.
    TTextBuffer* buffer = TTextBuffer::Make(GrowCapacity(newLength));
    if (FLength > 0)
        std::memcpy(buffer->Bytes(), FText->Bytes(), std::size_t(FLength));
    std::memcpy(buffer->Bytes() + FLength, bytes.data(), bytes.size());
    buffer->Used = std::int32_t(newLength);
    SetText(buffer, std::int32_t(newLength));
}

void TValue::SetText(TTextBuffer* buffer, std::int32_t length)
{
    Release();
    FKind = TValueKind::vkText;
    FText = buffer;
    FLength = length;
}

bool TValue::SameAs(const TValue& other) const
{
    if (FKind != other.FKind)
        return false;
    switch (FKind) {
    case TValueKind::vkEmpty:
    case TValueKind::vkNull: return true;
    case TValueKind::vkInteger: return FInt == other.FInt;
    case TValueKind::vkDouble:
    case TValueKind::vkDate: return FDouble == other.FDouble;
    case TValueKind::vkBoolean: return FBool == other.FBool;
    case TValueKind::vkObject: return FHandle == other.FHandle;
    case TValueKind::vkText: return TextView() == other.TextView();
    case TValueKind::vkArray: {
        const std::int32_t n = ArrayCount();
        if (n != other.ArrayCount())
            return false;
        for (std::int32_t i = 0; i < n; ++i)
            if (!Element(i).SameAs(other.Element(i)))
                return false;
        return true;
    }
    }
    return false;
}

void TValue::RetainHeap() const noexcept
{
    if (FKind == TValueKind::vkText)
        ++FText->Refs;
    else
        ++FArray->Refs;
}

void TValue::ReleaseHeap() noexcept
{
    if (FKind == TValueKind::vkText) {
        if (--FText->Refs == 0)
            ::operator delete(FText);
    } else if (--FArray->Refs == 0) {
        delete FArray;
    }
    FKind = TValueKind::vkEmpty;
}

} // namespace kredix

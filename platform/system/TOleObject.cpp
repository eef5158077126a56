#include "platform/system/TOleObject.h"

#include "platform/system/TPlatformTexts.h"

#include <QtEndian>

namespace kredix {

namespace {

constexpr char kMagic[] = "BDOC";
constexpr qsizetype kMagicSize = 4;
constexpr qsizetype kAspectOffset = 4;
constexpr qsizetype kLengthOffset = 8;

std::uint32_t ReadUInt32(QByteArrayView bytes, qsizetype offset)
{
    return qFromLittleEndian<std::uint32_t>(bytes.data() + offset);
}

bool IsStreamForm(QByteArrayView bytes)
{
    if (bytes.size() < TOleObject::kHeaderSize || bytes.first(kMagicSize) != QByteArrayView(kMagic, kMagicSize))
        return false;
    const qint64 storage = ReadUInt32(bytes, kLengthOffset);
    return storage <= bytes.size() - TOleObject::kHeaderSize;
}

} // namespace

void TOleObject::LoadFromStreamForm(QByteArrayView bytes)
{
    if (!IsStreamForm(bytes))
        throw EOleError(texts::OleInvalidStreamFormat);
    FStreamForm = bytes.toByteArray();
}

std::uint32_t TOleObject::DrawAspect() const
{
    return IsEmpty() ? kAspectContent : ReadUInt32(FStreamForm, kAspectOffset);
}

QByteArrayView TOleObject::Storage() const
{
    if (IsEmpty())
        return {};
    return QByteArrayView(FStreamForm).sliced(kHeaderSize, ReadUInt32(FStreamForm, kLengthOffset));
}

} // namespace kredix

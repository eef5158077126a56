#include "macro/forms/TComponentStream.h"

#include "macro/forms/FormTexts.h"
#include "platform/system/Exception.h"
#include "platform/system/TTextCodec.h"

#include <cmath>
#include <cstring>

namespace kredix::forms {

namespace {

enum TValueTag : std::uint8_t {
    vaNull = 0,
    vaList = 1,
    vaInt8 = 2,
    vaInt16 = 3,
    vaInt32 = 4,
    vaExtended = 5,
    vaString = 6,
    vaIdent = 7,
    vaFalse = 8,
    vaTrue = 9,
    vaBinary = 10,
    vaSet = 11,
    vaLString = 12,
    vaNil = 13,
    vaCollection = 14,
    vaSingle = 15,
    vaCurrency = 16,
    vaDate = 17,
    vaWString = 18,
    vaInt64 = 19,
    vaUTF8String = 20,
    vaDouble = 21,
};

constexpr std::uint8_t kResourceMark = 0xFF;
constexpr std::uint16_t kRawDataType = 10;
constexpr std::uint8_t kPrefixMark = 0xF0;
constexpr std::uint8_t kChildPosFlag = 2;

[[noreturn]] void Invalid()
{
    throw Exception(texts::kInvalidStreamFormat);
}

// A little-endian cursor over the input that never reads past its end.
class TStreamCursor {
public:
    explicit TStreamCursor(QByteArrayView bytes) : FBytes(bytes) {}

    qsizetype Remaining() const { return FBytes.size() - FPos; }
    const char* Take(qsizetype n)
    {
        if (n < 0 || n > Remaining())
            Invalid();
        const char* at = FBytes.data() + FPos;
        FPos += n;
        return at;
    }
    std::uint8_t Byte() { return std::uint8_t(*Take(1)); }
    std::uint8_t Peek() const
    {
        if (Remaining() < 1)
            Invalid();
        return std::uint8_t(FBytes[FPos]);
    }
    template <class T>
    T Number()
    {
        T value;
        std::memcpy(&value, Take(sizeof(T)), sizeof(T));
        return value;
    }
    QByteArray ShortString()
    {
        const std::uint8_t n = Byte();
        return QByteArray(Take(n), n);
    }
    // A length of 32 bits that the remaining input can hold unitSize-byte units of.
    qsizetype Length(qsizetype unitSize)
    {
        const std::uint32_t n = Number<std::uint32_t>();
        if (qsizetype(n) > Remaining() / unitSize)
            Invalid();
        return qsizetype(n);
    }
    QByteArray ZeroTerminated()
    {
        const char* start = FBytes.data() + FPos;
        const void* zero = std::memchr(start, 0, std::size_t(Remaining()));
        if (zero == nullptr)
            Invalid();
        const qsizetype n = static_cast<const char*>(zero) - start;
        Take(n + 1);
        return QByteArray(start, n);
    }

private:
    QByteArrayView FBytes;
    qsizetype FPos = 0;
};

// The 80-bit extended value: sign, 15-bit exponent, 64-bit mantissa with its integer bit.
double ExtendedToDouble(const char* bytes)
{
    std::uint64_t mantissa;
    std::uint16_t signExponent;
    std::memcpy(&mantissa, bytes, 8);
    std::memcpy(&signExponent, bytes + 8, 2);
    const int exponent = signExponent & 0x7FFF;
    const double sign = (signExponent & 0x8000) != 0 ? -1.0 : 1.0;
    if (exponent == 0x7FFF)
        return mantissa << 1 == 0 ? sign * INFINITY : NAN;
    const int power = (exponent == 0 ? 1 : exponent) - 16383 - 63;
    return sign * std::ldexp(double(mantissa), power);
}

class TStreamParser {
public:
    explicit TStreamParser(QByteArrayView bytes) : FCursor(bytes) {}

    TStreamObject ReadResource()
    {
        if (FCursor.Byte() != kResourceMark || FCursor.Number<std::uint16_t>() != kRawDataType)
            Invalid();
        FCursor.ZeroTerminated();
        FCursor.Take(2 + 4);
        if (QByteArray(FCursor.Take(4), 4) != "TPF0")
            Invalid();
        return ReadObject(0);
    }

private:
    // object -> [0xF0|flags [integer]] class name, object name, {property} 0, {object} 0
    TStreamObject ReadObject(int depth)
    {
        if (depth > kMaxStreamDepth)
            Invalid();
        if ((FCursor.Peek() & 0xF0) == kPrefixMark && (FCursor.Byte() & kChildPosFlag) != 0)
            IntegerOf(ReadValue(depth));
        TStreamObject object;
        object.ClassName = FCursor.ShortString();
        object.Name = FCursor.ShortString();
        if (object.ClassName.isEmpty())
            Invalid();
        object.Properties = ReadProperties(depth);
        while (!AtListEnd())
            object.Children.push_back(ReadObject(depth + 1));
        return object;
    }

    // properties -> {name value} 0
    std::vector<TStreamProperty> ReadProperties(int depth)
    {
        std::vector<TStreamProperty> properties;
        while (!AtListEnd()) {
            TStreamProperty property;
            property.Name = FCursor.ShortString();
            property.Value = ReadValue(depth + 1);
            properties.push_back(std::move(property));
        }
        return properties;
    }

    // True, with the end byte taken, when the next byte ends a list.
    bool AtListEnd()
    {
        if (FCursor.Peek() != 0)
            return false;
        FCursor.Byte();
        return true;
    }

    static std::int64_t IntegerOf(const TStreamValue& value)
    {
        if (value.Kind != TStreamValue::TKind::vkInteger)
            Invalid();
        return value.Integer;
    }

    TStreamValue ReadValue(int depth)
    {
        if (depth > kMaxStreamDepth)
            Invalid();
        using K = TStreamValue::TKind;
        TStreamValue v;
        const std::uint8_t tag = FCursor.Byte();
        switch (tag) {
        case vaNull: v.Kind = K::vkNull; break;
        case vaList: ReadList(v, depth); break;
        case vaInt8: SetInteger(v, FCursor.Number<std::int8_t>()); break;
        case vaInt16: SetInteger(v, FCursor.Number<std::int16_t>()); break;
        case vaInt32: SetInteger(v, FCursor.Number<std::int32_t>()); break;
        case vaInt64: SetInteger(v, FCursor.Number<std::int64_t>()); break;
        case vaExtended: SetFloat(v, ExtendedToDouble(FCursor.Take(10))); break;
        case vaSingle: SetFloat(v, FCursor.Number<float>()); break;
        case vaDouble:
        case vaDate: SetFloat(v, FCursor.Number<double>()); break;
        case vaCurrency: SetFloat(v, double(FCursor.Number<std::int64_t>()) / 10000.0); break;
        case vaString: SetText(v, FromCp1250(FCursor.ShortString())); break;
        case vaLString: SetText(v, FromCp1250(TakeBytes(FCursor.Length(1)))); break;
        case vaUTF8String: SetText(v, QString::fromUtf8(TakeBytes(FCursor.Length(1)))); break;
        case vaWString: ReadWideString(v); break;
        case vaIdent:
            v.Kind = K::vkIdent;
            v.Ident = FCursor.ShortString();
            break;
        case vaFalse:
        case vaTrue:
            v.Kind = K::vkBoolean;
            v.Integer = tag == vaTrue;
            break;
        case vaBinary:
            v.Kind = K::vkBinary;
            v.Ident = TakeBytes(FCursor.Length(1));
            break;
        case vaSet: ReadSet(v); break;
        case vaNil: v.Kind = K::vkNil; break;
        case vaCollection: ReadCollection(v, depth); break;
        default: Invalid();
        }
        return v;
    }

    static void SetInteger(TStreamValue& v, std::int64_t n)
    {
        v.Kind = TStreamValue::TKind::vkInteger;
        v.Integer = n;
    }
    static void SetFloat(TStreamValue& v, double x)
    {
        v.Kind = TStreamValue::TKind::vkFloat;
        v.Float = x;
    }
    static void SetText(TStreamValue& v, QString text)
    {
        v.Kind = TStreamValue::TKind::vkString;
        v.Text = std::move(text);
    }

    QByteArray TakeBytes(qsizetype n) { return QByteArray(FCursor.Take(n), n); }

    // wide string -> uint32 count, count UTF-16 units
    void ReadWideString(TStreamValue& v)
    {
        const qsizetype n = FCursor.Length(2);
        const char* units = FCursor.Take(n * 2);
        QString text(n, Qt::Uninitialized);
        std::memcpy(text.data(), units, std::size_t(n) * 2);
        SetText(v, std::move(text));
    }

    // list -> {value} 0
    void ReadList(TStreamValue& v, int depth)
    {
        v.Kind = TStreamValue::TKind::vkList;
        while (!AtListEnd())
            v.Items.push_back(ReadValue(depth + 1));
    }

    // set -> {identifier} empty identifier
    void ReadSet(TStreamValue& v)
    {
        v.Kind = TStreamValue::TKind::vkSet;
        for (QByteArray name = FCursor.ShortString(); !name.isEmpty(); name = FCursor.ShortString()) {
            TStreamValue item;
            item.Kind = TStreamValue::TKind::vkIdent;
            item.Ident = std::move(name);
            v.Items.push_back(std::move(item));
        }
    }

    // collection -> {[integer] vaList properties} 0
    void ReadCollection(TStreamValue& v, int depth)
    {
        v.Kind = TStreamValue::TKind::vkCollection;
        while (!AtListEnd()) {
            if (FCursor.Peek() != vaList)
                IntegerOf(ReadValue(depth + 1));
            if (FCursor.Byte() != vaList)
                Invalid();
            v.Collection.push_back(ReadProperties(depth + 1));
        }
    }

    TStreamCursor FCursor;
};

} // namespace

TStreamObject ReadFormResource(QByteArrayView bytes)
{
    TStreamParser parser(bytes);
    return parser.ReadResource();
}

} // namespace kredix::forms

#include "macro/ECompilerError.h"
#include "macro/TMacroTexts.h"
#include "macro/machine/TCompiledProgram.h"

#include <cstring>
#include <limits>
#include <string>

namespace kredix {

namespace {

constexpr std::string_view kMagic = "KS1.0";

enum TConstTag : std::uint8_t { tagInteger = 1, tagDouble = 2, tagShortText = 3, tagBoolean = 4, tagLongText = 5 };

// Writes into a std::string, whose append of a few bytes is cheap.
class TStreamWriter {
public:
    explicit TStreamWriter(std::string& out) : FOut(out) {}

    void Byte(std::uint8_t b) { FOut.push_back(char(b)); }
    void Int(std::int32_t v)
    {
        const auto u = std::uint32_t(v);
        const char bytes[4] = {char(u), char(u >> 8), char(u >> 16), char(u >> 24)};
        FOut.append(bytes, 4);
    }
    void Double(double v)
    {
        std::uint64_t u = 0;
        std::memcpy(&u, &v, 8);
        Int(std::int32_t(std::uint32_t(u)));
        Int(std::int32_t(std::uint32_t(u >> 32)));
    }
    void Bytes(std::string_view bytes) { FOut.append(bytes); }

private:
    std::string& FOut;
};

bool WriteConstant(TStreamWriter& w, const TValue& value)
{
    switch (value.Kind()) {
    case TValueKind::vkInteger:
        w.Byte(tagInteger);
        w.Int(value.IntValue());
        return true;
    case TValueKind::vkDouble:
        w.Byte(tagDouble);
        w.Double(value.DoubleValue());
        return true;
    case TValueKind::vkBoolean:
        w.Byte(tagBoolean);
        w.Byte(value.BoolValue() ? 1 : 0);
        return true;
    case TValueKind::vkText: {
        const std::string_view text = value.TextView();
        if (text.size() <= 255) {
            w.Byte(tagShortText);
            w.Byte(std::uint8_t(text.size()));
        } else {
            w.Byte(tagLongText);
            w.Int(std::int32_t(text.size()));
        }
        w.Bytes(text);
        return true;
    }
    default: return false;
    }
}

// A bounded cursor over the stream: every read checks what remains.
class TStreamReader {
public:
    explicit TStreamReader(QByteArrayView in) : FIn(in) {}

    std::uint8_t Byte()
    {
        Need(1);
        return static_cast<std::uint8_t>(FIn[FPos++]);
    }
    std::int32_t Int()
    {
        Need(4);
        std::uint32_t u = 0;
        for (int i = 0; i < 4; ++i)
            u |= std::uint32_t(static_cast<std::uint8_t>(FIn[FPos + i])) << (8 * i);
        FPos += 4;
        return std::int32_t(u);
    }
    double Double()
    {
        const auto lo = std::uint32_t(Int());
        const auto hi = std::uint32_t(Int());
        const std::uint64_t u = (std::uint64_t(hi) << 32) | lo;
        double v = 0;
        std::memcpy(&v, &u, 8);
        return v;
    }
    std::string_view Bytes(qsizetype count)
    {
        Need(count);
        const std::string_view bytes(FIn.data() + FPos, std::size_t(count));
        FPos += count;
        return bytes;
    }
    // A count of items of at least itemSize bytes each, checked against what remains.
    std::int32_t Count(qsizetype itemSize)
    {
        const std::int32_t n = Int();
        if (n < 0 || qsizetype(n) > Remaining() / itemSize)
            Fail();
        return n;
    }
    qsizetype Remaining() const { return FIn.size() - FPos; }

private:
    void Need(qsizetype count)
    {
        if (count < 0 || count > Remaining())
            Fail();
    }
    [[noreturn]] static void Fail() { throw ECompilerError(MacroText::StreamReadError); }

    QByteArrayView FIn;
    qsizetype FPos = 0;
};

TValue ReadConstant(TStreamReader& r)
{
    switch (r.Byte()) {
    case tagInteger: return TValue::Integer(r.Int());
    case tagDouble: return TValue::Double(r.Double());
    case tagShortText: return TValue::Text(r.Bytes(r.Byte()));
    case tagBoolean: return TValue::Boolean(r.Byte() != 0);
    case tagLongText: return TValue::Text(r.Bytes(r.Int()));
    default: throw ECompilerError(MacroText::UnknownReaderType);
    }
}

void ReadMagic(TStreamReader& r)
{
    const std::uint8_t length = r.Byte();
    if (length != kMagic.size() || r.Bytes(length) != kMagic)
        throw ECompilerError(MacroText::BadHeader);
}

} // namespace

bool WriteProgram(const TCompiledProgram& program, QByteArray& stream)
{
    std::string out;
    out.reserve(qsizetype(16 + program.Constants.size() * 9 + program.Labels.size() * 4 + program.Code.size() * 12));
    TStreamWriter w(out);
    w.Byte(std::uint8_t(kMagic.size()));
    w.Bytes(kMagic);
    w.Int(std::int32_t(program.Constants.size()));
    for (const TValue& value : program.Constants)
        if (!WriteConstant(w, value))
            return false;
    w.Int(std::int32_t(program.Labels.size()));
    for (std::int32_t index : program.Labels)
        w.Int(index);
    w.Int(std::int32_t(program.Code.size()));
    for (const TProgItem& item : program.Code) {
        w.Int(item.A);
        w.Int(item.B);
        w.Int(item.Opcode);
    }
    stream = QByteArray(out.data(), qsizetype(out.size()));
    return true;
}

TCompiledProgram ReadProgram(QByteArrayView stream)
{
    TStreamReader r(stream);
    ReadMagic(r);
    TCompiledProgram program;
    const std::int32_t constants = r.Count(2);
    program.Constants.reserve(std::size_t(constants));
    for (std::int32_t i = 0; i < constants; ++i)
        program.Constants.push_back(ReadConstant(r));
    const std::int32_t labels = r.Count(4);
    program.Labels.reserve(std::size_t(labels));
    for (std::int32_t i = 0; i < labels; ++i)
        program.Labels.push_back(r.Int());
    const std::int32_t instructions = r.Count(12);
    program.Code.reserve(std::size_t(instructions));
    for (std::int32_t i = 0; i < instructions; ++i) {
        TProgItem item;
        item.A = r.Int();
        item.B = r.Int();
        item.Opcode = r.Int();
        program.Code.push_back(item);
    }
    return program;
}

} // namespace kredix

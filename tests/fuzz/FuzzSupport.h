#pragma once
// What every fuzz target shares. Linking FuzzSupport.cpp gives the target libFuzzer's start-up
// hook, which makes the one application object on the offscreen platform (fonts, images and text
// documents need it), fixes the decimal separator and silences Qt's warnings; and the leak
// suppressions for system libraries that the sanitizer would otherwise report.

#include <QByteArrayView>

#include <cstddef>
#include <cstdint>

namespace kredix::fuzz {

inline QByteArrayView InputBytes(const std::uint8_t* data, std::size_t size)
{
    return QByteArrayView(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
}

// Ends the run as a finding when a reader breaks a promise its header makes.
void Require(bool condition, const char* promise);

// Takes option values off the front of an input: each read consumes what it returns; past the
// end every read gives 0, so any input (the empty one too) reads to the end.
class TInputOptions {
public:
    explicit TInputOptions(QByteArrayView input) : FInput(input) {}

    std::uint8_t Byte()
    {
        if (FInput.isEmpty())
            return 0;
        const auto value = static_cast<std::uint8_t>(FInput.front());
        FInput = FInput.sliced(1);
        return value;
    }
    std::uint16_t Word()
    {
        const std::uint8_t low = Byte();
        return static_cast<std::uint16_t>(low | Byte() << 8);
    }
    QByteArrayView Rest() const { return FInput; }

private:
    QByteArrayView FInput;
};

} // namespace kredix::fuzz

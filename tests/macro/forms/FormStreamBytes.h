#pragma once
// Builds form-file bytes for the tests: the resource header, the signature and object records
// with tagged property values, written field by field so that a test states exactly what a file
// holds (and can damage it on purpose).

#include <QByteArray>

#include <cstdint>
#include <cstring>

namespace kredix::test {

class TFormBytes {
public:
    TFormBytes& Header(const char* resourceName = "TFORM1")
    {
        Byte(0xFF).Word(10);
        FBytes.append(resourceName).append('\0');
        return Word(0x1030).Dword(0).Raw("TPF0");
    }
    TFormBytes& Object(const char* className, const char* name) { return Short(className).Short(name); }
    TFormBytes& Prop(const char* name) { return Short(name); }
    TFormBytes& End() { return Byte(0); }

    TFormBytes& Int8(std::int8_t v) { return Byte(2).Byte(std::uint8_t(v)); }
    TFormBytes& Int16(std::int16_t v) { return Byte(3).Word(std::uint16_t(v)); }
    TFormBytes& Int32(std::int32_t v) { return Byte(4).Dword(std::uint32_t(v)); }
    TFormBytes& Int64(std::int64_t v) { return Byte(19).Bytes(&v, 8); }
    TFormBytes& Str(const char* text) { return Byte(6).Short(text); }
    TFormBytes& LStr(const char* text) { return Byte(12).Dword(std::uint32_t(std::strlen(text))).Raw(text); }
    TFormBytes& Utf8(const char* text) { return Byte(20).Dword(std::uint32_t(std::strlen(text))).Raw(text); }
    TFormBytes& Ident(const char* name) { return Byte(7).Short(name); }
    TFormBytes& Bool(bool v) { return Byte(v ? 9 : 8); }
    TFormBytes& Nil() { return Byte(13); }
    TFormBytes& ListBegin() { return Byte(1); }
    TFormBytes& SetOf(std::initializer_list<const char*> names)
    {
        Byte(11);
        for (const char* n : names)
            Short(n);
        return Byte(0);
    }

    TFormBytes& Byte(std::uint8_t b)
    {
        FBytes.append(char(b));
        return *this;
    }
    TFormBytes& Word(std::uint16_t v) { return Bytes(&v, 2); }
    TFormBytes& Dword(std::uint32_t v) { return Bytes(&v, 4); }
    TFormBytes& Bytes(const void* data, int n)
    {
        FBytes.append(static_cast<const char*>(data), n);
        return *this;
    }
    TFormBytes& Raw(const char* text)
    {
        FBytes.append(text);
        return *this;
    }
    TFormBytes& Short(const char* text) { return Byte(std::uint8_t(std::strlen(text))).Raw(text); }

    const QByteArray& Data() const { return FBytes; }

private:
    QByteArray FBytes;
};

} // namespace kredix::test

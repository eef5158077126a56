#pragma once
// The binary component stream of a form file, read into plain values: a resource header, the
// signature "TPF0" and one object record (the form) with its property values and nested object
// records (the components).
//
//   file       -> 0xFF, uint16 10, name bytes up to 0, uint16 flags, uint32 size, "TPF0", object
//   object     -> [0xF0|flags [integer child position when flags has 2]] class name, object name,
//                 {property} 0, {object} 0
//   property   -> name value
//   value      -> tag byte and its data; short strings carry a length byte, long ones 32 bits
//
// Every length and count is checked against the bytes that remain and nesting is bounded; any
// fault is the error "Invalid stream format". Nothing of the input is trusted.

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <cstdint>
#include <vector>

namespace kredix::forms {

struct TStreamProperty;

// One property value. Strings of every encoding come as Text; identifiers (enumeration values,
// method names, component names) as Ident; lists and sets as Items; collections as Collection.
struct TStreamValue {
    enum class TKind : std::uint8_t {
        vkNull,
        vkList,
        vkInteger,
        vkFloat,
        vkString,
        vkIdent,
        vkBoolean,
        vkBinary,
        vkSet,
        vkNil,
        vkCollection
    };
    TKind Kind = TKind::vkNull;
    std::int64_t Integer = 0;
    double Float = 0;
    QString Text;
    QByteArray Ident; // identifier, or the bytes of a binary value
    std::vector<TStreamValue> Items;
    std::vector<std::vector<TStreamProperty>> Collection;
};

struct TStreamProperty {
    QByteArray Name;
    TStreamValue Value;
};

struct TStreamObject {
    QByteArray ClassName;
    QByteArray Name;
    std::vector<TStreamProperty> Properties;
    std::vector<TStreamObject> Children;
};

// The deepest nesting of objects and of values inside values.
constexpr int kMaxStreamDepth = 32;

// Reads a form file's bytes; raises Exception("Invalid stream format") on any fault.
TStreamObject ReadFormResource(QByteArrayView bytes);

} // namespace kredix::forms

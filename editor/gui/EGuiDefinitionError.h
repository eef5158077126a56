#pragma once
// The fault that stops reading or writing a GUI definition file: what went wrong, in which field
// and, when reading, at which byte offset of the file.

#include "platform/system/Exception.h"

#include <cstdint>

namespace kredix {

enum class TGuiFault : std::uint8_t {
    gfCut,            // the file ends inside the field
    gfPastEnd,        // a count or size promises more than the rest of the file holds
    gfBadBitmap,      // a bitmap that the bitmap reader refuses
    gfUnknownClass,   // a class name that is not registered
    gfListCycle,      // a command list that holds itself, directly or through others
    gfBadFlag,        // a flag byte other than 0 or 1
    gfTooMany,        // more elements (or pixels) than the file can hold (writing)
    gfUnstorableText, // a text the file cannot hold as it is (writing)
    gfBadReference,   // an index that names no element of the definition (writing)
};

// The place of a field in a definition, named as "command[2].item[0].caption": each index is -1
// outside such a record.
struct TGuiFieldPlace {
    int Group = -1;
    int Command = -1;
    int Toolbar = -1;
    int Item = -1;
    int Picture = -1;

    QString Name(const char* field) const;
};

class EGuiDefinitionError : public Exception {
public:
    EGuiDefinitionError(TGuiFault fault, const QString& field, qint64 offset, const QString& message)
        : Exception(message), FFault(fault), FField(field), FOffset(offset)
    {}

    TGuiFault Fault() const { return FFault; }
    const QString& Field() const { return FField; }
    // Byte offset of the field's start in the file; -1 for a fault found while writing.
    qint64 Offset() const { return FOffset; }

private:
    TGuiFault FFault;
    QString FField;
    qint64 FOffset;
};

} // namespace kredix

#pragma once
// The stand-in for an embedded (OLE) object: this platform has no object servers, so the object
// is kept as the opaque bytes of its stream form and written back unchanged. The stream form,
// integers little-endian:
//   offset 0   4 bytes  magic "BDOC"
//   offset 4   4 bytes  draw aspect (1 content, 4 icon)
//   offset 8   4 bytes  N, the length of the object's structured storage
//   offset 12  N bytes  the storage
// Loading checks the header and that the storage lies within the bytes; any bytes after it are
// kept too, so a payload always round-trips byte for byte. A value type.

#include "platform/system/Exception.h"

#include <QByteArray>
#include <QByteArrayView>
#include <cstdint>

namespace kredix {

// A fault of an embedded object or its container; the message is the one to show.
class EOleError : public Exception {
public:
    using Exception::Exception;
};

class TOleObject {
public:
    static constexpr std::uint32_t kAspectContent = 1;
    static constexpr std::uint32_t kAspectIcon = 4;
    // Size of the header before the storage.
    static constexpr qsizetype kHeaderSize = 12;

    TOleObject() = default;

    // Takes a copy of the stream form. Throws EOleError ("Invalid stream format") when the magic
    // is missing or the storage runs past the end, leaving this value as it was.
    void LoadFromStreamForm(QByteArrayView bytes);
    // The stream form exactly as it was loaded; empty when the object is empty.
    const QByteArray& StreamForm() const { return FStreamForm; }

    bool IsEmpty() const { return FStreamForm.isEmpty(); }
    void Clear() { FStreamForm.clear(); }

    // The draw aspect and the storage of a loaded object; kAspectContent and empty otherwise.
    std::uint32_t DrawAspect() const;
    QByteArrayView Storage() const;

    friend bool operator==(const TOleObject&, const TOleObject&) = default;

private:
    QByteArray FStreamForm;
};

} // namespace kredix

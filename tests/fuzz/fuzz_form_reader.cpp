// links: kredix_macro_forms
// seeds: forms
// Fuzz entry point of the form-file reader: arbitrary bytes read as a form file's resource header
// and component stream. Every input must either read or raise "Invalid stream format".

#include "macro/forms/TComponentStream.h"
#include "platform/system/Exception.h"

#include <QByteArrayView>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    try {
        kredix::forms::ReadFormResource(QByteArrayView(reinterpret_cast<const char*>(data), qsizetype(size)));
    } catch (const kredix::Exception&) {
    }
    return 0;
}

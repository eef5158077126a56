#include "macro/plugin/TPluginStream.h"

#include "macro/plugin/PluginExportTexts.h"
#include "platform/system/Exception.h"

namespace kredix::plugin {

QByteArray ReadRestOfStream(std::FILE* stream)
{
    if (stream == nullptr)
        throw Exception(texts::kStreamError);
    constexpr qsizetype kChunk = 65536;
    QByteArray bytes;
    qsizetype used = 0;
    for (;;) {
        if (used >= kMaxStreamBytes)
            throw Exception(texts::kStreamError);
        bytes.resize(used + kChunk);
        const std::size_t n = std::fread(bytes.data() + used, 1, std::size_t(kChunk), stream);
        used += qsizetype(n);
        if (n < std::size_t(kChunk))
            break;
    }
    bytes.resize(used);
    if (std::ferror(stream))
        throw Exception(texts::kStreamError);
    return bytes;
}

void WriteToStream(std::FILE* stream, const QByteArray& bytes)
{
    if (stream == nullptr
        || std::fwrite(bytes.constData(), 1, std::size_t(bytes.size()), stream) != std::size_t(bytes.size()))
        throw Exception(texts::kStreamError);
}

} // namespace kredix::plugin

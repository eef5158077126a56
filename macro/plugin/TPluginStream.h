#pragma once
// Stdio streams that plug-ins hand to the stream exports.

#include <QByteArray>

#include <cstdio>

namespace kredix::plugin {

// The largest stream the exports read.
constexpr qsizetype kMaxStreamBytes = qsizetype(1) << 30;

// The bytes from the stream's position to its end; raises an error for a NULL stream, a read
// error or a stream that reaches kMaxStreamBytes.
QByteArray ReadRestOfStream(std::FILE* stream);
// Writes the bytes at the stream's position; raises an error for a NULL stream or a short write.
void WriteToStream(std::FILE* stream, const QByteArray& bytes);

} // namespace kredix::plugin

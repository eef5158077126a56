#include "macro/ECompilerError.h"

#include "platform/system/TTextCodec.h"

namespace kredix {

ECompilerError::ECompilerError(std::string_view message)
    : Exception(FromCp1250(QByteArrayView(message.data(), qsizetype(message.size()))))
{}

} // namespace kredix

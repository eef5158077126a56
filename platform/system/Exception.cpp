#include "platform/system/Exception.h"

namespace kredix {

Exception::Exception(const QString& message) : FMessage(message), FUtf8(message.toUtf8()) {}

} // namespace kredix

#pragma once
// The DXF reader's own fault: a message, followed by the number of the line at which it was found
// unless that number is -1 or below.

#include "platform/system/Exception.h"

namespace kredix {

class DXF_read_exception : public Exception {
public:
    DXF_read_exception(const QString& message, int lineNumber);
};

} // namespace kredix

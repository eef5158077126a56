#pragma once
// The error of the macro language: compile errors (with their line number), errors of the
// compiled-program reader and errors of the register machine. The message comes as bytes in
// Windows-1250, since it may quote names and texts of the script.

#include "platform/system/Exception.h"

#include <string_view>

namespace kredix {

class ECompilerError : public Exception {
public:
    explicit ECompilerError(std::string_view message);
};

} // namespace kredix

#include "document/dxf/DXF_read_exception.h"

#include "document/dxf/DxfTexts.h"

namespace kredix {

namespace {

QString WithLineNumber(const QString& message, int lineNumber)
{
    if (lineNumber <= -1)
        return message;
    return message + QStringLiteral("\r\n") + dxftext::LineSuffix + QString::number(lineNumber);
}

} // namespace

DXF_read_exception::DXF_read_exception(const QString& message, int lineNumber)
    : Exception(WithLineNumber(message, lineNumber))
{}

} // namespace kredix

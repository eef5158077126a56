#include "app/import/EImportError.h"

#include "app/import/ImportTexts.h"
#include "document/import/ImportFile.h"
#include "platform/system/QuotedText.h"

namespace kdraw {

EImportError::EImportError(const QString& message) : Exception(message) {}

EImportError::EImportError(int line, const QString& fault)
    : Exception(texts::kFaultAtLine.arg(line).arg(fault)), FLine(line)
{}

EImportError EImportError::NotAFloat(int line, QByteArrayView value)
{
    return EImportError(line, texts::kValueNotANumber.arg(kredix::QuotedCp1250(value)));
}

EImportError EImportError::NotAnInteger(int line, QByteArrayView value)
{
    return EImportError(line, texts::kValueNotAnInteger.arg(kredix::QuotedCp1250(value)));
}

EImportError EImportError::InFile(const QString& fileName) const
{
    EImportError named(kredix::FileFaultMessage(fileName, Message()));
    named.FLine = FLine;
    return named;
}

EImportError EImportError::EndsEarly(int lastLine)
{
    EImportError error(texts::kFileEndsEarly.arg(lastLine));
    error.FLine = lastLine;
    return error;
}

} // namespace kdraw

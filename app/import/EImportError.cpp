#include "app/import/EImportError.h"

#include "app/import/ImportTexts.h"
#include "document/import/ImportFile.h"
#include "platform/system/TTextCodec.h"

namespace kdraw {

namespace {

// Enough of a value to recognise it in the message, without its line breaks or the rest of a
// long line.
constexpr qsizetype kQuotedLength = 40;

} // namespace

QString QuotedFileValue(QByteArrayView value)
{
    QString text = kredix::FromCp1250(value.first(std::min(value.size(), kQuotedLength)));
    for (QChar& ch : text)
        if (ch.unicode() < 0x20)
            ch = QLatin1Char(' ');
    return value.size() > kQuotedLength ? text + QStringLiteral("...") : text;
}

EImportError::EImportError(const QString& message) : Exception(message) {}

EImportError::EImportError(int line, const QString& fault)
    : Exception(texts::kFaultAtLine.arg(line).arg(fault)), FLine(line)
{}

EImportError EImportError::NotAFloat(int line, QByteArrayView value)
{
    return EImportError(line, texts::kValueNotANumber.arg(QuotedFileValue(value)));
}

EImportError EImportError::NotAnInteger(int line, QByteArrayView value)
{
    return EImportError(line, texts::kValueNotAnInteger.arg(QuotedFileValue(value)));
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

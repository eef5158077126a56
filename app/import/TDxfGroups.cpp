#include "app/import/TDxfGroups.h"

#include "app/import/EImportError.h"
#include "document/dxf/TDxfGroupReader.h"

namespace kdraw {

namespace {

constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";

QByteArrayView View(std::string_view text)
{
    return QByteArrayView(text.data(), qsizetype(text.size()));
}

std::string_view WithoutUtf8Mark(std::string_view text)
{
    return text.starts_with(kUtf8Mark) ? text.substr(kUtf8Mark.size()) : text;
}

} // namespace

TDxfGroups::TDxfGroups(std::string_view text) : FLines(View(WithoutUtf8Mark(text))) {}

// group = { empty line } code line value line
bool TDxfGroups::Next()
{
    FBefore = FLines.Mark();
    std::string_view line;
    do {
        if (!FLines.Next(line))
            return false;
        line = TrimControls(line);
    } while (line.empty());
    const std::optional<std::int32_t> code = kredix::TDxfGroupReader::ParseInteger(View(line));
    if (!code)
        throw EImportError::NotAnInteger(FLines.LineNumber(), View(line));
    if (!FLines.Next(line))
        throw EImportError::EndsEarly(FLines.LineNumber());
    FCode = *code;
    FValue = TrimControls(line);
    return true;
}

void TDxfGroups::Require()
{
    if (!Next())
        throw EImportError::EndsEarly(FLines.LineNumber());
}

} // namespace kdraw

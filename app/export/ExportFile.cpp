#include "app/export/ExportFile.h"

#include "app/export/ExportTexts.h"
#include "platform/system/SafeFileWrite.h"
#include "platform/system/TPromptService.h"

namespace kdraw {

using namespace kredix;

QString WriteFileAtomically(const QString& path, std::string_view bytes)
{
    QString error;
    if (!WriteFileSafely(path, QByteArrayView(bytes.data(), qsizetype(bytes.size())), &error))
        return error;
    return {};
}

std::optional<QString> ChooseExportFile(const QString& filter, const QString& title, const QString& extension)
{
    TFileDialogRequest request;
    request.Caption = title;
    request.Filter = filter;
    request.DefaultExt = QStringLiteral("*.") + extension;
    bool declined = false;
    request.ReplaceDeclined = &declined;
    const QString name = Prompts().SaveFile(request);
    if (declined)
        return std::nullopt;
    return name;
}

void ShowWriteFailure(const QString& path, const QString& reason)
{
    Prompts().ShowError(texts::kWriteFailed.arg(path, reason));
}

} // namespace kdraw

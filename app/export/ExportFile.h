#pragma once
// Writing an export's bytes to a file and choosing its name. A file is written to a temporary
// file beside it and renamed over it only once everything is written, so a failed write keeps
// the old file.

#include <QByteArray>
#include <QString>

#include <optional>
#include <string_view>

namespace kdraw {

// An empty string when written, else the reason.
QString WriteFileAtomically(const QString& path, std::string_view bytes);

// A save dialog with the filter, the title and the default extension ("plt"), which a name
// without an extension gets; then, for an existing file, the question whether to replace it.
// The answer: the name, an empty name when the dialog was cancelled, nothing when the user
// declined to replace the file.
std::optional<QString> ChooseExportFile(const QString& filter, const QString& title, const QString& extension);

// Shows that the file could not be written.
void ShowWriteFailure(const QString& path, const QString& reason);

} // namespace kdraw

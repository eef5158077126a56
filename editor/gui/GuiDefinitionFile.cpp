#include "editor/gui/GuiDefinitionFile.h"

#include "editor/gui/TGuiDefinitionReader.h"
#include "editor/gui/TGuiDefinitionWriter.h"
#include "editor/gui/TGuiTexts.h"
#include "platform/system/Exception.h"
#include "platform/system/SafeFileRead.h"
#include "platform/system/SafeFileWrite.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace kredix {

QString GuiDefinitionPath(const QString& name, const QString& programFolder)
{
    if (QDir::isAbsolutePath(name))
        return name;
    const QString folder = programFolder.isEmpty() ? QCoreApplication::applicationDirPath() : programFolder;
    return QDir(folder).filePath(name);
}

bool LoadGuiDefinitionFile(const QString& path, TGuiDefinition& definition)
{
    if (!QFileInfo(path).isFile())
        return false;
    QByteArray bytes;
    if (!ReadFileSafely(path, bytes))
        throw Exception(texts::kGuiFileOpenFailed.arg(path));
    definition = ReadGuiDefinition(bytes);
    return true;
}

void SaveGuiDefinitionFile(const QString& path, const TGuiDefinition& definition)
{
    const QByteArray bytes = WriteGuiDefinition(definition);
    QString error;
    if (!WriteFileSafely(path, bytes, &error))
        throw Exception(texts::kGuiFileSaveFailed.arg(path, error));
}

} // namespace kredix

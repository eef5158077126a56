#include "document/plugins/TPluginHost.h"

#include "document/plugins/PluginTexts.h"
#include "platform/system/QuotedText.h"
#include "platform/system/TPromptService.h"

#include <QDir>
#include <QFileInfo>

#include <cstring>
#include <dlfcn.h>

namespace kredix {

namespace {

// The handle of the program itself, through which a plug-in finds the exported functions.
void* HostModule()
{
    static void* const module = dlopen(nullptr, RTLD_LAZY);
    return module;
}

void Warn(const QString& text)
{
    Prompts().MessageDlg(text, TMsgDlgType::mtWarning, mbOKOnly);
}

} // namespace

void TPluginHost::LoadPlugins(const QString& folder)
{
    if (folder.isEmpty())
        return;
    FPlugins.clear();
    const QStringList names =
        QDir(folder).entryList({QStringLiteral("*.lme")}, QDir::Files | QDir::Readable, QDir::Name);
    for (const QString& name : names) {
        if (Count() >= kMaxPlugins)
            break;
        LoadPlugin(folder, name);
    }
}

void TPluginHost::LoadPlugin(const QString& folder, const QString& fileName)
{
    auto library = std::make_unique<QLibrary>(QDir(folder).filePath(fileName));
    if (!library->load()) {
        Warn(texts::kPluginNotLoaded.arg(fileName, library->errorString()));
        return;
    }
    TPlugin plugin;
    plugin.FileName = fileName;
    plugin.DoVerb = reinterpret_cast<TPluginDoVerb>(library->resolve("DoVerb"));
    // Verbs that nothing could run are not offered.
    if (plugin.DoVerb)
        plugin.GetVerbs = reinterpret_cast<TPluginGetVerbs>(library->resolve("GetVerbs"));
    if (const auto init = reinterpret_cast<TPluginInit>(library->resolve("Init")))
        init(HostModule());
    plugin.Library = std::move(library);
    FPlugins.push_back(std::move(plugin));
}

void TPluginHost::GetPluginNames(QStringList* list) const
{
    if (!list)
        return;
    for (const TPlugin& plugin : FPlugins)
        list->append(QFileInfo(plugin.FileName).completeBaseName());
}

void TPluginHost::GetPluginVerbs(int index, QString& verbs) const
{
    if (!IsPluginIndex(index)) {
        verbs.clear();
        return;
    }
    const TPlugin& plugin = FPlugins[static_cast<std::size_t>(index)];
    if (!plugin.DoVerb) {
        verbs.clear();
        return;
    }
    if (!plugin.GetVerbs)
        return;
    const char* text = plugin.GetVerbs();
    verbs = text ? QString::fromUtf8(QByteArrayView(text, static_cast<qsizetype>(strnlen(text, kMaxVerbsLength))))
                 : QString();
}

bool TPluginHost::HasVerbs(int index) const
{
    return IsPluginIndex(index) && FPlugins[static_cast<std::size_t>(index)].DoVerb != nullptr;
}

QString TPluginHost::FileName(int index) const
{
    return IsPluginIndex(index) ? FPlugins[static_cast<std::size_t>(index)].FileName : QString();
}

QString TPluginHost::VerbRunName(int index, int verb) const
{
    QString verbs;
    GetPluginVerbs(index, verbs);
    const QStringList lines = verbs.split(QLatin1Char('\n'));
    const QString name = verb >= 0 && verb < lines.size() ? lines[verb].trimmed() : QString();
    return texts::kPluginVerbRun.arg(name.isEmpty() ? QString::number(verb) : kredix::QuotedText(name),
                                     QFileInfo(FileName(index)).completeBaseName());
}

bool TPluginHost::DoVerb(int index, int verb) const
{
    if (!HasVerbs(index))
        return false;
    const TPlugin& plugin = FPlugins[static_cast<std::size_t>(index)];
    try {
        plugin.DoVerb(verb);
    } catch (...) {
        Prompts().ShowError(texts::kPluginFailed.arg(plugin.FileName));
    }
    return true;
}

} // namespace kredix

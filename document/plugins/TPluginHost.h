#pragma once
// The plug-in libraries of a drawing: every "*.lme" shared object of the plug-in folder, at most
// kMaxPlugins of them, in name order. Each load calls the library's "Init" (see KredixPlugin.h);
// the verbs are asked for and run on demand. A file that cannot be loaded is skipped with a message
// and takes no place in the list. "Init", "GetVerbs" and "DoVerb" are optional: a library without
// "DoVerb" stays loaded and listed (it may do its work from "Init") but offers no verbs. Libraries
// are never unloaded (a verb's code may still be referred to), and loading again calls every
// "Init" again.
//
// Owned by the drawing; the libraries belong to the process. Window thread only.

#include "document/plugins/KredixPlugin.h"

#include <QLibrary>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

namespace kredix {

class TPluginHost {
public:
    static constexpr int kMaxPlugins = 256;
    // The longest verb list copied from a library, in bytes.
    static constexpr std::size_t kMaxVerbsLength = 65536;

    // Replaces the list by the plug-ins of folder; nothing when folder is empty.
    void LoadPlugins(const QString& folder);
    int Count() const { return static_cast<int>(FPlugins.size()); }
    bool IsPluginIndex(int index) const { return index >= 0 && index < Count(); }
    // Appends each plug-in's file name without its extension, in list order.
    void GetPluginNames(QStringList* list) const;
    // The verbs of a plug-in (one per line); verbs is left as it was when the library has no
    // "GetVerbs", and emptied for a library without "DoVerb" and for an index outside the list.
    void GetPluginVerbs(int index, QString& verbs) const;
    // Whether the plug-in at index has a "DoVerb".
    bool HasVerbs(int index) const;
    // The plug-in's file name; empty for an index outside the list.
    QString FileName(int index) const;
    // What the stop window and the report of a stop call a verb's run: the verb's line of the
    // plug-in's verbs (its number when there is no such line) and the plug-in's name.
    QString VerbRunName(int index, int verb) const;
    // Calls the plug-in's "DoVerb" with the verb; false for an index outside the list or a plug-in
    // without "DoVerb". A failure inside the library is reported and ends the call.
    bool DoVerb(int index, int verb) const;

private:
    struct TPlugin {
        QString FileName;
        std::unique_ptr<QLibrary> Library;
        TPluginGetVerbs GetVerbs = nullptr;
        TPluginDoVerb DoVerb = nullptr;
    };

    void LoadPlugin(const QString& folder, const QString& fileName);

    std::vector<TPlugin> FPlugins;
};

} // namespace kredix

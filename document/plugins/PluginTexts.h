#pragma once
// Messages of the plug-in host, defined once.

#include <QString>

namespace kredix::texts {

// %1 the plug-in's file name, %2 why it could not be loaded.
inline const QString kPluginNotLoaded = QStringLiteral("Nie można wczytać dodatku %1:\n%2");
// %1 the plug-in's file name, %2 the bound on verbs run within verbs.
inline const QString kPluginVerbsNestedTooDeep =
    QStringLiteral("Dodatek %1 uruchamia polecenia dodatków zagnieżdżone zbyt głęboko (ponad %2).");
// %1 the plug-in's file name.
inline const QString kPluginFailed = QStringLiteral("Dodatek %1 przerwał pracę z błędem.");

// The name of a verb's run in the stop window and the report of a stop: %1 the verb, %2 the
// plug-in's file name.
inline const QString kPluginVerbRun = QStringLiteral("polecenia „%1” dodatku %2");

} // namespace kredix::texts

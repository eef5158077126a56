#include "editor/gui/EGuiDefinitionError.h"

#include <QStringList>

namespace kredix {

QString TGuiFieldPlace::Name(const char* field) const
{
    QStringList parts;
    const auto add = [&parts](const char* record, int index) {
        if (index >= 0)
            parts.append(QStringLiteral("%1[%2]").arg(QLatin1String(record)).arg(index));
    };
    add("group", Group);
    add("command", Command);
    add("toolbar", Toolbar);
    add("item", Item);
    add("picture", Picture);
    if (*field)
        parts.append(QLatin1String(field));
    return parts.join(QLatin1Char('.'));
}

} // namespace kredix

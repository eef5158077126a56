#include "model/figures/TFigureRegistry.h"

#include "model/figures/TFigureClass.h"

#include <algorithm>

namespace kredix {

namespace {

std::vector<const TFigureClass*>& Registry()
{
    static std::vector<const TFigureClass*> classes;
    return classes;
}

const TFigureClass* FindLast(QStringView name, Qt::CaseSensitivity sensitivity)
{
    const auto& classes = Registry();
    // Equality first compares the lengths, so the exact lookup of every record read stays cheap.
    const auto found = std::find_if(classes.rbegin(), classes.rend(), [&](const TFigureClass* figureClass) {
        const QString& own = figureClass->ClassName();
        return sensitivity == Qt::CaseSensitive ? own == name : QStringView(own).compare(name, sensitivity) == 0;
    });
    return found == classes.rend() ? nullptr : *found;
}

} // namespace

void RegisterFigureClass(const TFigureClass& figureClass)
{
    auto& classes = Registry();
    if (std::find(classes.begin(), classes.end(), &figureClass) == classes.end())
        classes.push_back(&figureClass);
}

void UnregisterFigureClass(const TFigureClass& figureClass)
{
    auto& classes = Registry();
    classes.erase(std::remove(classes.begin(), classes.end(), &figureClass), classes.end());
}

const TFigureClass* FindFigureClass(QStringView name)
{
    return FindLast(name, Qt::CaseSensitive);
}

const TFigureClass* FindFigureClassNoCase(QStringView name)
{
    return FindLast(name, Qt::CaseInsensitive);
}

const std::vector<const TFigureClass*>& RegisteredFigureClasses()
{
    return Registry();
}

} // namespace kredix

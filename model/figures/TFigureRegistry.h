#pragma once
// The process-wide figure-class registry: the classes whose figures files, the clipboard, block
// files and tools create by class name. The document registers its classes when it is created;
// the registry keeps references to the descriptors (static objects) and owns nothing.
// Window thread only.

#include <QStringView>

#include <vector>

namespace kredix {

class TFigureClass;

// Adds the class; a class already registered is not added again.
void RegisterFigureClass(const TFigureClass& figureClass);
// Removes the class when it is registered.
void UnregisterFigureClass(const TFigureClass& figureClass);

// The last registered class whose name equals name exactly (records), or nullptr.
const TFigureClass* FindFigureClass(QStringView name);
// The same, comparing names without regard to case (the editor's tools), or nullptr.
const TFigureClass* FindFigureClassNoCase(QStringView name);

// Every registered class in registration order.
const std::vector<const TFigureClass*>& RegisteredFigureClasses();

} // namespace kredix

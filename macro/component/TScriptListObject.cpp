#include "macro/component/TScriptListObject.h"

#include "macro/component/TParComp.h"

namespace kredix {

TScriptListObject::TScriptListObject(TParComp& component, TKind kind) : QObject(&component), FKind(kind) {}

TScriptListObject* TScriptListObject::Of(TParComp& component, TKind kind)
{
    for (QObject* child : component.children())
        if (auto* list = qobject_cast<TScriptListObject*>(child); list != nullptr && list->FKind == kind)
            return list;
    return new TScriptListObject(component, kind);
}

TParComp& TScriptListObject::Component() const
{
    return *static_cast<TParComp*>(parent());
}

} // namespace kredix

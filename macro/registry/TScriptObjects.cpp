#include "macro/registry/TScriptObjects.h"

#include <QObject>

#include <unordered_map>

namespace kredix {

namespace {

class TObjectTable {
public:
    TObjectHandle HandleOf(QObject* object)
    {
        const auto found = FHandles.find(object);
        if (found != FHandles.end())
            return found->second;
        while (FNext == 0 || FObjects.contains(FNext))
            ++FNext;
        const TObjectHandle handle = FNext++;
        FObjects.emplace(handle, object);
        FHandles.emplace(object, handle);
        QObject::connect(object, &QObject::destroyed, [this, handle, object] { Forget(handle, object); });
        return handle;
    }

    QObject* Find(TObjectHandle handle) const
    {
        const auto found = FObjects.find(handle);
        return found == FObjects.end() ? nullptr : found->second;
    }

private:
    void Forget(TObjectHandle handle, QObject* object)
    {
        FObjects.erase(handle);
        FHandles.erase(object);
    }

    std::unordered_map<TObjectHandle, QObject*> FObjects;
    std::unordered_map<QObject*, TObjectHandle> FHandles;
    TObjectHandle FNext = 1;
};

// Never destroyed: objects may still be destroyed while the program ends.
TObjectTable& Table()
{
    static auto* table = new TObjectTable;
    return *table;
}

} // namespace

TObjectHandle ScriptObjectHandle(QObject* object)
{
    return object == nullptr ? 0 : Table().HandleOf(object);
}

QObject* FindScriptObject(TObjectHandle handle)
{
    return handle == 0 ? nullptr : Table().Find(handle);
}

} // namespace kredix

#include <algorithm>

namespace kredix {

namespace {
const TBoundObjects* gRunningBound = nullptr;
}

void TBoundObjects::Add(TObjectHandle handle)
{
    const auto at = std::lower_bound(FHandles.begin(), FHandles.end(), handle);
    if (at == FHandles.end() || *at != handle)
        FHandles.insert(at, handle);
}

bool TBoundObjects::Contains(TObjectHandle handle) const
{
    return std::binary_search(FHandles.begin(), FHandles.end(), handle);
}

const TBoundObjects* RunningBoundObjects()
{
    return gRunningBound;
}

TBoundObjectsScope::TBoundObjectsScope(const TBoundObjects* bound) : FPrevious(gRunningBound)
{
    gRunningBound = bound;
}

TBoundObjectsScope::~TBoundObjectsScope()
{
    gRunningBound = FPrevious;
}

} // namespace kredix

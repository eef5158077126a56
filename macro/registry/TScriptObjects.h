#pragma once
// The process-wide table of live host objects a script may refer to. Scripts never hold an
// object's address: an object value (and an integer naming a host object) holds a 32-bit handle
// from this table, and every use looks the handle up again. An object leaves the table when it
// is destroyed, so a handle kept past that finds nothing instead of a freed object.
//
// Handles count up from 1 and are not given out twice; 0 means no object. Window thread only.

#include <cstdint>

class QObject;

namespace kredix {

using TObjectHandle = std::uint32_t;

// The handle of object, made on its first use; 0 for nullptr.
TObjectHandle ScriptObjectHandle(QObject* object);

// The live object of a handle, or nullptr when there is none (never given out, or destroyed).
QObject* FindScriptObject(TObjectHandle handle);

} // namespace kredix

#include <vector>

namespace kredix {

// The handles a program may name by an integer: the host objects compiled into it. Scripts can
// compute any integer, so an integer becomes an object only when it is one of these handles.
class TBoundObjects {
public:
    void Add(TObjectHandle handle);
    bool Contains(TObjectHandle handle) const;
    bool IsEmpty() const { return FHandles.empty(); }

private:
    std::vector<TObjectHandle> FHandles; // sorted
};

// The bound objects of the program that runs now (nullptr outside a run). The machine installs
// its own for the time of each run with TBoundObjectsScope.
const TBoundObjects* RunningBoundObjects();

class TBoundObjectsScope {
public:
    explicit TBoundObjectsScope(const TBoundObjects* bound);
    ~TBoundObjectsScope();
    TBoundObjectsScope(const TBoundObjectsScope&) = delete;
    TBoundObjectsScope& operator=(const TBoundObjectsScope&) = delete;

private:
    const TBoundObjects* FPrevious;
};

} // namespace kredix

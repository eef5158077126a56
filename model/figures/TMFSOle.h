#pragma once
// TMFSOle: the container of an embedded object, as the OLE box figure holds it (hidden, named
// after its figure). It owns one TOleObject, the object's stream form kept as opaque bytes, and
// tells an optional change handler whenever the object it holds changes (loaded, destroyed).
//
// Embedded objects cannot be inserted, opened or edited on this platform: the editing
// operations tell the user so through the prompt service and report that nothing was done.
// Reading, writing and copying the stream form work in full, byte for byte.

#include "platform/system/TOleObject.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <functional>
#include <utility>

namespace kredix {

class TMFSOle {
public:
    // Called with the container after its object changed.
    using TChangeEvent = std::function<void(TMFSOle& sender)>;

    explicit TMFSOle(QString name = {}) : FName(std::move(name)) {}

    const QString& Name() const { return FName; }
    void SetName(const QString& name) { FName = name; }

    const TChangeEvent& OnChange() const { return FOnChange; }
    void SetOnChange(TChangeEvent handler) { FOnChange = std::move(handler); }

    // True when the container holds an object.
    bool HasObject() const { return !FObject.IsEmpty(); }
    const TOleObject& Object() const { return FObject; }
    std::uint32_t DrawAspect() const { return FObject.DrawAspect(); }

    // Replaces the object by the one in the stream form. Throws EOleError ("Invalid stream
    // format") for bytes that are not a stream form, leaving the container as it was.
    void LoadFromStream(QByteArrayView bytes);
    // The stream form of the object, exactly as loaded. Throws EOleError ("Operation not allowed
    // on an empty OLE container") when the container is empty.
    QByteArray SaveToStream() const;
    // Empties the container.
    void DestroyObject();

    // Editing, which this platform cannot do: each tells the user that embedded objects are not
    // available and returns false (no object inserted, no verb performed).
    bool InsertObjectDialog();
    bool DoVerb(int verb);
    // The object's verbs; none without an object server.
    QStringList ObjectVerbs() const { return {}; }

private:
    void Changed();

    QString FName;
    TOleObject FObject;
    TChangeEvent FOnChange;
};

} // namespace kredix

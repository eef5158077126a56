#pragma once
// TGroupList: a radio group of a GUI definition, a list of commands it does not own. A group may
// listen to one of the editor's state broadcasters; it acts only on the tool broadcaster (128),
// whose notifications synchronise the definition's tool commands.
//
// Ownership: groups belong to their definition. A group detaches its listener (while the editor
// lives) and tells its members that they have no group any more when it dies; a command that
// dies first leaves its group.

#include "editor/lumera/TLumera.h"

#include <QPointer>
#include <QString>

#include <vector>

namespace kredix {

class TCadInterface;
class TEventItem;
class TVantraCommand;

class TGroupList {
public:
    TGroupList(const QString& name, TCadInterface* definition, TLumera* editor);
    TGroupList(const TGroupList&) = delete;
    TGroupList& operator=(const TGroupList&) = delete;
    ~TGroupList();

    const QString& Name() const { return FName; }
    int EventId() const { return FEventId; }
    TLumera* Editor() const { return FEditor; }
    const std::vector<TVantraCommand*>& Members() const { return FMembers; }

    void AddMember(TVantraCommand* command) { FMembers.push_back(command); }
    void RemoveMember(TVantraCommand* command);
    // Follows another editor: the listener moves to its broadcaster of the same number.
    void SetEditor(TLumera* editor);
    // Subscribes to the editor's broadcaster eventId (see TVantraCommand::Listen).
    void Listen(int eventId);
    bool HasListener() const { return FListener != nullptr; }

private:
    void StopListening();

    QString FName;
    TCadInterface* FDefinition;
    QPointer<TLumera> FEditor;
    int FEventId = 0;
    TEventItem* FListener = nullptr;
    std::vector<TVantraCommand*> FMembers;
};

} // namespace kredix

#include "editor/gui/commands/TGroupList.h"

#include "editor/gui/TCadInterface.h"
#include "editor/gui/commands/TVantraCommand.h"
#include "editor/lumera/TLumera.h"

namespace kredix {

TGroupList::TGroupList(const QString& name, TCadInterface* definition, TLumera* editor)
    : FName(name), FDefinition(definition), FEditor(editor)
{}

TGroupList::~TGroupList()
{
    StopListening();
    for (TVantraCommand* member : FMembers)
        member->SetGroup(nullptr);
}

void TGroupList::RemoveMember(TVantraCommand* command)
{
    std::erase(FMembers, command);
}

void TGroupList::SetEditor(TLumera* editor)
{
    StopListening();
    FEditor = editor;
    Listen(FEventId);
}

void TGroupList::Listen(int eventId)
{
    StopListening();
    FEventId = eventId;
    if (eventId == 0 || FEditor == nullptr)
        return;
    FListener = FEditor->AddEventListener(eventId, this, [this](int id, int, const QString&, double, std::uint8_t) {
        if (id == kToolChangedBroadcaster && FDefinition != nullptr)
            FDefinition->SyncToolCommands();
    });
}

void TGroupList::StopListening()
{
    if (FListener != nullptr && FEditor != nullptr)
        FEditor->RemoveEventListener(FEventId, FListener);
    FListener = nullptr;
}

} // namespace kredix

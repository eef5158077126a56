#include "model/figures/TMFSOle.h"

#include "platform/system/TPlatformTexts.h"
#include "platform/system/TPromptService.h"

namespace kredix {

namespace {

void TellNotAvailable()
{
    Prompts().MessageDlg(texts::OleNotAvailable, TMsgDlgType::mtInformation, mbOKOnly);
}

} // namespace

void TMFSOle::LoadFromStream(QByteArrayView bytes)
{
    FObject.LoadFromStreamForm(bytes);
    Changed();
}

QByteArray TMFSOle::SaveToStream() const
{
    if (!HasObject())
        throw EOleError(texts::OleEmptyContainer);
    return FObject.StreamForm();
}

void TMFSOle::DestroyObject()
{
    if (!HasObject())
        return;
    FObject.Clear();
    Changed();
}

bool TMFSOle::InsertObjectDialog()
{
    TellNotAvailable();
    return false;
}

bool TMFSOle::DoVerb(int)
{
    TellNotAvailable();
    return false;
}

void TMFSOle::Changed()
{
    if (FOnChange)
        FOnChange(*this);
}

} // namespace kredix

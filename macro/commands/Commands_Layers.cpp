// The layer commands: each forwards to the drawing's layer operation (layer 0 is the base
// layer; the operations check the indexes they get).

#include "macro/commands/CommandSupport.h"
#include "macro/commands/DrawingCommandHandlers.h"

namespace kredix::DrawingCommands {

void NewLayer(const TCommandCall& call, TValue& result)
{
    SetInt(result, call.Drawing().NewLayer(call.Text(0)));
}

void DeleteLayer(const TCommandCall& call, TValue& result)
{
    SetBool(result, call.Drawing().DeleteLayer(call.Text(0)));
}

void DeleteLayerWithNbr(const TCommandCall& call, TValue& result)
{
    SetBool(result, call.Drawing().DeleteLayerWithNbr(call.Int(0)));
}

void DeleteAllUserLayers(const TCommandCall& call, TValue&)
{
    call.Drawing().DeleteAllUserLayers();
}

void ShowLayer(const TCommandCall& call, TValue&)
{
    call.Drawing().ShowLayer(call.Int(0));
}

void HideLayer(const TCommandCall& call, TValue&)
{
    call.Drawing().HideLayer(call.Int(0));
}

void GrayLayer(const TCommandCall& call, TValue&)
{
    call.Drawing().GrayLayer(call.Int(0));
}

void ExHideLayer(const TCommandCall& call, TValue&)
{
    call.Drawing().ExHideLayer(call.Int(0));
}

void ExGrayLayer(const TCommandCall& call, TValue&)
{
    call.Drawing().ExGrayLayer(call.Int(0));
}

void ShowAllLayers(const TCommandCall& call, TValue&)
{
    call.Drawing().ShowAllLayers();
}

void MergeAllLayers(const TCommandCall& call, TValue&)
{
    call.Drawing().MergeAllLayers();
}

void MergeVisibleLayers(const TCommandCall& call, TValue&)
{
    call.Drawing().MergeVisibleLayers();
}

void ActiveLayer(const TCommandCall& call, TValue& result)
{
    SetInt(result, call.Drawing().ActiveLayer());
}

// An index outside the list, negative ones too, gets the drawing's "Invalid Layer Number".
void SetActiveLayer(const TCommandCall& call, TValue&)
{
    call.Drawing().SetActiveLayer(call.Int(0));
}

void GetLayerNbr(const TCommandCall& call, TValue& result)
{
    SetInt(result, call.Drawing().GetLayerNbr(call.Text(0)));
}

void LayerCount(const TCommandCall& call, TValue& result)
{
    SetInt(result, call.Drawing().GetLayerCount());
}

} // namespace kredix::DrawingCommands

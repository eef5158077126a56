// The layer commands: each forwards to the drawing's layer operation (layer 0 is the base
// layer; the operations check the indexes they get).

#include "macro/commands/CommandSupport.h"
#include "macro/commands/DrawingCommandHandlers.h"

namespace kredix::DrawingCommands {

void NewLayer(const TCommandCall& call, TValue& result)
{
    SetInt(result, DrawingOf(call).NewLayer(call.Text(0)));
}

void DeleteLayer(const TCommandCall& call, TValue& result)
{
    SetBool(result, DrawingOf(call).DeleteLayer(call.Text(0)));
}

void DeleteLayerWithNbr(const TCommandCall& call, TValue& result)
{
    SetBool(result, DrawingOf(call).DeleteLayerWithNbr(call.Int(0)));
}

void DeleteAllUserLayers(const TCommandCall& call, TValue&)
{
    DrawingOf(call).DeleteAllUserLayers();
}

void ShowLayer(const TCommandCall& call, TValue&)
{
    DrawingOf(call).ShowLayer(call.Int(0));
}

void HideLayer(const TCommandCall& call, TValue&)
{
    DrawingOf(call).HideLayer(call.Int(0));
}

void GrayLayer(const TCommandCall& call, TValue&)
{
    DrawingOf(call).GrayLayer(call.Int(0));
}

void ExHideLayer(const TCommandCall& call, TValue&)
{
    DrawingOf(call).ExHideLayer(call.Int(0));
}

void ExGrayLayer(const TCommandCall& call, TValue&)
{
    DrawingOf(call).ExGrayLayer(call.Int(0));
}

void ShowAllLayers(const TCommandCall& call, TValue&)
{
    DrawingOf(call).ShowAllLayers();
}

void MergeAllLayers(const TCommandCall& call, TValue&)
{
    DrawingOf(call).MergeAllLayers();
}

void MergeVisibleLayers(const TCommandCall& call, TValue&)
{
    DrawingOf(call).MergeVisibleLayers();
}

void ActiveLayer(const TCommandCall& call, TValue& result)
{
    SetInt(result, DrawingOf(call).ActiveLayer());
}

// An index outside the list, negative ones too, gets the drawing's "Invalid Layer Number".
void SetActiveLayer(const TCommandCall& call, TValue&)
{
    DrawingOf(call).SetActiveLayer(call.Int(0));
}

void GetLayerNbr(const TCommandCall& call, TValue& result)
{
    SetInt(result, DrawingOf(call).GetLayerNbr(call.Text(0)));
}

void LayerCount(const TCommandCall& call, TValue& result)
{
    SetInt(result, DrawingOf(call).GetLayerCount());
}

} // namespace kredix::DrawingCommands

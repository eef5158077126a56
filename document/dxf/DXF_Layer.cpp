#include "document/dxf/DXF_Layer.h"

namespace kredix {

const Entity_List* DXF_Layer::FindList(std::string_view name) const
{
    for (const auto& list : FLists)
        if (list->Name() == name)
            return list.get();
    return nullptr;
}

Entity_List& DXF_Layer::ListFor(std::string_view name)
{
    for (const auto& list : FLists)
        if (list->Name() == name)
            return *list;
    return *FLists.emplace_back(std::make_unique<Entity_List>(name, *this));
}

DXF_Entity& DXF_Layer::AddEntity(std::unique_ptr<DXF_Entity> entity)
{
    Entity_List& list = ListFor(entity->ClassName());
    entity->SetLayerColourNumber(FColourNumber);
    if (entity->ColourSource() != TDxfColourSource::csOwn)
        entity->SettleColour(FColourNumber);
    DXF_Entity& added = *entity;
    list.Add(std::move(entity));
    return added;
}

void DXF_Layer::AddShapes(TDxfShapeSink& sink) const
{
    for (const auto& list : FLists) {
        if (list->Name() == "Block_")
            continue;
        for (const auto& entity : list->Entities())
            entity->AddShapes(IdentityMatrix4, sink);
    }
}

} // namespace kredix

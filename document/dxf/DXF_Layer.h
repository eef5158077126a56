#pragma once
// A layer of a DXF file and the lists of its entities, one list per entity class in the order in
// which each class first came to the layer, the entities of a list in file order. The layer owns
// its lists, a list its entities. Blocks live in the list named "Block_" of layer "0"; they are
// placed only through INSERTs, so walking a layer's shapes passes that list over.

#include "document/dxf/DXF_Entity.h"

#include <QString>

#include <memory>
#include <string_view>
#include <vector>

namespace kredix {

class DXF_Layer;

class Entity_List {
public:
    Entity_List(std::string_view name, DXF_Layer& layer) : FName(name), FLayer(layer) {}

    // The class name of its entities ("Line_").
    std::string_view Name() const { return FName; }
    DXF_Layer& Layer() const { return FLayer; }
    const std::vector<std::unique_ptr<DXF_Entity>>& Entities() const { return FEntities; }
    void Add(std::unique_ptr<DXF_Entity> entity) { FEntities.push_back(std::move(entity)); }

private:
    std::string_view FName;
    DXF_Layer& FLayer;
    std::vector<std::unique_ptr<DXF_Entity>> FEntities;
};

class DXF_Layer {
public:
    explicit DXF_Layer(const QString& name) : FName(name) {}
    DXF_Layer(const DXF_Layer&) = delete;
    DXF_Layer& operator=(const DXF_Layer&) = delete;

    const QString& Name() const { return FName; }
    // 0 until the LAYER table gives one.
    int ColourNumber() const { return FColourNumber; }
    void SetColourNumber(int number) { FColourNumber = number; }
    const std::vector<std::unique_ptr<Entity_List>>& Lists() const { return FLists; }

    // Appends the entity to the list of its class. The entity learns the layer's colour number,
    // and one by block or by layer (colour number 0 or 256) takes it as its own.
    DXF_Entity& AddEntity(std::unique_ptr<DXF_Entity> entity);
    // The shapes of every entity but the block definitions, list by list.
    void AddShapes(TDxfShapeSink& sink) const;
    // The list of that class name; null when the layer has none.
    const Entity_List* FindList(std::string_view name) const;

private:
    Entity_List& ListFor(std::string_view name);

    QString FName;
    int FColourNumber = 0;
    std::vector<std::unique_ptr<Entity_List>> FLists;
};

} // namespace kredix

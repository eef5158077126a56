#include "document/export/TRegionKeeper.h"

#include "model/figures/TFigureGrp.h"
#include "model/figures/content/TBMPObject.h"

#include <utility>

namespace kredix {

TRegionKeeper::TRegionKeeper(const std::vector<TFigurePtr>& figures)
{
    FKept.reserve(figures.size());
    for (const TFigurePtr& figure : figures)
        Keep(figure);
}

void TRegionKeeper::Keep(const TFigurePtr& figure)
{
    if (!figure)
        return;
    const auto* picture = dynamic_cast<const TBMPObject*>(figure.get());
    FKept.push_back({figure, std::exchange(figure->RegionRef(), TRegion::Placeholder()),
                     picture ? picture->GetClipRegion() : TRegion()});
    Keep(figure->GetClipFigure());
    if (const auto* group = dynamic_cast<const TFigureGrp*>(figure.get()))
        for (const TFigurePtr& member : group->Children())
            Keep(member);
}

TRegionKeeper::~TRegionKeeper()
{
    for (TKept& kept : FKept) {
        kept.Figure->RegionRef() = std::move(kept.Region);
        if (auto* picture = dynamic_cast<TBMPObject*>(kept.Figure.get()))
            picture->SetClipRegion(kept.ClipRegion);
    }
}

} // namespace kredix

#include "document/drawing/LineEndJoins.h"

#include "model/figures/TFigureGrp.h"
#include "model/figures/basic/TLine.h"
#include "model/figures/basic/TPolyline.h"

#include <functional>
#include <set>
#include <utility>

namespace kredix {

namespace {

// Calls visit for the figure and, for a group, each of its members at any depth.
void VisitDeep(TFigure& figure, const std::function<void(TFigure&)>& visit)
{
    visit(figure);
    if (const auto* group = dynamic_cast<const TFigureGrp*>(&figure))
        for (const TFigurePtr& member : group->Children())
            VisitDeep(*member, visit);
}

// Collects each bound end once, however many of the released figures it touches.
class TJoinCollector {
public:
    void OwnEnds(TFigure& line)
    {
        for (int end : {1, 2})
            if (TFigure* bound = BoundFigureOfEnd(line, end))
                Add(line, end, *bound);
    }

    void EndsBoundTo(TFigure& figure)
    {
        for (const TFigureRef& entry : figure.GetBoundLines())
            if (TFigure* line = entry.Get())
                for (int end : {1, 2})
                    if (BoundFigureOfEnd(*line, end) == &figure)
                        Add(*line, end, figure);
    }

    std::vector<TFigureJoin> Take() { return std::move(FJoins); }

private:
    void Add(TFigure& line, int end, TFigure& figure)
    {
        if (FSeen.insert({line.GetHandle(), end}).second)
            FJoins.push_back({&line, end, &figure});
    }

    std::set<std::pair<THandle, int>> FSeen;
    std::vector<TFigureJoin> FJoins;
};

} // namespace

TFigure* BoundFigureOfEnd(const TFigure& line, int end)
{
    if (const auto* straight = dynamic_cast<const TLine*>(&line))
        return end == 1 ? straight->GetStartFigure() : straight->GetEndFigure();
    if (const auto* polyline = dynamic_cast<const TPolyline*>(&line))
        return end == 1 ? polyline->GetStartFigure() : polyline->GetEndFigure();
    return nullptr;
}

void BindEndOf(TFigure& line, int end, TFigure* figure)
{
    if (auto* straight = dynamic_cast<TLine*>(&line))
        end == 1 ? straight->BindStart(figure) : straight->BindEnd(figure);
    else if (auto* polyline = dynamic_cast<TPolyline*>(&line))
        end == 1 ? polyline->BindStart(figure) : polyline->BindEnd(figure);
}

std::vector<TFigureJoin> ReleaseJoinsOf(const std::vector<TFigurePtr>& figures)
{
    TJoinCollector collector;
    for (const TFigurePtr& figure : figures)
        VisitDeep(*figure, [&](TFigure& each) {
            collector.OwnEnds(each);
            collector.EndsBoundTo(each);
        });
    std::vector<TFigureJoin> joins = collector.Take();
    ReleaseJoins(joins);
    return joins;
}

void MakeJoins(const std::vector<TFigureJoin>& joins)
{
    for (const TFigureJoin& join : joins) {
        TFigure* line = join.Line.Get();
        TFigure* figure = join.Figure.Get();
        if (line && figure && !BoundFigureOfEnd(*line, join.End))
            BindEndOf(*line, join.End, figure);
    }
}

void ReleaseJoins(const std::vector<TFigureJoin>& joins)
{
    for (const TFigureJoin& join : joins)
        if (TFigure* line = join.Line.Get(); line && join.Figure.Is(BoundFigureOfEnd(*line, join.End)))
            BindEndOf(*line, join.End, nullptr);
}

} // namespace kredix

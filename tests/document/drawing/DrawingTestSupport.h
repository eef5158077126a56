#pragma once
// Test support for the drawing document: a figure class that draws its shape through the engine,
// counts its live instances (so tests prove that nothing is freed twice or leaked) and can hold a
// clip figure; and a snapshot of the figure list, record by record, for undo round trips.

#include "tests/model/figures/FigureTestSupport.h"

#include "document/drawing/TDrawingDocument.h"
#include "model/engine/TLMDrawEngine.h"
#include "model/figures/TBlock.h"
#include "model/figures/TFigureRegistry.h"
#include "model/figures/basic/TCircle.h"
#include "model/figures/basic/TLine.h"
#include "model/records/TRecordWriter.h"

#include <QByteArray>

#include <ostream>
#include <vector>

namespace kredix::test {

class TCountedFigure : public TTestFigure {
public:
    TCountedFigure(const TFigureArgs& args, const TTestFigureClass& figureClass) : TTestFigure(args, figureClass)
    {
        ++Live;
    }
    ~TCountedFigure() override { --Live; }

    // Lines, boxes and circles by shape kind, in the pen colour (the layer's for clLayerColor,
    // gray on a grayed layer), pen width and style.
    void Draw(TLMDrawEngine& engine, bool grayed) override
    {
        TStroke stroke = GetStroke();
        if (stroke.Color == clLayerColor && GetLayer())
            stroke.Color = GetLayer()->GetPenColor();
        if (grayed)
            stroke.Color = kGrayedColor;
        stroke.Width = std::max(stroke.Width, 1);
        const TFill clear{stroke.Color, TBrushStyle::bsClear};
        engine.GetCanvas().SetPenMode(TPenMode::pmCopy);
        if (GetShapeKind() == TShapeKind::skTwoPoint) {
            engine.DrawLineEnds(GetPoint(1), GetPoint(2), stroke);
        } else if (GetShapeKind() == TShapeKind::skBox) {
            TDoublePointArr corners = GetPoints();
            engine.DrawPolygon(corners, stroke, clear, RegionRef());
        } else if (GetShapeKind() == TShapeKind::skCircle) {
            engine.DrawCircle(GetPoint(1), GetRadius(), stroke, clear, RegionRef());
        }
    }

    std::shared_ptr<TFigure> GetClipFigure() const override { return Clip; }
    void SetClipFigure(std::shared_ptr<TFigure> clip) override { Clip = std::move(clip); }

    std::shared_ptr<TFigure> Clip;
    static inline int Live = 0;
};

class TCountedFigureClass : public TTestFigureClass {
public:
    using TTestFigureClass::TTestFigureClass;

    // A real figure of the class on layer, in drawing.
    template <class... Points>
    std::shared_ptr<TCountedFigure> New(TDrawingDocument& drawing, TLayer* layer, Points... points) const
    {
        return std::shared_ptr<TCountedFigure>(
            static_cast<TCountedFigure*>(Make(&drawing, layer, points...).release()));
    }

protected:
    std::unique_ptr<TFigure> Construct(const TFigureArgs& args) const override
    {
        return std::make_unique<TCountedFigure>(args, *this);
    }
};

// One figure of the list as a snapshot sees it: its identity and its whole record.
struct TFigureRow {
    THandle Handle = 0;
    QByteArray Record;

    friend bool operator==(const TFigureRow&, const TFigureRow&) = default;
    friend std::ostream& operator<<(std::ostream& out, const TFigureRow& row)
    {
        return out << row.Handle << ":" << row.Record.toHex().constData();
    }
};

inline std::vector<TFigureRow> Snapshot(const TDrawingDocument& drawing)
{
    std::vector<TFigureRow> rows;
    for (const TFigurePtr& figure : drawing.Figures()) {
        TFigureRow row{figure->GetHandle(), {}};
        TRecordWriter writer(row.Record);
        figure->SaveToStream(writer);
        rows.push_back(std::move(row));
    }
    return rows;
}

// Selects exactly the figures at these positions of the list (nothing recorded, no repaint).
inline void SelectOnly(TDrawingDocument& drawing, std::initializer_list<int> positions)
{
    for (const TFigurePtr& figure : drawing.Figures())
        figure->Deselect();
    for (int position : positions)
        drawing.Figures()[static_cast<std::size_t>(position)]->Select();
}

// Appends to the drawing one figure of every class it registers (the tools apart, which never
// enter a drawing) on layer, each with points of its own, then the block "Zawór" on layer holding
// a group of one line (on the base layer) and a circle. Returns the number of classes added
// before the block.
inline int AddEveryFigureClass(TDrawingDocument& drawing, TLayer* layer)
{
    const QStringList tools{"TRotate", "TMove", "TDuplicate", "TMirror", "TArrayPol", "TArrayRect"};
    const TFigurePen pen{1, TPenStyle::psSolid, clBlack};
    int classes = 0;
    for (const TFigureClass* figureClass : RegisteredFigureClasses()) {
        if (tools.contains(figureClass->ClassName()))
            continue;
        TFigurePtr figure = figureClass->Create(layer, 1, &drawing);
        for (int i = 1; i <= std::max(figure->GetPointCount(), 1); ++i)
            figure->SetPoint(i, {10.0 * i, 5.0 * i});
        drawing.AddFigure(figure);
        ++classes;
    }
    auto inner = std::shared_ptr<TFigureGrp>(TFigure::Make<TFigureGrp>(layer, 1, &drawing).release());
    inner->AddFigure(TLine::Create(drawing.GetLayer(0), &drawing, 1, {1, 2}, {3, 4}, pen, {}));
    auto block = std::shared_ptr<TBlock>(TFigure::Make<TBlock>(layer, 1, &drawing).release());
    block->SetBlockName(QStringLiteral("Zawór"));
    block->AddFigure(inner);
    block->AddFigure(TCircle::Create(layer, &drawing, 1, {5, 5}, 2, pen, {}));
    drawing.AddFigure(block);
    return classes;
}

} // namespace kredix::test

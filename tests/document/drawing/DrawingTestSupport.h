#pragma once
// Test support for the drawing document: a figure class that draws its shape through the engine,
// counts its live instances (so tests prove that nothing is freed twice or leaked) and can hold a
// clip figure; and a snapshot of the figure list, record by record, for undo round trips.

#include "tests/model/figures/FigureTestSupport.h"

#include "document/drawing/TDrawingDocument.h"
#include "model/engine/TLMDrawEngine.h"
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

} // namespace kredix::test

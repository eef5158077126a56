#pragma once
// Test support for figures: a fake document (TFigureHost) that owns the handles it makes, keeps a
// layer list, the built-in line patterns and an optional engine and records the operations
// figures start; and a small figure class whose shape kind and class name its descriptor chooses,
// with two class tags of its own.

#include "model/figures/TFigure.h"
#include "model/figures/TFigureHost.h"
#include "model/figures/TFigureRegistry.h"
#include "model/figures/TModPoint.h"
#include "model/patterns/TPatternList.h"
#include "model/records/TRecordField.h"
#include "model/records/TRecordWriter.h"

#include <QStringList>

#include <algorithm>
#include <memory>
#include <vector>

namespace kredix::test {

// The whole record of a figure as SaveToStream writes it.
inline QByteArray RecordOf(const TFigure& figure)
{
    QByteArray bytes;
    TRecordWriter writer(bytes);
    figure.SaveToStream(writer);
    return bytes;
}

class TFakeFigureHost : public TFigureHost {
public:
    TFakeFigureHost()
    {
        Layers.push_back(std::make_unique<TLayer>(QStringLiteral("Warstwa bazowa")));
        Layers.push_back(std::make_unique<TLayer>(QStringLiteral("Druga")));
        Patterns.AddBuiltInPatterns();
    }

    TModPoint* AddModPoint(TFigure& figure, THandleKind kind, THandleShape shape, TColor color, double size, double x,
                           double y, int pointIndex) override
    {
        Handles.push_back(std::make_unique<TModPoint>(&figure, kind, shape, color, size, x, y, pointIndex));
        return Handles.back().get();
    }
    void RemoveModPoint(TModPoint* handle) override
    {
        std::erase_if(Handles, [&](const std::unique_ptr<TModPoint>& owned) { return owned.get() == handle; });
    }
    void FigureSelected(TFigure&) override { ++SelectedCount; }

    TLMDrawEngine* GetEngine() const override { return Engine; }
    std::int32_t GetVerticalZero() const override { return VerticalZero; }
    std::int32_t GetHorizontalZero() const override { return HorizontalZero; }
    double GetWorkWidth() const override { return WorkWidth; }
    double GetWorkHeight() const override { return WorkHeight; }
    int GetMapScale() const override { return 50; }

    int GetLayerCount() const override { return static_cast<int>(Layers.size()); }
    TLayer* GetLayer(int index) const override
    {
        return index >= 0 && index < GetLayerCount() ? Layers[static_cast<std::size_t>(index)].get() : nullptr;
    }
    int IndexOfLayer(const TLayer* layer) const override
    {
        for (std::size_t i = 0; i < Layers.size(); ++i)
            if (Layers[i].get() == layer)
                return static_cast<int>(i);
        return -1;
    }

    Qt::KeyboardModifiers GetLastShift() const override { return LastShift; }
    const TFigureDefaults& GetDefaults() const override { return Defaults; }
    int GetPatternCount() const override { return Patterns.GetCount(); }
    const TPattern* GetPattern(int index) const override { return Patterns.GetPattern(index); }

    void BoundLinePoint(TFigure&, int pointIndex, TDoublePoint) override
    {
        Calls << QStringLiteral("Bound %1").arg(pointIndex);
    }
    void MoveSelection(double dx, double dy) override { Calls << QStringLiteral("Move %1 %2").arg(dx).arg(dy); }
    void DuplicateSelection(double dx, double dy) override
    {
        Calls << QStringLiteral("Duplicate %1 %2").arg(dx).arg(dy);
    }
    void RotateSelection(TDoublePoint c, double degrees) override
    {
        Calls << QStringLiteral("Rotate %1 %2 %3").arg(c.X).arg(c.Y).arg(degrees);
    }
    void MirrorSelection(TDoublePoint, TDoublePoint, bool copy) override
    {
        Calls << QStringLiteral("Mirror %1").arg(copy);
    }
    void ArrayRectSelection(int columns, int rows, double, double) override
    {
        Calls << QStringLiteral("ArrayRect %1 %2").arg(columns).arg(rows);
    }
    void ArrayPolarSelection(TDoublePoint, double radians) override
    {
        Calls << QStringLiteral("ArrayPolar %1").arg(radians);
    }

    std::vector<std::unique_ptr<TLayer>> Layers;
    std::vector<std::unique_ptr<TModPoint>> Handles;
    TPatternList Patterns;
    TLMDrawEngine* Engine = nullptr;
    std::int32_t VerticalZero = 0;
    std::int32_t HorizontalZero = 0;
    double WorkWidth = 297.0;
    double WorkHeight = 210.0;
    Qt::KeyboardModifiers LastShift;
    TFigureDefaults Defaults;
    int SelectedCount = 0;
    QStringList Calls;
};

class TTestFigureClass;

// A figure of any shape kind with two class fields that its writer omits at their defaults:
// Marker (tag 91, written when not 0) and Label (tag 181, written when not empty).
class TTestFigure : public TFigure {
public:
    static constexpr std::uint8_t kTagMarker = 91;
    static constexpr std::uint8_t kTagLabel = 181;

    TTestFigure(const TFigureArgs& args, const TTestFigureClass& figureClass) : TFigure(args), FClass(figureClass) {}

    const TFigureClass& GetClass() const override;
    void Initialize() override;

    void SaveToStream(TRecordWriter& writer) const override
    {
        TFigure::SaveToStream(writer);
        if (Marker != 0)
            writer.WriteByteTag(kTagMarker, Marker);
        if (!Label.isEmpty())
            writer.WriteStringTag(kTagLabel, Label);
    }
    void ReadProperty(const TRecordField& field) override
    {
        if (field.Tag == kTagMarker)
            Marker = field.AsByte();
        else if (field.Tag == kTagLabel)
            Label = field.AsString();
    }
    void PointAdded() override { ++PointsAdded; }

    std::uint8_t Marker = 0;
    QString Label;
    int PointsAdded = 0;

protected:
    void ResetClassProperties() override
    {
        Marker = 0;
        Label.clear();
    }

private:
    const TTestFigureClass& FClass;
};

// The descriptor of a test figure class with the given name and shape kind; the class's figures
// start with the point count of their kind (2, 4, 1; 1 for kind 0).
class TTestFigureClass : public TFigureClass {
public:
    TTestFigureClass(const QString& name, TShapeKind shapeKind) : TFigureClass(name), FShapeKind(shapeKind) {}
    TShapeKind GetShapeKind() const override { return FShapeKind; }
    int InitialPointCount() const { return ShapePointCount(FShapeKind); }

    template <class... Points>
    std::unique_ptr<TTestFigure> Make(TFigureHost* drawing, TLayer* layer, Points... points) const
    {
        std::unique_ptr<TTestFigure> figure(static_cast<TTestFigure*>(Create(layer, 1, drawing).release()));
        int i = 0;
        ((figure->SetBasePoint(++i, points), figure->SetPoint(i, points)), ...);
        return figure;
    }

protected:
    std::unique_ptr<TFigure> Construct(const TFigureArgs& args) const override
    {
        return std::make_unique<TTestFigure>(args, *this);
    }

private:
    TShapeKind FShapeKind;
};

inline const TFigureClass& TTestFigure::GetClass() const
{
    return FClass;
}

inline void TTestFigure::Initialize()
{
    SetPointCount(FClass.InitialPointCount());
}

// Registers classes for the lifetime of the scope and unregisters them after.
class TRegisteredClasses {
public:
    explicit TRegisteredClasses(std::initializer_list<const TFigureClass*> classes)
        : TRegisteredClasses(std::vector<const TFigureClass*>(classes))
    {}
    explicit TRegisteredClasses(std::vector<const TFigureClass*> classes) : FClasses(std::move(classes))
    {
        for (const TFigureClass* figureClass : FClasses)
            RegisterFigureClass(*figureClass);
    }
    ~TRegisteredClasses()
    {
        for (const TFigureClass* figureClass : FClasses)
            UnregisterFigureClass(*figureClass);
    }
    TRegisteredClasses(const TRegisteredClasses&) = delete;
    TRegisteredClasses& operator=(const TRegisteredClasses&) = delete;

private:
    std::vector<const TFigureClass*> FClasses;
};

} // namespace kredix::test

#pragma once
// TFigureClass: the descriptor of one figure class. It carries the class name under which
// records, clipboard data and tools name the class, answers the class operations that need no
// instance (shape kind, one-click creation, the ghost of a first click, the real figure made
// from a finished ghost) and constructs instances.
//
// Every figure class has exactly one descriptor, a static object that its class returns from
// Class() and GetClass():
//
//   class TLineClass : public TFigureClassOf<TLine> { ... overrides of the class operations ... };
//   const TFigureClass& TLine::Class() { static const TLineClass descriptor; return descriptor; }
//
// A class derived from another figure class derives its descriptor from the parent's descriptor
// (TFigureClassOf<TRichText, TRectangleClass>), so it inherits the class operations it does not
// override; the parent descriptor then needs a constructor taking the class name.
//
// Construction is two-phase, because a base constructor cannot reach the final class's virtual
// operations: Create constructs the instance, then gives it its default name (TFigure::GetName)
// and lets it set its own defaults (TFigure::Initialize). Only descriptors construct figures.

#include <QString>
#include <QStringView>

#include <cstdint>
#include <memory>

namespace kredix {

class TFigure;
class TFigureHost;
class TLayer;

// How the base class treats a class's points: handles, bounds, hit tests, drags and ghosts.
enum class TShapeKind : std::uint8_t {
    skNone = 0,
    skTwoPoint = 1, // points 1 and 2 (a line)
    skBox = 2,      // four corners (a rectangle)
    skCircle = 3,   // centre (point 1) and Radius
};

// What a figure constructor receives. Only TFigureClass makes these, so every figure is made by
// its descriptor and goes through both phases.
class TFigureArgs {
public:
    TLayer* const Layer;
    const std::uint8_t Real;
    TFigureHost* const Drawing;

private:
    TFigureArgs(TLayer* layer, std::uint8_t real, TFigureHost* drawing) : Layer(layer), Real(real), Drawing(drawing) {}
    friend class TFigureClass;
};

class TFigureClass {
public:
    explicit TFigureClass(QString className) : FClassName(std::move(className)) {}
    TFigureClass(const TFigureClass&) = delete;
    TFigureClass& operator=(const TFigureClass&) = delete;
    virtual ~TFigureClass() = default;

    const QString& ClassName() const { return FClassName; }
    // The descriptor of the class this class derives from (TRectangle for TRichText), nullptr
    // for a class derived from TFigure itself.
    virtual const TFigureClass* ParentClass() const { return nullptr; }
    // True when this class or one of its ancestors is named name exactly: a figure "is a" TFigureGrp
    // when its class is TFigureGrp or TBlock.
    bool InheritsFrom(QStringView name) const;

    // A constructed, named and initialised figure of this class: real is 1 for a figure of the
    // drawing, 0 for a ghost; layer and drawing may be nullptr.
    std::unique_ptr<TFigure> Create(TLayer* layer, std::uint8_t real, TFigureHost* drawing) const;

    // --- Class operations ------------------------------------------------------------------------
    virtual TShapeKind GetShapeKind() const { return TShapeKind::skNone; }
    // True when a figure of the class is complete after its first click.
    virtual bool IsMetafile() const { return false; }
    // The ghost of a first click at (x, y): by shape kind a line, a box or a circle of zero size
    // (see MakeShapeGhost); nullptr for skNone or when the ghost's class is not registered.
    virtual std::unique_ptr<TFigure> CreateAt(double x, double y) const;
    // The real figure made from a finished ghost on the layer (styles from the drawing's
    // defaults), or nullptr; a tool class applies its operation here instead.
    virtual std::unique_ptr<TFigure> FinishCreate(TFigureHost* drawing, TLayer* layer, TFigure& temp) const;

    // A ghost of the registered class that draws the shape kind: "TLine", "TRectangle" or "TCircle", with the ghost
    // styles: pen width 1, pen style 1, pen colour $00FF00, and for boxes and circles a clear brush of colour $FFFFFF;
    // no layer, no drawing, not real. nullptr for another kind or when that class is not registered.
    static std::unique_ptr<TFigure> MakeShapeGhost(TShapeKind shapeKind);
    // Points a figure of the shape kind has: 2 two-point, 4 box, 1 otherwise.
    static int ShapePointCount(TShapeKind shapeKind);

protected:
    // A new instance, not yet named or initialised.
    virtual std::unique_ptr<TFigure> Construct(const TFigureArgs& args) const = 0;

private:
    QString FClassName;
};

// The descriptor of figure class T: constructs T from TFigureArgs. Base is TFigureClass or the
// descriptor of T's parent class.
template <class T, class Base = TFigureClass>
class TFigureClassOf : public Base {
public:
    explicit TFigureClassOf(QString className) : Base(std::move(className)) {}

protected:
    std::unique_ptr<TFigure> Construct(const TFigureArgs& args) const override { return std::make_unique<T>(args); }
};

} // namespace kredix

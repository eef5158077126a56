// TOLEObject. Record: the rectangle's (common part, 90 brush style, 20 brush colour), then, only
// while the container holds an object, 150 the container's stream form.

#include "model/figures/content/TOLEObject.h"

#include "model/engine/TLMDrawEngine.h"
#include "model/figures/TFigureHost.h"
#include "model/figures/content/BoxFigureSupport.h"
#include "model/figures/content/ContentTexts.h"
#include "model/geometry/Geometry.h"
#include "model/records/TRecordField.h"
#include "model/records/TRecordWriter.h"

namespace kredix {

namespace {

class TOLEObjectClass : public TFigureClassOf<TOLEObject, TRectangleClass> {
public:
    TOLEObjectClass() : TFigureClassOf(QStringLiteral("TOLEObject")) {}

    // An empty box with the drawing's styles.
    std::unique_ptr<TFigure> FinishCreate(TFigureHost* drawing, TLayer* layer, TFigure& temp) const override
    {
        const TFigureDefaults defaults = drawing ? drawing->GetDefaults() : TFigureDefaults{};
        return TOLEObject::Create(layer, drawing, 1, temp.GetPoint(1), temp.GetPoint(3), DefaultPen(defaults),
                                  DefaultBrush(defaults));
    }
};

} // namespace

const TFigureClass& TOLEObject::Class()
{
    static const TOLEObjectClass descriptor;
    return descriptor;
}

std::unique_ptr<TOLEObject> TOLEObject::Create(TLayer* layer, TFigureHost* drawing, std::uint8_t real, TDoublePoint p1,
                                               TDoublePoint p3, const TFigurePen& pen, const TFigureBrush& brush)
{
    return CreateBox<TOLEObject>(layer, drawing, real, p1, p3, pen, brush);
}

void TOLEObject::Initialize()
{
    TRectangle::Initialize();
    if (GetDrawing())
        FContainer = std::make_unique<TMFSOle>(Name());
}

// An empty box would show the insert-object dialog, a full one run its "Otwórz" verb or its
// primary one; neither exists here, and the container tells the user so.
bool TOLEObject::EditContent()
{
    if (!FContainer || !GetDrawing())
        return false;
    try {
        if (!FContainer->HasObject())
            return FContainer->InsertObjectDialog();
        const int verb = static_cast<int>(FContainer->ObjectVerbs().lastIndexOf(texts::OleOpenVerb));
        return FContainer->DoVerb(verb < 0 ? 0 : verb);
    } catch (const EOleError&) {
        return false;
    }
}

bool TOLEObject::HitTest(double x, double y) const
{
    return PtInRegion(x, y);
}

std::unique_ptr<TFigure> TOLEObject::Clone() const
{
    auto copy =
        Create(GetLayer(), GetDrawing(), GetReal(), GetBasePoint(1), GetBasePoint(3), PenOf(*this), BrushOf(*this));
    CopyBoxTo(*copy);
    if (FContainer && copy->FContainer && FContainer->HasObject())
        copy->FContainer->LoadFromStream(FContainer->SaveToStream());
    return copy;
}

// A ghost draws as a rectangle; a box of a drawing renders the object's placeholder into the
// metafile and stretches that into the box. A box too small for it shows nothing but keeps its
// region.
void TOLEObject::Draw(TLMDrawEngine& engine, bool grayed)
{
    if (GetReal() == 0) {
        TRectangle::Draw(engine, grayed);
        return;
    }
    if (!FContainer || !GetDrawing())
        return;
    const double width = PointDistance(GetPoint(1), GetPoint(2));
    const double height = PointDistance(GetPoint(1), GetPoint(4));
    FMetafile = RenderedContent(width, height, [&](TCanvas& canvas, const TRect& box) {
        engine.RenderOle(FContainer.get(), canvas, box.Left, box.Top, box.Right, box.Bottom, false);
    });
    DrawRenderedContent(engine, *this, FMetafile);
}

void TOLEObject::DrawGuides(TLMDrawEngine& engine)
{
    DrawContentGuides(engine, *this);
}

void TOLEObject::SaveToStream(TRecordWriter& writer) const
{
    TRectangle::SaveToStream(writer);
    if (FContainer && FContainer->HasObject())
        writer.WriteBlobTag(kTagObject, FContainer->SaveToStream());
}

void TOLEObject::ResetClassProperties()
{
    TRectangle::ResetClassProperties();
    if (FContainer)
        FContainer->DestroyObject();
}

void TOLEObject::ReadProperty(const TRecordField& field)
{
    if (field.Tag != kTagObject) {
        TRectangle::ReadProperty(field);
        return;
    }
    if (!FContainer)
        return;
    FContainer->SetName(Name());
    FContainer->LoadFromStream(field.AsBlob());
}

} // namespace kredix

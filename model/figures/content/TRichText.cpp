// TRichText. Record: the rectangle's (common part, 90 brush style, 20 brush colour), then 150 the
// content in Rich Text Format.

#include "model/figures/content/TRichText.h"

#include "model/engine/TLMDrawEngine.h"
#include "model/figures/TFigureHost.h"
#include "model/figures/content/BoxFigureSupport.h"
#include "model/figures/content/ContentTexts.h"
#include "model/geometry/Geometry.h"
#include "model/records/TRecordField.h"
#include "model/records/TRecordWriter.h"
#include "model/services/TRichTextEditor.h"
#include "platform/rtf/TRtfReader.h"
#include "platform/rtf/TRtfWriter.h"

#include <QTextDocument>

namespace kredix {

namespace {

class TRichTextClass : public TFigureClassOf<TRichText, TRectangleClass> {
public:
    TRichTextClass() : TFigureClassOf(QStringLiteral("TRichText")) {}

    // A box with the drawing's styles, and at once the editor on it.
    std::unique_ptr<TFigure> FinishCreate(TFigureHost* drawing, TLayer* layer, TFigure& temp) const override
    {
        const TFigureDefaults defaults = drawing ? drawing->GetDefaults() : TFigureDefaults{};
        auto box = TRichText::Create(layer, drawing, 1, temp.GetPoint(1), temp.GetPoint(3), DefaultPen(defaults),
                                     DefaultBrush(defaults));
        box->EditContent();
        return box;
    }
};

} // namespace

QByteArray DefaultRichTextContent()
{
    QTextDocument document;
    QFont font = document.defaultFont();
    font.setPointSize(TRichText::kDefaultPointSize);
    document.setDefaultFont(font);
    document.setPlainText(texts::RichTextDefault);
    return TRtfWriter::Write(document);
}

TRichText::TRichText(const TFigureArgs& args) : TRectangle(args) {}

TRichText::~TRichText() = default;

const TFigureClass& TRichText::Class()
{
    static const TRichTextClass descriptor;
    return descriptor;
}

std::unique_ptr<TRichText> TRichText::Create(TLayer* layer, TFigureHost* drawing, std::uint8_t real, TDoublePoint p1,
                                             TDoublePoint p3, const TFigurePen& pen, const TFigureBrush& brush)
{
    return CreateBox<TRichText>(layer, drawing, real, p1, p3, pen, brush);
}

void TRichText::Initialize()
{
    TRectangle::Initialize();
    if (GetDrawing())
        SetContent(DefaultRichTextContent());
}

void TRichText::SetContent(const QByteArray& rtf)
{
    if (!GetDrawing())
        return;
    FContent = rtf;
    if (!FDocument)
        FDocument = std::make_unique<QTextDocument>();
    TRtfReader::Read(FContent, *FDocument);
    SetChanged(true);
}

bool TRichText::EditContent()
{
    if (!GetDrawing())
        return false;
    QByteArray rtf = FContent;
    if (!EditRichText(rtf))
        return false;
    SetContent(rtf);
    return true;
}

bool TRichText::HitTest(double x, double y) const
{
    return PtInRegion(x, y);
}

std::unique_ptr<TFigure> TRichText::Clone() const
{
    auto copy =
        Create(GetLayer(), GetDrawing(), GetReal(), GetBasePoint(1), GetBasePoint(3), PenOf(*this), BrushOf(*this));
    CopyBoxTo(*copy);
    copy->SetContent(FContent);
    return copy;
}

// A ghost is its box in XOR; a box of a drawing renders its content into the metafile and
// stretches that into the box. A box too small for the content shows nothing but keeps its region.
void TRichText::Draw(TLMDrawEngine& engine, bool grayed)
{
    if (GetReal() == 0) {
        TRectangle::Draw(engine, grayed);
        return;
    }
    if (!FDocument || !GetDrawing())
        return;
    const double width = PointDistance(GetPoint(1), GetPoint(2));
    const double height = PointDistance(GetPoint(1), GetPoint(4));
    FMetafile = RenderedContent(width, height, [&](TCanvas& canvas, const TRect& box) {
        engine.RenderRichText(FDocument.get(), canvas, box.Left, box.Top, box.Right, box.Bottom, false);
    });
    DrawRenderedContent(engine, *this, FMetafile);
}

void TRichText::DrawGuides(TLMDrawEngine& engine)
{
    DrawContentGuides(engine, *this);
}

void TRichText::SaveToStream(TRecordWriter& writer) const
{
    TRectangle::SaveToStream(writer);
    writer.WriteBlobTag(kTagContent, FContent);
}

void TRichText::ReadProperty(const TRecordField& field)
{
    if (field.Tag == kTagContent)
        SetContent(field.AsBlob().toByteArray());
    else
        TRectangle::ReadProperty(field);
}

} // namespace kredix

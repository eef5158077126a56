// TWMFObject. Class part of the record, after "BaseEnd": 180 file name, 90 brush style,
// 20 brush colour, 150 the metafile as a complete enhanced-metafile file image. The stored
// bytes are checked record by record when read; a metafile that fails the check leaves the box
// empty and the rest of the file is read on.

#include "model/figures/content/TWMFObject.h"

#include "model/figures/StoredStyle.h"
#include "model/figures/TFigureHost.h"
#include "model/figures/basic/FigureSupport.h"
#include "model/figures/content/BoxFigureSupport.h"
#include "model/figures/content/ContentTexts.h"
#include "model/records/TRecordField.h"
#include "model/records/TRecordWriter.h"
#include "platform/metafile/TEmfCanvasBackend.h"
#include "platform/metafile/TMetafilePlayer.h"
#include "platform/system/TPromptService.h"

namespace kredix {

namespace {

constexpr double kHundredthsPerMm = 100.0;

class TWMFObjectClass : public TFigureClassOf<TWMFObject> {
public:
    TWMFObjectClass() : TFigureClassOf(QStringLiteral("TWMFObject")) {}
    TShapeKind GetShapeKind() const override { return TShapeKind::skBox; }
    bool IsMetafile() const override { return true; }

    // Asks for the metafile; a file that cannot be read raises out of here.
    std::unique_ptr<TFigure> FinishCreate(TFigureHost* drawing, TLayer* layer, TFigure& temp) const override
    {
        TFileDialogRequest request;
        request.Filter = texts::MetafileFileFilter;
        const QString file = Prompts().OpenFile(request);
        if (file.isEmpty())
            return nullptr;
        const TDoublePoint at = temp.GetPoint(1);
        return TWMFObject::Create(file, at.X, at.Y, layer, 1, drawing);
    }
};

} // namespace

const TFigureClass& TWMFObject::Class()
{
    static const TWMFObjectClass descriptor;
    return descriptor;
}

TMetafile EnhancedMetafileOf(const TMetafile& metafile)
{
    if (metafile.Format() == TMetafileFormat::mfEnhanced || metafile.IsEmpty())
        return metafile;
    const QRect bounds = metafile.Bounds().normalized();
    const QRect frame = metafile.FrameHundredthsMm().normalized();
    if (bounds.width() < 1 || frame.width() < 1)
        return {};
    const double pixelsPerMm = bounds.width() * kHundredthsPerMm / frame.width();
    const QRect target(0, 0, bounds.width(), bounds.height());
    TEmfCanvasBackend backend(target, pixelsPerMm);
    TCanvas canvas(&backend);
    TMetafilePlayer::Play(metafile, canvas, {0, 0, target.width(), target.height()});
    TMetafile enhanced;
    if (enhanced.LoadFromBytes(backend.Finish()) != TMetafileError::meNone)
        return {};
    return enhanced;
}

std::unique_ptr<TWMFObject> TWMFObject::MakeAt(double x, double y, TLayer* layer, std::uint8_t real,
                                               TFigureHost* drawing)
{
    std::unique_ptr<TWMFObject> figure = Make<TWMFObject>(layer, real, drawing);
    for (int i = 1; i <= 4; ++i) {
        figure->SetBasePoint(i, {x, y});
        figure->SetPoint(i, {x, y});
    }
    return figure;
}

std::unique_ptr<TWMFObject> TWMFObject::Create(const QString& fileName, double x, double y, TLayer* layer,
                                               std::uint8_t real, TFigureHost* drawing)
{
    std::unique_ptr<TWMFObject> figure = MakeAt(x, y, layer, real, drawing);
    if (real != 1)
        return figure;
    figure->FFileName = FileNameOnly(fileName);
    TMetafile loaded;
    QString reason;
    if (const TMetafileError error = loaded.LoadFromFile(fileName, &reason); error != TMetafileError::meNone)
        throw EPictureLoad(texts::PictureCannotRead.arg(fileName) + QLatin1Char(' ')
                           + MetafileLoadErrorText(fileName, error, reason));
    figure->SetMetafile(loaded);
    const QRect frame = loaded.FrameHundredthsMm();
    PlaceBox(*figure, x, y, (frame.right() - frame.left()) / kHundredthsPerMm,
             (frame.bottom() - frame.top()) / kHundredthsPerMm);
    figure->SetPenWidth(1);
    figure->SetPenColor(clBlack);
    return figure;
}

void TWMFObject::SetMetafile(const TMetafile& metafile)
{
    const TMetafile enhanced = EnhancedMetafileOf(metafile);
    FMetafile = enhanced.IsEmpty() ? metafile : enhanced;
    SetChanged(true);
}

void TWMFObject::Initialize()
{
    SetPointCount(4);
    SetPenWidth(1);
    SetPenColor(clBlack);
    SetPenStyle(TPenStyle::psClear);
    SetBrushColor(clSilver);
    SetBrushStyle(TBrushStyle::bsClear);
    SetCornerHandlesOnly(true);
}

bool TWMFObject::HitTest(double x, double y) const
{
    return PtInRegion(x, y);
}

// A copy made without reading the file again; it keeps this box's pen and brush too.
std::unique_ptr<TFigure> TWMFObject::Clone() const
{
    const TDoublePoint at = GetBasePoint(1);
    std::unique_ptr<TWMFObject> copy = MakeAt(at.X, at.Y, GetLayer(), GetReal(), GetDrawing());
    copy->FFileName = FFileName;
    copy->FMetafile = FMetafile;
    CopyBaseTo(*copy);
    copy->SetBrushColor(GetBrushColor());
    copy->SetBrushStyle(GetBrushStyle());
    copy->SetRotationCentre(GetRotationCentre());
    copy->SetCornerHandlesOnly(GetCornerHandlesOnly());
    return copy;
}

void TWMFObject::Draw(TLMDrawEngine& engine, bool grayed)
{
    if (!GetDrawing() || FMetafile.IsEmpty())
        return;
    UseFigurePenMode(engine, *this);
    TDoublePointArr corners = GetFirstPoints(4);
    engine.DrawPolygon(corners, ResolvedStroke(*this, grayed), ResolvedFill(*this, grayed), RegionRef());
    engine.DrawPictureInPolygon(FrameOf(*this), {clWhite, 0, TPenStyle::psClear}, FMetafile, true, RegionRef());
}

void TWMFObject::SaveToStream(TRecordWriter& writer) const
{
    TFigure::SaveToStream(writer);
    writer.WriteStringTag(kTagFileName, FFileName);
    writer.WriteByteTag(kTagBrushStyle, static_cast<std::uint8_t>(StoredStyle(GetBrushStyle())));
    writer.WriteIntTag(kTagBrushColor, GetBrushColor());
    writer.WriteBlobTag(kTagMetafile, FMetafile.Bytes());
}

void TWMFObject::ResetClassProperties()
{
    FFileName.clear();
    FMetafile = TMetafile();
}

void TWMFObject::ReadProperty(const TRecordField& field)
{
    switch (field.Tag) {
    case kTagBrushColor: SetBrushColor(field.AsInt()); break;
    case kTagBrushStyle: SetBrushStyle(StyleFromStored<TBrushStyle>(field.AsByte())); break;
    case kTagFileName: FFileName = field.AsString(); break;
    case kTagMetafile: {
        TMetafile read;
        if (read.LoadFromBytes(field.AsBlob().toByteArray()) == TMetafileError::meNone)
            SetMetafile(read);
        else if (!field.AsBlob().isEmpty())
            MarkRecordDamaged();
        break;
    }
    default: break;
    }
}

} // namespace kredix

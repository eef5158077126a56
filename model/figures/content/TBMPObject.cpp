// TBMPObject: construction, the pixels, drawing, mirroring and the record.
//
// Class part of the record, after "BaseEnd": 180 file name, 90 flipped, 91 mirrored,
// 92 transparent (each a byte, 1 for true), 150 the pixels as a complete BMP file carrying the
// resolution the picture's file stated, and 151, only
// while a clip figure is attached, the clip figure's whole record. The stored pixels already
// hold any flip or mirror, so reading does not turn them again. A stored bitmap that is not a
// bitmap leaves the picture empty and the file is read on.

#include "model/figures/content/TBMPObject.h"

#include "model/figures/TFigureHost.h"
#include "model/figures/basic/FigureSupport.h"
#include "model/figures/content/BoxFigureSupport.h"
#include "model/figures/content/ContentTexts.h"
#include "model/figures/content/TWMFObject.h"
#include "model/geometry/Geometry.h"
#include "model/records/TRecordField.h"
#include "model/records/TRecordWriter.h"
#include "platform/canvas/DibImage.h"
#include "platform/canvas/RarePictureReader.h"
#include "platform/system/SafeFileRead.h"
#include "platform/system/TPromptService.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImageReader>

#include <cmath>

namespace kredix {

namespace {

constexpr double kMmPerInch = 25.4;

// Nesting depth of clip figures being read, so that a crafted file cannot nest them without end.
thread_local int gClipDepth = 0;

class TClipDepthGuard {
public:
    TClipDepthGuard() { ++gClipDepth; }
    ~TClipDepthGuard() { --gClipDepth; }
    TClipDepthGuard(const TClipDepthGuard&) = delete;
    TClipDepthGuard& operator=(const TClipDepthGuard&) = delete;
};

class TBMPObjectClass : public TFigureClassOf<TBMPObject> {
public:
    TBMPObjectClass() : TFigureClassOf(QStringLiteral("TBMPObject")) {}
    TShapeKind GetShapeKind() const override { return TShapeKind::skBox; }

    // A temporary picture: no file, no layer, not real, no drawing.
    std::unique_ptr<TFigure> CreateAt(double x, double y) const override
    {
        return TBMPObject::Create({}, x, y, nullptr, 0, nullptr);
    }

    // Asks for a picture: bitmaps and JPEG pictures become pictures, anything else a metafile
    // box; a file that cannot be read raises out of here.
    std::unique_ptr<TFigure> FinishCreate(TFigureHost* drawing, TLayer* layer, TFigure& temp) const override
    {
        TFileDialogRequest request;
        request.Filter = texts::PictureFileFilter;
        if (drawing)
            request.InitialDir = drawing->GetDefaults().PictureFolder;
        const QString file = Prompts().OpenFile(request);
        if (file.isEmpty())
            return nullptr;
        const TDoublePoint at = temp.GetPoint(1);
        const QString extension = UpperExtension(file);
        std::unique_ptr<TFigure> made;
        if (extension == QLatin1String(".BMP") || extension == QLatin1String(".JPG"))
            made = TBMPObject::Create(file, at.X, at.Y, layer, 1, drawing);
        else
            made = TWMFObject::Create(file, at.X, at.Y, layer, 1, drawing);
        made->SetCornerHandlesOnly(true);
        return made;
    }
};

// A picture as read from its file, with the resolution the file states.
struct TPictureFile {
    QImage Image;
    TBmpResolution Resolution;
};

// A BMP file's own resolution fields; for other formats the resolution Qt read, unless it is the
// one Qt gives a picture that states none.
TBmpResolution StatedResolution(const QString& suffix, const QByteArray& bytes, const QImage& image)
{
    if (suffix.compare(QLatin1String("bmp"), Qt::CaseInsensitive) == 0)
        return BmpFileResolution(bytes);
    const QImage stating(1, 1, QImage::Format_RGB32);
    if (image.dotsPerMeterX() == stating.dotsPerMeterX() && image.dotsPerMeterY() == stating.dotsPerMeterY())
        return {};
    return {image.dotsPerMeterX(), image.dotsPerMeterY()};
}

// Qt reads the common formats from the file's bytes, its extension a hint to the format; the
// rarer ones of the picture dialog go through ImageMagick. A file that cannot be read (a pipe,
// no permission) is refused, with its reason, before anything opens it.
TPictureFile ReadPictureFile(const QString& fileName)
{
    QString error;
    QImage image;
    QByteArray bytes;
    const QString suffix = QFileInfo(fileName).suffix();
    if (IsRarePictureFormat(suffix)) {
        if (CheckReadableFile(fileName, &error))
            image = ReadRarePicture(fileName, error);
    } else if (ReadFileSafely(fileName, bytes, &error)) {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::ReadOnly);
        QImageReader reader(&buffer, suffix.toLatin1());
        reader.setAutoTransform(false);
        image = reader.read();
        error = reader.errorString();
    }
    if (image.isNull())
        throw EPictureLoad(texts::PictureCannotRead.arg(fileName) + QLatin1Char(' ') + error);
    const TBmpResolution resolution = StatedResolution(suffix, bytes, image);
    return {image.convertToFormat(QImage::Format_RGB32), resolution};
}

} // namespace

const TFigureClass& TBMPObject::Class()
{
    static const TBMPObjectClass descriptor;
    return descriptor;
}

std::unique_ptr<TBMPObject> TBMPObject::MakeAt(double x, double y, TLayer* layer, std::uint8_t real,
                                               TFigureHost* drawing)
{
    std::unique_ptr<TBMPObject> figure = Make<TBMPObject>(layer, real, drawing);
    for (int i = 1; i <= 4; ++i) {
        figure->SetBasePoint(i, {x, y});
        figure->SetPoint(i, {x, y});
    }
    return figure;
}

std::unique_ptr<TBMPObject> TBMPObject::Create(const QString& fileName, double x, double y, TLayer* layer,
                                               std::uint8_t real, TFigureHost* drawing)
{
    std::unique_ptr<TBMPObject> figure = MakeAt(x, y, layer, real, drawing);
    if (real != 1)
        return figure;
    figure->FFileName = FileNameOnly(fileName);
    const TPictureFile picture = ReadPictureFile(fileName);
    figure->SetPicture(picture.Image);
    figure->FResolution = picture.Resolution;
    const double mmPerPixel = kMmPerInch / kPixelsPerInch;
    PlaceBox(*figure, x, y, figure->FPicture.width() * mmPerPixel, figure->FPicture.height() * mmPerPixel);
    figure->SetPenWidth(1);
    figure->SetPenColor(clBlack);
    return figure;
}

void TBMPObject::Initialize()
{
    SetPointCount(4);
    FClipFigure.reset();
    FClipRegion.Clear();
    FClipMode = TClipMode::cpBoth;
    FFlipped = false;
    FMirrored = false;
    SetChanged(true);
}

// --- Pixels ---------------------------------------------------------------------------------------

void TBMPObject::SetPicture(const QImage& picture)
{
    if (GetReal() != 1)
        return;
    FPicture = picture;
    FCache = {};
    SetChanged(true);
}

void TBMPObject::MirrorLeftRight()
{
    FPicture = FPicture.mirrored(true, false);
    FMirrored = !FMirrored;
    SetChanged(true);
}

void TBMPObject::FlipUpsideDown()
{
    FPicture = FPicture.mirrored(false, true);
    FFlipped = !FFlipped;
    SetChanged(true);
}

void TBMPObject::SetTransparent(bool transparent)
{
    FTransparent = transparent;
    SetChanged(true);
}

// --- Mirroring --------------------------------------------------------------------------------------

void TBMPObject::SwapPoints(int a, int b)
{
    const TDoublePoint current = GetPoint(a);
    const TDoublePoint base = GetBasePoint(a);
    SetPoint(a, GetPoint(b));
    SetBasePoint(a, GetBasePoint(b));
    SetPoint(b, current);
    SetBasePoint(b, base);
}

// A steep mirror line turns the pixels over left to right and puts point 1 back at the top-left
// corner; a flat one turns them upside down. The clip figure stays where it is.
void TBMPObject::Mirror(TDoublePoint a, TDoublePoint b)
{
    TFigure::Mirror(a, b);
    const double dx = std::abs(a.X - b.X);
    const double slope = dx == 0.0 ? kPi / 2 : std::atan(std::abs(a.Y - b.Y) / dx);
    if (slope > kPi / 4) {
        MirrorLeftRight();
        SwapPoints(1, 2);
        SwapPoints(4, 3);
    } else {
        FlipUpsideDown();
    }
    SetChanged(true);
}

// --- Drawing ---------------------------------------------------------------------------------------

void TBMPObject::Draw(TLMDrawEngine& engine, bool grayed)
{
    const TColor color = ResolvedStroke(*this, grayed).Color;
    if (grayed || GetReal() == 0) {
        DrawBox(engine, color, grayed);
        return;
    }
    double pixelsPerMm = 1.0;
    engine.MMToPixels(pixelsPerMm);
    if (pixelsPerMm != FPixelsPerMM) {
        SetChanged(true);
        FPixelsPerMM = pixelsPerMm;
    }
    if (FClipFigure)
        DrawClipFigure(engine, color, grayed);
    else
        FClipRegion.Clear();
    const TPenStyle frame = FClipFigure ? TPenStyle::psClear : GetPenStyle().value_or(TPenStyle::psSolid);
    FCache.Rebuild = FCache.Rebuild || GetChanged();
    engine.DrawBitmap(FrameOf(*this), {color, GetPenWidth(), frame}, &FPicture, FTransparent, FCache, FClipRegion,
                      RegionRef());
    SetChanged(FCache.Rebuild);
}

// No pixels: the frame alone, crossed on a grayed layer; a ghost's frame green and dashed.
void TBMPObject::DrawBox(TLMDrawEngine& engine, TColor color, bool grayed)
{
    const bool ghost = GetReal() == 0;
    const TStroke stroke{ghost ? kGhostPenColor : color, 1, ghost ? TPenStyle::psDash : TPenStyle::psSolid};
    for (int i = 1; i <= 4; ++i)
        engine.DrawLineEnds(GetPoint(i), GetPoint(i % 4 + 1), stroke);
    if (!ghost && grayed) {
        engine.DrawLineEnds(GetPoint(1), GetPoint(3), stroke);
        engine.DrawLineEnds(GetPoint(2), GetPoint(4), stroke);
    }
}

// The clip figure is drawn first, filled, in the picture's pen, and its new hit region becomes
// the clip region.
void TBMPObject::DrawClipFigure(TLMDrawEngine& engine, TColor color, bool grayed)
{
    TFigure& clip = *FClipFigure;
    clip.SetBrushStyle(TBrushStyle::bsSolid);
    clip.FreeRegion();
    clip.SetPenColor(color);
    clip.SetPenWidth(GetPenWidth());
    clip.SetPenStyle(GetPenStyle());
    clip.SetBrushColor(GetBrushColor());
    clip.Draw(engine, grayed);
    FClipRegion = clip.GetRegion();
}

// --- Clone and record -------------------------------------------------------------------------------

// A copy made without reading the file again: the pixels, flags, frame pen and clip figure (a
// clone of it) are copied; the clip mode starts at both.
std::unique_ptr<TFigure> TBMPObject::Clone() const
{
    const TDoublePoint at = GetBasePoint(1);
    std::unique_ptr<TBMPObject> copy = MakeAt(at.X, at.Y, GetLayer(), GetReal(), GetDrawing());
    copy->FFileName = FFileName;
    CopyBaseTo(*copy);
    copy->SetRotationCentre(GetRotationCentre());
    copy->SetPicture(FPicture);
    copy->FResolution = FResolution;
    copy->FFlipped = FFlipped;
    copy->FMirrored = FMirrored;
    copy->SetTransparent(FTransparent);
    copy->SetCornerHandlesOnly(GetCornerHandlesOnly());
    if (FClipFigure)
        copy->FClipFigure = FClipFigure->Clone();
    return copy;
}

void TBMPObject::SaveToStream(TRecordWriter& writer) const
{
    TFigure::SaveToStream(writer);
    writer.WriteStringTag(kTagFileName, FFileName);
    writer.WriteByteTag(kTagFlipped, FFlipped ? 1 : 0);
    writer.WriteByteTag(kTagMirrored, FMirrored ? 1 : 0);
    writer.WriteByteTag(kTagTransparent, FTransparent ? 1 : 0);
    writer.WriteBlobTag(kTagPicture, ImageToBmpFile(FPicture, FResolution));
    if (FClipFigure) {
        const qsizetype mark = writer.BeginBlobTag(kTagClipFigure);
        FClipFigure->SaveToStream(writer);
        writer.EndBlobTag(mark);
    }
}

void TBMPObject::ResetClassProperties()
{
    FFileName.clear();
    FFlipped = false;
    FMirrored = false;
    FTransparent = false;
    FPicture = QImage();
    FResolution = {};
    FCache = {};
    FClipFigure.reset();
    FClipRegion.Clear();
    FClipMode = TClipMode::cpBoth;
}

void TBMPObject::ReadProperty(const TRecordField& field)
{
    switch (field.Tag) {
    case kTagFlipped: FFlipped = field.AsByte() == 1; break;
    case kTagMirrored: FMirrored = field.AsByte() == 1; break;
    case kTagTransparent: SetTransparent(field.AsByte() == 1); break;
    case kTagPicture:
        SetPicture(BmpFileToImage(field.AsBlob()));
        FResolution = BmpFileResolution(field.AsBlob());
        if (FPicture.isNull() && !field.AsBlob().isEmpty())
            MarkRecordDamaged();
        break;
    case kTagClipFigure: ReadClipFigure(field.AsBlob()); break;
    case kTagFileName: FFileName = field.AsString(); break;
    default: break;
    }
}

// The clip figure on the picture's layer and drawing, as real as the picture; not read beyond
// kMaxClipDepth nested clip figures. A clip record that did not read whole damages the picture's.
void TBMPObject::ReadClipFigure(QByteArrayView record)
{
    if (gClipDepth >= kMaxClipDepth)
        return;
    const TClipDepthGuard guard;
    std::unique_ptr<TFigure> clip = CreateFigureFromStream(record, GetLayer(), GetDrawing(), GetReal());
    if (FigureRecordStart(record) == TFigureRecordStart::frsDamaged || (clip && !clip->ReadWhole()))
        MarkRecordDamaged();
    SetClipFigure(std::move(clip));
}

} // namespace kredix

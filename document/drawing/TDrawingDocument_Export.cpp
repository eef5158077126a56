// TDrawingDocument: the page and the selection as pictures (raster files, metafiles, the
// thumbnail) and drawing the page onto other canvases. Every pass binds the engine for its own
// length and keeps the figures' screen hit regions (TRegionKeeper).

#include "document/drawing/TDrawingDocument.h"

#include "document/drawing/TEngineBinding.h"
#include "document/export/TExportTexts.h"
#include "document/export/TPictureGeometry.h"
#include "document/export/TRegionKeeper.h"
#include "platform/canvas/TImageCanvas.h"
#include "platform/metafile/TEmfCanvasBackend.h"
#include "platform/metafile/TMetafile.h"
#include "platform/metafile/TWmfCanvasBackend.h"
#include "platform/system/Exception.h"
#include "platform/system/TPromptService.h"
#include "platform/system/TRounding.h"

#include <QDir>
#include <QFileInfo>

namespace kredix {

namespace {

// The largest picture a Windows metafile's 16-bit coordinates hold.
constexpr int kMaxWmfPixels = 32767;
constexpr double kMillimetresPerInch = 25.4;

QImage WhiteImage(QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    if (image.isNull())
        throw Exception(texts::kPictureTooLarge);
    image.fill(Qt::white);
    return image;
}

bool IsPlaceableName(const QString& fileName)
{
    return fileName.endsWith(QStringLiteral(".wmf"), Qt::CaseInsensitive);
}

TMetafile MetafileOf(const QByteArray& bytes)
{
    TMetafile metafile;
    metafile.LoadFromBytes(bytes);
    return metafile;
}

} // namespace

// --- Rendering ----------------------------------------------------------------------------------------

QImage TDrawingDocument::RenderPage(double zoom)
{
    const std::optional<QSize> size = PageImageSize(GetPageFrame(), zoom);
    if (!size)
        throw Exception(texts::kPictureTooLarge);
    FExport.ExportZoom = zoom;
    QImage image = WhiteImage(*size);
    {
        TRegionKeeper regions(FFigures);
        TImageCanvas paint(image);
        TEngineBinding binding(*this, paint.Canvas, ExportMapping().ExportConverters());
        DrawFigures();
    }
    return image;
}

QImage TDrawingDocument::RenderSelection()
{
    const std::optional<TSelectionPicture> picture = SelectionPicture(GetPageFrame(), GetSelectionRect());
    if (!picture)
        throw Exception(texts::kPictureTooLarge);
    FExport.OffsetZoom = kExportZoom;
    FExport.ExportOffsetX = picture->OffsetX;
    FExport.ExportOffsetY = picture->OffsetY;
    QImage image = WhiteImage(picture->Size);
    {
        TRegionKeeper regions(FFigures);
        TImageCanvas paint(image);
        TEngineBinding binding(*this, paint.Canvas, ExportMapping().OffsetConverters());
        DrawSelectedFigures();
    }
    return image;
}

QImage TDrawingDocument::PageImage()
{
    return RenderPage(kExportZoom);
}

QImage TDrawingDocument::SelectionImage()
{
    return RenderSelection();
}

QImage TDrawingDocument::MakePreviewBitmap()
{
    const std::optional<double> zoom = ThumbnailZoom(GetPageFrame());
    if (!zoom)
        return {};
    return RenderPage(*zoom);
}

// --- Files --------------------------------------------------------------------------------------------

void TDrawingDocument::ReportSaved(const QString& fileName)
{
    const QFileInfo info(fileName);
    const QString folder = QDir::toNativeSeparators(info.absolutePath() + QLatin1Char('/'));
    Prompts().ShowMessage(texts::kFileSaved.arg(info.fileName(), folder));
}

void TDrawingDocument::SavePicture(const QString& fileName, TPictureFormat format)
{
    WritePicture(RenderPage(kExportZoom), format, fileName, QPoint(0, 0));
    ReportSaved(fileName);
}

void TDrawingDocument::SaveSelectionPicture(const QString& fileName, TPictureFormat format)
{
    WritePicture(RenderSelection(), format, fileName, QPoint(1, 1));
    ReportSaved(fileName);
}

// --- Metafiles ----------------------------------------------------------------------------------------

QByteArray TDrawingDocument::RecordMetafile(QSize size, bool placeable, bool selectedOnly)
{
    const QRect bounds(QPoint(0, 0), size);
    std::unique_ptr<TCanvasBackend> backend;
    if (placeable) {
        if (size.width() > kMaxWmfPixels || size.height() > kMaxWmfPixels)
            throw Exception(texts::kPictureTooLarge);
        backend = std::make_unique<TWmfCanvasBackend>(bounds, RoundHalfEven(kExportZoom * kMillimetresPerInch));
    } else {
        backend = std::make_unique<TEmfCanvasBackend>(bounds, kExportZoom);
    }
    {
        TRegionKeeper regions(FFigures);
        TCanvas canvas(backend.get());
        const TExportMapping mapping = ExportMapping();
        TEngineBinding binding(*this, canvas, selectedOnly ? mapping.OffsetConverters() : mapping.ExportConverters());
        if (selectedOnly)
            DrawSelectedFigures();
        else
            DrawFigures();
    }
    if (placeable)
        return static_cast<TWmfCanvasBackend&>(*backend).Finish();
    return static_cast<TEmfCanvasBackend&>(*backend).Finish();
}

QByteArray TDrawingDocument::PageMetafileBytes(bool placeable)
{
    const std::optional<QSize> size = PageImageSize(GetPageFrame(), kExportZoom);
    if (!size)
        throw Exception(texts::kPictureTooLarge);
    FExport.ExportZoom = kExportZoom;
    return RecordMetafile(*size, placeable, false);
}

QByteArray TDrawingDocument::SelectionMetafileBytes(bool placeable)
{
    const std::optional<TSelectionPicture> picture = SelectionPicture(GetPageFrame(), GetSelectionRect());
    if (!picture)
        throw Exception(texts::kPictureTooLarge);
    FExport.OffsetZoom = kExportZoom;
    FExport.ExportOffsetX = picture->OffsetX;
    FExport.ExportOffsetY = picture->OffsetY;
    return RecordMetafile(picture->Size, placeable, true);
}

void TDrawingDocument::ExportAsWmf(const QString& fileName)
{
    WritePictureBytes(PageMetafileBytes(IsPlaceableName(fileName)), fileName);
    ReportSaved(fileName);
}

void TDrawingDocument::ExportSelectionAsWmf(const QString& fileName)
{
    WritePictureBytes(SelectionMetafileBytes(IsPlaceableName(fileName)), fileName);
    ReportSaved(fileName);
}

TMetafile TDrawingDocument::SelectionToMetafile()
{
    return MetafileOf(SelectionMetafileBytes(false));
}

TMetafile TDrawingDocument::SelectionToPlaceableMetafile()
{
    return MetafileOf(SelectionMetafileBytes(true));
}

// --- Other canvases -----------------------------------------------------------------------------------

void TDrawingDocument::DrawPreview(TCanvas& canvas, int x, int y, double scale)
{
    FExport.OffsetZoom = kExportZoom * scale;
    FExport.ExportOffsetX = x;
    FExport.ExportOffsetY = y;
    TRegionKeeper regions(FFigures);
    TEngineBinding binding(*this, canvas, ExportMapping().OffsetConverters());
    DrawFigures();
}

void TDrawingDocument::DrawToDC(QPaintDevice* device, int x, int y, double scale)
{
    if (!device)
        return;
    TPainterCanvasBackend backend(device);
    TCanvas canvas(&backend);
    DrawPreview(canvas, x, y, scale);
}

void TDrawingDocument::StretchToDC(QPaintDevice* device, int left, int top, int right, int bottom)
{
    if (!device)
        return;
    const QImage page = RenderPage(kExportZoom);
    TPainterCanvasBackend backend(device);
    TCanvas canvas(&backend);
    canvas.StretchDraw(TRect{left, top, right, bottom}, page);
}

} // namespace kredix

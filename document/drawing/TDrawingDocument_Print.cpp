// TDrawingDocument: printing the page on one sheet and in overlapping tiles. Every figure is
// drawn in its own binding of the engine, in drawing order, by the screen's visibility rule; the
// figures keep their screen hit regions across the job.

#include "document/drawing/TDrawingDocument.h"

#include "document/drawing/TEngineBinding.h"
#include "document/export/TExportTexts.h"
#include "document/export/TRegionKeeper.h"
#include "document/print/TPrintTarget.h"
#include "document/print/TTilePlan.h"
#include "model/figures/content/TBMPObject.h"
#include "platform/canvas/TImageCanvas.h"
#include "platform/system/Exception.h"

#include <cmath>

namespace kredix {

namespace {

constexpr double kMillimetresPerInch = 25.4;
// The scratch bitmap a transparent picture is drawn onto first, so that its turned copy is made
// at the printer's resolution.
constexpr int kScratchSize = 5;

const TBMPObject* TransparentPicture(const TFigure& figure)
{
    const auto* picture = dynamic_cast<const TBMPObject*>(&figure);
    return picture && picture->GetTransparent() ? picture : nullptr;
}

// The backdrop's pixels: those of the turned copy for a rotated box, else the picture's own.
QSize BackdropSize(const TBMPObject& picture)
{
    const bool rotated = picture.GetPoint(1).Y != picture.GetPoint(2).Y;
    return rotated ? picture.GetCachedPicture().size() : picture.GetPicture().size();
}

void StartJob(TPrintTarget& target, const QString& title)
{
    if (!target.BeginDoc(title))
        throw Exception(texts::kPrintNotStarted);
}

} // namespace

void TDrawingDocument::PrintDrawing(TPrintTarget& target, const QString& title)
{
    FExport.ExportZoom = target.DotsPerInchX() / kMillimetresPerInch;
    StartJob(target, title);
    {
        TRegionKeeper regions(FFigures);
        for (std::size_t i = 0; i < FFigures.size(); ++i)
            PrintFigure(target, i);
    }
    target.EndDoc();
}

void TDrawingDocument::PrintFigure(TPrintTarget& target, std::size_t index)
{
    TFigure& figure = *FFigures[index];
    if (TransparentPicture(figure) && !OnHiddenLayer(figure)) {
        PrintOverBackdrop(target, index);
        return;
    }
    TEngineBinding binding(*this, target.Canvas(), ExportMapping().ExportConverters(), true);
    DrawByLayerRule(figure);
}

// The picture is printed over a bitmap of what lies beneath it: every figure before it in drawing
// order, drawn into the picture's box at the picture's own pixel size. A box of no width, or a
// picture of no pixels, gets no backdrop.
void TDrawingDocument::PrintOverBackdrop(TPrintTarget& target, std::size_t index)
{
    auto& picture = static_cast<TBMPObject&>(*FFigures[index]);
    const TDrawConverters printer = ExportMapping().ExportConverters();
    QImage scratch(kScratchSize, kScratchSize, QImage::Format_RGB32);
    scratch.fill(Qt::white);
    {
        TImageCanvas paint(scratch);
        TEngineBinding binding(*this, paint.Canvas, printer, true, &scratch);
        DrawByLayerRule(picture);
    }
    const QSize size = BackdropSize(picture);
    const TDoubleRect box = picture.GetBoundsRect();
    const double boxWidth = std::abs(box.Right - box.Left);
    QImage backdrop;
    if (!size.isEmpty() && boxWidth > 0.0 && std::isfinite(boxWidth)) {
        FExport.BackdropRect = box;
        FExport.BackdropZoom = size.width() / boxWidth;
        backdrop = QImage(size, QImage::Format_RGB32);
        backdrop.fill(Qt::white);
        TImageCanvas paint(backdrop);
        TEngineBinding binding(*this, paint.Canvas, ExportMapping().BackdropConverters());
        for (std::size_t i = 0; i < index; ++i)
            DrawByLayerRule(*FFigures[i]);
    }
    TEngineBinding binding(*this, target.Canvas(), printer, true, backdrop.isNull() ? nullptr : &backdrop);
    DrawByLayerRule(picture);
}

void TDrawingDocument::PrintByTiling(TPrintTarget& target, const QString& title, double tileWidth, double tileHeight)
{
    bool tooSmall = false;
    const std::optional<TTilePlan> plan = PlanTiles(GetPageFrame(), tileWidth, tileHeight, &tooSmall);
    if (!plan)
        throw Exception(tooSmall ? texts::kTileTooSmall : texts::kTooManyTiles);
    FExport.ExportZoom = target.DotsPerInchX() / kMillimetresPerInch;
    StartJob(target, title);
    {
        TRegionKeeper regions(FFigures);
        for (int r = 0; r < plan->Rows; ++r)
            for (int c = 0; c < plan->Columns; ++c) {
                FExport.TileOriginY = r * plan->RowStep;
                FExport.TileOriginX = c * plan->ColumnStep;
                PrintTile(target);
                if (r + 1 < plan->Rows || c + 1 < plan->Columns)
                    target.NewPage();
            }
    }
    target.EndDoc();
}

void TDrawingDocument::PrintTile(TPrintTarget& target)
{
    const TDrawConverters tile = ExportMapping().TileConverters();
    for (const TFigurePtr& figure : FFigures) {
        TEngineBinding binding(*this, target.Canvas(), tile);
        DrawByLayerRule(*figure);
    }
}

} // namespace kredix

// TDrawingDocument: construction, the engine's binding, the lists, edit handles and the host
// services figures call.

#include "document/drawing/TDrawingDocument.h"

#include "document/drawing/DrawingFigureClasses.h"
#include "document/drawing/TDrawingTexts.h"
#include "document/drawing/TDrawingView.h"
#include "document/drawing/TScriptComponent.h"
#include "document/plugins/TPluginHost.h"
#include "model/figures/TFigureGrp.h"

#include <QDir>

#include <algorithm>

namespace kredix {

TDrawingDocument::TDrawingDocument() : TDrawingDocument(TScratch{})
{
    SetScriptDrawing(this);
}

TDrawingDocument::TDrawingDocument(TScratch)
{
    RegisterDrawingFigureClasses();
    auto base = std::make_unique<TLayer>(texts::kBaseLayerName);
    base->SetEngine(&FEngine);
    FLayers.push_back(std::move(base));
    FPatterns.AddBuiltInPatterns();
}

// Figures may outlive the document in other holders: they leave it deselected (their handles
// given back) and no longer name it as their drawing.
TDrawingDocument::~TDrawingDocument()
{
    ForgetDrawingTargets(this);
    FSelection.clear();
    ForEachFigureDeep([](TFigure& figure) { figure.Deselect(); });
    ForEachFigureDeep([](TFigure& figure) { figure.SetDrawing(nullptr); });
    FUndo.Clear();
}

// --- View and engine -------------------------------------------------------------------------------

void TDrawingDocument::SetViewConverters(TDrawConverters converters)
{
    FViewConverters = std::move(converters);
    RestEngine();
}

void TDrawingDocument::BindDrawEngine(TCanvas* canvas, bool printing, QImage* printBitmap, TDrawConverters converters)
{
    FEngine.SetCanvas(canvas);
    FEngine.SetPrinting(printing);
    FEngine.SetPrintBitmap(printBitmap);
    FEngine.SetConverters(std::move(converters));
}

void TDrawingDocument::RestEngine()
{
    BindDrawEngine(nullptr, false, nullptr, FViewConverters);
}

// A side that changes goes through the page's size rule, so the stored layout and orientation
// describe the page that is there; an unchanged side keeps a standard layout.
void TDrawingDocument::SetPageFrame(const TPageFrame& frame)
{
    FPage.VerticalZero = frame.VerticalZero != 0 ? TVertZero::vzTop : TVertZero::vzBottom;
    FPage.HorizontalZero = frame.HorizontalZero != 0 ? THorzZero::vzRight : THorzZero::vzLeft;
    if (frame.WorkWidth != FPage.WorkWidth)
        kredix::SetPageField(FPage, TPageField::WorkWidth, frame.WorkWidth);
    if (frame.WorkHeight != FPage.WorkHeight)
        kredix::SetPageField(FPage, TPageField::WorkHeight, frame.WorkHeight);
}

bool TDrawingDocument::RulersInInches() const
{
    return FView && FView->RulersInInches();
}

TPageFrame TDrawingDocument::GetPageFrame() const
{
    if (FView)
        return FView->GetPageFrame();
    return {static_cast<std::int32_t>(FPage.VerticalZero), static_cast<std::int32_t>(FPage.HorizontalZero),
            FPage.WorkWidth, FPage.WorkHeight};
}

TPageSettings TDrawingDocument::GetPageSettings() const
{
    return FView ? FView->GetPageSettings() : FPage;
}

void TDrawingDocument::SetPageField(TPageField field, double value)
{
    if (FView) {
        FView->SetPageField(field, value);
        return;
    }
    const TPageFrame before = GetPageFrame();
    kredix::SetPageField(FPage, field, value);
    const TPageFrame after = GetPageFrame();
    if (before.VerticalZero != after.VerticalZero || before.HorizontalZero != after.HorizontalZero)
        SetLayerZeros(after.VerticalZero, after.HorizontalZero);
}

void TDrawingDocument::AddGuide(const TGuideLine& guide)
{
    if (FView)
        FView->AddGuide(guide);
    else
        FPage.Guides.push_back(guide);
}

void TDrawingDocument::ClearGuides()
{
    if (FView)
        FView->ClearGuides();
    else
        FPage.Guides.clear();
}

// --- Lists -----------------------------------------------------------------------------------------

void TDrawingDocument::AddFigure(TFigurePtr figure)
{
    if (figure)
        FFigures.push_back(std::move(figure));
}

int TDrawingDocument::IndexOfFigure(const TFigure* figure) const
{
    const auto found =
        std::find_if(FFigures.begin(), FFigures.end(), [&](const TFigurePtr& entry) { return entry.get() == figure; });
    return found == FFigures.end() ? -1 : static_cast<int>(found - FFigures.begin());
}

// Every figure the document holds: the figure list and the undo steps, with the members of their
// groups and the clip figures of their pictures, each once per holder that names it.
void TDrawingDocument::ForEachFigureDeep(const std::function<void(TFigure&)>& action) const
{
    ForEachFigureDeep(action, TFigureScope::fsDrawingAndUndo);
}

void TDrawingDocument::ForEachFigureDeep(const std::function<void(TFigure&)>& action, TFigureScope scope) const
{
    std::function<void(const TFigurePtr&)> visit = [&](const TFigurePtr& figure) {
        if (!figure)
            return;
        action(*figure);
        visit(figure->GetClipFigure());
        if (const auto* group = dynamic_cast<const TFigureGrp*>(figure.get()))
            for (const TFigurePtr& member : group->Children())
                visit(member);
    };
    for (const TFigurePtr& figure : FFigures)
        visit(figure);
    if (scope == TFigureScope::fsDrawingAndUndo)
        FUndo.ForEachFigure(visit);
}

// --- Edit handles ----------------------------------------------------------------------------------

TModPoint* TDrawingDocument::AddModPoint(TFigure& figure, THandleKind kind, THandleShape shape, TColor color,
                                         double size, double x, double y, int pointIndex)
{
    FModPoints.push_back(std::make_unique<TModPoint>(&figure, kind, shape, color, size, x, y, pointIndex));
    TModPoint* handle = FModPoints.back().get();
    handle->OwnerSlot = FModPoints.size() - 1;
    return handle;
}

// The handle's slot is emptied at once and the list closed up once half of it is empty, so
// deselecting many figures stays linear.
void TDrawingDocument::RemoveModPoint(TModPoint* handle)
{
    if (!handle || handle->OwnerSlot >= FModPoints.size() || FModPoints[handle->OwnerSlot].get() != handle)
        return;
    FModPoints[handle->OwnerSlot].reset();
    if (++FModPointHoles * 2 > FModPoints.size())
        CloseUpModPoints();
}

void TDrawingDocument::CloseUpModPoints()
{
    std::erase(FModPoints, nullptr);
    FModPointHoles = 0;
    for (std::size_t i = 0; i < FModPoints.size(); ++i)
        FModPoints[i]->OwnerSlot = i;
}

std::vector<const TModPoint*> TDrawingDocument::ModPoints() const
{
    std::vector<const TModPoint*> handles;
    handles.reserve(FModPoints.size() - FModPointHoles);
    for (const auto& handle : FModPoints)
        if (handle)
            handles.push_back(handle.get());
    return handles;
}

TModPoint* TDrawingDocument::FindModPoint(double x, double y) const
{
    double tolerance = kHandleTolerancePx;
    FEngine.PixelsToMM(tolerance);
    for (const auto& handle : FModPoints)
        if (handle && handle->HitTest(x, y, tolerance))
            return handle.get();
    return nullptr;
}

// --- Host services ---------------------------------------------------------------------------------

void TDrawingDocument::FigureSelected(TFigure& figure)
{
    FHasSelection = true;
    if (FRecentOverflow)
        return;
    if (FRecentSelections.size() >= std::max(kMaxRecentSelections, FFigures.size())) {
        FRecentOverflow = true;
        FRecentSelections.clear();
        return;
    }
    FRecentSelections.push_back(figure.GetHandle());
}

TLayer* TDrawingDocument::GetLayer(int index) const
{
    return IsLayerIndex(index) ? FLayers[static_cast<std::size_t>(index)].get() : nullptr;
}

int TDrawingDocument::IndexOfLayer(const TLayer* layer) const
{
    for (std::size_t i = 0; i < FLayers.size(); ++i)
        if (FLayers[i].get() == layer)
            return static_cast<int>(i);
    return -1;
}

TScriptComponent& TDrawingDocument::ScriptComponent()
{
    if (!FScript)
        FScript = CreateScriptComponent();
    return *FScript;
}

// --- Folders ---------------------------------------------------------------------------------------

namespace {

// The folder text followed by each matching file's name, in the order the folder lists them.
void ListFiles(const QString& folder, const QString& pattern, QStringList* list)
{
    if (!list || folder.isEmpty())
        return;
    const QDir dir(folder);
    if (!dir.exists())
        return;
    const QStringList names = dir.entryList({pattern}, QDir::Files, QDir::Unsorted);
    for (const QString& name : names)
        list->append(folder + name);
}

} // namespace

void TDrawingDocument::ListBlockFiles(QStringList* list) const
{
    ListFiles(FBlockDirectory, QStringLiteral("*.lmb"), list);
}

void TDrawingDocument::ListMacroFiles(QStringList* list) const
{
    ListFiles(FMacroDirectory, QStringLiteral("*.cmf"), list);
}

} // namespace kredix

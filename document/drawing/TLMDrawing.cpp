#include "document/drawing/TLMDrawing.h"

#include "document/drawing/TDrawingStateIds.h"
#include "document/drawing/TEngineBinding.h"
#include "document/import/TDxfImport.h"
#include "document/import/TMetafileImport.h"
#include "platform/canvas/TImageCanvas.h"

namespace kredix {

TLMDrawing::TLMDrawing(QWidget* parent) : TLMDrawBox(parent), FDocument(std::make_unique<TDrawingDocument>())
{
    FDocument->SetView(this);
    FDocument->SetViewConverters({
        [this](double& x, double& y) { WorldToScreen(x, y); },
        [this](double& length) { MMToPixels(length); },
        [this](double& x, double& y) { ScreenToWorld(x, y); },
        [this](double& length) { PixelsToMM(length); },
    });
    ZeroChanged();
    RegisterStateEngines();
    SetRepaintEnabled(true);
}

// The document goes first: its figures give their handles back while it can still tell the view
// nothing.
TLMDrawing::~TLMDrawing()
{
    FDocument->SetView(nullptr);
    FDocument.reset();
}

// The broadcasters of the document's state with their starting values.
void TLMDrawing::RegisterStateEngines()
{
    const TFigureDefaults& d = FDocument->GetDefaults();
    const TFont& font = d.Font;
    const struct {
        int Id;
        int State;
    } engines[] = {
        {kBrushStyleEngineId, static_cast<int>(d.BrushStyle)},
        {kPenStyleEngineId, static_cast<int>(d.PenStyle)},
        {kPenWidthEngineId, d.PenWidth - 1},
        {kRowStyleEngineId, static_cast<int>(d.RowStyle)},
        {kPenColorEngineId, d.PenColor},
        {kBrushColorEngineId, d.BrushColor},
        {kFontColorEngineId, font.Color},
    };
    for (const auto& e : engines)
        AddEventEngine(e.Id, e.State, QString(), 0);
    AddEventEngine(kFontNameEngineId, 0, font.Name, 0);
    AddEventEngine(kTextHeightEngineId, 8, QString(), 0);
    AddEventEngine(kCharsetEngineId, 0, QString(), 0);
    AddEventEngine(kBoldEngineId, font.Weight >= 700 ? 1 : 0, QString(), 0);
    AddEventEngine(kItalicEngineId, font.Italic ? 1 : 0, QString(), 0);
    AddEventEngine(kUnderlineEngineId, font.Underline ? 1 : 0, QString(), 0);
    AddEventEngine(kStrikeOutEngineId, font.StrikeOut ? 1 : 0, QString(), 0);
    AddEventEngine(kToolEngineId, static_cast<int>(ToolKind()), ToolName(), 0);
    for (int id : {kPLineClosedEngineId, kPictureTransparentEngineId, kPictureClippedEngineId})
        AddEventEngine(id, 0, QString(), 0);
    AddEventEngine(kArcStyleEngineId, static_cast<int>(d.ArcStyle), QString(), 0);
    for (int id : {kLineBoundEngineId, kArcsSelectedEngineId, kPicturesSelectedEngineId, kLinesSelectedEngineId,
                   kPolylinesSelectedEngineId, kGroupsSelectedEngineId, kAnySelectedEngineId})
        AddEventEngine(id, 0, QString(), 0);
}

// --- Painting --------------------------------------------------------------------------------------

void TLMDrawing::PaintSurface()
{
    PaintPage();
    Draw();
    SavedSurface() = SurfaceBitmap();
    DrawMarks();
    if (OnSurfacePaint)
        OnSurfacePaint();
}

void TLMDrawing::Draw()
{
    TImageCanvas paint(SurfaceBitmap());
    TEngineBinding binding(*FDocument, paint.Canvas);
    FDocument->DrawFigures();
}

// The broadcasters hear of the selection only after the pass: a subscriber that changes the
// drawing repaints it afresh rather than inside this pass.
void TLMDrawing::DrawMarks()
{
    {
        TImageCanvas paint(SurfaceBitmap());
        TEngineBinding binding(*FDocument, paint.Canvas);
        FDocument->CollectSelection();
        FDocument->DrawFigureGuides();
    }
    ShowSurface();
    FDocument->PushSelectionState();
}

void TLMDrawing::RefreshSurface()
{
    if (SavedSurface().isNull() || SavedSurface().size() != SurfaceBitmap().size()) {
        PaintSurface();
        return;
    }
    SurfaceBitmap() = SavedSurface();
    DrawMarks();
}

void TLMDrawing::Refresh()
{
    if (RepaintEnabled())
        PaintSurface();
    FDocument->NotifySelectionChange();
    PrintMessage(QString());
}

// The panel's hook and the view's are one.
void TLMDrawing::StateChanged()
{
    TLMDrawBox::StateChanged();
}

TPageFrame TLMDrawing::GetPageFrame() const
{
    return {static_cast<std::int32_t>(VerticalZero()), static_cast<std::int32_t>(HorizontalZero()), WorkWidth(),
            WorkHeight()};
}

TPageSettings TLMDrawing::GetPageSettings() const
{
    return {BackGround(), GridColor(),  GridStep(),   GuideColor(),   WorkWidth(),      WorkHeight(),  Scale(),
            PageColor(),  PageLayout(), PageOrient(), VerticalZero(), HorizontalZero(), RulerSystem(), Guides()};
}

// The value is checked as the settings check it, then given to the published setter, whose side
// effects follow.
void TLMDrawing::SetPageField(TPageField field, double value)
{
    TPageSettings s = GetPageSettings();
    kredix::SetPageField(s, field, value);
    switch (field) {
    case TPageField::BackGround: SetBackGround(s.BackGround); break;
    case TPageField::GridColor: SetGridColor(s.GridColor); break;
    case TPageField::GridStep: SetGridStep(s.GridStep); break;
    case TPageField::GuideColor: SetGuideColor(s.GuideColor); break;
    case TPageField::WorkWidth: SetWorkWidth(s.WorkWidth); break;
    case TPageField::WorkHeight: SetWorkHeight(s.WorkHeight); break;
    case TPageField::Scale: SetScale(s.Scale); break;
    case TPageField::PageColor: SetPageColor(s.PageColor); break;
    case TPageField::PageLayout: SetPageLayout(s.PageLayout); break;
    case TPageField::PageOrient: SetPageOrient(s.PageOrient); break;
    case TPageField::VerticalZero: SetVerticalZero(s.VerticalZero); break;
    case TPageField::HorizontalZero: SetHorizontalZero(s.HorizontalZero); break;
    case TPageField::RulerSystem: SetRulerSystem(s.RulerSystem); break;
    }
}

void TLMDrawing::AddGuide(const TGuideLine& guide)
{
    Guides().push_back(guide);
}

void TLMDrawing::ClearGuides()
{
    Guides().clear();
}

// --- Folders ---------------------------------------------------------------------------------------

void TLMDrawing::SetBlockDirectory(const QString& path)
{
    FDocument->SetBlockDirectory(path);
    BlockDirectoryChanged();
}

void TLMDrawing::SetMacroDirectory(const QString& path)
{
    FDocument->SetMacroDirectory(path);
    MacroDirectoryChanged();
}

void TLMDrawing::SetPluginDirectory(const QString& path)
{
    FDocument->SetPluginDirectory(path);
    FDocument->LoadPlugins();
    PluginDirectoryChanged();
}

// --- Imports ---------------------------------------------------------------------------------------

void TLMDrawing::ImportDXF(const QString& fileName, bool separateLayers, bool importPoints)
{
    kredix::ImportDXF(*FDocument, fileName, separateLayers, importPoints);
}

std::int32_t TLMDrawing::ImportWMF(int layerIndex, const QString& fileName)
{
    return kredix::ImportWMF(*FDocument, layerIndex, fileName);
}

// --- Overrides -------------------------------------------------------------------------------------

void TLMDrawing::ZeroChanged()
{
    FDocument->SetLayerZeros(static_cast<std::int32_t>(VerticalZero()), static_cast<std::int32_t>(HorizontalZero()));
}

void TLMDrawing::ViewChanged()
{
    FDocument->FreeRegions();
}

void TLMDrawing::SetTool(TToolKind kind, const QString& name)
{
    TLMDrawBox::SetTool(kind, name);
    if (TEventEngine* engine = FindEventEngine(kToolEngineId))
        engine->SetAll(static_cast<int>(kind), name, 0);
}

bool TLMDrawing::Modified() const
{
    return FDocument->Modified();
}

void TLMDrawing::SetModified(bool value)
{
    FDocument->SetModified(value);
}

} // namespace kredix

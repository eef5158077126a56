// TLumera: the numbered commands. DoCommand runs one command as one undo step; the command reads
// the parameter field named beside it in TLumeraCommands.h. Numbers without a command, and a
// parameter outside the values its setting takes, do nothing.

#include "editor/lumera/TLumera.h"

#include "document/drawing/TDrawCommands.h"
#include "document/drawing/TPageSettings.h"
#include "document/print/TPrinterTarget.h"
#include "editor/dialogs/BlockLibraryFile.h"
#include "editor/lumera/PluginVerbNumber.h"
#include "editor/lumera/TLumeraTexts.h"
#include "model/services/InputQuery.h"
#include "platform/system/TPlatformTexts.h"
#include "platform/system/TPromptService.h"
#include "platform/system/TRounding.h"

#include <limits>
#include <optional>

namespace kredix {

namespace {

// The figure classes of the drawing tools.
const QString kLine = QStringLiteral("TLine");
const QString kRectangle = QStringLiteral("TRectangle");
const QString kCircle = QStringLiteral("TCircle");
const QString kEllipse = QStringLiteral("TEllipse");
const QString kArc = QStringLiteral("TArc");
const QString kPolyline = QStringLiteral("TPolyline");
const QString kVertex = QStringLiteral("TVertex");
const QString kText = QStringLiteral("TText");
const QString kBitmap = QStringLiteral("TBmpObject");
const QString kRichText = QStringLiteral("TRichText");
const QString kOleObject = QStringLiteral("TOleObject");
const QString kMathGraph = QStringLiteral("TMathGraph");
const QString kHDimLine = QStringLiteral("THDimLine");
const QString kVDimLine = QStringLiteral("TVDimLine");
const QString kADimLine = QStringLiteral("TADimLine");
// The tool figures that act on the selection.
const QString kMove = QStringLiteral("TMove");
const QString kDuplicate = QStringLiteral("TDuplicate");
const QString kRotate = QStringLiteral("TRotate");
const QString kMirror = QStringLiteral("TMirror");
const QString kArrayPol = QStringLiteral("TArrayPol");
const QString kArrayRect = QStringLiteral("TArrayRect");

// The Windows character sets by the index of the text toolbar's list: ANSI, default, symbol,
// Shift-JIS, GB2312, Hangeul, Chinese Big5, OEM, Johab, Hebrew, Arabic, Greek, Turkish, Thai,
// East European, Russian, Mac, Baltic.
constexpr int kCharsets[] = {0, 1, 2, 128, 134, 129, 136, 255, 130, 177, 178, 161, 162, 222, 238, 204, 77, 186};

// Text attribute kinds of the text commands.
constexpr std::uint8_t kFontNameKind = 7;
constexpr std::uint8_t kCharsetKind = 9;
constexpr std::uint8_t kFontColorKind = 10;
constexpr std::uint8_t kBoldKind = 12;

// The value as a member of an enumeration whose members run from 0 to last; nothing outside.
template <class E>
std::optional<E> EnumValue(int value, E last)
{
    if (value < 0 || value > static_cast<int>(last))
        return std::nullopt;
    return static_cast<E>(value);
}

} // namespace

void TLumera::DoCommand(TDrawCommand code)
{
    if (code < 0 || code > kLastDrawCommand)
        return;
    TUndoCommand command(Document());
    RunCommand(code);
}

// The figure and tool choices, the selection and the view; each case calls one operation.
void TLumera::RunCommand(int code)
{
    TDrawingDocument& doc = Document();
    const TCommandParameters& p = FCommand;
    switch (code) {
    case dcNew: NewDrawing(); break;
    case dcOpen: OpenDrawing(); break;
    case dcSave: SaveDrawing(); break;
    case dcSaveAs: SaveDrawingAs(); break;
    case dcExit: ExitProgram(); break;
    case dcPrint: PrintDrawing(); break;
    case dcPrintPreview: PrintPreview(); break;
    case dcPrinterSetup: Prompts().PrinterSetupDialog(DrawingPrinter()); break;
    case dcExportPicture: ExportPicture(); break;
    case dcImportVector: ImportVector(); break;
    case dcSelectTool: SetTool(TToolKind::tkSelect, QString()); break;
    case dcLineTool: SetTool(TToolKind::tkFigure, kLine); break;
    case dcRectangleTool: SetTool(TToolKind::tkFigure, kRectangle); break;
    case dcCircleTool: SetTool(TToolKind::tkFigure, kCircle); break;
    case dcEllipseTool: SetTool(TToolKind::tkFigure, kEllipse); break;
    case dcArcTool: SetTool(TToolKind::tkFigure, kArc); break;
    case dcPolylineTool: SetTool(TToolKind::tkFigure, kPolyline); break;
    case dcVertexTool: SetTool(TToolKind::tkFigure, kVertex); break;
    case dcTextTool: SetTool(TToolKind::tkFigure, kText); break;
    case dcUndo: doc.Undo(); break;
    case dcRedo: doc.Redo(); break;
    case dcCut: doc.CutToClipBoard(); break;
    case dcCopy: doc.CopyToClipBoard(); break;
    case dcPaste: doc.PasteFromClipBoard(doc.ActiveLayer()); break;
    case dcDelete: doc.RemoveSelection(); break;
    case dcClear: doc.Clear(0); break;
    case dcFontBold:
    case dcFontItalic:
    case dcFontUnderline:
    case dcFontStrikeOut:
        doc.ModifyTextAndFont(static_cast<std::uint8_t>(kBoldKind + code - dcFontBold), QString(), 0, 0, p.Toggle);
        break;
    case dcMoveTool: SetTool(TToolKind::tkOperation, kMove); break;
    case dcDuplicateTool: SetTool(TToolKind::tkOperation, kDuplicate); break;
    case dcRotateTool: SetTool(TToolKind::tkOperation, kRotate); break;
    case dcMirrorTool: SetTool(TToolKind::tkOperation, kMirror); break;
    case dcPolarArrayTool: SetTool(TToolKind::tkOperation, kArrayPol); break;
    case dcRectArrayTool: SetTool(TToolKind::tkOperation, kArrayRect); break;
    case dcGroup: doc.GroupSelection(); break;
    case dcUngroup: doc.UnGroupSelection(); break;
    case dcToFront: doc.OrderSelection(1); break;
    case dcToBack: doc.OrderSelection(0); break;
    case dcOneForward: doc.OrderSelection(3); break;
    case dcOneBack: doc.OrderSelection(2); break;
    case dcInvertArcs: doc.InvertArcsOfSelection(); break;
    case dcArcOpen: doc.ArrangeArcStyleOfSelection(TArcKind::akArc); break;
    case dcArcPie: doc.ArrangeArcStyleOfSelection(TArcKind::akPie); break;
    case dcArcChord: doc.ArrangeArcStyleOfSelection(TArcKind::akChord); break;
    case dcFlipHorizontally: doc.FlipImagesOfSelection(1); break;
    case dcFlipVertically: doc.FlipImagesOfSelection(0); break;
    case dcTransparent: doc.SetTransparentOfSelection(p.Toggle); break;
    case dcClipBitmap:
        if (p.Toggle)
            doc.ClipSelBitmapToSelFigure();
        else
            doc.UnClipSelBitmaps();
        break;
    case dcBoundLines:
        if (p.Toggle)
            doc.BoundSelectedLines();
        else
            doc.UnBoundLine();
        break;
    case dcLinesToPolyline: doc.MakeSelectedLinesPolyline(); break;
    case dcToPolyline: doc.ConvertToPolyline(); break;
    case dcToBezier: doc.ConvertToBezier(); break;
    case dcClosePolyline: doc.SetDefaultPLineClosed(true); break;
    case dcOpenPolyline: doc.SetDefaultPLineClosed(false); break;
    case dcBitmapTool: SetTool(TToolKind::tkFigure, kBitmap); break;
    case dcInsertBlockTool: SetTool(TToolKind::tkInsertBlock, kBitmap); break;
    case dcMakeBlock: AskBlockName(); break;
    case dcAlignTop: doc.AlignSelection(1, 0); break;
    case dcAlignBottom: doc.AlignSelection(2, 0); break;
    case dcAlignMiddle: doc.AlignSelection(3, 0); break;
    case dcAlignLeft: doc.AlignSelection(0, 1); break;
    case dcAlignRight: doc.AlignSelection(0, 2); break;
    case dcAlignCenter: doc.AlignSelection(0, 3); break;
    case dcDistributeHrz: doc.AlignSelection(4, 0); break;
    case dcDistributeVrt: doc.AlignSelection(0, 4); break;
    case dcPropertyWindow: ShowPropertyWindow(); break;
    case dcLayerDialog: ShowLayerDialog(); break;
    case dcBlockDialog: ShowBlockDialog(); break;
    case dcMacroDialog: ShowMacroDialog(); break;
    case dcZoom100: SetScale(100); break;
    case dcFitToWindow: FitToWindow(); break;
    case dcZoom50: SetScale(50); break;
    case dcZoom75: SetScale(75); break;
    case dcZoom25: SetScale(25); break;
    case dcZoom150: SetScale(150); break;
    case dcZoom200: SetScale(200); break;
    case dcZoom125: SetScale(125); break;
    case dcZoom175: SetScale(175); break;
    case dcZoomIn: ZoomIn(); break;
    case dcZoomOut: ZoomOut(); break;
    case dcRichTextTool: SetTool(TToolKind::tkFigure, kRichText); break;
    case dcOleObjectTool: SetTool(TToolKind::tkFigure, kOleObject); break;
    case dcMathGraphTool: SetTool(TToolKind::tkFigure, kMathGraph); break;
    case dcTextColor: doc.ModifyTextAndFont(kFontColorKind, QString(), p.Color, 0, 1); break;
    case dcPenColor: doc.SetDefaultPenColor(p.Color); break;
    case dcBrushColor: doc.SetDefaultBrushColor(p.Color); break;
    case dcPenStyle:
        if (const auto style = EnumValue(p.Index, TPenStyle::psInsideFrame))
            doc.SetDefaultPenStyle(*style);
        break;
    case dcBrushStyle:
        if (const auto style = EnumValue(p.Index, TBrushStyle::bsDiagCross))
            doc.SetDefaultBrushStyle(*style);
        break;
    case dcRowStyle:
        if (const auto style = EnumValue(p.Index, TRowStyle::rsBothLight))
            doc.SetDefaultRowStyle(*style);
        break;
    case dcPenWidth: doc.SetDefaultPenWidth(p.Index + 1); break;
    case dcFontName: doc.ModifyTextAndFont(kFontNameKind, p.Text, 0, 0, 1); break;
    case dcArcStyle:
        if (const auto style = EnumValue(p.Index, TArcKind::akChord))
            doc.SetDefaultArcStyle(*style);
        break;
    case dcSelectAll: doc.SelectAll(0); break;
    case dcDeSelectAll: doc.DeSelectAll(0); break;
    case dcInvertSelection: doc.InvertSelection(); break;
    case dcZoomAreaTool: SetTool(TToolKind::tkZoom, QString()); break;
    case dcBlockFileTool: SetTool(TToolKind::tkInsertBlockFile, p.File); break;
    case dcRunMacroFile: doc.RunMacroFile(p.File); break;
    case dcHDimTool: SetTool(TToolKind::tkFigure, kHDimLine); break;
    case dcVDimTool: SetTool(TToolKind::tkFigure, kVDimLine); break;
    case dcADimTool: SetTool(TToolKind::tkFigure, kADimLine); break;
    case dcFontCharset: SetFontCharset(p.Index); break;
    case dcTextHeight: doc.SetDefaultTextHeight(RoundHalfEven(p.Number)); break;
    case dcToggleGrids: SetGrids(!Grids()); break;
    case dcToggleRulers: SetRulerVisible(!RulerVisible()); break;
    case dcToggleGuides: SetGuidesVisible(!GuidesVisible()); break;
    case dcToggleSnapToGrids: SetSnapToGrids(!SnapToGrids()); break;
    case dcToggleSnapToGuides: SetSnapToGuides(!SnapToGuides()); break;
    case dcToggleSnapToNearPoint: SetSnapToNearPoint(!SnapToNearPoint()); break;
    case dcGridColor: SetGridColor(p.Color); break;
    case dcGuideColor: SetGuideColor(p.Color); break;
    case dcGuideTrace:
        if (const auto trace = EnumValue(p.Index, TGuideTraces::gtSixty))
            SetGuideTrace(*trace);
        break;
    case dcRulerSystem:
        if (const auto system = EnumValue(p.Index, TRulerSystem::rsWhitworth))
            SetRulerSystem(*system);
        break;
    case dcPageLayout:
        if (const auto layout = EnumValue(p.Index, TPageLayout::plCustom))
            SetPageLayout(*layout);
        break;
    case dcPageOrient:
        if (const auto orient = EnumValue(p.Index, TPageOrient::poPortrait))
            SetPageOrient(*orient);
        break;
    case dcBackGround: SetBackGround(p.Color); break;
    case dcPageColor: SetPageColor(p.Color); break;
    case dcPluginVerb:
        if (const auto verb = DecodePluginVerb(p.Number))
            doc.ExecutePluginVerb(verb->Plugin, verb->Verb);
        break;
    case dcGridStep: AskGridStep(); break;
    case dcMapScale: AskMapScale(); break;
    default: break;
    }
}

// An index past the table names no character set and changes nothing.
void TLumera::SetFontCharset(int index)
{
    if (index >= 0 && index < static_cast<int>(std::size(kCharsets)))
        Document().ModifyTextAndFont(kCharsetKind, QString(), kCharsets[index], 0, 1);
}

// A grid step or a drawing scale must be above 0: the grid and the scale divide by them. A value
// the drawing cannot take is refused with a word, never dropped silently.
void TLumera::AskGridStep()
{
    double step = GridStep();
    if (!InputQueryFloat(texts::kGridStepCaption, texts::kGridStepPrompt, step))
        return;
    if (!SaneGridStep(step)) {
        Prompts().ShowError(texts::NumberBoxRange.arg(kMinGridStepMM).arg(kMaxGridStepMM));
        return;
    }
    SetGridStep(step);
}

// The block is written into the block folder under the name; a name that is no plain file name
// would write elsewhere and is refused.
void TLumera::AskBlockName()
{
    QString name;
    if (InputQueryText(texts::kMakeBlockCaption, texts::kMakeBlockPrompt, name) && blocklib::IsPlainName(name))
        Document().MakeSelectionBlock(Document().BlockDirectory() + name + blocklib::kBlockExtension);
}

void TLumera::AskMapScale()
{
    int scale = Document().GetMapScale();
    if (!InputQueryInteger(texts::kMapScaleCaption, texts::kMapScalePrompt, scale))
        return;
    if (scale <= 0) {
        Prompts().ShowError(texts::NumberBoxRange.arg(1).arg(std::numeric_limits<int>::max()));
        return;
    }
    Document().SetMapScale(scale);
}

} // namespace kredix

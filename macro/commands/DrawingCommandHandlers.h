#pragma once
// The handlers of the drawing command set, one per command (the table in DrawingCommandTable.cpp
// gives their names). Each converts its arguments, reads the script drawing's defaults, active
// layer or font where it needs them, calls one operation of the drawing and stores the result.

#include "macro/registry/TCommandCall.h"

namespace kredix::DrawingCommands {

// View and page (Commands_View.cpp)
void HideGrids(const TCommandCall& call, TValue& result);
void ShowGrids(const TCommandCall& call, TValue& result);
void HidePanel(const TCommandCall& call, TValue& result);
void ShowPanel(const TCommandCall& call, TValue& result);
void HideRulers(const TCommandCall& call, TValue& result);
void ShowRulers(const TCommandCall& call, TValue& result);
void HideGuides(const TCommandCall& call, TValue& result);
void ShowGuides(const TCommandCall& call, TValue& result);
void SetScale(const TCommandCall& call, TValue& result);
void GetScale(const TCommandCall& call, TValue& result);
void SetBackground(const TCommandCall& call, TValue& result);
void GetBackground(const TCommandCall& call, TValue& result);
void SetGridColor(const TCommandCall& call, TValue& result);
void GetGridColor(const TCommandCall& call, TValue& result);
void SetGridStep(const TCommandCall& call, TValue& result);
void GetGridStep(const TCommandCall& call, TValue& result);
void SetWorkWidth(const TCommandCall& call, TValue& result);
void GetWorkWidth(const TCommandCall& call, TValue& result);
void SetWorkHeight(const TCommandCall& call, TValue& result);
void GetWorkHeight(const TCommandCall& call, TValue& result);
void SetPageLayout(const TCommandCall& call, TValue& result);
void GetPageLayout(const TCommandCall& call, TValue& result);
void SetPageOrient(const TCommandCall& call, TValue& result);
void GetPageOrient(const TCommandCall& call, TValue& result);
void SetTool(const TCommandCall& call, TValue& result);
void GetToolIdx(const TCommandCall& call, TValue& result);
void FitToWindow(const TCommandCall& call, TValue& result);
void UnDo(const TCommandCall& call, TValue& result);
void Draw(const TCommandCall& call, TValue& result);
void Refresh(const TCommandCall& call, TValue& result);
void RefreshSelection(const TCommandCall& call, TValue& result);
void PrintMessage(const TCommandCall& call, TValue& result);

// Layers (Commands_Layers.cpp)
void NewLayer(const TCommandCall& call, TValue& result);
void DeleteLayer(const TCommandCall& call, TValue& result);
void DeleteLayerWithNbr(const TCommandCall& call, TValue& result);
void DeleteAllUserLayers(const TCommandCall& call, TValue& result);
void ShowLayer(const TCommandCall& call, TValue& result);
void HideLayer(const TCommandCall& call, TValue& result);
void GrayLayer(const TCommandCall& call, TValue& result);
void ExHideLayer(const TCommandCall& call, TValue& result);
void ExGrayLayer(const TCommandCall& call, TValue& result);
void ShowAllLayers(const TCommandCall& call, TValue& result);
void MergeAllLayers(const TCommandCall& call, TValue& result);
void MergeVisibleLayers(const TCommandCall& call, TValue& result);
void ActiveLayer(const TCommandCall& call, TValue& result);
void SetActiveLayer(const TCommandCall& call, TValue& result);
void GetLayerNbr(const TCommandCall& call, TValue& result);
void LayerCount(const TCommandCall& call, TValue& result);

// Selection (Commands_Selection.cpp)
void SelectAll(const TCommandCall& call, TValue& result);
void DeSelectAll(const TCommandCall& call, TValue& result);
void InvertSelection(const TCommandCall& call, TValue& result);
void GroupSelection(const TCommandCall& call, TValue& result);
void UnGroupSelection(const TCommandCall& call, TValue& result);
void RemoveSelection(const TCommandCall& call, TValue& result);
void OrderSelection(const TCommandCall& call, TValue& result);
void InvertArcsOfSelection(const TCommandCall& call, TValue& result);
void FlipImagesOfSelection(const TCommandCall& call, TValue& result);
void ConvertPolyLinetoBezier(const TCommandCall& call, TValue& result);
void SelectByPoint(const TCommandCall& call, TValue& result);
void SelectWithInArea(const TCommandCall& call, TValue& result);
void GetSelectionRectTop(const TCommandCall& call, TValue& result);
void GetSelectionRectBottom(const TCommandCall& call, TValue& result);
void GetSelectionRectLeft(const TCommandCall& call, TValue& result);
void GetSelectionRectRight(const TCommandCall& call, TValue& result);
void RotateSelection(const TCommandCall& call, TValue& result);
void MirrorSelection(const TCommandCall& call, TValue& result);
void ScaleSelection(const TCommandCall& call, TValue& result);
void ScaleSelectionByFactor(const TCommandCall& call, TValue& result);
void MoveSelection(const TCommandCall& call, TValue& result);
void DuplicateSelection(const TCommandCall& call, TValue& result);
void ArrayRectSelection(const TCommandCall& call, TValue& result);
void ArrayPolarSelection(const TCommandCall& call, TValue& result);
void AlignSelection(const TCommandCall& call, TValue& result);
void ModifySelection(const TCommandCall& call, TValue& result);
void ModifyTextAndFont(const TCommandCall& call, TValue& result);

// Files, blocks, printing and the clipboard (Commands_Files.cpp)
void CopyToClipBoard(const TCommandCall& call, TValue& result);
void CutToClipBoard(const TCommandCall& call, TValue& result);
void PasteFromClipBoard(const TCommandCall& call, TValue& result);
void Clear(const TCommandCall& call, TValue& result);
void SaveToFile(const TCommandCall& call, TValue& result);
void LoadFromFile(const TCommandCall& call, TValue& result);
void MakeSelectionBlock(const TCommandCall& call, TValue& result);
void InsertBlock(const TCommandCall& call, TValue& result);
void ExportAsWmf(const TCommandCall& call, TValue& result);
void PrintDrawing(const TCommandCall& call, TValue& result);

// Figures (Commands_Figures.cpp)
void SetPointArray(const TCommandCall& call, TValue& result);
void Line(const TCommandCall& call, TValue& result);
void LineTo(const TCommandCall& call, TValue& result);
void PolyLine(const TCommandCall& call, TValue& result);
void Polygon(const TCommandCall& call, TValue& result);
void Vertex(const TCommandCall& call, TValue& result);
void Rectangle(const TCommandCall& call, TValue& result);
void Ellipse(const TCommandCall& call, TValue& result);
void Ellipse3P(const TCommandCall& call, TValue& result);
void Circle(const TCommandCall& call, TValue& result);
void Arc(const TCommandCall& call, TValue& result);
void InsertBitmap(const TCommandCall& call, TValue& result);
void TextOut(const TCommandCall& call, TValue& result);

// Default styles, font and arithmetic (Commands_Styles.cpp)
void SetPenColor(const TCommandCall& call, TValue& result);
void PenColor(const TCommandCall& call, TValue& result);
void SetPenWidth(const TCommandCall& call, TValue& result);
void PenWidth(const TCommandCall& call, TValue& result);
void SetPenStyle(const TCommandCall& call, TValue& result);
void PenStyle(const TCommandCall& call, TValue& result);
void SetRowStyle(const TCommandCall& call, TValue& result);
void RowStyle(const TCommandCall& call, TValue& result);
void SetBrushColor(const TCommandCall& call, TValue& result);
void BrushColor(const TCommandCall& call, TValue& result);
void SetBrushStyle(const TCommandCall& call, TValue& result);
void BrushStyle(const TCommandCall& call, TValue& result);
void SetFontName(const TCommandCall& call, TValue& result);
void FontName(const TCommandCall& call, TValue& result);
void SetFontSize(const TCommandCall& call, TValue& result);
void FontSize(const TCommandCall& call, TValue& result);
void SetFontCharset(const TCommandCall& call, TValue& result);
void SetFontBold(const TCommandCall& call, TValue& result);
void FontBold(const TCommandCall& call, TValue& result);
void SetFontItalic(const TCommandCall& call, TValue& result);
void FontItalic(const TCommandCall& call, TValue& result);
void SetFontUnderline(const TCommandCall& call, TValue& result);
void FontUnderline(const TCommandCall& call, TValue& result);
void SetFontStrike(const TCommandCall& call, TValue& result);
void FontStrike(const TCommandCall& call, TValue& result);
void Sin(const TCommandCall& call, TValue& result);
void Cos(const TCommandCall& call, TValue& result);
void Tan(const TCommandCall& call, TValue& result);
void Cotan(const TCommandCall& call, TValue& result);

} // namespace kredix::DrawingCommands

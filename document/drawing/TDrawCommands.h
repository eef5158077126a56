#pragma once
// The commands of the drawing component by name (TLMDrawing::DoCommand, which the editor
// component TLumera fills in), so that a caller names a command and a wrong name does not build.
// A number read from a file or given by a plug-in becomes a command by a cast at that boundary;
// numbers missing here do nothing. A command reads the command parameter field named beside it.

namespace kredix {

enum TDrawCommand : int {
    dcNew = 1,
    dcOpen = 2,
    dcSave = 3,
    dcSaveAs = 4,
    dcExit = 5,
    dcPrint = 6,
    dcPrintPreview = 7,
    dcPrinterSetup = 8,
    dcExportPicture = 9,
    dcImportVector = 10,
    dcSelectTool = 12,
    dcLineTool = 13,
    dcRectangleTool = 14,
    dcCircleTool = 15,
    dcEllipseTool = 16,
    dcArcTool = 17,
    dcPolylineTool = 18,
    dcVertexTool = 19,
    dcTextTool = 20,
    dcUndo = 21,
    dcRedo = 22,
    dcCut = 23,
    dcCopy = 24,
    dcPaste = 25,
    dcDelete = 26,
    dcClear = 27,
    dcFontBold = 28,      // Toggle
    dcFontItalic = 29,    // Toggle
    dcFontUnderline = 30, // Toggle
    dcFontStrikeOut = 31, // Toggle
    dcMoveTool = 32,
    dcDuplicateTool = 33,
    dcRotateTool = 34,
    dcMirrorTool = 35,
    dcPolarArrayTool = 36,
    dcRectArrayTool = 37,
    dcGroup = 38,
    dcUngroup = 39,
    dcToFront = 40,
    dcToBack = 41,
    dcOneForward = 42,
    dcOneBack = 43,
    dcInvertArcs = 44,
    dcArcOpen = 45,
    dcArcPie = 46,
    dcArcChord = 47,
    dcFlipHorizontally = 48,
    dcFlipVertically = 49,
    dcTransparent = 50, // Toggle
    dcClipBitmap = 51,  // Toggle
    dcBoundLines = 52,  // Toggle
    dcLinesToPolyline = 53,
    dcToPolyline = 54,
    dcToBezier = 55,
    dcClosePolyline = 56,
    dcBitmapTool = 57,
    dcInsertBlockTool = 58,
    dcMakeBlock = 59,
    dcAlignTop = 60,
    dcAlignBottom = 61,
    dcAlignMiddle = 62,
    dcAlignLeft = 63,
    dcAlignRight = 64,
    dcAlignCenter = 65,
    dcDistributeHrz = 66,
    dcDistributeVrt = 67,
    dcPropertyWindow = 68,
    dcLayerDialog = 69,
    dcBlockDialog = 71,
    dcMacroDialog = 72,
    dcZoom100 = 73,
    dcFitToWindow = 74,
    dcZoom50 = 75,
    dcZoom75 = 76,
    dcZoom25 = 77,
    dcZoom150 = 78,
    dcZoom200 = 79,
    dcZoom125 = 80,
    dcZoom175 = 81,
    dcZoomIn = 82,
    dcZoomOut = 83,
    dcRichTextTool = 85,
    dcOleObjectTool = 86,
    dcMathGraphTool = 87,
    dcTextColor = 91,  // Color
    dcPenColor = 92,   // Color
    dcBrushColor = 93, // Color
    dcPenStyle = 94,   // Index
    dcBrushStyle = 95, // Index
    dcRowStyle = 96,   // Index
    dcPenWidth = 97,   // Index: width - 1
    dcFontName = 98,   // Text
    dcArcStyle = 104,  // Index
    dcSelectAll = 112,
    dcDeSelectAll = 113,
    dcInvertSelection = 114,
    dcOpenPolyline = 115,
    dcSeparateBitmap = 116, // the editor has no action for it
    dcZoomAreaTool = 117,
    dcBlockFileTool = 118, // File
    dcRunMacroFile = 119,  // File
    dcHDimTool = 122,
    dcVDimTool = 123,
    dcADimTool = 124,
    dcFontCharset = 125, // Index into the character-set table
    dcTextHeight = 126,  // Number
    dcToggleGrids = 134,
    dcToggleRulers = 135,
    dcToggleGuides = 136,
    dcToggleSnapToGrids = 137,
    dcToggleSnapToGuides = 138,
    dcToggleSnapToNearPoint = 139,
    dcGridColor = 140,   // Color
    dcGuideColor = 141,  // Color
    dcGuideTrace = 142,  // Index
    dcRulerSystem = 143, // Index
    dcPageLayout = 147,  // Index
    dcPageOrient = 148,  // Index
    dcBackGround = 149,  // Color
    dcPageColor = 152,   // Color
    dcPluginVerb = 153,  // Number: 1001 + verb + 1000 * plug-in
    dcGridStep = 154,
    dcMapScale = 155,
};

// The highest command number.
constexpr int kLastDrawCommand = dcMapScale;

} // namespace kredix

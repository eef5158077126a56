/* kredix_plugin.h: the functions kdraw exports to its plug-in libraries, for plug-in authors.

   A plug-in is a shared object named "*.lme" in the plug-in folder. It may export three entry points
   with C linkage, all optional:
     void Init(void* hostModule);   called after every load of the plug-ins (so possibly more than once)
                                    with the program's module handle, as dlopen(NULL) gives it;
                                    dlsym(hostModule, "lmLine") then finds an exported function.
     const char* GetVerbs(void);    the verbs, one per line, as zero-terminated UTF-8 text.
     void DoVerb(int32_t verb);     runs the verb with that 0-based line number of the GetVerbs text.

   The exported functions all act on the active drawing: the drawing whose verb runs now, or, after
   the verb returned, the drawing of the last verb while it lives. Without one they do nothing and a
   query returns 0 (0.0, no figure).

   Errors: no exported function lets an error pass into the plug-in. The first error met while a
   verb runs is kept and shown by the program after DoVerb returns; every later call of that verb
   does nothing and returns 0. A verb that failed is not repainted and does not mark the drawing
   modified.

   Types:
   - Figures are 32-bit handles (LmFigure); 0 is no figure. A handle that names no figure of the
     active drawing (a deleted figure, another drawing's) is taken as no figure: the call does
     nothing.
   - Booleans (LmBool) are 32-bit values of which only the low byte is read.
   - Texts are zero-terminated UTF-8; NULL counts as an empty text. Texts the program returns stay
     valid while the program runs.
   - Coordinates, sizes and distances are millimetres of the page; angles are radians unless a
     function says degrees. Colours are 0x00BBGGRR (-255 the layer's colour).
   - Pixel buffers (LmPixels) are 32-bit pixels 0xAARRGGBB, Stride bytes per row.
   - Streams are stdio streams (FILE*) open in binary mode.
   All functions run on the program's window thread; call them only from inside DoVerb or from
   other code of that thread. */

#ifndef KREDIX_PLUGIN_H
#define KREDIX_PLUGIN_H

#include <stdint.h>
#include <stdio.h>

#ifdef __cplusplus
extern "C" {
#endif

typedef int32_t LmFigure;
typedef int32_t LmBool;

/* A point: X then Y. */
typedef struct LmPoint {
    double X;
    double Y;
} LmPoint;

/* A rectangle as the four values left, top, right, bottom. */
typedef struct LmArea {
    double Left;
    double Top;
    double Right;
    double Bottom;
} LmArea;

/* A list of figure handles that the caller owns: Items holds room for Capacity handles, of which
   the first Count are used. */
typedef struct LmFigureList {
    LmFigure* Items;
    int32_t Capacity;
    int32_t Count;
} LmFigureList;

/* Width x Height pixels of 32 bits (0xAARRGGBB); row y begins at Bits + y * Stride bytes. */
typedef struct LmPixels {
    uint8_t* Bits;
    int32_t Width;
    int32_t Height;
    int32_t Stride;
} LmPixels;

/* The value figure factories return when they make no figure. */
#define LM_NO_FIGURE (-1)

/* Entry points of a plug-in library. */
typedef void (*LmInitProc)(void* hostModule);
typedef const char* (*LmGetVerbsProc)(void);
typedef void (*LmDoVerbProc)(int32_t verb);

/* View toggles. */
void lmHideGrids(void);  /* 1 */
void lmShowGrids(void);  /* 2 */
LmBool lmIsGrids(void);  /* 3 */
void lmHideRulers(void); /* 4 */
void lmShowRulers(void); /* 5 */
LmBool lmIsRulers(void); /* 6 */
void lmHidePanel(void);  /* 7 */
void lmShowPanel(void);  /* 8 */
LmBool lmIsPanel(void);  /* 9 */
void lmHideGuides(void); /* 10 */
void lmShowGuides(void); /* 11 */
LmBool lmIsGuides(void); /* 12 */

/* Page and view settings. Scale in percent; colours; grid step and page size in millimetres. */
void lmSetScale(int32_t scale);       /* 13 */
int32_t lmGetScale(void);             /* 14 */
void lmSetBgColor(int32_t color);     /* 15 */
int32_t lmGetBgColor(void);           /* 16 */
void lmSetGridColor(int32_t color);   /* 17 */
int32_t lmGetGridColor(void);         /* 18 */
double lmGetGridStep(void);           /* 19 */
void lmSetGridStep(double step);      /* 20 */
double lmGetWWidth(void);             /* 21 */
void lmSetWWidth(double width);       /* 22 */
double lmGetWHeight(void);            /* 23 */
void lmSetWHeight(double height);     /* 24 */
int32_t lmGetActiveLayer(void);       /* 25 */
void lmSetActiveLayer(int32_t layer); /* 26 */
void lmSetPageLayout(int32_t layout); /* 27: 0-6 A0-A6, 7 B4, 8 B5, 9 Tabloid, 10 Letter, 11 custom */
int32_t lmGetPageLayout(void);        /* 28 */
void lmSetPageOrient(int32_t orient); /* 29: 0 landscape, 1 portrait */
int32_t lmGetPageOrient(void);        /* 30 */
void lmSetGuideTrace(int32_t trace);  /* 31: 0 none, 1 90, 2 30, 3 45, 4 60 degrees */
int32_t lmGetGuideTrace(void);        /* 32 */

/* Layers; layer 0 is the base layer, and a layer filter of 0 means every layer. */
void lmSelectAll(int32_t layer);             /* 33 */
void lmDeSelectAll(int32_t layer);           /* 34 */
int32_t lmNewLayer(const char* name);        /* 35: the new layer's index */
int32_t lmDeleteLayer(const char* name);     /* 36: 1 deleted, 0 not */
int32_t lmDeleteLayerWithNbr(int32_t layer); /* 37: 1 deleted, 0 not */
void lmDeleteAllUserLayers(void);            /* 38 */
void lmShowLayer(int32_t layer);             /* 39 */
void lmHideLayer(int32_t layer);             /* 40 */
void lmShowAllLayers(void);                  /* 41 */
void lmHideAllLayers(void);                  /* 42 */
void lmExHideLayer(int32_t layer);           /* 43 */
void lmGrayLayer(int32_t layer);             /* 44 */
void lmExGrayLayer(int32_t layer);           /* 45 */
void lmMergeAllLayers(void);                 /* 46 */
void lmMergeVisibleLayers(void);             /* 47 */

/* Repainting, and drawing the page into a caller's pixel buffer. */
void lmRefresh(void);                                                                       /* 48 */
void lmRefreshSelection(void);                                                              /* 49 */
void lmDraw(void);                                                                          /* 50 */
void lmDrawToDC(LmPixels* dc, int32_t x, int32_t y, int32_t scale);                         /* 51: scale in percent */
void lmStretchToDC(LmPixels* dc, int32_t left, int32_t top, int32_t right, int32_t bottom); /* 52 */

/* Undo and groups. */
void lmUndo(void);                /* 53 */
void lmRedo(void);                /* 54 */
LmFigure lmGroupSelection(void);  /* 55 */
void lmUnGroupSelection(void);    /* 56 */
void lmDrawFigures(void);         /* 57 */
void lmDrawSelectionPoints(void); /* 58 */
void lmDrawFigureGuides(void);    /* 59 */

/* The selected figures. */
void lmOrderSelection(int32_t order);                        /* 60: 0 to back, 1 to front, 2 one back, 3 one forward */
void lmRemoveSelection(void);                                /* 61 */
void lmRotateSelection(double degrees, LmPoint center);      /* 62 */
void lmMirrorSelection(LmPoint p1, LmPoint p2, LmBool copy); /* 63 */
void lmInvertArcsOfSelection(void);                          /* 64 */
void lmArrangeArcStyleOfSelection(int32_t style);            /* 65: 0 open, 1 pie, 2 chord */
void lmConvertToBezier(void);                                /* 66 */
void lmConvertToPolyline(void);                              /* 67 */
void lmFlipImagesOfSelection(LmBool horizontally);           /* 68 */
void lmSetTransparentOfSelection(LmBool transparent);        /* 69 */
void lmScaleSelection(double factorX, double factorY, LmPoint center); /* 70 */
void lmModifySelection(int32_t attribute, int32_t value);              /* 71 */
/* Writes the bounds of the selection (0 each when nothing is selected) through the addresses that
   are not NULL. */
void lmGetSelectionBounds(double* maxX, double* maxY, double* minX, double* minY); /* 72 */
void lmAlignSelection(int32_t vertical, int32_t horizontal);                       /* 73 */
void lmReselect(void);                                                             /* 74 */
int32_t lmGetSelectionCount(void);                                                 /* 75 */
/* Appends the selected figures in drawing order while the list has room. */
void lmCollectSelectedFigures(LmFigureList* list); /* 76 */
/* Sets *className to the class name of the index-th selected figure (from 0), for example "TLine";
   an index outside the selection is an error. */
void lmGetFigureType(const char** className, int32_t index); /* 77 */
int32_t lmIsFigureBitmap(int32_t index);                     /* 78: 1 for a picture figure */
/* Lends the picture of the index-th selected figure: valid until the picture changes or the verb
   returns; all zero for a figure that is no picture. */
LmPixels lmGetFigureBitmap(int32_t index); /* 79 */
/* Gives the index-th selected picture a copy of the pixels; nothing for a figure that is no picture. */
void lmSetFigureBitmap(int32_t index, const LmPixels* bitmap);                  /* 80 */
LmFigure lmCheckByPoint(int32_t layer, double x, double y);                     /* 81 */
LmBool lmSelectByPoint(int32_t layer, double x, double y, LmBool extend);       /* 82 */
LmBool lmSelectWithInArea(int32_t layer, LmArea area, LmBool extend);           /* 83 */
void lmMoveSelection(double dx, double dy);                                     /* 84 */
void lmDuplicateSelection(double dx, double dy);                                /* 85 */
void lmArrayRectSelection(double dx, double dy, int32_t columns, int32_t rows); /* 86 */
void lmArrayPolarSelection(LmPoint center, double angle);                       /* 87 */
void lmMakeSelectionBlock(const char* fileName);                                /* 88 */
void lmBoundLineToFigures(LmFigure line, LmFigure figure1, LmFigure figure2);   /* 89 */
void lmBoundLinePoint(LmFigure line, int32_t endIndex, LmPoint point);          /* 90 */
void lmUnBoundLine(void);                                                       /* 91 */
void lmMakeSelectedLinesPolyline(void);                                         /* 92 */
void lmClipSelBitmapToSelFigure(void);                                          /* 93 */

/* Files, streams, export and printing. */
void lmSaveToFile(int32_t ignored, const char* fileName); /* 94 */
void lmLoadFromFile(const char* fileName);                /* 95 */
void lmLoadFromStream(FILE* stream);                      /* 96: reads from the stream's position */
void lmSaveToStream(FILE* stream);                        /* 97: writes at the stream's position */
void lmInsertBlockwithFileName(int32_t layer, const char* fileName, double x, double y); /* 98 */
LmFigure lmInsertBlockFromStream(int32_t layer, FILE* stream, double x, double y);       /* 99 */
void lmExportAsWmf(const char* fileName);                                                /* 100 */
void lmSaveAsBitmap(const char* fileName);                                               /* 101 */
void lmPrintDrawing(const char* title);                                                  /* 102 */
void lmPrintByTiling(const char* title, double tileWidth, double tileHeight);            /* 103 */
void lmImportDXF(const char* fileName, LmBool layerPerDXFLayer, LmBool importPoints);    /* 104 */
void lmClear(int32_t layer);                                                             /* 105 */
void lmCopyToClipBoard(void);                                                            /* 106 */
void lmCutToClipBoard(void);                                                             /* 107 */
void lmPasteFromClipBoard(int32_t layer);                                                /* 108 */
int32_t lmGetLayerNbr(const char* name);       /* 109: -1 when no layer has the name */
LmFigure lmFindFigureByName(const char* name); /* 110 */

/* Figure factories: each makes one figure on the layer, puts it on top of the drawing, selects it
   when select is set and returns it. */
LmFigure lmLine(int32_t layer, double x1, double y1, double x2, double y2, int32_t penWidth, int32_t penStyle,
                int32_t penColor, int32_t rowStyle, LmBool select);  /* 111 */
LmFigure lmVertex(int32_t layer, double x, double y, LmBool select); /* 112 */
/* points holds high + 1 points; the first count of them are used (never more than high + 1).
   Fewer than two points make nothing and give LM_NO_FIGURE. */
LmFigure lmPolyLine(int32_t layer, const LmPoint* points, int32_t high, int32_t count, int32_t penWidth,
                    int32_t penStyle, int32_t penColor, int32_t rowStyle, int32_t brushStyle, int32_t brushColor,
                    LmBool closed, LmBool select); /* 113 */
/* points holds count points. */
LmFigure lmvbPolyLine(int32_t layer, const LmPoint* points, int32_t count, int32_t penWidth, int32_t penStyle,
                      int32_t penColor, int32_t rowStyle, int32_t brushStyle, int32_t brushColor, LmBool closed,
                      LmBool select); /* 114 */
LmFigure lmEllipse(int32_t layer, double x, double y, double radiusX, double radiusY, double angle, int32_t penWidth,
                   int32_t penStyle, int32_t penColor, int32_t brushStyle, int32_t brushColor, LmBool select); /* 115 */
LmFigure lmCircle(int32_t layer, double x, double y, double radius, int32_t penWidth, int32_t penStyle,
                  int32_t penColor, int32_t brushStyle, int32_t brushColor, LmBool select); /* 116 */
LmFigure lmArc(int32_t layer, double x, double y, double radius, double startAngle, double endAngle, int32_t penWidth,
               int32_t penStyle, int32_t penColor, int32_t brushStyle, int32_t brushColor, int32_t arcKind,
               LmBool select); /* 117 */
LmFigure lmRectangle(int32_t layer, double x1, double y1, double x2, double y2, int32_t penWidth, int32_t penStyle,
                     int32_t penColor, int32_t brushStyle, int32_t brushColor, LmBool select); /* 118 */
LmFigure lmInsertBitmap(int32_t layer, double x, double y, const char* fileName, LmBool transparent,
                        LmBool select);                                                       /* 119 */
LmFigure lmInsertWMF(int32_t layer, double x, double y, const char* fileName, LmBool select); /* 120 */
LmFigure lmImportWMF(int32_t layer, const char* fileName, LmBool ignored);                    /* 121 */
LmFigure lmTextOut(int32_t layer, double x, double y, double angle, double height, double widthRatio, const char* text,
                   const char* fontName, int32_t charset, int32_t color, LmBool select); /* 122 */

/* Macros and commands. */
void lmRunMacro(const char* source);    /* 123: Makrolin text, lines split at CR, LF or CR LF */
void lmPrintPreview(void);              /* 124 */
int32_t lmCountBlock(const char* name); /* 125 */
/* Writes the handles of the selected figures into handles, at most capacity of them, and returns
   the number written. */
int32_t lmGetSelectionHandles(LmFigure* handles, int32_t capacity); /* 126 */
LmFigure lmGetSelectionHandle(int32_t index);                       /* 127: 0 outside the selection */
void lmShowPropertyWindow(void);                                    /* 128 */
void lmExecuteTBCommand(int32_t command);                           /* 129 */

/* Every exported function with its number, for plug-ins that look them up by name:
   #define X(number, name) ...  then  LM_EXPORTS(X). */
/* clang-format off */
#define LM_EXPORTS(X) \
    X(1, lmHideGrids) \
    X(2, lmShowGrids) \
    X(3, lmIsGrids) \
    X(4, lmHideRulers) \
    X(5, lmShowRulers) \
    X(6, lmIsRulers) \
    X(7, lmHidePanel) \
    X(8, lmShowPanel) \
    X(9, lmIsPanel) \
    X(10, lmHideGuides) \
    X(11, lmShowGuides) \
    X(12, lmIsGuides) \
    X(13, lmSetScale) \
    X(14, lmGetScale) \
    X(15, lmSetBgColor) \
    X(16, lmGetBgColor) \
    X(17, lmSetGridColor) \
    X(18, lmGetGridColor) \
    X(19, lmGetGridStep) \
    X(20, lmSetGridStep) \
    X(21, lmGetWWidth) \
    X(22, lmSetWWidth) \
    X(23, lmGetWHeight) \
    X(24, lmSetWHeight) \
    X(25, lmGetActiveLayer) \
    X(26, lmSetActiveLayer) \
    X(27, lmSetPageLayout) \
    X(28, lmGetPageLayout) \
    X(29, lmSetPageOrient) \
    X(30, lmGetPageOrient) \
    X(31, lmSetGuideTrace) \
    X(32, lmGetGuideTrace) \
    X(33, lmSelectAll) \
    X(34, lmDeSelectAll) \
    X(35, lmNewLayer) \
    X(36, lmDeleteLayer) \
    X(37, lmDeleteLayerWithNbr) \
    X(38, lmDeleteAllUserLayers) \
    X(39, lmShowLayer) \
    X(40, lmHideLayer) \
    X(41, lmShowAllLayers) \
    X(42, lmHideAllLayers) \
    X(43, lmExHideLayer) \
    X(44, lmGrayLayer) \
    X(45, lmExGrayLayer) \
    X(46, lmMergeAllLayers) \
    X(47, lmMergeVisibleLayers) \
    X(48, lmRefresh) \
    X(49, lmRefreshSelection) \
    X(50, lmDraw) \
    X(51, lmDrawToDC) \
    X(52, lmStretchToDC) \
    X(53, lmUndo) \
    X(54, lmRedo) \
    X(55, lmGroupSelection) \
    X(56, lmUnGroupSelection) \
    X(57, lmDrawFigures) \
    X(58, lmDrawSelectionPoints) \
    X(59, lmDrawFigureGuides) \
    X(60, lmOrderSelection) \
    X(61, lmRemoveSelection) \
    X(62, lmRotateSelection) \
    X(63, lmMirrorSelection) \
    X(64, lmInvertArcsOfSelection) \
    X(65, lmArrangeArcStyleOfSelection) \
    X(66, lmConvertToBezier) \
    X(67, lmConvertToPolyline) \
    X(68, lmFlipImagesOfSelection) \
    X(69, lmSetTransparentOfSelection) \
    X(70, lmScaleSelection) \
    X(71, lmModifySelection) \
    X(72, lmGetSelectionBounds) \
    X(73, lmAlignSelection) \
    X(74, lmReselect) \
    X(75, lmGetSelectionCount) \
    X(76, lmCollectSelectedFigures) \
    X(77, lmGetFigureType) \
    X(78, lmIsFigureBitmap) \
    X(79, lmGetFigureBitmap) \
    X(80, lmSetFigureBitmap) \
    X(81, lmCheckByPoint) \
    X(82, lmSelectByPoint) \
    X(83, lmSelectWithInArea) \
    X(84, lmMoveSelection) \
    X(85, lmDuplicateSelection) \
    X(86, lmArrayRectSelection) \
    X(87, lmArrayPolarSelection) \
    X(88, lmMakeSelectionBlock) \
    X(89, lmBoundLineToFigures) \
    X(90, lmBoundLinePoint) \
    X(91, lmUnBoundLine) \
    X(92, lmMakeSelectedLinesPolyline) \
    X(93, lmClipSelBitmapToSelFigure) \
    X(94, lmSaveToFile) \
    X(95, lmLoadFromFile) \
    X(96, lmLoadFromStream) \
    X(97, lmSaveToStream) \
    X(98, lmInsertBlockwithFileName) \
    X(99, lmInsertBlockFromStream) \
    X(100, lmExportAsWmf) \
    X(101, lmSaveAsBitmap) \
    X(102, lmPrintDrawing) \
    X(103, lmPrintByTiling) \
    X(104, lmImportDXF) \
    X(105, lmClear) \
    X(106, lmCopyToClipBoard) \
    X(107, lmCutToClipBoard) \
    X(108, lmPasteFromClipBoard) \
    X(109, lmGetLayerNbr) \
    X(110, lmFindFigureByName) \
    X(111, lmLine) \
    X(112, lmVertex) \
    X(113, lmPolyLine) \
    X(114, lmvbPolyLine) \
    X(115, lmEllipse) \
    X(116, lmCircle) \
    X(117, lmArc) \
    X(118, lmRectangle) \
    X(119, lmInsertBitmap) \
    X(120, lmInsertWMF) \
    X(121, lmImportWMF) \
    X(122, lmTextOut) \
    X(123, lmRunMacro) \
    X(124, lmPrintPreview) \
    X(125, lmCountBlock) \
    X(126, lmGetSelectionHandles) \
    X(127, lmGetSelectionHandle) \
    X(128, lmShowPropertyWindow) \
    X(129, lmExecuteTBCommand)
/* clang-format on */

#define LM_EXPORT_COUNT 129

#ifdef __cplusplus
}
#endif

#endif

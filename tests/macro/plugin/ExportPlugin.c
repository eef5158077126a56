/* A plug-in library for the tests of the exported functions, written in C against the public
   header alone. "Init" looks every exported function up by name through the host module; the verbs
   drive the drawing through them and leave what they learn in results that the test reads through
   TestResult. */

#include "macro/plugin/kredix_plugin.h"

#include <dlfcn.h>
#include <string.h>

enum { kResults = 64 };

static void* host;
static int32_t resolved;
static double results[kResults];
static char picturePath[1024];
static char drawingPath[1024];

#define DECLARE(number, name) static __typeof__(name)* p_##name;
LM_EXPORTS(DECLARE)
#undef DECLARE

void Init(void* hostModule)
{
    host = hostModule;
    resolved = 0;
#define RESOLVE(number, name)                                                                                          \
    p_##name = (__typeof__(name)*)dlsym(host, #name);                                                                  \
    resolved += p_##name != 0;
    LM_EXPORTS(RESOLVE)
#undef RESOLVE
}

int32_t TestResolved(void)
{
    return resolved;
}

double TestResult(int32_t index)
{
    return index >= 0 && index < kResults ? results[index] : -1.0;
}

void TestSetPicture(const char* path)
{
    strncpy(picturePath, path, sizeof picturePath - 1);
}

void TestSetDrawing(const char* path)
{
    strncpy(drawingPath, path, sizeof drawingPath - 1);
}

const char* GetVerbs(void)
{
    return "Figury\nZaznaczenie\nStrumie\xc5\x84\nMakro\nB\xc5\x82\xc4\x85"
           "d makra\nObce uchwyty\nPonownie\nP\xc4\x99tla\nBez ko\xc5\x84""ca\nWczytaj\nOd nowa\n"
           "Okr\xc4\x99gi\n";
}

/* One figure of each kind; results 0 to 11 hold what the factories returned. */
static void MakeFigures(void)
{
    const LmPoint open[3] = {{0, 0}, {10, 0}, {10, 10}};
    const LmPoint pair[2] = {{20, 20}, {30, 25}};
    results[0] = p_lmLine(0, 0, 0, 50, 50, 1, 0, 0, 0, 0);
    results[1] = p_lmVertex(0, 5, 5, 0);
    /* The count asks for more points than the open array holds: only its three are used. */
    results[2] = p_lmPolyLine(0, open, 2, 100, 1, 0, 0, 0, 1, 0, 1, 0);
    results[3] = p_lmvbPolyLine(0, pair, 2, 1, 0, 0, 0, 1, 0, 0, 0);
    results[4] = p_lmEllipse(0, 40, 40, 10, 5, 0, 1, 0, 0, 1, 0, 0);
    results[5] = p_lmCircle(0, 60, 60, 8, 1, 0, 0, 1, 0, 0);
    results[6] = p_lmArc(0, 70, 30, 6, 0, 1.5, 1, 0, 0, 1, 0, 1, 0);
    results[7] = p_lmRectangle(0, 80, 80, 90, 95, 1, 0, 0, 1, 0, 1);
    results[8] = p_lmTextOut(0, 10, 90, 0, 5, 1, "Za\xc5\xbc\xc3\xb3\xc5\x82\xc4\x87", "DejaVu Sans", 238, 0, 0);
    results[9] = picturePath[0] ? p_lmInsertBitmap(0, 100, 100, picturePath, 0, 0) : 0;
    results[10] = p_lmPolyLine(0, open, 2, 1, 1, 0, 0, 0, 1, 0, 0, 0);
    results[11] = p_lmvbPolyLine(0, 0, 5, 1, 0, 0, 0, 1, 0, 0, 0);
}

/* Selection queries and transforms; results 20 to 31. */
static void SelectAndTransform(void)
{
    LmFigure handles[4] = {0, 0, 0, -7};
    const char* className = 0;
    double maxX = 0, minX = 0, maxY = 0;
    LmPoint centre = {0, 0};
    p_lmSelectAll(0);
    results[20] = p_lmGetSelectionCount();
    /* Room for three handles only, whatever the selection holds. */
    results[21] = p_lmGetSelectionHandles(handles, 3);
    results[22] = handles[3];
    results[23] = p_lmGetSelectionHandle(0) == handles[0];
    results[24] = p_lmGetSelectionHandle((int32_t)results[20]);
    p_lmGetSelectionBounds(&maxX, 0, &minX, 0);
    results[25] = maxX;
    results[26] = minX;
    p_lmMoveSelection(10, 0);
    p_lmGetSelectionBounds(&maxX, &maxY, &minX, 0);
    results[27] = maxX;
    results[28] = minX;
    p_lmGetFigureType(&className, 0);
    results[29] = className != 0 && strcmp(className, "TLine") == 0;
    p_lmScaleSelection(2, 2, centre);
    p_lmGetSelectionBounds(&maxX, &maxY, &minX, 0);
    results[30] = maxX;
    p_lmRotateSelection(90, centre);
    p_lmDeSelectAll(0);
    results[31] = p_lmGetSelectionCount();
}

/* The drawing to a stream and back; results 40 to 42. */
static void StreamRoundTrip(void)
{
    FILE* stream = tmpfile();
    if (!stream)
        return;
    p_lmSelectAll(0);
    results[40] = p_lmGetSelectionCount();
    p_lmSaveToStream(stream);
    rewind(stream);
    p_lmClear(0);
    p_lmSelectAll(0);
    results[41] = p_lmGetSelectionCount();
    p_lmLoadFromStream(stream);
    p_lmSelectAll(0);
    results[42] = p_lmGetSelectionCount();
    fclose(stream);
}

/* A macro that fails, then a call that must do nothing; result 50. */
static void FailingMacro(void)
{
    p_lmRunMacro("begin x := ; end.");
    results[50] = p_lmLine(0, 0, 0, 1, 1, 1, 0, 0, 0, 0);
}

/* Handles that name no figure of this drawing; results 55 to 57. */
static void ForeignHandles(void)
{
    const LmPoint end = {1, 1};
    const LmFigure line = p_lmLine(0, 0, 0, 5, 5, 1, 0, 0, 0, 1);
    p_lmRemoveSelection();
    p_lmBoundLinePoint(line, 1, end);
    p_lmBoundLineToFigures(line, -5, 123456789);
    results[55] = line;
    results[56] = p_lmCheckByPoint(0, 2, 2);
    results[57] = p_lmFindFigureByName("nikt");
}

/* A vertex, then the tool command 6, which the test's drawing view makes run this verb again. */
static void Again(void)
{
    p_lmVertex(0, 1, 1, 0);
    p_lmExecuteTBCommand(6);
}

/* Circle i of a grid of 100 columns, spaced 2.5 mm from (10, 10), picked by the point on its right
   edge (radius 1), deselecting the rest first, and moved up by 0.5 mm. */
static void SelectAndMoveCircle(int32_t i)
{
    p_lmDeSelectAll(0);
    p_lmSelectByPoint(0, 11 + (i % 100) * 2.5, 10 + (i / 100) * 2.5, 0);
    p_lmMoveSelection(0, 0.5);
}

/* Every circle of the grid selected and moved once, as many as result 59 says; result 60 counts
   the steps. */
static void MoveLoop(void)
{
    results[60] = 0;
    for (int32_t i = 0; i < (int32_t)results[59]; ++i) {
        SelectAndMoveCircle(i);
        results[60] += 1;
    }
}

/* Steps without end while the drawing answers: a stopped verb's calls answer nothing (scale 0),
   which ends the loop; result 60 counts the steps. The bound only keeps a failing test finite. */
static void EndlessLoop(void)
{
    results[60] = 0;
    while (p_lmGetScale() > 0 && results[60] < 1e9) {
        SelectAndMoveCircle(0);
        results[60] += 1;
    }
}

/* As many selected circles as result 59 says, all at (100, 100) with radius 20, then steps without
   end while the drawing answers, as a runaway loop that drew; result 60 counts the circles. */
static void EndlessCircles(void)
{
    results[60] = 0;
    for (int32_t i = 0; i < (int32_t)results[59] && p_lmGetScale() > 0; ++i) {
        p_lmCircle(0, 100, 100, 20, 1, 0, 0, 1, 0xFFFFFF, 1);
        results[60] += 1;
    }
    while (p_lmGetScale() > 0) {
    }
}

void TestSetSteps(int32_t steps)
{
    results[59] = steps;
}

void DoVerb(int32_t verb)
{
    switch (verb) {
    case 0: MakeFigures(); break;
    case 1: SelectAndTransform(); break;
    case 2: StreamRoundTrip(); break;
    case 3: p_lmRunMacro("begin\r\n  PluginTestVertex(7, 8);\r\nend."); break;
    case 4: FailingMacro(); break;
    case 5: ForeignHandles(); break;
    case 6: Again(); break;
    case 7: MoveLoop(); break;
    case 8: EndlessLoop(); break;
    case 9:
        p_lmLoadFromFile(drawingPath);
        p_lmVertex(0, 3, 3, 0);
        break;
    case 10:
        p_lmClear(0);
        p_lmVertex(0, 5, 5, 0);
        break;
    case 11: EndlessCircles(); break;
    }
}

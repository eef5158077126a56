#pragma once
// The page values a drawing file keeps in its "Document" section: colours, grid, page size and
// layout, zoom, origin corners, ruler units and guides. The drawing box holds them while a view
// shows the document; a document without a view keeps its own copy (TDrawingDocument), kept
// within the same bounds as the drawing box keeps them.

#include "document/TDrawBoxTypes.h"
#include "document/TGuideLine.h"
#include "document/TLMPanelTypes.h"
#include "platform/canvas/TColor.h"

#include <optional>
#include <vector>

namespace kredix {

constexpr double kBaseZoom = 4.0; // pixels per millimetre at scale 100
constexpr int kMinScale = 1;
constexpr int kMaxScale = 3000;
constexpr double kMinPageMM = 0.1;
constexpr double kMaxPageMM = 100000.0;
constexpr double kMinGridStepMM = 0.01;
constexpr double kMaxGridStepMM = 100000.0;

// Portrait width and height of a standard page; false for plCustom.
bool PortraitPageSize(TPageLayout layout, double& width, double& height);
// A page size or grid step as a page keeps it: nullopt when refused (not finite, <= 0), others
// clamped to [kMinPageMM, kMaxPageMM] and [kMinGridStepMM, kMaxGridStepMM].
std::optional<double> SanePageSize(double value);
std::optional<double> SaneGridStep(double value);

struct TPageSettings {
    TColor BackGround = clWhite;
    TColor GridColor = clSilver;
    double GridStep = 5.0;
    TColor GuideColor = clGreen;
    double WorkWidth = 100.0;
    double WorkHeight = 100.0;
    int Scale = 100;
    TColor PageColor = clWhite;
    TPageLayout PageLayout = TPageLayout::plCustom;
    TPageOrient PageOrient = TPageOrient::poPortrait;
    TVertZero VerticalZero = TVertZero::vzBottom;
    THorzZero HorizontalZero = THorzZero::vzLeft;
    TRulerSystem RulerSystem = TRulerSystem::rsMetric;
    std::vector<TGuideLine> Guides; // in the drawing box's order
};

// One page value as the document section sets it; enumerations come as their stored numbers.
enum class TPageField : std::uint8_t {
    BackGround,
    GridColor,
    GridStep,
    GuideColor,
    WorkWidth,
    WorkHeight,
    Scale,
    PageColor,
    PageLayout,
    PageOrient,
    VerticalZero,
    HorizontalZero,
    RulerSystem,
};

// Sets one field of settings as the drawing box's setter would: sizes and the grid step not
// finite or not above 0 are refused and others clamped, a scale outside 1 .. 3000 and an
// enumeration number outside its range are refused, a standard page layout sets the size, and a
// size makes the layout custom and the orientation follow the sides.
void SetPageField(TPageSettings& settings, TPageField field, double value);

} // namespace kredix

#pragma once
// Page, guide and surface-event types of the drawing box. Enumerations stored in files keep
// their one-byte ordinal values.

#include <QObject>

#include <cstdint>
#include <functional>

namespace kredix {

enum class TPageLayout : std::uint8_t {
    plA0 = 0,
    plA1 = 1,
    plA2 = 2,
    plA3 = 3,
    plA4 = 4,
    plA5 = 5,
    plA6 = 6,
    plB4 = 7,
    plB5 = 8,
    plTabloid = 9,
    plLetter = 10,
    plCustom = 11,
};

enum class TPageOrient : std::uint8_t { poLandscape = 0, poPortrait = 1 };

enum class TGuideTraces : std::uint8_t {
    gtNone = 0,
    gtNinty = 1,
    gtThirty = 2,
    gtFortyFive = 3,
    gtSixty = 4,
};

// The current tool of the drawing surface (SetTool); ToolName names the figure class or the tool
// operation of the last two kinds.
enum class TToolKind : std::uint8_t {
    tkSelect = 0,
    tkZoom = 1,            // zoom to an area
    tkInsertBlock = 2,     // insert a block
    tkInsertBlockFile = 3, // insert a block file
    tkFigure = 4,          // draw a figure of the class ToolName
    tkOperation = 5,       // the tool operation ToolName
};

// State of a drag over the drawing surface.
enum class TDragState : std::uint8_t { dsDragEnter = 0, dsDragLeave = 1, dsDragMove = 2 };

// The object carried by a drag that the drawing surface starts; defined by whoever starts drags.
class TDragObject;

// Mouse and drag events of the drawing surface; X and Y are millimetres on the page.
using TMouseTraceEvent = std::function<void(QObject* sender, Qt::KeyboardModifiers shift, double x, double y)>;
using TMousePushEvent =
    std::function<void(QObject* sender, Qt::MouseButton button, Qt::KeyboardModifiers shift, double x, double y)>;
using TMousePullEvent =
    std::function<void(QObject* sender, Qt::MouseButton button, Qt::KeyboardModifiers shift, double x, double y)>;
using TDropDragEvent = std::function<void(QObject* sender, QObject* source, double x, double y)>;
using TDragTraceEvent =
    std::function<void(QObject* sender, QObject* source, double x, double y, TDragState state, bool& accept)>;
using TDragEndEvent = std::function<void(QObject* sender, QObject* target, double x, double y)>;
using TDragStartEvent = std::function<void(QObject* sender, TDragObject*& dragObject)>;

} // namespace kredix

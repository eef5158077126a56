#pragma once
// Enumerations and callback types shared by the drawing model, the canvas, the editor component
// and the application. Enumerations stored in files keep their one-byte ordinal values.

#include <QObject>
#include <QString>

#include <cstdint>
#include <functional>

namespace kredix {

enum class TRowStyle : std::uint8_t {
    rsNone = 0,
    rsRightSolid = 1,
    rsLeftSolid = 2,
    rsBothSolid = 3,
    rsRightLight = 4,
    rsLeftLight = 5,
    rsBothLight = 6,
};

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

enum class TBevelShapeEx : std::uint8_t {
    bsBox = 0,
    bsFrame = 1,
    bsTopLine = 2,
    bsBottomLine = 3,
    bsLeftLine = 4,
    bsRightLine = 5,
    bsSpacer = 6,
    bsVertLine = 7,
    bsHorzLine = 8,
};

// A locale identifier (0..65535), as rich text stores its language.
using TLanguage = std::uint16_t;

// What the document reports of one layer.
struct TLayerInfo {
    QString Name;
    bool Visible = true;
    bool Gray = false;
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

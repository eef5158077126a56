#pragma once
// TFigure: the abstract base of every figure of a drawing. It holds the point lists (current and
// unrotated, numbered from 1), the style values, the rotation state, the layer and drawing, the
// name and the edit handles, and implements once, by shape kind (TFigureClass::GetShapeKind:
// 1 two-point, 2 four-corner box, 3 centre and radius), what many classes share: handles,
// bounds, hit tests, moving, rotating, scaling, mirroring, handle and rotation drags, ghosts and
// the common part of the figure record. Each class adds its fields, overrides the virtual
// operations below and writes its own tags after the common part.
//
// Coordinates are millimetres, angles radians, unless a function says device pixels.
//
// Lifetime (decided once for the whole model)
// - A figure is shared (std::shared_ptr) among the holders that keep it: the document's figure
//   list, groups, undo steps, clip owners, the clipboard and the editor's ghosts. A figure is
//   freed when the last of them lets it go; none of them frees it on behalf of another. Figures
//   are made only by their class descriptor (TFigureClass::Create, Make<T>), which names and
//   initialises them and hands them out as a std::unique_ptr that converts to shared ownership.
// - Every figure has a process-wide 32-bit Handle, never 0, registered from construction to
//   destruction; FromHandle gives the figure or nullptr once it is freed. Handles are never
//   given out twice (THandleTable.h). Default names end in the handle; the number a name read
//   from a record ends in never becomes a handle, so later default names never repeat a name
//   that came from a file, and no such name can use up the handles.
// - Every link to a figure, layer or edit handle that the holder does not own is a checked link
//   (TFigureRef, TLayerRef, TModPointRef): a handle resolved when used, nullptr once the object
//   is gone. So bound lines, a line's bound ends, a figure's edit handles and macro or plug-in
//   targets never reach a freed object. Resolve a link at each use; never keep the raw pointer
//   beyond the current operation.
// - The drawing (TFigureHost) outlives the figures that name it; edit handles belong to it.
// - A class whose ends bind to other figures (lines, polylines) releases its own bindings in its
//   destructor: the base destructor can no longer reach the class's ReleaseOwnBindings.
//
// Reading (LoadFromStream) first resets everything the record can set, base and class
// (ResetForReading), so reloading an undo snapshot into the same object restores it exactly.
//
// Window thread only.

#include "model/engine/TDrawStyle.h"
#include "model/figures/TFigureClass.h"
#include "model/figures/THandleRef.h"
#include "model/figures/THandleTable.h"
#include "model/figures/TLayer.h"
#include "model/figures/TModPoint.h"
#include "model/geometry/TDoublePoint.h"
#include "platform/canvas/TColor.h"
#include "platform/canvas/TRegion.h"

#include <QByteArrayView>
#include <QString>
#include <Qt>

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace kredix {

class TFigureHost;
class TLMDrawEngine;
class TRecordReader;
class TRecordWriter;
class TVector;
struct TMenuItem;
struct TRecordField;

using TShiftState = Qt::KeyboardModifiers;

class TFigure {
public:
    // Tags of the common part of the figure record.
    static constexpr std::uint8_t kTagLayer = 21;
    static constexpr std::uint8_t kTagOldAngle = 22;
    static constexpr std::uint8_t kTagOldAngle2 = 23;
    static constexpr std::uint8_t kTagPointCount = 24;
    static constexpr std::uint8_t kTagPenWidth = 26;
    static constexpr std::uint8_t kTagPenColor = 27;
    static constexpr std::uint8_t kTagPenStyle = 28;
    static constexpr std::uint8_t kTagCornerHandlesOnly = 90;
    static constexpr std::uint8_t kTagOldPoints = 150;
    static constexpr std::uint8_t kTagPoints = 152;
    static constexpr std::uint8_t kTagBaseEnd = 180;
    static constexpr std::uint8_t kTagAngle = 220;
    static constexpr std::uint8_t kTagAngle2 = 221;
    // The string that ends the common part.
    static constexpr const char* kBaseEnd = "BaseEnd";

    // Ghost styles of CreateAt and CreateGhost.
    static constexpr TColor kGhostPenColor = 0x00FF00;
    static constexpr TColor kGhostBrushColor = 0xFFFFFF;
    // Colour of every mark drawn on a grayed layer.
    static constexpr TColor kGrayedColor = 0xC0C0C0;

    explicit TFigure(const TFigureArgs& args);
    TFigure(const TFigure&) = delete;
    TFigure& operator=(const TFigure&) = delete;
    virtual ~TFigure();

    // A new, named and initialised figure of class T (through T::Class()).
    template <class T>
    static std::unique_ptr<T> Make(TLayer* layer, std::uint8_t real, TFigureHost* drawing)
    {
        return std::unique_ptr<T>(static_cast<T*>(T::Class().Create(layer, real, drawing).release()));
    }

    // --- Class and identity ----------------------------------------------------------------------
    virtual const TFigureClass& GetClass() const = 0;
    const QString& ClassName() const { return GetClass().ClassName(); }
    TShapeKind GetShapeKind() const { return GetClass().GetShapeKind(); }

    THandle GetHandle() const { return FHandle; }
    // The live figure with this handle, or nullptr.
    static TFigure* FromHandle(THandle handle);
    // No handle given out from now on equals number.
    static void KeepHandleOut(THandle number);

    const QString& Name() const { return FName; }
    void SetName(const QString& name) { FName = name; }

    // --- Points (numbered from 1) ----------------------------------------------------------------
    // A point outside 1 .. length reads as (0, 0). Writing beyond the length grows the list with
    // (0, 0) points; growing the current points calls PointAdded once per new point. Indexes
    // below 1 are ignored.
    TDoublePoint GetPoint(int index) const;
    void SetPoint(int index, TDoublePoint point);
    TDoublePoint GetBasePoint(int index) const;
    void SetBasePoint(int index, TDoublePoint point);
    TDoublePoint GetPoint1() const { return GetPoint(1); }
    TDoublePoint GetPoint2() const { return GetPoint(2); }
    TDoublePoint GetPoint3() const { return GetPoint(3); }
    TDoublePoint GetPoint4() const { return GetPoint(4); }
    // The first PointCount current points (and the first min(n, PointCount)) as new lists.
    TDoublePointArr GetPoints() const;
    TDoublePointArr GetFirstPoints(int n) const;
    const TDoublePointArr& Points() const { return FPoints; }
    const TDoublePointArr& BasePoints() const { return FBasePoints; }

    // --- Fields --------------------------------------------------------------------------------
    std::uint8_t GetEditLocked() const { return FEditLocked; }
    void SetEditLocked(std::uint8_t locked) { FEditLocked = locked; }
    std::uint8_t GetMoveLocked() const { return FMoveLocked; }
    void SetMoveLocked(std::uint8_t locked) { FMoveLocked = locked; }
    bool GetCornerHandlesOnly() const { return FCornerHandlesOnly; }
    void SetCornerHandlesOnly(bool only) { FCornerHandlesOnly = only; }
    std::int32_t GetVerticalZero() const { return FVerticalZero; }
    std::int32_t GetHorizontalZero() const { return FHorizontalZero; }
    int GetMenuBase() const { return FMenuBase; }
    // The first tag of the figure's context-menu items, kept by FillPopupMenu.
    void SetMenuBase(int tag) { FMenuBase = tag; }
    bool GetOldFormat() const { return FOldFormat; }
    double GetAngle() const { return FAngle; }
    void SetAngle(double angle) { FAngle = angle; }
    double GetAngle2() const { return FAngle2; }
    void SetAngle2(double angle) { FAngle2 = angle; }
    TDoublePoint GetRotationCentre() const { return FRotationCentre; }
    void SetRotationCentre(TDoublePoint centre) { FRotationCentre = centre; }
    std::uint8_t GetReal() const { return FReal; }
    bool GetChanged() const { return FChanged; }
    void SetChanged(bool changed) { FChanged = changed; }
    bool GetSelected() const { return FSelected; }
    int GetCurrentIndex() const { return FCurrentIndex; }
    void SetCurrentIndex(int index) { FCurrentIndex = index; }
    double GetRadius() const { return FRadius; }
    void SetRadius(double radius) { FRadius = radius; }
    bool GetRotationMode() const { return FRotationMode; }
    void SetRotationMode(bool rotation) { FRotationMode = rotation; }
    // The layer, or nullptr when it has none or its layer was freed.
    TLayer* GetLayer() const { return FLayer.Get(); }
    void SetLayer(TLayer* layer) { FLayer = layer; }
    TFigureHost* GetDrawing() const { return FDrawing; }
    void SetDrawing(TFigureHost* drawing) { FDrawing = drawing; }
    int GetPenWidth() const { return FPenWidth; }
    void SetPenWidth(int width) { FPenWidth = width; }
    TColor GetPenColor() const { return FPenColor; }
    void SetPenColor(TColor color) { FPenColor = color; }
    // A style without a value (no value of the figure's own; -1 in records) draws as solid pen,
    // no arrowheads and clear brush.
    std::optional<TPenStyle> GetPenStyle() const { return FPenStyle; }
    void SetPenStyle(std::optional<TPenStyle> style) { FPenStyle = style; }
    std::optional<TRowStyle> GetRowStyle() const { return FRowStyle; }
    void SetRowStyle(std::optional<TRowStyle> style) { FRowStyle = style; }
    TColor GetBrushColor() const { return FBrushColor; }
    void SetBrushColor(TColor color) { FBrushColor = color; }
    std::optional<TBrushStyle> GetBrushStyle() const { return FBrushStyle; }
    void SetBrushStyle(std::optional<TBrushStyle> style) { FBrushStyle = style; }
    // Pen colour, width, style and row style as the draw engine takes them (no line pattern).
    TStroke GetStroke() const;
    // Brush colour and style as the draw engine takes them.
    TFill GetFill() const;
    int GetPointCount() const { return FPointCount; }
    void SetPointCount(int count) { FPointCount = count; }
    const TRegion& GetRegion() const { return FRegion; }
    // The figure's cached hit region, which the drawing primitives fill while it is none.
    TRegion& RegionRef() { return FRegion; }
    // The first-selected mark of the document's area selection (the reference figure of
    // alignment); not stored, cleared by Deselect.
    std::uint8_t GetFirstSelected() const { return FFirstSelected; }
    void SetFirstSelected(std::uint8_t mark) { FFirstSelected = mark; }

    // The figure's current edit handles (owned by the drawing).
    const std::vector<TModPointRef>& GetHandles() const { return FHandles; }

    // --- Bound lines -----------------------------------------------------------------------------
    // The lines and polylines whose ends are bound to this figure, one entry per bound end.
    const std::vector<THandleRef<TFigure>>& GetBoundLines() const { return FBoundLines; }
    void AddBoundLine(const TFigure& line);
    // Removes one entry of the line (a line bound at both ends has two).
    void RemoveBoundLine(const TFigure& line);
    // Releases every binding in both directions: this figure's own ends (ReleaseOwnBindings)
    // and the ends bound to it (ReleaseBindingsTo on each bound line).
    void UnbindAll();

    // --- Virtual operations ----------------------------------------------------------------------
    // Adds the edit handles by shape kind.
    virtual void CreateHandles();
    // Four rotation corners at the bounds' corners and the rotation centre.
    virtual void CreateRotateHandles();
    // Called once for every point by which the current points grow.
    virtual void PointAdded() {}
    // Converts points made under the given page corners into the figure's own.
    virtual void ZeroChanged(std::int32_t verticalZero, std::int32_t horizontalZero);
    // Sets the class's point count and defaults.
    virtual void Initialize() {}
    // Sets the default name (class name without its first letter, then the handle) and returns it.
    virtual QString GetName();
    // Opens the class's content editor; false when the class has none.
    virtual bool EditContent() { return false; }
    // The box by shape kind; other kinds leave the four values untouched.
    virtual void GetBounds(double& maxX, double& maxY, double& minX, double& minY) const;
    // The box of the hit region in millimetres; nothing without a region or a drawing.
    virtual void GetRegionBounds(double& maxX, double& maxY, double& minX, double& minY) const;
    // GetBounds as (MinX, MinY, MaxX, MaxY), starting from an empty box at the origin.
    virtual TDoubleRect GetBoundsRect() const;
    // Shifts both point lists and the rotation centre and drags the bound line ends along: each
    // bound line's FollowFigure once, except lines moving in the same TMoveGroup.
    virtual void Move(double dx, double dy);
    // Turns about centre: a rotation restarts from the current points when Changed is set or
    // the centre differs from RotationCentre; otherwise the angle accumulates on BasePoints.
    virtual void Rotate(TDoublePoint centre, double angle);
    virtual void Mirror(TDoublePoint a, TDoublePoint b);
    // Kind (low 7 bits): 0 pen colour, 1 pen width, 2 brush colour, 3 pen style, 4 brush style,
    // 5 row style; other kinds are ignored. Styles come as stored values (StoredStyle.h).
    virtual void SetStyleValue(int kind, int value);
    // Text attributes; false when the class takes none.
    virtual bool SetTextValue(std::uint8_t kind, const QString& text, double number, std::uint8_t value,
                              std::uint8_t flag);
    // Scales both point lists about centre; Radius scales with sx.
    virtual void Scale(TDoublePoint centre, double sx, double sy);
    // By shape kind, in the device pixels of the drawing's engine (millimetres without one).
    virtual bool HitTest(double x, double y) const;
    // A full copy; nullptr from the base.
    virtual std::unique_ptr<TFigure> Clone() const { return nullptr; }
    // Copies layer, angles, point count, pen width, colour and style and both point lists.
    virtual void CopyBaseTo(TFigure& target) const;
    virtual void Draw(TLMDrawEngine& engine, bool grayed);
    void FreeRegion() { FRegion.Clear(); }
    // Select and Deselect move between not selected and selected with edit handles or, in
    // rotation mode, rotation handles; each does nothing when already in the target state.
    virtual void Select();
    virtual void Deselect();
    virtual void SelectForRotation();
    // Draws each handle mark ($C0C0C0 when grayed) and caches its rounded device position.
    virtual void DrawHandles(TLMDrawEngine& engine, bool grayed);
    virtual void DrawGuides(TLMDrawEngine& engine);
    // Interactive creation after the first click (see TFigureClass::CreateAt): true when the
    // figure is complete at click n.
    virtual bool ClickStep(int n, double x, double y);
    virtual void MoveStep(int n, double x, double y);
    // A ghost copy by shape kind (TFigureClass::MakeShapeGhost) with the rotation centre, or nullptr.
    virtual std::unique_ptr<TFigure> CreateGhost() const;
    // Moves the ghost while a handle is dragged. The base passes the call to the ghost's own
    // class; when that class does not override it either, the ghost's point at the handle's
    // index moves to (x, y). Returns false.
    virtual bool DragHandleGhost(TFigureHost* drawing, TModPoint& handle, TFigure& ghost, double x, double y,
                                 TShiftState shift);
    // Applies a finished handle drag by shape kind.
    virtual void DragHandle(TFigureHost* drawing, TModPoint& handle, TFigure& ghost, double x, double y,
                            TShiftState shift);
    // Rotation preview: the centre handle moves the ghost's rotation centre; a corner handle
    // replaces the ghost by a new one turned by the swept angle.
    virtual void RotateGhostByHandle(TFigureHost* drawing, TModPoint& handle, std::unique_ptr<TFigure>& ghost, double x,
                                     double y, TShiftState shift);
    virtual void RotateByHandle(TFigureHost* drawing, TModPoint& handle, TFigure* ghost, double x, double y,
                                TShiftState shift);
    // Context menu: a class appends its items with tags from nextTag on, keeps the first in
    // MenuBase and advances nextTag; PopupCommand runs item tag - MenuBase.
    virtual void FillPopupMenu(TMenuItem& menu, int& nextTag);
    virtual void PopupCommand(int tag);
    // Writes the whole record: class name, name and the common part; classes call this first
    // and then write their tags.
    virtual void SaveToStream(TRecordWriter& writer) const;
    // One tag of the class part of the record.
    virtual void ReadProperty(const TRecordField& field);
    // The blob of the class part that the record ended inside, with the bytes of it that are
    // there (the record is damaged already): a class whose blob nests records can take the whole
    // ones. Nothing by default.
    virtual void ReadCutBlob(const TRecordField& field);
    // Appends the figure's vector primitives relative to origin (line patterns).
    virtual void GetVectors(TVector& list, TDoublePoint origin) const;

    // --- Binding hooks of lines and polylines -----------------------------------------------------
    // Moves every end bound to figure by (dx, dy); Move calls it once per line, so each end
    // moves once. Sets points directly, never through Move.
    virtual void FollowFigure(TFigure& figure, double dx, double dy);
    // Clears this line's ends that are bound to figure.
    virtual void ReleaseBindingsTo(TFigure& figure);
    // Unbinds this line's own ends, removing it from its bound figures' lists.
    virtual void ReleaseOwnBindings() {}

    // --- Clip figure of pictures ------------------------------------------------------------------
    // The figure whose outline clips this one (pictures), held out of the drawing by this figure;
    // nullptr for classes that take none. The document's clip and unclip steps move it between
    // the figure list and its owner.
    virtual std::shared_ptr<TFigure> GetClipFigure() const { return nullptr; }
    virtual void SetClipFigure(std::shared_ptr<TFigure>) {}

    // --- Non-virtual operations -------------------------------------------------------------------
    // True when the point, in rounded device pixels, lies in the hit region.
    bool PtInRegion(double x, double y) const;
    // True when the bounds lie inside rect (corners in any order), edges included.
    bool IsInRect(const TDoubleRect& rect) const;
    // In XOR mode at the rotation centre a green ring (radius 6 pixels) and dot (3), then Draw.
    void DrawCenterMark(TLMDrawEngine& engine, bool grayed);

    // Reads the record from just after the class name: resets the figure (ResetForReading), then
    // reads the name, the common part up to "BaseEnd" and the class part tag by tag.
    void LoadFromStream(TRecordReader& reader);
    // Reloads a whole record (class name first) into this figure, as undo does; false, reading
    // nothing, when the record is of another class.
    bool ReloadFromRecord(QByteArrayView record);
    // The class part: every remaining tag to ReadProperty, then a blob the record ended inside
    // to ReadCutBlob.
    void ReadClassProperties(TRecordReader& reader);
    // False when the last record read into the figure was damaged: it ended inside a field, held
    // a number that is no finite number or a tag 0 (what zeroed bytes read as), or held a member
    // record that did not read whole.
    bool ReadWhole() const { return FReadWhole; }
    // After a record that did not read whole: true when the figure still holds what the whole
    // records inside it gave, so that it belongs to the readable part of a damaged file.
    virtual bool KeepsReadablePart() const { return false; }

protected:
    // Resets what a record sets: the common fields to their construction values, both point
    // lists emptied, the region freed, Changed set; then ResetClassProperties.
    void ResetForReading();
    // A class resets here every field its reader sets and its writer may omit. Called before the
    // common part is read (points, and so PointAdded, come in the common part).
    virtual void ResetClassProperties() {}
    // For a class whose own payloads (nested records, numbers inside blobs) it found damaged.
    void MarkRecordDamaged() { FReadWhole = false; }
    // After the record was read: false when the class part misses what its writer always
    // writes, so that the record was cut short at a field's end.
    virtual bool ClassPartWhole() const { return true; }

    // Replaces both point lists at once and sets PointCount to the number of current points,
    // without PointAdded: for a class that inserts or removes points and keeps its own per-point
    // records in step itself.
    void ReplacePoints(TDoublePointArr points, TDoublePointArr basePoints);

    // A handle through the drawing, appended to Handles; nullptr without a drawing.
    TModPoint* AddHandle(THandleKind kind, THandleShape shape, TColor color, double size, double x, double y,
                         int pointIndex);
    // Gives every handle back to the drawing.
    void RemoveHandles();
    // The drawing's engine, or nullptr.
    TLMDrawEngine* DrawingEngine() const;
    // The point converted to device pixels through the drawing's engine; unchanged without one.
    TDoublePoint ToDevice(TDoublePoint point) const;
    // The circle of the figure's radius about point 1 hit near its line: in the ring band of the
    // outline in millimetres and within the pen width and the hit margin in device pixels.
    bool HitTestCircleLine(TDoublePoint p) const;
    // p within the pen width and the hit margin, in device pixels, of onLine, the point of the
    // figure's line nearest to p.
    bool NearLineAt(TDoublePoint onLine, TDoublePoint p) const;
    // Index of the layer in the drawing's layer list as the record stores it (0 when unknown).
    std::int32_t LayerIndexForRecord() const;

private:
    static THandleTable<TFigure>& HandleTable();
    static void ReserveNameNumber(const QString& name);

    std::vector<THandleRef<TFigure>> LinesToDrag() const;
    bool HitTestBox(double x, double y) const;
    bool HitTestCircle(double x, double y) const;
    bool NearCircleLine(TDoublePoint p) const;
    void ReadCommonPart(TRecordReader& reader, int& layerIndex);
    void ReadCommonInt(const TRecordField& field, int& layerIndex);
    void ReadPoints(QByteArrayView payload);
    void ReadOldPoints(QByteArrayView payload);
    void ApplyReadLayer(int layerIndex);
    void KeepPointCountConsistent();
    void WritePoints(TRecordWriter& writer) const;

    std::uint8_t FEditLocked = 0;
    std::uint8_t FMoveLocked = 0;
    bool FCornerHandlesOnly = true;
    std::int32_t FVerticalZero = 0;
    std::int32_t FHorizontalZero = 0;
    TDoublePointArr FBasePoints;
    TDoublePointArr FPoints;
    std::vector<TModPointRef> FHandles; // the handles are owned by the drawing
    std::vector<THandleRef<TFigure>> FBoundLines;
    int FMenuBase = 0;
    bool FOldFormat = false;
    QString FName;
    double FAngle = 0.0;
    TDoublePoint FRotationCentre;
    std::uint8_t FReal = 0;
    bool FChanged = true;
    bool FSelected = false;
    int FCurrentIndex = 1;
    double FRadius = 0.0;
    bool FRotationMode = false;
    THandle FHandle = 0;
    TLayerRef FLayer;
    TFigureHost* FDrawing = nullptr; // not owned; outlives the figure
    int FPenWidth = -1;
    TColor FPenColor = 0;
    std::optional<TPenStyle> FPenStyle;
    std::optional<TRowStyle> FRowStyle;
    double FAngle2 = 0.0;
    TColor FBrushColor = -1;
    std::optional<TBrushStyle> FBrushStyle;
    int FPointCount = 0;
    TRegion FRegion;
    std::uint8_t FFirstSelected = 0;
    bool FReadWhole = true;
};

using TFigureRef = THandleRef<TFigure>;

// Reads a class name from the record and, when that class is registered (exact name), makes a
// figure of it (layer, real, drawing as given) and reads the rest of the record into it.
// nullptr, reading nothing further, for an unregistered class or an empty record; the caller
// skips the record by its size. A reader that refuses damaged records checks ReadWhole.
std::unique_ptr<TFigure> CreateFigureFromStream(TRecordReader& reader, TLayer* layer, TFigureHost* drawing,
                                                std::uint8_t real);
std::unique_ptr<TFigure> CreateFigureFromStream(QByteArrayView record, TLayer* layer, TFigureHost* drawing,
                                                std::uint8_t real);

// How a figure record starts: with the name of a registered class; with a name that no class
// here has, followed by a common part that reads to "BaseEnd" (a reader skips such a record by
// its size); or otherwise (damage): no bytes, an empty name, a name without its NUL or of other
// bytes than letters, digits and '_', or an unknown name that what follows shows to be the
// remains of a zeroed one.
enum class TFigureRecordStart : std::uint8_t { frsRegistered, frsUnregistered, frsDamaged };
TFigureRecordStart FigureRecordStart(QByteArrayView record);

} // namespace kredix

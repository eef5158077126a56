#pragma once
// TPolyline: an open or closed chain of vertices; the stretch from each vertex to the next is a
// segment (TPlSegment: straight, cubic Bezier or circular arc). Segment i runs from vertex i to
// vertex i + 1; segment n returns to vertex 1 and is part of the path only when the polyline is
// closed. It may carry its own copy of a line pattern, drawn instead of the pen style, and its
// first and last vertex bind to other figures like a line's ends.
//
// Ownership: the polyline owns its segment records (one per vertex, kept with their vertex when
// vertices are inserted or deleted) and its pattern copy; its bound ends are checked links. A
// polyline whose segments are all plain straight ones (as every polyline starts, and as most
// are read) holds no records at all: they are made, one per vertex, the first time a segment is
// changed or asked for by reference, so that opening and drawing many straight polylines costs
// no segment memory.
//
// Class tags of the record: 90 row style, 91 brush style, 92 closed (bytes), 20 brush colour,
// 151 the segment stream (only when a segment is not straight), 152 the pattern stream (only
// with a pattern). Segment stream, little-endian, one entry per segment that is not straight:
//   vertex number (32-bit), kind (byte), then for a Bezier Ctrl1, Ctrl2 (doubles X, Y) and the
//   symmetric byte, for an arc the centre (doubles) and the inverted byte
// Records of the older encoding give each point as two 32-bit tenths of a millimetre. Entries of
// a vertex outside the polyline are skipped; an unknown kind or a cut entry ends the stream.

#include "model/figures/TFigure.h"
#include "model/figures/basic/FigureSupport.h"
#include "model/figures/basic/TEndBindings.h"
#include "model/figures/basic/TPlSegment.h"
#include "model/patterns/TPattern.h"

#include <memory>
#include <optional>
#include <vector>

namespace kredix {

class TPolyline : public TFigure {
public:
    static constexpr std::uint8_t kTagRowStyle = 90;
    static constexpr std::uint8_t kTagBrushStyle = 91;
    static constexpr std::uint8_t kTagClosed = 92;
    static constexpr std::uint8_t kTagBrushColor = 20;
    static constexpr std::uint8_t kTagSegments = 151;
    static constexpr std::uint8_t kTagPattern = 152;
    static constexpr double kHandleSize = 2.0;
    static constexpr TColor kControlColor = clRed;
    static constexpr TColor kArcCentreColor = 0x008000;
    // Context-menu items after MenuBase, before the drawing's patterns.
    static constexpr int kMenuItems = 17;

    // Where arrowheads go on the path: from From to the tip at To.
    struct TArrowEnd {
        bool Present = false;
        TDoublePoint From;
        TDoublePoint To;
    };

    using TFigure::TFigure;
    ~TPolyline() override;

    static const TFigureClass& Class();
    const TFigureClass& GetClass() const override { return Class(); }

    static std::unique_ptr<TPolyline> Create(TLayer* layer, TFigureHost* drawing, std::uint8_t real,
                                             const TDoublePointArr& points, const TFigurePen& pen,
                                             const TFigureBrush& brush, std::optional<TRowStyle> rowStyle, bool closed);

    // --- Shape ---------------------------------------------------------------------------------
    bool IsClosed() const { return FClosed; }
    void SetClosed(bool closed) { FClosed = closed; }
    const TPattern* GetPattern() const { return FPattern.get(); }
    // Stores a copy of the pattern; nullptr removes it.
    void SetPattern(const TPattern* pattern);
    // Both make the records first when the polyline has none yet.
    const std::vector<TPlSegment>& GetSegments() const;
    // The record of segment v, or nullptr outside 1 .. its count.
    const TPlSegment* Segment(int v) const;
    // 0 (straight) for a segment without record.
    std::uint8_t GetSegmentKind(int v) const;
    bool IsSymmetric(int v) const;
    // Sets the kind of segment v with default control points (v = 0 does nothing).
    void SetSegmentKind(int v, std::uint8_t kind);
    void AllToCurves();
    void AllToLines();
    // Every segment becomes a plain straight one.
    void ClearSegments() { FSegments.clear(); }
    bool GetShowDragControls() const { return FShowDragControls; }

    // The poly-Bezier path (a start point, then three points per piece) and where its arrowheads
    // go: at vertex 1 when segment 1 is straight, at the last vertex when the segment ending there
    // is straight.
    TDoublePointArr BuildPath(TArrowEnd* startArrow = nullptr, TArrowEnd* endArrow = nullptr) const;
    void GetBezierPoints(TDoublePointArr& points) const { points = BuildPath(); }

    // --- End binding ---------------------------------------------------------------------------
    TFigure* GetStartFigure() const { return FEnds.Get(TEndBindings::TEnd::Start); }
    TFigure* GetEndFigure() const { return FEnds.Get(TEndBindings::TEnd::End); }
    void BindStart(TFigure* figure) { FEnds.Bind(*this, TEndBindings::TEnd::Start, figure); }
    void BindEnd(TFigure* figure) { FEnds.Bind(*this, TEndBindings::TEnd::End, figure); }
    void ClearBindings() { FEnds.ReleaseAll(*this); }
    void FollowFigure(TFigure& figure, double dx, double dy) override;
    void ReleaseBindingsTo(TFigure& figure) override { FEnds.ForgetFigure(figure); }
    void ReleaseOwnBindings() override { ClearBindings(); }

    // --- Editing (TPolyline_Edit.cpp) ----------------------------------------------------------
    // The active vertex, on which the context menu acts.
    void SetActiveVertex(int v) { SetCurrentIndex(v); }
    void SetSymmetric(int v);
    void SetAsymmetric(int v);
    void InvertArc(int v);
    // The incoming control point of vertex v (Ctrl2 of the segment before) and its outgoing one
    // (Ctrl1 of segment v).
    void GetControlPoints(int v, TDoublePoint& in, TDoublePoint& out) const;
    void SetControlPoints(int v, TDoublePoint in, TDoublePoint out);
    // After vertex v moved by (dx, dy): Bezier controls next to it move along, arcs next to it
    // get their centres anew.
    void MoveVertexControls(int v, double dx, double dy);
    // A vertex at the midpoint of the active segment; nothing on the last vertex of an open
    // polyline, where no segment starts.
    void InsertPoint();
    // Removes vertex v; a polyline keeps at least two vertices.
    void DeletePoint(int v);
    // Asks for the radius of arc segment v and moves its centre to the candidate on the side of
    // its present centre. Raises EArcRadius for a radius below half the chord.
    void PromptArcRadius(int v);

    // --- Figure operations ---------------------------------------------------------------------
    void Initialize() override;
    void PointAdded() override;
    void ZeroChanged(std::int32_t verticalZero, std::int32_t horizontalZero) override;
    void Move(double dx, double dy) override;
    void Rotate(TDoublePoint centre, double angle) override;
    void Scale(TDoublePoint centre, double sx, double sy) override;
    void Mirror(TDoublePoint a, TDoublePoint b) override;
    void Draw(TLMDrawEngine& engine, bool grayed) override;
    void DrawGuides(TLMDrawEngine& engine) override;
    void GetBounds(double& maxX, double& maxY, double& minX, double& minY) const override;
    // The first path segment hit becomes the active vertex.
    bool HitTest(double x, double y) const override;
    bool HitSegment(int i, double x, double y) const;
    bool ClickStep(int n, double x, double y) override;
    void MoveStep(int n, double x, double y) override;
    std::unique_ptr<TFigure> CreateGhost() const override;
    std::unique_ptr<TFigure> Clone() const override;
    void SaveToStream(TRecordWriter& writer) const override;
    void ReadProperty(const TRecordField& field) override;
    void GetVectors(TVector& list, TDoublePoint origin) const override;

    void CreateHandles() override;
    void DrawHandles(TLMDrawEngine& engine, bool grayed) override;
    bool DragHandleGhost(TFigureHost* drawing, TModPoint& handle, TFigure& ghost, double x, double y,
                         TShiftState shift) override;
    void DragHandle(TFigureHost* drawing, TModPoint& handle, TFigure& ghost, double x, double y,
                    TShiftState shift) override;
    void FillPopupMenu(TMenuItem& menu, int& nextTag) override;
    void PopupCommand(int tag) override;

protected:
    void ResetClassProperties() override;

private:
    // The records made when there are none: a plain straight one per point held.
    void EnsureSegments() const;
    TPlSegment* MutableSegment(int v);
    // The record of segment v without making records: nullptr outside 1 .. its count and while
    // the polyline holds none (every segment plain and straight).
    const TPlSegment* PeekSegment(int v) const;
    // The vertex after and before v, wrapping round also on an open polyline.
    int NextVertex(int v) const;
    int PreviousVertex(int v) const;
    // Number of path segments: n when closed, n - 1 when open.
    int PathSegmentCount() const;
    // The arc piece of segment i from its start vertex on (3k + 1 points); empty when the arc
    // has no sweep, and the segment is then taken as straight.
    TDoublePointArr ArcPiece(int i) const;
    void AppendSegment(int i, TDoublePointArr& path) const;
    void DrawShape(TLMDrawEngine& engine, bool grayed);
    void DrawArrowHeads(TLMDrawEngine& engine, TColor color, const TArrowEnd& start, const TArrowEnd& end);
    void DrawDragControls(TLMDrawEngine& engine);
    void WriteSegments(TRecordWriter& writer) const;
    // The list of curved segments (tag 151); a list that does not read whole marks the record
    // damaged.
    void ReadSegments(QByteArrayView stream);
    // One entry of that list; nothing when it is no entry the writer writes (another kind, cut
    // short, a control point that is no number).
    std::optional<TPlSegment> ReadSegmentEntry(TRecordReader& reader) const;
    // Sets the entry's segment; false when the polyline holds no such vertex.
    bool ApplySegmentEntry(const TPlSegment& entry);
    // A handle drag applied to this polyline (the ghost or the figure itself).
    void ApplyHandleDrag(const TModPoint& handle, double x, double y);
    void DragControlPoint(int index, double x, double y);
    void DragArcCentre(int v, double x, double y);

    bool FShowDragControls = false;
    bool FClosed = false;
    std::unique_ptr<TPattern> FPattern;
    TEndBindings FEnds;
    // Empty: every segment plain and straight (made on demand, see EnsureSegments).
    mutable std::vector<TPlSegment> FSegments;
};

} // namespace kredix

#pragma once
// TLMDrawEngine: the one object through which every figure draws. Figures speak millimetres and
// radians; the engine turns their points into canvas pixels through four converters that its
// owner installs before each drawing pass (the document's drawing box for the screen, converters
// of its own for export and printing) and draws through the canvas it is attached to. Every
// converted coordinate is rounded here, halves to the even neighbour.
//
// Ownership: the engine owns a fallback canvas (with no back-end, so it draws nothing) and a work
// bitmap; a canvas attached with SetCanvas and the print bitmap are only referred to and must
// outlive their use. The engine keeps no figure state: each call carries the stroke and fill it
// uses (TDrawStyle.h), and the pen and brush are left as the primitive last set them. The pen mode is
// the caller's (copy for figures, XOR for ghosts).
//
// Hit regions: a primitive that takes a TRegion& builds the region, in the pixels of the current
// mapping, only when the region is none on entry; a region already present (real or placeholder)
// is never replaced or changed.
//
// Unbound engine: a primitive that needs a converter draws nothing and builds no region until
// both forward converters (WorldToScreen, MMToPixels) are installed.
//
// Pixel bound: every pixel coordinate and pixel length the engine hands to the canvas lies within
// +-kPixelLimit, however far away or however large a figure is, so that a box made of a centre and
// a radius, or the span between any two points, stays inside the int range.

#include "model/engine/TDimensionStyle.h"
#include "model/engine/TDrawStyle.h"
#include "model/engine/THandleShape.h"
#include "model/geometry/TDoublePoint.h"
#include "platform/canvas/TArcKind.h"
#include "platform/canvas/TCanvas.h"
#include "platform/canvas/TFont.h"
#include "platform/system/TRounding.h"

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QSizeF>
#include <QTransform>
#include <QVarLengthArray>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>

class QTextDocument;

namespace kredix {

class TMetafile;
class TMFSOle;
class TPattern;

// Converts a point (millimetres to pixels or back) in place.
using TPointConverter = std::function<void(double& x, double& y)>;
// Converts a length (millimetres to pixels or back) in place.
using TLengthConverter = std::function<void(double& length)>;

// The four converters an owner installs for one mapping.
struct TDrawConverters {
    TPointConverter WorldToScreen;
    TLengthConverter MMToPixels;
    TPointConverter ScreenToWorld;
    TLengthConverter PixelsToMM;
};

// The scale of a function graph: the length of one unit and the marks along the axes.
struct TGraphScale {
    // Millimetres per unit of x and of f(x).
    double Unit = 1.0;
    // Colour of the tick marks and of the labels.
    TColor MarkColor = clBlack;
    bool ShowTicks = false;
    bool ShowLabels = false;
    // The x axis in halves of pi, labelled in pi.
    bool PiUnits = false;
    // A label every LabelStep units; below 1 counts as 1.
    double LabelStep = 1.0;
};

// The four corners of a picture frame in millimetres, in the figure's order: p1-p2 the top edge,
// p2-p3 the right, p3-p4 the bottom, p4-p1 the left.
using TFrameCorners = std::array<TDoublePoint, 4>;

// A figure's cache of its raster picture turned to its frame (DrawBitmap).
struct TRotatedPicture {
    QImage Image;
    // Set by the figure when the frame or picture changed; cleared once a usable copy was drawn.
    bool Rebuild = true;
    // For a frame whose box (device pixels) reaches beyond the region limit or the device, the
    // copy holds only the part that can show: Box is the frame's box it was made for, Shown the
    // part of it the copy was cut to and Target the box the copy is stretched into. All empty for
    // a copy of the whole frame. The copy is made anew when the box or the part that can show
    // changes (the window grew, the picture moved).
    TRect Box;
    TRect Shown;
    TRect Target;
};

// The first and last points of a drawn arc, in millimetres.
struct TArcEnds {
    TDoublePoint Start;
    TDoublePoint End;
};

// The size in pixels of a line of unturned text.
struct TTextExtent {
    int Height = 0;
    int Width = 0;
};

class TLMDrawEngine {
public:
    // Length and half-width of every arrowhead, in millimetres at any zoom.
    static constexpr double kArrowLength = 5.0;
    static constexpr double kArrowHalfWidth = 1.0;
    // Most outline points of a turned ellipse; finer outlines add nothing on any canvas.
    static constexpr int kMaxEllipseSegments = 1 << 16;
    // Bound of pixel coordinates and lengths: far beyond any canvas, and a sum or difference of
    // three such values still fits an int.
    static constexpr int kPixelLimit = 1 << 28;

    // A pixel value rounded (halves to even) and held within +-kPixelLimit; NaN gives 0.
    static int BoundedPixel(double value);
    static QPoint BoundedPixel(double x, double y);
    // The box of two corners, each coordinate as BoundedPixel.
    static TRect BoundedBox(double left, double top, double right, double bottom);

    TLMDrawEngine();
    TLMDrawEngine(const TLMDrawEngine&) = delete;
    TLMDrawEngine& operator=(const TLMDrawEngine&) = delete;
    ~TLMDrawEngine();

    // --- Binding -------------------------------------------------------------------------------
    // Attaches the canvas to draw on (not owned); nullptr returns to the engine's own canvas.
    void SetCanvas(TCanvas* canvas);
    TCanvas& GetCanvas() const { return *FCanvas; }

    void SetConverters(TDrawConverters converters);
    void ClearConverters();
    // True when WorldToScreen and MMToPixels are installed (what the drawing primitives need).
    bool HasConverters() const;

    // The converters as figures call them through the engine. Each returns false and leaves its
    // arguments unchanged when that converter is not installed.
    bool WorldToScreen(double& x, double& y) const;
    bool MMToPixels(double& length) const;
    bool ScreenToWorld(double& x, double& y) const;
    bool PixelsToMM(double& length) const;

    // Work bitmap of the picture primitives (owned); print bitmap while printing pictures (not
    // owned, nullptr otherwise); the printing flag set by the document around a print pass.
    QImage& GetBitmap() { return FBitmap; }
    QImage* GetPrintBitmap() const { return FPrintBitmap; }
    void SetPrintBitmap(QImage* bitmap) { FPrintBitmap = bitmap; }
    bool GetPrinting() const { return FPrinting; }
    void SetPrinting(bool printing) { FPrinting = printing; }

    // --- Moves and lines -------------------------------------------------------------------------
    // Millimetre points, converted and rounded; the pen as the caller set it.
    void WorldMoveTo(double x, double y);
    void WorldLineTo(double x, double y);
    // Pixel points given as doubles, rounded only.
    void PixelMoveTo(double x, double y);
    void PixelLineTo(double x, double y);
    // One cubic piece from the current position: two control points and the end, in millimetres.
    void WorldBezierTo(double c1x, double c1y, double c2x, double c2y, double ex, double ey);
    // Ellipse or rectangle of a pixel box, each coordinate rounded; current pen and brush.
    void PixelEllipse(double x1, double y1, double x2, double y2);
    void PixelRectangle(double x1, double y1, double x2, double y2);

    // --- Polygons and regions --------------------------------------------------------------------
    // These convert the caller's list in place: on return it holds pixel coordinates. Hand them a
    // list made for the call, never a figure's own point list.
    //
    // Polygon region (alternate fill) of the converted points; nothing drawn. None when unbound.
    TRegion PolygonRegion(TDoublePointArr& points);
    // Polygon with the current pen and brush, and its region when region is none.
    void WorldPolygon(TDoublePointArr& points, TRegion& region);
    // Open polyline with the current pen.
    void WorldPolyline(TDoublePointArr& points);
    // Sets pen and brush from stroke and fill, then WorldPolygon.
    void DrawPolygon(TDoublePointArr& points, const TStroke& stroke, const TFill& fill, TRegion& region);

    // --- Circles and ellipses --------------------------------------------------------------------
    void DrawCircle(TDoublePoint centre, double radius, const TStroke& stroke, const TFill& fill, TRegion& region);
    void DrawPixelCircle(QPoint centre, int radius, const TStroke& stroke, const TFill& fill, TRegion& region);
    // Ellipse with radii along its own axes turned by angle (radians); returns its box in
    // millimetres. A turned ellipse is a polygon of segments + 1 points (segments at most
    // kMaxEllipseSegments); a segment count below 1 draws nothing and gives the centre as box.
    TDoubleRect DrawEllipse(TDoublePoint centre, double radiusX, double radiusY, double angle, int segments,
                            const TStroke& stroke, const TFill& fill, TRegion& region);

    // --- Lines with arrowheads -------------------------------------------------------------------
    // A line in millimetres with the arrowheads stroke.Ends asks for; the line is drawn last, over
    // the arrowheads, in the stroke's style; arrowheads are solid in the line's colour. A line of
    // zero length gets no arrowheads.
    void DrawLineEnds(TDoublePoint p1, TDoublePoint p2, const TStroke& stroke);
    // The same on pixel coordinates: rounded, then DrawPixelLineEndsInt.
    void DrawPixelLineEnds(TDoublePoint p1, TDoublePoint p2, const TStroke& stroke);
    // Whole-pixel form; the arrowheads keep the canvas's pen style and take their size from
    // MMToPixels.
    void DrawPixelLineEndsInt(QPoint p1, QPoint p2, const TStroke& stroke);
    // One arrowhead in millimetres, tip at (x2, y2), pointing from (x1, y1) towards it; filled
    // (triangle) or light (two strokes). Nothing when the two points coincide.
    void DrawArrowHead(bool filled, double x1, double y1, double x2, double y2);
    // The same in whole pixels with the size in pixels; the direction is rounded to a tenth of a
    // degree. Nothing when the two points coincide.
    void DrawPixelArrowHead(int x1, int y1, int x2, int y2, int halfWidth, int length, bool filled);

    // --- Paths and arcs --------------------------------------------------------------------------
    // Poly-Bezier path of the first count points (3n + 1, n >= 1), stroked in the stroke's style
    // or, when stroke.Pattern is given, with that line pattern (DrawPatternAlongPath), filled with
    // fill when filled, with its region. The caller's list is not changed. Any other count, or
    // more points than the list holds, draws nothing and builds no region.
    void DrawPath(const TDoublePointArr& points, int count, const TStroke& stroke, const TFill& fill, bool filled,
                  TRegion& region);
    // Open arc, pie or chord of the circle from startAngle to endAngle (radians, increasing
    // angle); returns the arc's ends in millimetres. A pie or chord is filled unless the fill is
    // clear. Equal angles, or angles a whole number of turns apart, draw the full circle and give
    // (centre.X + radius, centre.Y) for both ends; a sweep too small to make an arc draws nothing
    // and gives the point at startAngle for both. stroke.Pattern is not used.
    TArcEnds DrawArc(TDoublePoint centre, double radius, double startAngle, double endAngle, TArcKind kind,
                     const TStroke& stroke, const TFill& fill, TRegion& region);

    // --- Line patterns -----------------------------------------------------------------------------
    // Strokes the poly-Bezier path of the first count points with copies of the pattern's motif
    // in a solid pen of the current colour and width and the current brush. Pieces are taken
    // where all four of their points exist; a piece whose controls equal its ends exactly is
    // straight. The motif's segments make one stroke from the path's first point (shifted by the
    // motif's StartY) across every piece; then its objects are drawn once per copy.
    //
    // A straight piece of length L carries n = trunc((L + Gap) / period) copies of equal length
    // (L - (n - 1)·Gap) / n with a gap after each, or one copy squeezed onto the whole piece when
    // n is 0. A curved piece is walked over its samples in steps of one period; a short last step
    // is shared out as CountCubicWalks does, and each copy is stretched by the distance walked
    // over the step (so on curves the gap is stretched with the copy).
    //
    // Nothing is drawn for a pattern that cannot be laid (TPattern::CanBeLaid: no motif, or a
    // Length or period that is not above 0, NaN included). Pieces of zero or non-finite length
    // carry no copy, and no piece carries more than kMaxPatternCopies copies (more are merged
    // into longer ones), so a tiny Length cannot make the walk endless.
    void DrawPatternAlongPath(const TDoublePointArr& points, int count, const TPattern& pattern);
    static constexpr int kMaxPatternCopies = 10000;

    // --- Motif primitives --------------------------------------------------------------------------
    // Millimetre points, converted and rounded; the pen and brush as the caller set them.
    //
    // WorldMoveTo p1, WorldLineTo p2.
    void WorldLine(TDoublePoint p1, TDoublePoint p2);
    // One cubic piece of the four points.
    void WorldBezier(TDoublePoint p0, TDoublePoint p1, TDoublePoint p2, TDoublePoint p3);
    // Closed polygon of kMotifEllipseSteps + 1 pixel points around the converted centre, the
    // radii along the ellipse's own axes turned by angle (both radii through MMToPixels).
    void WorldEllipse(TDoublePoint centre, double radiusX, double radiusY, double angle);
    // Ellipse box of the converted centre and radius.
    void WorldCircle(TDoublePoint centre, double radius);
    // A dot of one pixel radius around the converted point.
    void WorldDot(TDoublePoint point);
    // Filled: WorldPolygon without a hit region; otherwise WorldPolyline. Converts the list in
    // place like those.
    void DrawPointList(TDoublePointArr& points, bool filled);
    static constexpr int kMotifEllipseSteps = 500;

    // --- Function graph ----------------------------------------------------------------------------
    // The curve y = f(x) of expression (the formula parser's syntax, abscissa X) inside box (two
    // opposite corners in millimetres), in the curve stroke, with one value per pixel column from
    // the box's left edge; a column whose value cannot be computed repeats the previous value (0
    // before the first). Then, in the scale's mark colour, tick marks across the two axes through
    // origin (where x = 0 and y = 0) every unit, 5 pixels long, and whole-number labels every
    // LabelStep units ("Tahoma", 4 mm; right of the y axis, centred under the x axis; "π" after
    // the x labels in pi units). Everything is clipped to the box within the caller's clip, which
    // is given back, as is the caller's font.
    //
    // A box of zero width draws nothing. A formula that does not compile, or a unit that is not
    // above 0, draws no curve. Ticks and labels whose spacing rounds below one pixel are left
    // out. Only columns and marks that can show are computed, so a huge box or a far origin
    // costs no more than the visible part.
    void DrawFunctionGraph(const TDoubleRect& box, TDoublePoint origin, const QString& expression, const TStroke& curve,
                           const TGraphScale& scale);

    // --- Pictures ----------------------------------------------------------------------------------
    // Frames are TFrameCorners; the outline takes the stroke's colour, width and style. Every
    // picture primitive sets the pen mode to copy,
    // builds the frame's polygon region (alternate fill) when region is none, and leaves the
    // caller's world transform and clip region as they were.
    //
    // Corners that come mirrored on the canvas (p1 right of p2, p1 below p4 in pixels) mirror the
    // picture along that axis.
    //
    // Plays the metafile record by record into the frame, turned with the frame; the text records
    // of an enhanced metafile whose options ask for exactly an opaque box are played without it
    // (on a copy: the metafile given is never changed).
    void DrawMetafile(const TFrameCorners& frame, const TStroke& stroke, const TMetafile& metafile, TRegion& region);
    // The picture stretched into the frame (stretch) or at its natural size (a metafile's bounds)
    // at the frame's top-left corner, turned with the frame.
    void DrawPictureInPolygon(const TFrameCorners& frame, const TStroke& stroke, const TMetafile& picture, bool stretch,
                              TRegion& region);
    void DrawPictureInPolygon(const TFrameCorners& frame, const TStroke& stroke, const QImage& picture, bool stretch,
                              TRegion& region);
    // A raster picture in the frame, clipped by clipRegion (a region that is not real: the frame
    // itself) within the caller's clip, then the frame's outline in the pen of the arguments.
    // Transparent leaves out the picture's transparent colour (the colour of its bottom-left
    // pixel). The picture is never mirrored here: a frame whose corners come mirrored has turned
    // its pixels upside down, and is drawn with top and bottom exchanged. A turned frame (by any
    // angle) draws the figure's cache of the picture turned to the frame, rebuilt when its
    // Rebuild is set or its image is empty; Rebuild is cleared once a usable copy was drawn and
    // stays set while none can be made (a frame flattened below a pixel). A null picture draws
    // nothing but the region.
    void DrawBitmap(const TFrameCorners& frame, const TStroke& stroke, const QImage* picture, bool transparent,
                    TRotatedPicture& rotated, const TRegion& clipRegion, TRegion& region);
    // True when the frame's top corners a and b (whole pixels) lie on different pixel rows, or b
    // left of a (a half turn).
    static bool IsFrameRotated(QPoint a, QPoint b);
    // The picture turned for the frame a (top-left), b (top-right), d (bottom-left): resampled to
    // the frame's proportions at its own height, then turned by the top edge's direction. A null
    // image for an unturned frame, a frame with an edge shorter than half a pixel, or an empty
    // picture. A copy that would exceed kMaxRotatedPixels is made at a proportionally smaller size.
    static QImage RotateBitmapToFrame(QPoint a, QPoint b, QPoint d, const QImage& picture, bool transparent);
    // Nearest-pixel rotation of source about its centre by angle (radians, counter-clockwise on
    // the screen) into a 24-bit image; corners outside the picture take the colour of the
    // source's top-left pixel, each byte plus 100 (modulo 256) unless transparent. An empty
    // source gives a null image.
    static QImage RotateBitmap(const QImage& source, bool transparent, double angle);
    // The same limited to window, a part of the whole turned copy (clipped to it).
    static QImage RotateBitmap(const QImage& source, bool transparent, double angle, const QRect& window);
    // Copies the image's colours (no transparency) stretched into box: the raster copy of the
    // printing path.
    static void StretchGraphicBits(TCanvas& canvas, const TRect& box, const QImage& image);
    // Most pixels a turned copy of a picture may hold (its resampled source and its turned
    // bounds alike); larger pictures are turned at a smaller size.
    static constexpr qint64 kMaxRotatedPixels = qint64(1) << 24;

    // --- Text --------------------------------------------------------------------------------------
    // One line of text in font with its top-left anchor at (x, y) in millimetres, turned by angle
    // (radians); height is the cell height and spacing the extra space after each letter, both in
    // millimetres; widthRatio > 0 sets the character width to that factor of the face's average
    // width, widthRatio < 0 to its magnitude in millimetres (at least one pixel), 0 keeps the
    // face's own. Turned text is anchored a third of the internal leading higher. Returns the
    // unturned text's size in pixels, the width counting the spacing between letters but not
    // after the last (0 by 0 when unbound). The canvas font is left unturned and the character
    // extra 0. A height that is not above 0 draws nothing and gives 0 by 0.
    TTextExtent DrawText(const QString& text, const TFont& font, double x, double y, double angle, double height,
                         double widthRatio, double spacing);
    // The size in millimetres of the unturned text that DrawText lays out for the same arguments
    // (width without the spacing after the last letter, height the cell height), taken from the
    // face's design metrics: the same at every zoom and on every device, so that a text's box is
    // the same on screen, in an export and on paper. Needs no converter. (0, 0) for a height that
    // is not above 0.
    static QSizeF MeasureText(const QString& text, const TFont& font, double height, double widthRatio, double spacing);

    // --- Dimensions ----------------------------------------------------------------------------------
    // A whole dimension from the measured points p1 and p2 and a point p3 on the dimension line:
    // extension lines, the dimension line or leaders, end marks and the label, all one pixel wide
    // in the style's colour, in the caller's pen mode. The label's font is made only for a label
    // that is not empty; the canvas font, background mode and background colour are given back.
    // When region is none on entry it receives the dimension's hit region: bands two pixels wide
    // on both sides of every line and the label's box. Points that coincide in the measured
    // direction (in pixels) get their extension lines (and, horizontally, the label) only.
    //
    // Horizontal: measures along X, the dimension line at p3's Y. Placement 0 inside, 1 outside
    // left, 2 outside right, 3 and 4 on the left with a leader up or down, 5 and 6 on the right.
    void DrawHDimension(TDoublePoint p1, TDoublePoint p2, TDoublePoint p3, const TDimensionStyle& style,
                        TRegion& region);
    // Vertical: measures along Y, the dimension line at p3's X. Placement 0 inside, 1 outside at
    // the top, 2 at the bottom, 3 and 4 at the top with a shelf to the left or right, 5 and 6 at
    // the bottom.
    void DrawVDimension(TDoublePoint p1, TDoublePoint p2, TDoublePoint p3, const TDimensionStyle& style,
                        TRegion& region);
    // Aligned: parallel to p1-p2 at p3's offset. Placement 0 inside, 1 outside left, 2 outside
    // right; the label turns with the dimension unless Flat.
    void DrawADimension(TDoublePoint p1, TDoublePoint p2, TDoublePoint p3, const TDimensionStyle& style,
                        TRegion& region);
    // Across a circle from p1 to p2, without extension lines; placements as the aligned variant,
    // the label in FontColor.
    void DrawCDimension(TDoublePoint p1, TDoublePoint p2, const TDimensionStyle& style, TRegion& region);
    // The rectangular region of the rounded pixel box with these corners, in either order.
    static TRegion RectRegion(double x1, double y1, double x2, double y2);

    // --- Edit handles ------------------------------------------------------------------------------
    // One handle mark centred on the millimetre point (x, y), halfSize in pixels, pen and brush
    // in color, copy mode; a value outside THandleShape draws nothing.
    void DrawHandleShape(THandleShape shape, TColor color, double x, double y, double halfSize);

    // --- Embedded content ----------------------------------------------------------------------------
    // Both render into the rectangle (x1, y1)-(x2, y2) of canvas (a metafile canvas as a rule),
    // in pixels of that canvas, or in millimetres through WorldToScreen when convert is set.
    //
    // Lays the document out across the rectangle's width at kRichTextDpi and draws every line
    // that fits wholly in it as text runs; nothing for a null document. The document itself is
    // not changed.
    void RenderRichText(const QTextDocument* document, TCanvas& canvas, double x1, double y1, double x2, double y2,
                        bool convert);
    // The embedded object's stand-in: a placeholder box with its caption when the container holds
    // an object; nothing for a null or empty container.
    void RenderOle(const TMFSOle* ole, TCanvas& canvas, double x1, double y1, double x2, double y2, bool convert);
    // Resolution at which rich text is laid out on a metafile canvas (the screen it is made for).
    static constexpr int kRichTextDpi = 96;

private:
    // Integer points of one primitive; small lists stay off the heap.
    using TPixelBuffer = QVarLengthArray<QPoint, 64>;

    static std::span<const QPoint> Span(const TPixelBuffer& pixels)
    {
        return {pixels.constData(), static_cast<std::size_t>(pixels.size())};
    }

    // The millimetre point converted and rounded.
    QPoint ToPixel(double x, double y) const;
    double LengthToPixels(double length) const;
    // Converts the list in place and rounds each point into pixels.
    void ConvertInPlace(TDoublePointArr& points, TPixelBuffer& pixels) const;
    // The first count points converted and rounded, the list unchanged.
    void ConvertCopy(const TDoublePointArr& points, int count, TPixelBuffer& pixels) const;

    void SetPen(TColor color, int width, TPenStyle style);
    void SetPen(const TStroke& stroke) { SetPen(stroke.Color, stroke.Width, stroke.Style); }
    void SetBrush(TColor color, TBrushStyle style);
    void SetBrush(const TFill& fill) { SetBrush(fill.Color, fill.Style); }
    void ClearBrush();

    // The copies of one pass of DrawPatternAlongPath: the motif's segment path or its objects.
    enum class TPatternPass : std::uint8_t { Segments, Objects };
    void LayPatternPass(const TDoublePointArr& points, int count, const TPattern& pattern, TPatternPass pass);
    void PatternAlongLine(TDoublePoint start, TDoublePoint end, const TPattern& pattern, TPatternPass pass);
    void PatternAlongCurve(const TDoublePoint* piece, const TPattern& pattern, TPatternPass pass);
    void DrawPatternCopy(const TPattern& pattern, TPatternPass pass, TDoublePoint start, double stretch,
                         TDoublePoint end);

    void DrawArrowHeads(TRowStyle rowStyle, double x1, double y1, double x2, double y2);
    void DrawPixelArrowHeads(TRowStyle rowStyle, int x1, int y1, int x2, int y2);
    void DrawArrowPoints(bool filled, std::span<const QPoint> points);
    TDoubleRect DrawRotatedEllipse(TDoublePoint centre, double radiusX, double radiusY, double angle, int segments,
                                   TRegion& region);
    void BuildPathRegion(std::span<const QPoint> pixels, TRegion& region);

    // A picture frame made ready for drawing: the target box in the (possibly turned) space,
    // mirrored edges exchanged, the natural-size origin, and the caller's world transform.
    struct TPictureFrame {
        TRect Target;
        QPoint NaturalOrigin;
        bool Turned = false;
        QTransform CallerTransform;
    };
    // Pen, brush and region of a picture frame; turns the canvas with the frame. False (nothing
    // set) when the engine is unbound. EndPictureFrame gives the caller's transform back.
    bool BeginPictureFrame(const TFrameCorners& corners, const TStroke& stroke, TRegion& region, TPictureFrame& frame);
    void EndPictureFrame(const TPictureFrame& frame);
    void DrawPictureSource(const TRect& target, const QImage& source, bool transparent);
    static void RebuildRotated(const std::array<QPoint, 4>& corners, const QImage& picture, bool transparent,
                               const TRect& shown, TRotatedPicture& rotated);
    void OutlineFrame(const std::array<QPoint, 4>& corners);
    int CharacterWidth(double widthRatio, int averageWidth) const;
    bool RenderRect(double x1, double y1, double x2, double y2, bool convert, TRect& rect) const;

    std::unique_ptr<TCanvas> FOwnCanvas;
    TCanvas* FCanvas = nullptr;
    TDrawConverters FConverters;
    QImage FBitmap;
    QImage* FPrintBitmap = nullptr;
    bool FPrinting = false;
};

} // namespace kredix

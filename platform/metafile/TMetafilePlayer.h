#pragma once
// Plays a metafile (EMF or WMF) onto a canvas, stretched so that the picture's frame fills a box
// given in the canvas's logical coordinates. The records' own coordinates go to the canvas as
// they are; the mapping (the metafile's world transform, window and viewport, and the frame
// into the box) becomes the canvas's world transform, composed with the one the canvas already
// has, so pens, fonts and images stretch with the picture. The metafile's clip regions are
// intersected with the canvas's clip; they are built only within the box and a margin of its size
// around it, so under a clip of the metafile nothing is drawn farther out. A reference device of
// impossible resolution counts as the default screen.
//
// The player keeps the metafile's device context itself: its object table (grown as records
// create objects; selecting or deleting a slot that holds nothing, or one outside the table, is
// ignored), pen, brush, font, colours, modes, mapping and clip, with SaveDC and RestoreDC.
// Records it does not draw are skipped; every field is read through bounds checks, so a hostile
// record draws nothing rather than reading outside its bytes. The metafile is only read (its
// bytes are never changed), and the canvas's drawing state, current position, world transform
// and clip are restored when playing ends.
//
// Played as the window system plays them: text at its alignment point, kept upright where the
// mapping turns the y axis up, its opaque box filled with the background colour; arcs counter-
// clockwise on the device; bitmaps decoded by DibImage (compressed ones are left out).
// Approximations: pattern brushes fill in grey; a WMF's window maps straight into the box (its
// viewport and mapping mode are not used) and its region objects are not decoded.

#include "platform/canvas/TCanvas.h"
#include "platform/metafile/TMetafile.h"
#include "platform/metafile/TMetafileMapping.h"
#include "platform/metafile/TMetafileObjectSlots.h"
#include "platform/metafile/TMetafileRecordView.h"
#include "platform/metafile/TSavedContexts.h"

#include <QPointF>
#include <QSizeF>
#include <QTransform>
#include <vector>

namespace kredix {

// The reference device's pixels per millimetre of an enhanced metafile, across and down: the
// header's device size over that size in millimetres, or 96 to the inch when they give no
// plausible device. Its frame (hundredths of a millimetre) spans that many device units.
QSizeF DevicePixelsPerMm(const TMetafile& enhanced);

class TMetafilePlayer {
public:
    // Plays metafile onto canvas into box. A box whose Right < Left (Bottom < Top) plays the
    // picture mirrored; an empty metafile, an empty box or a picture without extent draws nothing.
    static void Play(const TMetafile& metafile, TCanvas& canvas, const TRect& box);

private:
    // One slot of the metafile's object table.
    struct TObject {
        enum class TKind : std::uint8_t { Empty, Pen, Brush, Font, Other };
        TKind Kind = TKind::Empty;
        TPen Pen;
        TBrush Brush;
        TFont Font;
    };

    // The metafile's device context: what its records set and SaveDC keeps.
    struct TContext {
        TPen Pen;
        TBrush Brush;
        TFont Font;
        TColor TextColor = clBlack;
        std::uint32_t TextAlign = 0;
        TBkMode BkMode = TBkMode::bmOpaque;
        TColor BkColor = clWhite;
        TPenMode Rop = TPenMode::pmCopy;
        TFillMode FillMode = TFillMode::fmAlternate;
        int CharacterExtra = 0;
        TMetafileMapping Mapping;
        // The metafile's own clip in canvas device pixels; none: it has set none.
        TRegion Clip;
        QPoint Position;
    };

    // What the canvas had before playing, restored at the end.
    struct TCanvasSnapshot {
        TCanvasState State;
        QTransform World;
        TRegion Clip;
        bool InPath = false;
    };

    TMetafilePlayer(const TMetafile& metafile, TCanvas& canvas, const TRect& box);
    void Run();
    void Finish();
    bool SetUpEnhanced();
    bool SetUpWindows();

    // Records; false at the end-of-file record. The dispatchers hand each record to a helper.
    bool PlayEnhanced(std::uint32_t type, const TMetafileRecordView& r);
    void PlayEnhancedState(std::uint32_t type, const TMetafileRecordView& r);
    void PlayEnhancedPolyPoly(const TMetafileRecordView& r, bool wide, bool closed);
    void PlayEnhancedText(const TMetafileRecordView& r, bool wide);
    void PlayEnhancedClipRegion(const TMetafileRecordView& r);
    void PlayEnhancedClipPath(const TMetafileRecordView& r);
    void PlayEnhancedBlt(const TMetafileRecordView& r, bool stretched);
    void PlayEnhancedDib(const TMetafileRecordView& r, bool stretched);
    bool PlayWindows(std::uint32_t function, const TMetafileRecordView& r);
    void PlayWindowsState(std::uint32_t function, const TMetafileRecordView& r);
    void PlayWindowsPolyPolygon(const TMetafileRecordView& r);
    void PlayWindowsTextOut(const TMetafileRecordView& r);
    void PlayWindowsExtTextOut(const TMetafileRecordView& r);
    void PlayWindowsBitmap(std::uint32_t function, const TMetafileRecordView& r);

    // Object table. Slots past the table's limit are not kept.
    void StoreObject(std::uint64_t index, TObject object);
    void StorePen(std::uint64_t index, const TPen& pen);
    void StoreBrush(std::uint64_t index, const TBrush& brush);
    void StoreFont(std::uint64_t index, const TFont& font);
    void StoreOther(std::uint64_t index);
    // The slot a WMF's next created object takes: the lowest free one.
    std::uint64_t NextWindowsSlot();
    static TBrush PatternBrush();
    void SelectObject(std::uint64_t index);
    void SelectStockObject(std::uint32_t index);
    void DeleteObject(std::uint64_t index);

    // Device context.
    void SetBkMode(std::uint32_t mode);
    void SetPolyFillMode(std::uint32_t mode);
    void SetRop2(std::uint32_t rop2);
    void SaveContext();
    void RestoreContext(std::int64_t relative);
    void CombineClip(const TRegion& region, std::uint32_t mode);
    void ClipToRect(const TRect& rect, bool exclude);

    // Mapping: logical units of the records to the canvas's device pixels. A mapping with
    // factors that are no numbers or too large to draw with is not drawable.
    static bool IsDrawable(const QTransform& transform);
    QTransform Mapping() const;
    // True when the metafile's own mapping turns an axis round.
    bool FlipsX() const;
    bool FlipsY() const;

    // Drawing. Prepare brings the canvas to the context (state, transform, clip); false when
    // the mapping cannot be drawn with, and then nothing is drawn.
    bool Prepare();
    void SyncPosition();
    void MoveTo(QPoint point);
    void LineTo(QPoint point);
    void DrawPolyline(std::span<const QPoint> points);
    void DrawPolygon(std::span<const QPoint> points);
    void DrawPolyBezier(std::span<const QPoint> points);
    void DrawPolyBezierTo(std::span<const QPoint> points);
    void DrawPolylineTo(std::span<const QPoint> points);
    static std::vector<std::span<const QPoint>> SplitFigures(const std::vector<QPoint>& points,
                                                             const std::vector<std::uint32_t>& counts);
    void DrawPolyPolygon(const std::vector<std::span<const QPoint>>& figures, bool closed);
    void DrawBox(bool ellipse, const TRect& box);
    void DrawArc(TArcKind kind, const TRect& box, QPoint start, QPoint end);
    void DrawText(QPoint reference, const QString& text, std::uint32_t options, const TRect* opaqueBox);
    void FillBox(const TRect& box, const TBrush& brush);
    void FillByRop(const TRect& box, std::uint32_t rop);
    void DrawImage(const TRect& box, const QImage& image);
    void DrawBitmap(const TRect& box, const QImage& image, std::int64_t x, std::int64_t y, std::int64_t width,
                    std::int64_t height, bool bottomUp);
    static TRect DestinationBox(std::int64_t x, std::int64_t y, std::int64_t width, std::int64_t height);

    const TMetafile& FMetafile;
    TCanvas& FCanvas;
    TRect FBox;
    bool FEnhanced = false;
    TCanvasSnapshot FSnapshot;
    TContext FDc;
    TSavedContexts<TContext> FSaved;
    std::vector<TObject> FObjects;
    TMetafileObjectSlots FWindowsSlots{0};
    // EMF: metafile device units into the box; WMF: unused (the window maps straight into it).
    QTransform FFrame;
    // The device pixels the metafile's clip regions are kept within (see ClipPlane): a clip
    // region never costs more than this area, however far its records reach.
    QRect FClipPlane;
    QTransform FAppliedWorld;
    TRegion FAppliedClip;
    bool FClipChanged = false;
};

} // namespace kredix

#pragma once
// Keeps the device context of a metafile being written in step with the canvas state that a
// metafile back-end receives with each primitive. Apply emits only the records whose value
// differs from what the file's context already holds: a changed pen, brush or font is created,
// selected, and the object it replaced is deleted at once, so the file never piles up objects.
// SaveContext and RestoreContext bracket a saved context (SaveDC / RestoreDC): an object that the
// saved context still selects stays alive until the context is restored, and the objects made
// meanwhile are deleted when it is. ReleaseObjects deletes what is still alive when the picture
// ends. TWriter is TEmfWriter or TWmfWriter; it is not owned and must outlive this object.

#include "platform/canvas/TCanvasState.h"
#include "platform/metafile/MetafileRecordParts.h"

#include <QPoint>
#include <algorithm>
#include <optional>

namespace kredix {

template <typename TWriter>
class TMetafileStateWriter {
public:
    explicit TMetafileStateWriter(TWriter& writer) : FWriter(writer) {}

    // Brings the file's pen, brush, font, text colour, background, raster mode and fill mode to
    // the state's values.
    void Apply(const TCanvasState& state)
    {
        ApplyPen(state.Pen);
        ApplyBrush(state.Brush);
        ApplyFont(state.Font);
        ApplyModes(state);
    }

    // Makes the file's current position `point`: always with force, else only when it differs.
    void MoveTo(QPoint point, bool force = false)
    {
        if (!force && FCurrent.Position == point)
            return;
        FWriter.MoveTo(point);
        FCurrent.Position = point;
    }
    // A record has moved the file's current position to point by itself (a line to it).
    void Moved(QPoint point) { FCurrent.Position = point; }

    void SaveContext()
    {
        if (FSaved)
            return;
        FWriter.SaveDC();
        FSaved = FCurrent;
    }

    void RestoreContext()
    {
        if (!FSaved)
            return;
        FWriter.RestoreDC(-1);
        DeleteUnlessSaved(FCurrent.PenIndex, FSaved->PenIndex);
        DeleteUnlessSaved(FCurrent.BrushIndex, FSaved->BrushIndex);
        DeleteUnlessSaved(FCurrent.FontIndex, FSaved->FontIndex);
        FCurrent = *FSaved;
        FCurrent.Position.reset();
        FSaved.reset();
    }

    // Deletes the objects still alive; the caller deselects them first where the format allows.
    void ReleaseObjects()
    {
        RestoreContext();
        for (int* index : {&FCurrent.PenIndex, &FCurrent.BrushIndex, &FCurrent.FontIndex}) {
            if (*index >= 0)
                FWriter.DeleteObject(*index);
            *index = -1;
        }
    }

private:
    // What the file's context holds. An index of -1: none of our objects is selected (the
    // context's default object is).
    struct TContext {
        TPen Pen;
        TBrush Brush;
        TFont Font;
        int PenIndex = -1;
        int BrushIndex = -1;
        int FontIndex = -1;
        TColor TextColor = clBlack;
        TBkMode BkMode = TBkMode::bmOpaque;
        TColor BkColor = clWhite;
        TPenMode Rop = TPenMode::pmCopy;
        TFillMode FillMode = TFillMode::fmAlternate;
        int CharacterExtra = 0;
        std::optional<QPoint> Position;
    };

    static constexpr bool HasCharacterExtra = requires(TWriter & w) { w.SetTextCharacterExtra(0); };

    // The pen as an object: its raster mode is a separate setting of the context.
    static TPen PenObject(TPen pen)
    {
        pen.Mode = TPenMode::pmCopy;
        return pen;
    }

    // The font as an object: its colour is the context's text colour.
    static TFont FontObject(TFont font)
    {
        font.Color = clBlack;
        return font;
    }

    void ApplyPen(const TPen& pen)
    {
        const TPen object = PenObject(pen);
        if (FCurrent.PenIndex >= 0 && FCurrent.Pen == object)
            return;
        Replace(FCurrent.PenIndex,
                FWriter.CreatePen(static_cast<int>(object.Style), std::max(0, object.Width), object.Color));
        FCurrent.Pen = object;
    }

    void ApplyBrush(const TBrush& brush)
    {
        if (FCurrent.BrushIndex >= 0 && FCurrent.Brush == brush)
            return;
        const TGdiBrushStyle style = ToGdiBrushStyle(brush.Style);
        Replace(FCurrent.BrushIndex, FWriter.CreateBrush(style.Style, brush.Color, style.Hatch));
        FCurrent.Brush = brush;
    }

    void ApplyFont(const TFont& font)
    {
        const TFont object = FontObject(font);
        if (FCurrent.FontIndex < 0 || !(FCurrent.Font == object)) {
            Replace(FCurrent.FontIndex,
                    FWriter.CreateFont(object.Name, object.Height, object.Width, object.Angle, object.Weight,
                                       object.Italic, object.Underline, object.StrikeOut, object.Charset));
            FCurrent.Font = object;
        }
        if (FCurrent.TextColor != font.Color) {
            FWriter.SetTextColor(font.Color);
            FCurrent.TextColor = font.Color;
        }
    }

    void ApplyModes(const TCanvasState& state)
    {
        if (FCurrent.BkMode != state.BkMode) {
            FWriter.SetBkMode(static_cast<int>(state.BkMode));
            FCurrent.BkMode = state.BkMode;
        }
        if (FCurrent.BkColor != state.BkColor) {
            FWriter.SetBkColor(state.BkColor);
            FCurrent.BkColor = state.BkColor;
        }
        if (FCurrent.Rop != state.Pen.Mode) {
            FWriter.SetROP2(ToRop2(state.Pen.Mode));
            FCurrent.Rop = state.Pen.Mode;
        }
        if (FCurrent.FillMode != state.PolyFillMode) {
            FWriter.SetPolyFillMode(static_cast<int>(state.PolyFillMode));
            FCurrent.FillMode = state.PolyFillMode;
        }
        if constexpr (HasCharacterExtra) {
            if (FCurrent.CharacterExtra != state.CharacterExtra) {
                FWriter.SetTextCharacterExtra(state.CharacterExtra);
                FCurrent.CharacterExtra = state.CharacterExtra;
            }
        }
    }

    // Selects the fresh object in place of the one at index and deletes the old one, unless a
    // saved context still selects it.
    void Replace(int& index, int fresh)
    {
        FWriter.SelectObject(fresh);
        const int old = index;
        index = fresh;
        if (old >= 0 && !SelectedBySavedContext(old))
            FWriter.DeleteObject(old);
    }

    bool SelectedBySavedContext(int index) const
    {
        return FSaved && (FSaved->PenIndex == index || FSaved->BrushIndex == index || FSaved->FontIndex == index);
    }

    void DeleteUnlessSaved(int index, int savedIndex)
    {
        if (index >= 0 && index != savedIndex)
            FWriter.DeleteObject(index);
    }

    TWriter& FWriter;
    TContext FCurrent;
    std::optional<TContext> FSaved;
};

} // namespace kredix

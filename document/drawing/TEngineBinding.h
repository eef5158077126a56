#pragma once
// TEngineBinding: binds the document's draw engine to a canvas for the length of one drawing
// pass and gives it back to its resting binding (no canvas, the view's converters) when the pass
// ends, however it ends. Every drawing site (the surface repaint, exports, thumbnails,
// printing) draws inside one, so the engine never keeps a canvas that its owner has freed.

#include "document/drawing/TDrawingDocument.h"

namespace kredix {

class TEngineBinding {
public:
    // The canvas with the view's own converters.
    TEngineBinding(TDrawingDocument& document, TCanvas& canvas) : FDocument(document)
    {
        FDocument.BindDrawEngine(&canvas, false, nullptr, FDocument.ViewConverters());
    }
    // The canvas with converters of its own; printing and printBitmap serve the printing of
    // pictures.
    TEngineBinding(TDrawingDocument& document, TCanvas& canvas, TDrawConverters converters, bool printing = false,
                   QImage* printBitmap = nullptr)
        : FDocument(document)
    {
        FDocument.BindDrawEngine(&canvas, printing, printBitmap, std::move(converters));
    }
    ~TEngineBinding() { FDocument.RestEngine(); }
    TEngineBinding(const TEngineBinding&) = delete;
    TEngineBinding& operator=(const TEngineBinding&) = delete;

private:
    TDrawingDocument& FDocument;
};

} // namespace kredix

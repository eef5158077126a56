#pragma once
// TRichText: a box of formatted text. The content is kept as the Rich Text Format bytes it was
// read or edited as (written back unchanged, so stored rich text never degrades) and as a text
// document laid out from them; at every draw it is rendered into an enhanced metafile of four
// units per millimetre, stretched into the box and turned with it. A box of a drawing starts
// with a one-line default text; a ghost (no drawing) has no content. A TRectangle otherwise.
// Owns its text document and metafile.

#include "model/figures/basic/TRectangle.h"
#include "platform/metafile/TMetafile.h"

#include <QByteArray>

#include <memory>

class QTextDocument;

namespace kredix {

class TRichText : public TRectangle {
public:
    static constexpr std::uint8_t kTagContent = 150;
    // Point size of the default text.
    static constexpr int kDefaultPointSize = 10;

    explicit TRichText(const TFigureArgs& args);
    ~TRichText() override;

    static const TFigureClass& Class();
    const TFigureClass& GetClass() const override { return Class(); }

    static std::unique_ptr<TRichText> Create(TLayer* layer, TFigureHost* drawing, std::uint8_t real, TDoublePoint p1,
                                             TDoublePoint p3, const TFigurePen& pen, const TFigureBrush& brush);

    // The content as Rich Text Format; empty without a drawing.
    const QByteArray& GetContent() const { return FContent; }
    // Replaces the content (of a box with a drawing; a ghost keeps none).
    void SetContent(const QByteArray& rtf);
    // The document laid out from the content; nullptr without a drawing.
    const QTextDocument* GetDocument() const { return FDocument.get(); }
    // The rendering of the last draw.
    const TMetafile& GetMetafile() const { return FMetafile; }

    void Initialize() override;
    // Opens the rich-text editor on the content; false without a drawing or an editor.
    bool EditContent() override;
    bool HitTest(double x, double y) const override;
    std::unique_ptr<TFigure> Clone() const override;
    void Draw(TLMDrawEngine& engine, bool grayed) override;
    void DrawGuides(TLMDrawEngine& engine) override;
    void SaveToStream(TRecordWriter& writer) const override;
    // Tag 150, and the brush of the rectangle's part (which a box without it would lose).
    void ReadProperty(const TRecordField& field) override;

private:
    QByteArray FContent;
    std::unique_ptr<QTextDocument> FDocument;
    TMetafile FMetafile;
};

// The content of a new rich-text box: the default text at the default size, as RTF.
QByteArray DefaultRichTextContent();

} // namespace kredix

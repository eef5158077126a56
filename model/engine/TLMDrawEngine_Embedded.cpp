// TLMDrawEngine: rich text and embedded objects rendered onto a canvas (the metafile canvas of a
// rich-text or OLE box figure). Rich text is laid out by Qt's text layout and drawn as runs of
// text in canvas fonts, so that a metafile keeps it as text records.

#include "model/engine/TLMDrawEngine.h"

#include "model/figures/TMFSOle.h"
#include "model/geometry/Geometry.h"
#include "platform/system/TPlatformTexts.h"

#include <QAbstractTextDocumentLayout>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QTextOption>
#include <algorithm>
#include <memory>

namespace kredix {

namespace {

constexpr double kPointsPerInch = 72.0;
constexpr double kMetresPerInch = 0.0254;
// Super- and subscripts are set at two thirds of their font's size.
constexpr int kScriptShrinkNum = 2;
constexpr int kScriptShrinkDen = 3;

// Placeholder of an embedded object: a light box, its frame and diagonals in grey.
constexpr TColor kPlaceholderFill = 0xF0F0F0;
constexpr TColor kPlaceholderLine = 0x808080;

// The canvas attributes that rendering changes, given back afterwards.
class TCanvasTextState {
public:
    explicit TCanvasTextState(TCanvas& canvas)
        : FCanvas(canvas)
        , FPen(canvas.Pen())
        , FBrush(canvas.Brush())
        , FFont(canvas.Font())
        , FBkMode(canvas.BkMode())
        , FBkColor(canvas.BkColor())
        , FExtra(canvas.TextCharacterExtra())
    {}
    ~TCanvasTextState()
    {
        FCanvas.SetPen(FPen);
        FCanvas.SetBrush(FBrush);
        FCanvas.SetFont(FFont);
        FCanvas.SetBkMode(FBkMode);
        FCanvas.SetBkColor(FBkColor);
        FCanvas.SetTextCharacterExtra(FExtra);
    }
    TCanvasTextState(const TCanvasTextState&) = delete;
    TCanvasTextState& operator=(const TCanvasTextState&) = delete;

private:
    TCanvas& FCanvas;
    TPen FPen;
    TBrush FBrush;
    TFont FFont;
    TBkMode FBkMode;
    TColor FBkColor;
    int FExtra;
};

// One text run: the characters between two layout breaks of one fragment on one line.
struct TTextRun {
    int Start = 0; // in the block
    int Length = 0;
};

bool IsRunBreak(QChar c, bool justified)
{
    return c == QLatin1Char('\t') || c == QChar::LineSeparator || c == QChar::ParagraphSeparator
           || c == QChar::ObjectReplacementCharacter || c == QChar::Nbsp || (justified && c == QLatin1Char(' '));
}

// The runs of text[from, to) of a block, split where the layout places characters apart
// (tabs, breaks, objects, and in justified paragraphs the stretched spaces).
std::vector<TTextRun> SplitRuns(const QString& blockText, int from, int to, bool justified)
{
    std::vector<TTextRun> runs;
    int start = from;
    for (int i = from; i <= to; ++i) {
        if (i < to && !IsRunBreak(blockText[i], justified))
            continue;
        if (i > start)
            runs.push_back({start, i - start});
        start = i + 1;
    }
    return runs;
}

// The canvas font of a character format laid out at the given resolution.
TFont CanvasFontOf(const QTextCharFormat& format, const QFont& defaultFont, int dpi)
{
    const QFont qfont = format.font().resolve(defaultFont);
    const double em = qfont.pixelSize() > 0 ? qfont.pixelSize() : qfont.pointSizeF() * dpi / kPointsPerInch;
    int height = std::max(1, RoundHalfEven(em));
    const QTextCharFormat::VerticalAlignment align = format.verticalAlignment();
    if (align == QTextCharFormat::AlignSuperScript || align == QTextCharFormat::AlignSubScript)
        height = std::max(1, height * kScriptShrinkNum / kScriptShrinkDen);
    TFont font;
    font.Name = qfont.family();
    font.Height = -height;
    font.Weight = qfont.weight();
    font.Italic = qfont.italic();
    font.Underline = qfont.underline();
    font.StrikeOut = qfont.strikeOut();
    const QBrush foreground = format.foreground();
    font.Color = foreground.style() == Qt::NoBrush ? clBlack : FromQColor(foreground.color());
    return font;
}

// Baseline shift of super- and subscripts, from the cell height of their reduced font.
int ScriptShift(QTextCharFormat::VerticalAlignment align, const TTextMetrics& metrics)
{
    if (align == QTextCharFormat::AlignSuperScript)
        return -metrics.Height / 2;
    if (align == QTextCharFormat::AlignSubScript)
        return metrics.Height / 6;
    return 0;
}

// Draws the runs of one fragment on one line; origin is the block layout's position on the
// canvas and baseline the line's baseline there.
void DrawFragmentRuns(TCanvas& canvas, const QTextLine& line, const QTextFragment& fragment, const QString& blockText,
                      int blockStart, bool justified, const QFont& defaultFont, int dpi, QPointF origin,
                      double baseline)
{
    const int fragStart = fragment.position() - blockStart;
    const int from = std::max(fragStart, line.textStart());
    const int to = std::min(fragStart + fragment.length(), line.textStart() + line.textLength());
    if (from >= to)
        return;
    const QTextCharFormat format = fragment.charFormat();
    const TFont font = CanvasFontOf(format, defaultFont, dpi);
    canvas.SetFont(font);
    const TTextMetrics metrics = canvas.GetTextMetrics();
    const QBrush background = format.background();
    const bool opaque = background.style() != Qt::NoBrush;
    canvas.SetBkMode(opaque ? TBkMode::bmOpaque : TBkMode::bmTransparent);
    if (opaque)
        canvas.SetBkColor(FromQColor(background.color()));
    const int top = RoundHalfEven(baseline) + ScriptShift(format.verticalAlignment(), metrics) - metrics.Ascent;
    for (const TTextRun& run : SplitRuns(blockText, from, to, justified)) {
        const int x = RoundHalfEven(origin.x() + line.cursorToX(run.Start));
        canvas.TextOut(x, top, blockText.mid(run.Start, run.Length));
    }
}

// A copy of the document laid out across width pixels at dpi; device gives the resolution and
// must outlive the copy's layout.
std::unique_ptr<QTextDocument> LaidOutCopy(const QTextDocument& document, double width, QImage& device)
{
    std::unique_ptr<QTextDocument> copy(document.clone());
    copy->documentLayout()->setPaintDevice(&device);
    QFont font = copy->defaultFont();
    font.setKerning(false);
    copy->setDefaultFont(font);
    QTextOption option = copy->defaultTextOption();
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    copy->setDefaultTextOption(option);
    copy->setDocumentMargin(0);
    copy->setTextWidth(width);
    return copy;
}

} // namespace

// The rectangle of a render call in canvas pixels, corners in ascending order; false when it
// asks for millimetres and the engine is unbound.
bool TLMDrawEngine::RenderRect(double x1, double y1, double x2, double y2, bool convert, TRect& rect) const
{
    if (convert) {
        if (!HasConverters())
            return false;
        FConverters.WorldToScreen(x1, y1);
        FConverters.WorldToScreen(x2, y2);
    }
    const TRect box = BoundedBox(std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2));
    rect = {box.Left, box.Top, box.Right, box.Bottom};
    return true;
}

void TLMDrawEngine::RenderRichText(const QTextDocument* document, TCanvas& canvas, double x1, double y1, double x2,
                                   double y2, bool convert)
{
    TRect rect;
    if (!document || !RenderRect(x1, y1, x2, y2, convert, rect) || rect.IsEmpty())
        return;
    QImage device(1, 1, QImage::Format_RGB32);
    device.setDotsPerMeterX(RoundHalfEven(kRichTextDpi / kMetresPerInch));
    device.setDotsPerMeterY(RoundHalfEven(kRichTextDpi / kMetresPerInch));
    const std::unique_ptr<QTextDocument> laidOut = LaidOutCopy(*document, rect.Width(), device);
    const TCanvasTextState keep(canvas);
    canvas.SetTextCharacterExtra(0);
    for (QTextBlock block = laidOut->begin(); block.isValid(); block = block.next()) {
        const QTextLayout* layout = block.layout();
        if (!layout)
            continue;
        const QPointF origin = QPointF(rect.Left, rect.Top) + layout->position();
        const bool justified = (block.blockFormat().alignment() & Qt::AlignJustify) != 0;
        const QString text = block.text();
        for (int i = 0; i < layout->lineCount(); ++i) {
            const QTextLine line = layout->lineAt(i);
            // Like a formatted page, the rectangle takes whole lines only; the rest is cut off.
            if (origin.y() + line.y() + line.height() > rect.Bottom)
                return;
            const double baseline = origin.y() + line.y() + line.ascent();
            for (auto it = block.begin(); !it.atEnd(); ++it)
                DrawFragmentRuns(canvas, line, it.fragment(), text, block.position(), justified, laidOut->defaultFont(),
                                 kRichTextDpi, origin, baseline);
        }
    }
}

void TLMDrawEngine::RenderOle(const TMFSOle* ole, TCanvas& canvas, double x1, double y1, double x2, double y2,
                              bool convert)
{
    TRect rect;
    if (!ole || !ole->HasObject() || !RenderRect(x1, y1, x2, y2, convert, rect) || rect.IsEmpty())
        return;
    const TCanvasTextState keep(canvas);
    canvas.SetPen({kPlaceholderLine, 1, TPenStyle::psSolid, TPenMode::pmCopy});
    canvas.SetBrush({kPlaceholderFill, TBrushStyle::bsSolid});
    canvas.Rectangle(rect.Left, rect.Top, rect.Right, rect.Bottom);
    const int right = rect.Right - 1;
    const int bottom = rect.Bottom - 1;
    canvas.MoveTo(rect.Left, rect.Top);
    canvas.LineTo(right, bottom);
    canvas.MoveTo(right, rect.Top);
    canvas.LineTo(rect.Left, bottom);
    TFont font;
    font.Color = kPlaceholderLine;
    canvas.SetFont(font);
    canvas.SetTextCharacterExtra(0);
    const QSize extent = canvas.TextExtent(texts::OlePlaceholderCaption);
    if (extent.width() + 4 > rect.Width() || extent.height() + 4 > rect.Height())
        return;
    canvas.SetBkMode(TBkMode::bmOpaque);
    canvas.SetBkColor(kPlaceholderFill);
    canvas.TextOut(rect.Left + (rect.Width() - extent.width()) / 2, rect.Top + (rect.Height() - extent.height()) / 2,
                   texts::OlePlaceholderCaption);
}

} // namespace kredix

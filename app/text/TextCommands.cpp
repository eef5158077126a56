#include "app/text/TextCommands.h"

#include "app/import/GeneratedText.h"
#include "app/import/TProgressForm.h"
#include "app/text/StrokesToMacro.h"
#include "document/drawing/TDrawingDocument.h"
#include "model/figures/TMoveGroup.h"
#include "platform/glyph/TTTFToVectorConverter.h"
#include "platform/system/TTextCodec.h"

#include <QFileInfo>
#include <QScopeGuard>

#include <cmath>

namespace kdraw {

using namespace kredix;

namespace {

constexpr int kNormalWeight = 400;
constexpr int kBoldWeight = 700;

std::optional<glyph::TStrokeCollection> StrokesOf(const TTrueTypeText& request)
{
    glyph::TTTFToVectorConverter converter;
    TFont font = converter.GetFont();
    font.Name = request.FontName;
    font.Weight = request.Bold ? kBoldWeight : kNormalWeight;
    font.Italic = request.Italic;
    converter.SetFont(font);
    converter.SetPrecision(request.Precision);
    return converter.ConvertText(request.Text);
}

bool Drawable(const TTrueTypeText& request)
{
    return !request.Text.isEmpty() && request.Text != QLatin1String(" ") && std::isfinite(request.Size)
           && request.Size >= kMinTextSize && request.Size <= kMaxTextSize;
}

// The block of the file inserted at the pen; nullptr when there is none or it is no block.
TFigurePtr InsertLetter(TDrawingDocument& drawing, const QString& fileName, double x, double y)
{
    if (!QFileInfo(fileName).isFile())
        return nullptr;
    return drawing.InsertBlockwithFileName(0, fileName, x, y);
}

// Moves the block so that its least X and greatest Y lie on the pen; its width.
double PlaceLetter(TFigure& block, double x, double y)
{
    const TDoubleRect box = block.GetBoundsRect();
    TFigure* const moved[] = {&block};
    MoveFigures(moved, x - box.Left, y - box.Bottom);
    return box.Right - box.Left;
}

} // namespace

std::vector<TFigurePtr> WriteTrueTypeText(TDrawingDocument& drawing, const TTrueTypeText& request,
                                          TProgressForm* progress)
{
    if (!Drawable(request))
        return {};
    const std::optional<glyph::TStrokeCollection> strokes = StrokesOf(request);
    if (!strokes)
        return {};
    const TPageFrame page = drawing.GetPageFrame();
    const std::string text = StrokesToMacro(*strokes, {request.Size, page.VerticalZero != 0, page.WorkHeight});
    if (text.empty())
        return {};
    const auto closeProgress = qScopeGuard([progress] {
        if (progress)
            progress->Finish();
    });
    if (progress) {
        progress->Start(QString(), strokes->ContourCount());
        progress->SetPosition(strokes->ContourCount());
    }
    const TUndoCommand command(drawing);
    std::vector<TFigurePtr> drawn = RunGeneratedText(drawing, text);
    drawing.Refresh();
    return drawn;
}

std::optional<QString> LetterFileName(const QString& blockDirectory, const QString& prefix, QChar character)
{
    char code = 0;
    ToCp1250(QStringView(&character, 1), &code);
    if (code == '?' && character != QLatin1Char('?'))
        return std::nullopt;
    return blockDirectory + prefix + QString::number(static_cast<unsigned char>(code)) + QStringLiteral(".lmb");
}

TFigurePtr WriteLetterBlockText(TDrawingDocument& drawing, const TLetterBlockText& request)
{
    if (request.Text.isEmpty())
        return nullptr;
    const TUndoCommand command(drawing);
    drawing.DeSelectAll(0);
    std::vector<TFigurePtr> letters;
    double x = request.X;
    for (const QChar character : request.Text) {
        if (character == QLatin1Char(' ')) {
            x += request.Blank;
            continue;
        }
        const std::optional<QString> fileName = LetterFileName(drawing.BlockDirectory(), request.Prefix, character);
        const TFigurePtr letter = fileName ? InsertLetter(drawing, *fileName, x, request.Y) : nullptr;
        if (!letter)
            continue;
        x += PlaceLetter(*letter, x, request.Y) + request.Gap;
        letters.push_back(letter);
    }
    drawing.DeSelectAll(0);
    if (letters.empty()) {
        drawing.Refresh();
        return nullptr;
    }
    drawing.SelectFigures(letters);
    const int group = drawing.IndexOfFigure(TFigure::FromHandle(drawing.GroupSelection()));
    drawing.Refresh();
    return group < 0 ? nullptr : drawing.Figures()[std::size_t(group)];
}

} // namespace kdraw

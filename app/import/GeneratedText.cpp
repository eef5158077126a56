#include "app/import/GeneratedText.h"

#include "document/drawing/TDrawingDocument.h"

#include <algorithm>

namespace kdraw {

using namespace kredix;

QStringList MacroLines(std::string_view text)
{
    QStringList lines;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find("\r\n", start);
        if (end == std::string_view::npos)
            end = text.size();
        lines.append(QString::fromLatin1(text.data() + start, qsizetype(end - start)));
        start = end + 2;
    }
    return lines;
}

// The drawing commands insert each figure through the drawing's insert operation; the command
// around the run makes their insert steps one.
std::vector<TFigurePtr> RunGeneratedText(TDrawingDocument& drawing, std::string_view text)
{
    const TUndoCommand command(drawing);
    const TRefreshHold hold(drawing);
    const std::size_t before = drawing.Figures().size();
    drawing.RunMacro(MacroLines(text));
    const std::vector<TFigurePtr>& figures = drawing.Figures();
    return std::vector<TFigurePtr>(figures.begin() + std::ptrdiff_t(std::min(before, figures.size())), figures.end());
}

} // namespace kdraw

#include "app/import/GeneratedText.h"

#include "document/drawing/TDrawingDocument.h"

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

namespace {

// Undo recording back as it was; the figures added behind the first `before` as one insert step.
std::vector<TFigurePtr> RecordAdded(TDrawingDocument& drawing, std::size_t before, bool recordUndo)
{
    drawing.SetRecordUndo(recordUndo);
    drawing.SetModified(true);
    const std::vector<TFigurePtr>& figures = drawing.Figures();
    if (figures.size() <= before)
        return {};
    std::vector<TFigurePtr> added(figures.begin() + std::ptrdiff_t(before), figures.end());
    drawing.RecordInsertUndo(added);
    return added;
}

} // namespace

std::vector<TFigurePtr> RunGeneratedText(TDrawingDocument& drawing, std::string_view text)
{
    const std::size_t before = drawing.Figures().size();
    const bool recordUndo = drawing.GetRecordUndo();
    drawing.SetRecordUndo(false);
    try {
        drawing.RunMacro(MacroLines(text));
    } catch (...) {
        RecordAdded(drawing, before, recordUndo);
        throw;
    }
    return RecordAdded(drawing, before, recordUndo);
}

} // namespace kdraw

#include "app/import/GeneratedText.h"

#include "document/drawing/TDrawingDocument.h"
#include "document/drawing/TScriptRunStep.h"
#include "macro/TMacroTexts.h"

#include <algorithm>

namespace kdraw {

using namespace kredix;

// The list is sized once: a text of hundreds of thousands of lines would otherwise be moved to
// larger lists again and again while it is read.
QStringList MacroLines(std::string_view text)
{
    QStringList lines;
    lines.reserve(qsizetype(std::count(text.begin(), text.end(), '\n')) + 1);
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

// Statements per program. Programs of a few thousand statements keep the compiler and the machine
// in memory they have already touched; one program of a whole large file made them fill tens of
// megabytes of fresh memory and ran a third slower.
constexpr qsizetype kStatementsPerRun = 2000;

// A generated text is "begin", one statement per line and "end.". Its statements run in order,
// kStatementsPerRun at a time, each piece as a program of its own: what a statement leaves for
// the next one (the pen colour, the point array) is kept by the drawing and the drawing commands,
// not by the program. A piece that fails throws, so the pieces after it do not run.
void RunInPieces(TDrawingDocument& drawing, const QStringList& lines)
{
    const qsizetype last = lines.size() - 1;
    if (last < 1 || lines.front() != QLatin1String("begin") || lines.back() != QLatin1String("end.")) {
        drawing.RunMacro(lines);
        return;
    }
    qsizetype at = 1;
    do {
        const qsizetype count = std::min(kStatementsPerRun, last - at);
        QStringList piece{lines.front()};
        piece.append(lines.mid(at, count));
        piece.append(lines.back());
        drawing.RunMacro(piece);
        at += count;
    } while (at < last);
}

} // namespace

// The drawing commands insert each figure through the drawing's insert operation; the command
// around the run makes their insert steps one. The pieces are runs within one run, so that the stop
// window comes after a second of the whole text and "Przerwij" ends all of it.
std::vector<TFigurePtr> RunGeneratedText(TDrawingDocument& drawing, std::string_view text)
{
    const TUndoCommand command(drawing);
    const TRefreshHold hold(drawing);
    const std::size_t before = drawing.Figures().size();
    RunScriptStep(&drawing, RunText::OfGeneratedText, [&] { RunInPieces(drawing, MacroLines(text)); });
    const std::vector<TFigurePtr>& figures = drawing.Figures();
    return std::vector<TFigurePtr>(figures.begin() + std::ptrdiff_t(std::min(before, figures.size())), figures.end());
}

} // namespace kdraw

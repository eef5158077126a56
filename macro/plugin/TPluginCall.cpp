#include "macro/plugin/TPluginCall.h"

#include "document/drawing/TLMDrawing.h"
#include "document/drawing/TPluginVerbState.h"
#include "document/drawing/TScriptComponent.h"
#include "macro/plugin/PluginExportTexts.h"
#include "platform/system/Exception.h"

#include <QCoreApplication>
#include <QThread>

namespace kredix::plugin {

namespace {

bool OnWindowThread()
{
    const QCoreApplication* application = QCoreApplication::instance();
    return application != nullptr && QThread::currentThread() == application->thread();
}

} // namespace

TDrawingDocument* CallableDrawing()
{
    if (!OnWindowThread() || PluginVerbFailed())
        return nullptr;
    return ActiveDrawing();
}

void NoteCurrentException()
{
    if (TRunWatch::StopRequested()) {
        NotePluginStop();
        return;
    }
    try {
        throw;
    } catch (const Exception& e) {
        NotePluginError(e.Message());
    } catch (const std::exception& e) {
        NotePluginError(QString::fromUtf8(e.what()));
    } catch (...) {
        NotePluginError(texts::kPluginUnknownError);
    }
}

TLMDrawing* ViewOf(TDrawingDocument& drawing)
{
    return dynamic_cast<TLMDrawing*>(drawing.View());
}

QString TextArg(const char* text)
{
    return text == nullptr ? QString() : QString::fromUtf8(text);
}

TFigurePtr FigureArg(const TDrawingDocument& drawing, LmFigure handle)
{
    if (handle <= 0)
        return nullptr;
    TFigure* figure = TFigure::FromHandle(THandle(handle));
    const int index = drawing.IndexOfFigure(figure);
    return index < 0 ? nullptr : drawing.Figures()[std::size_t(index)];
}

LmFigure FigureResult(const TFigure* figure)
{
    return figure == nullptr ? 0 : LmFigure(figure->GetHandle());
}

std::vector<TFigurePtr> SelectedFigures(const TDrawingDocument& drawing)
{
    std::vector<TFigurePtr> selected;
    for (const TFigurePtr& figure : drawing.Figures())
        if (figure->GetSelected())
            selected.push_back(figure);
    return selected;
}

TFigurePtr SelectedFigure(const TDrawingDocument& drawing, std::int32_t index)
{
    const std::vector<TFigurePtr> selection = SelectedFigures(drawing);
    if (index < 0 || std::size_t(index) >= selection.size())
        throw Exception(texts::kListIndexOutOfBounds.arg(index));
    return selection[std::size_t(index)];
}

} // namespace kredix::plugin

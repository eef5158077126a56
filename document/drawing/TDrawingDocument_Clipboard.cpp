// TDrawingDocument: copy, cut and paste of figures through the system clipboard, in the
// drawing's own figure format (see ClipboardFormat). Other formats of the copied selection
// (pictures for other programs) come from OnCopyPictures.

#include "document/drawing/TDrawingDocument.h"

#include "model/records/TRecordReader.h"
#include "model/records/TRecordWriter.h"

#include <QClipboard>
#include <QGuiApplication>

namespace kredix {

namespace {

QClipboard* SystemClipboard()
{
    return qobject_cast<QGuiApplication*>(QCoreApplication::instance()) ? QGuiApplication::clipboard() : nullptr;
}

} // namespace

const QString& TDrawingDocument::ClipboardFormat()
{
    static const QString format = QStringLiteral("application/x-lumera-figure");
    return format;
}

QByteArray TDrawingDocument::SelectionClipboardData()
{
    std::vector<TFigurePtr> figures;
    CollectSelectedFigures(&figures);
    QByteArray data;
    if (figures.empty())
        return data;
    TRecordWriter writer(data);
    writer.WriteInt32(static_cast<std::int32_t>(figures.size()));
    for (const TFigurePtr& figure : figures) {
        const qsizetype mark = writer.BeginLength();
        figure->SaveToStream(writer);
        writer.EndLength(mark);
    }
    return data;
}

// The clipboard is replaced only when something is selected. No undo, no repaint.
void TDrawingDocument::CopyToClipBoard()
{
    QClipboard* clipboard = SystemClipboard();
    const QByteArray figures = SelectionClipboardData();
    if (!clipboard || figures.isEmpty())
        return;
    auto* data = new QMimeData; // the clipboard takes it
    data->setData(ClipboardFormat(), figures);
    if (OnCopyPictures)
        OnCopyPictures(*this, *data);
    clipboard->setMimeData(data);
}

void TDrawingDocument::CutToClipBoard()
{
    CopyToClipBoard();
    RemoveSelection();
    SetModified(true);
}

void TDrawingDocument::PasteFromClipBoard(int layerIndex)
{
    QClipboard* clipboard = SystemClipboard();
    const QMimeData* data = clipboard ? clipboard->mimeData() : nullptr;
    if (!data || !data->hasFormat(ClipboardFormat()))
        return;
    const QByteArray bytes = data->data(ClipboardFormat());
    if (bytes.isEmpty())
        return;
    PasteFigureData(bytes, layerIndex);
}

void TDrawingDocument::PasteFigureData(QByteArrayView data, int layerIndex)
{
    TLayer* layer = GetLayer(layerIndex);
    TRecordReader reader(data);
    TInsertUndo step;
    const bool whole = ReadCountedRecords(reader, [&](QByteArrayView record) {
        TFigurePtr figure = CreateFigureFromStream(record, FLayers.front().get(), this, 1);
        if (!figure)
            return;
        if (layer)
            figure->SetLayer(layer);
        figure->GetName();
        figure->Select();
        FFigures.push_back(figure);
        step.Figures.push_back(std::move(figure));
        if (OnObjectInserted)
            OnObjectInserted();
    });
    FHasSelection = FHasSelection || !step.Figures.empty();
    if (FRecordUndo && !step.Figures.empty())
        AddUndoAction(std::move(step));
    if (!whole)
        ReportBadData();
    Refresh();
    SetModified(true);
}

} // namespace kredix

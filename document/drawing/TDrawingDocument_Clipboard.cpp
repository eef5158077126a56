// TDrawingDocument: copy, cut and paste of figures through the system clipboard, in the
// drawing's own figure format (see ClipboardFormat), with the selection as an enhanced and a
// placeable Windows metafile beside it for programs that paste pictures; a metafile picture of
// another program is pasted as figures.

#include "document/drawing/TDrawingDocument.h"

#include "document/import/TMetafileImport.h"
#include "model/records/TRecordReader.h"
#include "model/records/TRecordWriter.h"
#include "platform/metafile/TMetafile.h"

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
    AddSelectionPictures(*data);
    clipboard->setMimeData(data);
}

void TDrawingDocument::CutToClipBoard()
{
    CopyToClipBoard();
    RemoveSelection();
    MarkChangedWithUndo();
}

// The drawing's own figure data first; without it a metafile picture another program placed (an
// enhanced one, else a placeable or plain Windows one) becomes figures on layer 0, grouped.
void TDrawingDocument::PasteFromClipBoard(int layerIndex)
{
    QClipboard* clipboard = SystemClipboard();
    const QMimeData* data = clipboard ? clipboard->mimeData() : nullptr;
    if (!data)
        return;
    if (!data->hasFormat(ClipboardFormat())) {
        PasteMetafilePicture(*data);
        return;
    }
    const QByteArray bytes = data->data(ClipboardFormat());
    if (bytes.isEmpty())
        return;
    PasteFigureData(bytes, layerIndex);
}

// A picture the platform's reader refuses is not pasted.
void TDrawingDocument::PasteMetafilePicture(const QMimeData& data)
{
    for (const char* type : {kEmfMimeType, kWmfMimeType}) {
        if (!data.hasFormat(QLatin1String(type)))
            continue;
        TMetafile metafile;
        if (metafile.LoadFromBytes(data.data(QLatin1String(type))) != TMetafileError::meNone)
            continue;
        ImportMetafile(*this, 0, metafile);
        Refresh();
        MarkChangedWithUndo();
        return;
    }
}

void TDrawingDocument::PasteFigureData(QByteArrayView data, int layerIndex)
{
    TLayer* layer = GetLayer(layerIndex);
    TRecordReader reader(data);
    std::vector<TFigurePtr> pasted;
    const bool whole = ReadCountedRecords(reader, [&](QByteArrayView record) {
        TFigurePtr figure = CreateFigureFromStream(record, FLayers.front().get(), this, 1);
        if (!figure)
            return true;
        if (!figure->ReadWhole())
            return false;
        if (layer)
            figure->SetLayer(layer);
        figure->GetName();
        pasted.push_back(std::move(figure));
        return true;
    });
    InsertFigures(pasted, {.Select = true});
    if (!whole)
        ReportBadData();
    Refresh();
    MarkChangedWithUndo();
}

} // namespace kredix

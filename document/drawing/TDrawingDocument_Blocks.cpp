// TDrawingDocument: block files. A block file is exactly one figure record of class TBlock.

#include "document/drawing/TDrawingDocument.h"

#include "document/drawing/TDrawingTexts.h"
#include "model/figures/TBlock.h"
#include "model/records/TDrawingFileFormat.h"
#include "model/records/TRecordWriter.h"
#include "platform/system/SafeFileRead.h"
#include "platform/system/SafeFileWrite.h"
#include "platform/system/TPromptService.h"

#include <QFileInfo>

#include <cstring>

namespace kredix {

namespace {

// The block's name: the file name without its folder and its last four characters (".lmb").
QString BlockNameOf(const QString& fileName)
{
    const QString name = QFileInfo(fileName).fileName();
    return name.left(std::max<qsizetype>(name.size() - 4, 0));
}

// True when every member names the same layer (vacuously for no members).
bool MembersShareALayer(const TFigureGrp& block)
{
    const auto& members = block.Children();
    return std::all_of(members.begin(), members.end(),
                       [&](const TFigurePtr& member) { return member->GetLayer() == members.front()->GetLayer(); });
}

} // namespace

// A temporary block shares the figure (or a group's members); the drawing stays as it was.
void TDrawingDocument::MakeSelectionBlock(const QString& fileName)
{
    if (Selection().size() > 1) {
        Prompts().MessageDlg(texts::kUngroupedBlock, TMsgDlgType::mtError, mbOKOnly);
        return;
    }
    if (Selection().empty())
        return;
    const TFigurePtr& figure = Selection().front();
    std::unique_ptr<TBlock> block = TFigure::Make<TBlock>(nullptr, 1, this);
    if (const auto* group = dynamic_cast<const TFigureGrp*>(figure.get())) {
        for (const TFigurePtr& member : group->Children())
            block->AddFigure(member);
        block->SetCommonPart(group->GetCommonPart());
    } else {
        block->AddFigure(figure);
    }
    block->SetBlockName(BlockNameOf(fileName));
    QByteArray record;
    TRecordWriter writer(record);
    block->SaveToStream(writer);
    QString error;
    if (!WriteFileSafely(fileName, record, &error))
        Prompts().ShowError(texts::kCannotSave.arg(fileName, error));
}

// A file that cannot be read, does not start with the signature or holds a damaged block is
// reported with its name and inserts nothing; the drawing stays as it was, Modified too.
TFigurePtr TDrawingDocument::InsertBlockwithFileName(int layerIndex, const QString& fileName, double x, double y)
{
    QByteArray bytes;
    QString reason;
    if (!ReadFileSafely(fileName, bytes, &reason)) {
        Prompts().ShowError(CannotReadFileMessage(fileName, reason));
        return nullptr;
    }
    TFigurePtr inserted;
    if (bytes.startsWith(QByteArrayView(kBlockFileSignature)))
        inserted = InsertBlockFromStream(IsLayerIndex(layerIndex) ? layerIndex : 0, bytes, x, y);
    if (!inserted)
        Prompts().ShowError(CannotReadFileMessage(fileName, texts::kReasonBadData));
    Refresh();
    return inserted;
}

// The block's corners are converted into this drawing's, its bounds centred on (x, y); it comes
// on top, selected, named after its block name and handle, as one insert step. Its members move
// to the target layer when they all share one. A record that is no block or does not read whole
// inserts nothing.
TFigurePtr TDrawingDocument::InsertBlockFromStream(int layerIndex, QByteArrayView record, double x, double y)
{
    TLayer* layer = GetLayer(IsLayerIndex(layerIndex) ? layerIndex : 0);
    std::unique_ptr<TFigure> figure = CreateFigureFromStream(record, layer, this, 1);
    if (!dynamic_cast<TBlock*>(figure.get()) || !figure->ReadWhole())
        return nullptr;
    std::shared_ptr<TBlock> shared(static_cast<TBlock*>(figure.release()));
    shared->ZeroChanged(shared->GetStoredVerticalZero(), shared->GetStoredHorizontalZero());
    const TDoubleRect box = shared->GetBoundsRect();
    shared->Move(x - (box.Left + box.Right) / 2.0, y - (box.Top + box.Bottom) / 2.0);
    shared->SetLayer(layer);
    shared->SetName(shared->GetBlockName() + QString::number(shared->GetHandle()));
    if (MembersShareALayer(*shared))
        for (const TFigurePtr& member : shared->Children())
            member->SetLayer(layer);
    InsertFigure(shared, {.Select = true});
    return shared;
}

} // namespace kredix

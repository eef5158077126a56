#include "model/figures/TLayer.h"

#include "model/records/TRecordReader.h"
#include "model/records/TRecordWriter.h"

namespace kredix {

TLayer::TLayer(const QString& name) : FHandle(HandleTable().Add(this))
{
    SetName(name);
}

TLayer::~TLayer()
{
    HandleTable().Remove(FHandle);
}

THandleTable<TLayer>& TLayer::HandleTable()
{
    static THandleTable<TLayer> table;
    return table;
}

TLayer* TLayer::FromHandle(THandle handle)
{
    return HandleTable().Find(handle);
}

void TLayer::SetName(const QString& name)
{
    FName = name.left(kMaxNameLength);
}

std::unique_ptr<TLayer> TLayer::CreateFromStream(QByteArrayView record, TLMDrawEngine* engine)
{
    auto layer = std::make_unique<TLayer>();
    layer->FEngine = engine;
    TRecordReader reader(record);
    TRecordField field;
    while (reader.Next(field)) {
        if (field.Tag == kTagState && field.AsByte() <= static_cast<std::uint8_t>(TLayerState::lsGrayed))
            layer->FState = static_cast<TLayerState>(field.AsByte());
        else if (field.Tag == kTagName)
            layer->SetName(field.AsString());
    }
    return layer;
}

bool TLayer::IsWholeRecord(QByteArrayView record)
{
    TRecordReader reader(record);
    TRecordField field;
    int names = 0;
    int states = 0;
    while (reader.Next(field)) {
        if (field.Tag == kTagName)
            ++names;
        else if (field.Tag == kTagState && field.AsByte() <= static_cast<std::uint8_t>(TLayerState::lsGrayed))
            ++states;
        else
            return false;
    }
    return !reader.Truncated() && names == 1 && states == 1;
}

void TLayer::SaveToStream(TRecordWriter& writer) const
{
    writer.WriteStringTag(kTagName, FName);
    writer.WriteByteTag(kTagState, static_cast<std::uint8_t>(FState));
}

} // namespace kredix

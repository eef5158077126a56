#include "model/figures/TBlock.h"

#include "model/records/TRecordField.h"
#include "model/records/TRecordWriter.h"

namespace kredix {

namespace {

class TBlockClass : public TFigureClassOf<TBlock> {
public:
    TBlockClass() : TFigureClassOf<TBlock>(QStringLiteral("TBlock")) {}
    const TFigureClass* ParentClass() const override { return &TFigureGrp::Class(); }
};

} // namespace

const TFigureClass& TBlock::Class()
{
    static const TBlockClass descriptor;
    return descriptor;
}

QString TBlock::GetName()
{
    SetName(FBlockName + QString::number(GetHandle()));
    for (const auto& member : Children())
        member->GetName();
    return Name();
}

void TBlock::ResetClassProperties()
{
    TFigureGrp::ResetClassProperties();
    FBlockName.clear();
    FFieldsRead = 0;
    FStoredVerticalZero = 0;
    FStoredHorizontalZero = 0;
}

void TBlock::SaveToStream(TRecordWriter& writer) const
{
    TFigureGrp::SaveToStream(writer);
    writer.WriteStringTag(kTagBlockName, FBlockName);
    writer.WriteByteTag(kTagVerticalZero, static_cast<std::uint8_t>(GetVerticalZero()));
    writer.WriteByteTag(kTagHorizontalZero, static_cast<std::uint8_t>(GetHorizontalZero()));
}

void TBlock::ReadProperty(const TRecordField& field)
{
    TFigureGrp::ReadProperty(field);
    if (field.Tag == kTagVerticalZero) {
        FStoredVerticalZero = field.AsByte();
        FFieldsRead |= kVerticalZeroRead;
    } else if (field.Tag == kTagHorizontalZero) {
        FStoredHorizontalZero = field.AsByte();
        FFieldsRead |= kHorizontalZeroRead;
    } else if (field.Tag == kTagBlockName) {
        FBlockName = field.AsString();
        FFieldsRead |= kBlockNameRead;
    }
}

bool TBlock::ClassPartWhole() const
{
    return FFieldsRead == (kBlockNameRead | kVerticalZeroRead | kHorizontalZeroRead);
}

} // namespace kredix

#include "model/figures/TFigureGrp.h"

#include "model/figures/TMoveGroup.h"
#include "model/records/TRecordField.h"
#include "model/records/TRecordWriter.h"

#include <algorithm>

namespace kredix {

namespace {

class TFigureGrpClass : public TFigureClassOf<TFigureGrp> {
public:
    TFigureGrpClass() : TFigureClassOf<TFigureGrp>(QStringLiteral("TFigureGrp")) {}
};

// How deep the nested group records being read right now go.
int& ReadNesting()
{
    static int depth = 0;
    return depth;
}

class TNestingScope {
public:
    TNestingScope() { ++ReadNesting(); }
    ~TNestingScope() { --ReadNesting(); }
    TNestingScope(const TNestingScope&) = delete;
    TNestingScope& operator=(const TNestingScope&) = delete;
};

} // namespace

const TFigureClass& TFigureGrp::Class()
{
    static const TFigureGrpClass descriptor;
    return descriptor;
}

void TFigureGrp::AddFigure(std::shared_ptr<TFigure> figure)
{
    if (figure)
        FChildren.push_back(std::move(figure));
}

void TFigureGrp::Initialize()
{
    SetPointCount(0);
    FChildren.clear();
    FCommonPart = false;
    FReloadInPlace = false;
    FReloadIndex = 0;
}

QString TFigureGrp::GetName()
{
    const QString name = TFigure::GetName();
    for (const auto& member : FChildren)
        member->GetName();
    return name;
}

void TFigureGrp::ResetClassProperties()
{
    FCommonPart = false;
    if (!FReloadInPlace)
        FChildren.clear();
}

bool TFigureGrp::ReloadInPlaceFromRecord(QByteArrayView record)
{
    FReloadInPlace = true;
    FReloadIndex = 0;
    const bool read = ReloadFromRecord(record);
    FReloadInPlace = false;
    FReloadIndex = 0;
    return read;
}

// --- Forwarded operations ------------------------------------------------------------------------

void TFigureGrp::ZeroChanged(std::int32_t verticalZero, std::int32_t horizontalZero)
{
    for (const auto& member : FChildren)
        member->ZeroChanged(verticalZero, horizontalZero);
}

void TFigureGrp::GetBounds(double& maxX, double& maxY, double& minX, double& minY) const
{
    maxX = maxY = minX = minY = 0.0;
    bool first = true;
    for (const auto& member : FChildren) {
        const TDoubleRect box = member->GetBoundsRect();
        maxX = first ? box.Right : std::max(maxX, box.Right);
        maxY = first ? box.Bottom : std::max(maxY, box.Bottom);
        minX = first ? box.Left : std::min(minX, box.Left);
        minY = first ? box.Top : std::min(minY, box.Top);
        first = false;
    }
}

// The members move together (a line among them moves once, not again with the figures its ends
// are bound to); lines bound to the group itself stay where they are.
void TFigureGrp::Move(double dx, double dy)
{
    std::vector<TFigure*> members;
    members.reserve(FChildren.size());
    for (const auto& member : FChildren)
        members.push_back(member.get());
    MoveFigures(members, dx, dy);
    FreeRegion();
}

void TFigureGrp::Rotate(TDoublePoint centre, double angle)
{
    for (const auto& member : FChildren)
        member->Rotate(centre, angle);
    FreeRegion();
}

void TFigureGrp::Mirror(TDoublePoint a, TDoublePoint b)
{
    for (const auto& member : FChildren)
        member->Mirror(a, b);
    FreeRegion();
}

void TFigureGrp::Scale(TDoublePoint centre, double sx, double sy)
{
    for (const auto& member : FChildren)
        member->Scale(centre, sx, sy);
    FreeRegion();
}

void TFigureGrp::SetStyleValue(int kind, int value)
{
    for (const auto& member : FChildren)
        member->SetStyleValue(kind, value);
}

bool TFigureGrp::SetTextValue(std::uint8_t kind, const QString& text, double number, std::uint8_t value,
                              std::uint8_t flag)
{
    bool taken = false;
    for (const auto& member : FChildren)
        taken = member->SetTextValue(kind, text, number, value, flag) || taken;
    return taken;
}

bool TFigureGrp::HitTest(double x, double y) const
{
    return std::any_of(FChildren.begin(), FChildren.end(),
                       [&](const std::shared_ptr<TFigure>& member) { return member->HitTest(x, y); });
}

std::unique_ptr<TFigure> TFigureGrp::Clone() const
{
    std::unique_ptr<TFigure> copy = Class().Create(GetLayer(), GetReal(), GetDrawing());
    auto* group = static_cast<TFigureGrp*>(copy.get());
    for (const auto& member : FChildren)
        group->AddFigure(member->Clone());
    group->SetAngle(GetAngle());
    return copy;
}

// Each member by its own layer: skipped on a hidden layer, grayed on a grayed one.
void TFigureGrp::Draw(TLMDrawEngine& engine, bool)
{
    for (const auto& member : FChildren) {
        const TLayer* layer = member->GetLayer();
        if (layer && layer->IsHidden())
            continue;
        member->Draw(engine, layer && layer->IsGrayed());
        member->DrawGuides(engine);
    }
}

void TFigureGrp::GetVectors(TVector& list, TDoublePoint origin) const
{
    for (const auto& member : FChildren)
        member->GetVectors(list, origin);
}

// --- Record --------------------------------------------------------------------------------------

void TFigureGrp::SaveToStream(TRecordWriter& writer) const
{
    TFigure::SaveToStream(writer);
    writer.WriteIntTag(kTagMemberCount, static_cast<std::int32_t>(FChildren.size()));
    if (FCommonPart)
        writer.WriteByteTag(kTagCommonPart, 1);
    for (const auto& member : FChildren) {
        const qsizetype mark = writer.BeginBlobTag(kTagMember);
        member->SaveToStream(writer);
        writer.EndBlobTag(mark);
    }
}

void TFigureGrp::ReadProperty(const TRecordField& field)
{
    if (field.Tag == kTagCommonPart && field.Payload == TTagPayload::Byte)
        FCommonPart = field.AsByte() == 1;
    else if (field.Tag == kTagMember && field.Payload == TTagPayload::Blob)
        FReloadInPlace ? ReloadMember(field.AsBlob()) : ReadMember(field.AsBlob());
}

void TFigureGrp::ReadMember(QByteArrayView record)
{
    if (ReadNesting() >= kMaxNesting)
        return;
    TNestingScope nesting;
    AddFigure(CreateFigureFromStream(record, GetLayer(), GetDrawing(), GetReal()));
}

// The next member reads the record in place; a nested group does the same with its members.
// Records beyond the members, and records of another class, change nothing.
void TFigureGrp::ReloadMember(QByteArrayView record)
{
    if (FReloadIndex >= FChildren.size() || ReadNesting() >= kMaxNesting)
        return;
    TNestingScope nesting;
    TFigure& member = *FChildren[FReloadIndex++];
    if (auto* group = dynamic_cast<TFigureGrp*>(&member))
        group->ReloadInPlaceFromRecord(record);
    else
        member.ReloadFromRecord(record);
}

} // namespace kredix

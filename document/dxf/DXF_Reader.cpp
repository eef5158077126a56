#include "document/dxf/DXF_Reader.h"

#include "document/dxf/DXF_read_exception.h"
#include "document/dxf/DxfShapes.h"
#include "document/dxf/DxfTexts.h"
#include "document/dxf/DxfUnits.h"
#include "document/dxf/TDxfRangeCheck.h"
#include "document/import/ImportFile.h"
#include "platform/system/QuotedText.h"
#include "platform/system/TPromptService.h"

#include <algorithm>
#include <cmath>

namespace kredix {

namespace {

constexpr QByteArrayView kBinarySentinel("AutoCAD Binary DXF");
constexpr QByteArrayView kUtf8Mark("\xEF\xBB\xBF");
// Header extents beyond this many millimetres are a writer's placeholder, not a drawing's size.
constexpr double kMaxSensibleExtent = 1e10;

// Writers round the header's extents; shapes reaching this fraction of the extents' larger side
// beyond them still count as inside.
constexpr double kExtentsSlack = 1e-4;

bool SensibleExtents(const std::optional<Point3D>& min, const std::optional<Point3D>& max)
{
    if (!min || !max)
        return false;
    for (const double v : {min->x, min->y, max->x, max->y})
        if (!(std::fabs(v) <= kMaxSensibleExtent))
            return false;
    const bool ordered = min->x <= max->x && min->y <= max->y;
    const bool empty = min->x == max->x && min->y == max->y;
    return ordered && !empty;
}

// Whether the box min..max holds every shape in XY (nothing read fits anywhere).
bool HoldsShapes(const Point3D& min, const Point3D& max, const TDxfExtents& shapes)
{
    if (shapes.IsEmpty())
        return true;
    const double slack = kExtentsSlack * std::max(max.x - min.x, max.y - min.y);
    return shapes.Min().x >= min.x - slack && shapes.Min().y >= min.y - slack && shapes.Max().x <= max.x + slack
           && shapes.Max().y <= max.y + slack;
}

QByteArray WithoutUtf8Mark(QByteArray bytes)
{
    if (bytes.startsWith(kUtf8Mark))
        bytes.remove(0, kUtf8Mark.size());
    return bytes;
}

} // namespace

DXF_Reader::DXF_Reader(QByteArray bytes, QString fileName)
    : FBytes(WithoutUtf8Mark(std::move(bytes))), FFileName(std::move(fileName)), FGroups(FBytes)
{}

// A fault met where the file ended, or at a line that is no group code, is told with where the
// reading stopped.
bool DXF_Reader::ReadFile()
{
    try {
        if (FBytes.startsWith(kBinarySentinel))
            throw DXF_read_exception(dxftext::BinaryFile, -1);
        if (!ReadSections())
            ShowReadError(WhyReadingStopped());
    } catch (const Exception& e) {
        ShowReadError(FGroups.Failed() ? e.Message() + QStringLiteral("\r\n") + WhyReadingStopped() : e.Message());
    }
    SettleExtents();
    ReportSkipped();
    return true;
}

// A file that holds no section, or ends after its last whole section with its end marker, has no
// entities; one that stopped anywhere else says where, and what was read before.
QString DXF_Reader::WhyReadingStopped() const
{
    if (FSection.isEmpty() && (!FSectionMet || FEndMet))
        return dxftext::NoEntities;
    const int line = FGroups.LineNumber();
    const QString where = FGroups.AtEnd() ? dxftext::FileEnds(line, FSection) : dxftext::NotAGroupCode(line, FSection);
    return where + QStringLiteral("\r\n") + dxftext::WhatWasRead(FEntitiesRead, static_cast<int>(FBlocks.size()));
}

void DXF_Reader::ShowReadError(const QString& text)
{
    FShowedMessage = true;
    Prompts().MessageBox(FileFaultMessage(FFileName, text), dxftext::ReadErrorCaption, TMsgDlgType::mtWarning,
                         mbOKOnly);
}

bool DXF_Reader::IsGroup(int code, QByteArrayView value) const
{
    return FGroups.Code() == code && FGroups.ValueIs(value);
}

double DXF_Reader::ReadDouble() const
{
    const std::optional<double> value = TDxfGroupReader::ParseDouble(FGroups.Value());
    if (!value)
        throw DXF_read_exception(dxftext::BadReal, FGroups.LineNumber());
    return *value;
}

double DXF_Reader::ReadEntityNumber() const
{
    const double value = ReadDouble();
    if (!InImportRange(value))
        throw DXF_read_exception(NumberOutOfRange(value), FGroups.LineNumber());
    return value;
}

int DXF_Reader::ReadInteger() const
{
    const std::optional<std::int32_t> value = TDxfGroupReader::ParseInteger(FGroups.Value());
    if (!value)
        throw DXF_read_exception(dxftext::BadInteger, FGroups.LineNumber());
    return *value;
}

QString DXF_Reader::Decode(const std::string& bytes) const
{
    return FCodec.Decode(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())));
}

// file = { 0 SECTION 2 name ... 0 ENDSEC } [0 EOF]; true once ENTITIES was read to its end.
bool DXF_Reader::ReadSections()
{
    for (;;) {
        if (NextGroupCode() < 0)
            return false;
        FEndMet = FEndMet || IsGroup(0, "EOF");
        if (!IsGroup(0, "SECTION"))
            continue;
        if (NextGroupCode() < 0)
            return false;
        if (FGroups.Code() != 2)
            continue;
        FSectionMet = true;
        FSection = QString::fromLatin1(FGroups.Value());
        bool complete = false;
        if (FGroups.ValueIs("ENTITIES"))
            return ReadEntities();
        if (FGroups.ValueIs("HEADER"))
            complete = ReadHeader();
        else if (FGroups.ValueIs("TABLES"))
            complete = ReadTables();
        else if (FGroups.ValueIs("BLOCKS"))
            complete = ReadBlocks();
        else
            complete = SkipSection();
        if (!complete)
            return false;
        FSection.clear();
    }
}

bool DXF_Reader::SkipSection()
{
    for (;;) {
        if (NextGroupCode() < 0)
            return false;
        if (IsGroup(0, "ENDSEC"))
            return true;
    }
}

// header = { 9 $name group... } 0 ENDSEC
bool DXF_Reader::ReadHeader()
{
    for (;;) {
        if (NextGroupCode() < 0)
            return false;
        if (IsGroup(0, "ENDSEC"))
            return true;
        if (FGroups.Code() == 9 && !ReadHeaderVariable())
            return false;
    }
}

bool DXF_Reader::ReadHeaderVariable()
{
    if (FGroups.ValueIs("$EXTMAX"))
        return ReadHeaderPoint(FHeaderMax);
    if (FGroups.ValueIs("$EXTMIN"))
        return ReadHeaderPoint(FHeaderMin);
    const bool cecolor = FGroups.ValueIs("$CECOLOR");
    const bool codePage = FGroups.ValueIs("$DWGCODEPAGE");
    const bool version = FGroups.ValueIs("$ACADVER");
    const bool units = FGroups.ValueIs("$INSUNITS");
    if (!cecolor && !codePage && !version && !units)
        return true;
    if (NextGroupCode() < 0)
        return false;
    if (cecolor && FGroups.Code() == 62)
        ReadInteger();
    else if (units && FGroups.Code() == 70)
        FMillimetresPerUnit = MillimetresPerDxfUnit(DxfUnitOfInsUnits(ReadInteger()).value_or(TDxfUnit::duMillimetre));
    else if (codePage && FGroups.Code() == 3)
        FCodec.SetCodePage(FGroups.Value());
    else if (version && FGroups.Code() == 1)
        FCodec.SetVersion(FGroups.Value());
    else
        FGroups.PushBack();
    return true;
}

// point = 10 x, any-code y; the point stays unset when the variable has no group 10.
bool DXF_Reader::ReadHeaderPoint(std::optional<Point3D>& point)
{
    for (;;) {
        if (NextGroupCode() < 0)
            return false;
        if (FGroups.Code() == 10)
            break;
        if (FGroups.Code() == 0 || FGroups.Code() == 9) {
            FGroups.PushBack();
            return true;
        }
    }
    Point3D p = point.value_or(Origin3D);
    p.x = ReadDouble();
    if (NextGroupCode() < 0)
        return false;
    p.y = ReadDouble();
    point = p;
    return true;
}

// tables = { 0 TABLE 2 name entries... 0 ENDTAB } 0 ENDSEC; only the LAYER table is kept.
bool DXF_Reader::ReadTables()
{
    for (;;) {
        if (NextGroupCode() < 0)
            return false;
        if (IsGroup(0, "ENDSEC"))
            return true;
        if (!IsGroup(0, "TABLE"))
            continue;
        if (NextGroupCode() < 0)
            return false;
        if (IsGroup(2, "LAYER") && !ReadLayerTable())
            return false;
    }
}

// layer table = { 0 LAYER { 2 name | 62 colour | other } } 0 ENDTAB. An entry makes a layer at its
// group 2; an entry without one makes none.
bool DXF_Reader::ReadLayerTable()
{
    DXF_Layer* entry = nullptr;
    std::optional<int> pendingColour;
    for (;;) {
        if (NextGroupCode() < 0)
            return false;
        const int code = FGroups.Code();
        if (IsGroup(0, "ENDTAB"))
            return true;
        if (code == 0) {
            entry = nullptr;
            pendingColour.reset();
        } else if (code == 2 && !entry) {
            entry = &AppendLayer(Decode(std::string(FGroups.Value().data(), FGroups.Value().size())));
            if (pendingColour)
                entry->SetColourNumber(*pendingColour);
        } else if (code == 62) {
            const int colour = ReadInteger();
            if (entry)
                entry->SetColourNumber(colour);
            else
                pendingColour = colour;
        }
    }
}

// blocks = { 0 BLOCK header entities... 0 ENDBLK } 0 ENDSEC
bool DXF_Reader::ReadBlocks()
{
    for (;;) {
        if (NextGroupCode() < 0)
            return false;
        if (IsGroup(0, "ENDSEC")) {
            ResolveBlocks();
            return true;
        }
        if (IsGroup(0, "BLOCK") && !ReadBlock())
            return false;
    }
}

// block = 0 BLOCK 2 name 10 20 30 base ... { 0 entity } 0 ENDBLK; every block belongs to layer "0".
bool DXF_Reader::ReadBlock()
{
    int layerIndex = 0;
    const bool read = ReadEntityHeader(FRecord, layerIndex);
    if (FindLayer(QStringLiteral("0")) < 0)
        AppendLayer(QStringLiteral("0"));
    if (!read)
        return false;
    auto made = std::make_unique<Block_>(Decode(FRecord.Name), FRecord.Points[0]);
    Block_& block = *made;
    FLayers[static_cast<std::size_t>(FindLayer(QStringLiteral("0")))]->AddEntity(std::move(made));
    FBlockIndex.Add(block);
    FBlocks.push_back(&block);
    for (;;) {
        if (NextGroupCode() < 0)
            return false;
        if (FGroups.Code() != 0)
            continue;
        std::unique_ptr<DXF_Entity> entity;
        if (ReadEntity(FGroups.Value(), "ENDBLK", TEntityPlace::epBlock, layerIndex, entity))
            return true;
        if (entity) {
            SetLayerOf(*entity, layerIndex, TEntityPlace::epBlock);
            block.AddEntity(std::move(entity));
        }
    }
}

// Every INSERT inside a block finds its block once all are known, so a block may name one defined
// after it.
void DXF_Reader::ResolveBlocks()
{
    for (Block_* block : FBlocks)
        block->ResolveBlocks(FBlockIndex, 0);
}

// entities = { 0 entity } 0 ENDSEC
bool DXF_Reader::ReadEntities()
{
    for (;;) {
        if (NextGroupCode() < 0)
            return false;
        if (IsGroup(0, "ENDSEC"))
            return true;
        if (FGroups.Code() == 0)
            ReadOneEntity();
    }
}

// One entity at its group 0; its faults are shown here, and Cancel stops the reading. A fault where
// the reading cannot go on (the file ended, or a line is no group code) ends it, told once.
void DXF_Reader::ReadOneEntity()
{
    try {
        const int entityLine = FGroups.LineNumber();
        std::unique_ptr<DXF_Entity> entity;
        int layerIndex = 0;
        ReadEntity(FGroups.Value(), "ENDSEC", TEntityPlace::epEntities, layerIndex, entity);
        if (entity) {
            CheckRange(*entity, entityLine);
            FLayers[static_cast<std::size_t>(layerIndex)]->AddEntity(std::move(entity));
            ++FEntitiesRead;
        }
    } catch (const DXF_read_exception& e) {
        if (FGroups.Failed())
            throw;
        FShowedMessage = true;
        const TModalResult answer =
            Prompts().MessageBox(dxftext::EntityFault(FFileName, e.Message()), dxftext::EntityErrorCaption,
                                 TMsgDlgType::mtWarning, mbOKCancel);
        if (answer != TModalResult::mrOk)
            throw DXF_read_exception(dxftext::Cancelled, -1);
    } catch (const Exception& e) {
        FShowedMessage = true;
        Prompts().ShowMessage(dxftext::EntityFault(FFileName, e.Message()));
    }
}

// The shapes of the entity, in millimetres, lie within the range of every import; the fault names
// the line of the entity's type.
void DXF_Reader::CheckRange(const DXF_Entity& entity, int entityLine) const
{
    TDxfRangeCheck check(FMillimetresPerUnit);
    entity.AddShapes(IdentityMatrix4, check);
    if (const QString fault = check.Fault(); !fault.isEmpty())
        throw DXF_read_exception(fault, entityLine);
}

int DXF_Reader::LayerIndexOf(const std::string& name)
{
    if (const auto known = FLayerByBytes.find(std::string_view(name)); known != FLayerByBytes.end())
        return known->second;
    const QString decoded = Decode(name);
    int index = FindLayer(decoded);
    if (index < 0) {
        AppendLayer(decoded);
        index = static_cast<int>(FLayers.size()) - 1;
    }
    FLayerByBytes.emplace(name, index);
    return index;
}

// An entity of a block on layer "0" (or on none) belongs to no layer of its own: it takes the
// layer of the INSERT that places the block.
void DXF_Reader::SetLayerOf(DXF_Entity& entity, int layerIndex, TEntityPlace place) const
{
    const DXF_Layer& layer = *FLayers[static_cast<std::size_t>(layerIndex)];
    const bool insertsLayer = place == TEntityPlace::epBlock && (layer.Name().isEmpty() || layer.Name() == u"0");
    entity.SetLayerColourNumber(insertsLayer ? std::nullopt : std::optional<int>(layer.ColourNumber()));
}

DXF_Layer& DXF_Reader::AppendLayer(const QString& name)
{
    if (!FLayerByName.contains(name))
        FLayerByName.insert(name, static_cast<int>(FLayers.size()));
    return *FLayers.emplace_back(std::make_unique<DXF_Layer>(name));
}

void DXF_Reader::SettleExtents()
{
    FShapeExtents = TDxfExtents();
    for (const auto& layer : FLayers)
        layer->AddShapes(FShapeExtents);
    if (SensibleExtents(FHeaderMin, FHeaderMax) && HoldsShapes(*FHeaderMin, *FHeaderMax, FShapeExtents)) {
        FExtMin = *FHeaderMin;
        FExtMax = *FHeaderMax;
        return;
    }
    FExtMin = FShapeExtents.IsEmpty() ? Origin3D : FShapeExtents.Min();
    FExtMax = FShapeExtents.IsEmpty() ? Origin3D : FShapeExtents.Max();
}

void DXF_Reader::CountSkipped(QByteArrayView typeName)
{
    const QString name = QuotedCp1250(typeName);
    for (auto& [skipped, count] : FSkipped)
        if (skipped == name) {
            ++count;
            return;
        }
    FSkipped.emplace_back(name, 1);
}

void DXF_Reader::ReportSkipped()
{
    if (FSkipped.empty())
        return;
    FShowedMessage = true;
    QString text = dxftext::SkippedIntro;
    for (const auto& [name, count] : FSkipped)
        text += QStringLiteral("\r\n%1: %2").arg(name).arg(count);
    Prompts().MessageBox(text, dxftext::SkippedCaption, TMsgDlgType::mtInformation, mbOKOnly);
}

} // namespace kredix

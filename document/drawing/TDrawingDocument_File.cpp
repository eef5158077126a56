// TDrawingDocument: the drawing file. Writing builds the whole file in memory and hands it to a
// safe file write; reading walks the bytes through bounded readers (TRecordReader) and the walk of
// the section table (WalkSectionTable), which tells a whole file from a damaged one and finds what
// can still be read after damage.

#include "document/drawing/TDrawingDocument.h"

#include "document/drawing/DrawingSections.h"
#include "document/drawing/TDrawingTexts.h"
#include "document/drawing/TDrawingView.h"
#include "model/figures/basic/TLine.h"
#include "model/figures/basic/TPolyline.h"
#include "model/geometry/Geometry.h"
#include "model/records/CountedRecords.h"
#include "model/records/TDrawingFileFormat.h"
#include "model/records/TRecordReader.h"
#include "model/records/TRecordWriter.h"
#include "platform/system/Exception.h"
#include "platform/system/SafeFileRead.h"
#include "platform/system/SafeFileWrite.h"
#include "platform/system/TPromptService.h"

#include <QBuffer>
#include <QFileInfo>
#include <QHash>
#include <QtEndian>

#include <cmath>
#include <cstring>
#include <unordered_set>

namespace kredix {

namespace {

// Tags of the Document section.
enum TDocumentTag : std::uint8_t {
    dtBackGround = 21,
    dtGridColor = 22,
    dtOldGridStep = 23, // tenths of a millimetre
    dtGuideColor = 24,
    dtOldWorkWidth = 25,
    dtOldWorkHeight = 26,
    dtScale = 27,
    dtMapScale = 28,
    dtPageColor = 29,
    dtPageLayout = 90,
    dtPageOrient = 91,
    dtVerticalZero = 92,
    dtHorizontalZero = 93,
    dtRulerSystem = 94,
    dtOldGuides = 150, // 5 bytes a guide: kind, position in tenths of a millimetre
    dtGuides = 151,    // 9 bytes a guide: kind, position as a double
    dtGridStep = 220,
    dtWorkWidth = 221,
    dtWorkHeight = 222,
};

constexpr qsizetype kOldGuideSize = 5;
constexpr qsizetype kGuideSize = 9;

// A section: dword payload length, the name and its zero byte, then what write appends.
template <class Write>
void WriteSection(QByteArray& stream, const char* name, Write write)
{
    TRecordWriter writer(stream);
    const qsizetype mark = writer.BeginLength();
    writer.WriteTagString(QString::fromLatin1(name));
    const qsizetype start = stream.size();
    write(stream);
    qToLittleEndian(static_cast<std::uint32_t>(stream.size() - start), stream.data() + mark);
}

QByteArray PreviewBytes(TDrawingDocument& document)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    document.MakePreviewBitmap().save(&buffer, "BMP");
    return bytes;
}

// A guide's kind as the drawing box keeps it: 1 horizontal, anything else vertical.
std::uint8_t GuideKind(char stored)
{
    return static_cast<std::uint8_t>(stored) == kGuideHorizontal ? kGuideHorizontal : kGuideVertical;
}

std::int32_t LittleEndianInt(const char* bytes)
{
    return qFromLittleEndian<std::int32_t>(bytes);
}

// Two names of one existing file (links and relative names resolved).
bool IsSameFile(const QString& one, const QString& other)
{
    if (one.isEmpty() || other.isEmpty())
        return false;
    const QString canonical = QFileInfo(one).canonicalFilePath();
    return !canonical.isEmpty() && canonical == QFileInfo(other).canonicalFilePath();
}

double LittleEndianDouble(const char* bytes)
{
    const auto bits = qFromLittleEndian<std::uint64_t>(bytes);
    double value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

} // namespace

int TDrawingDocument::GetFileVersion()
{
    return kDrawingFileVersion;
}

void TDrawingDocument::ReportBadData()
{
    Prompts().ShowMessage(texts::kBadDataFormat);
}

// --- Writing ---------------------------------------------------------------------------------------

void TDrawingDocument::SaveToStream(QByteArray& stream)
{
    TRecordWriter writer(stream);
    for (std::uint8_t byte : kDrawingFileMagic)
        writer.WriteByte(byte);
    writer.WriteByte(static_cast<std::uint8_t>(kDrawingFileVersion & 0xFF));
    writer.WriteByte(static_cast<std::uint8_t>(kDrawingFileVersion >> 8));
    writer.WriteByte(FSaveWithPreview ? 5 : 4);
    if (FSaveWithPreview) {
        const QByteArray preview = PreviewBytes(*this);
        WriteSection(stream, kPreviewSectionName, [&](QByteArray& payload) { payload.append(preview); });
    }
    WriteSection(stream, kDocumentSectionName, [this](QByteArray& payload) { WriteDocumentSection(payload); });
    WriteSection(stream, kLayersSectionName, [this](QByteArray& payload) { WriteLayersSection(payload); });
    WriteSection(stream, kFiguresSectionName, [this](QByteArray& payload) { WriteFiguresSection(payload); });
    WriteSection(stream, kJoinsSectionName, [this](QByteArray& payload) { WriteJoinsSection(payload); });
}

bool TDrawingDocument::SaveToFile(const QString& fileName)
{
    if (!WriteDrawingFile(fileName))
        return false;
    SetModified(false);
    return true;
}

bool TDrawingDocument::SaveCopyToFile(const QString& fileName)
{
    if (!WriteDrawingFile(fileName))
        return false;
    if (FView && IsSameFile(FView->DrawingFileName(), fileName))
        SetModified(false);
    return true;
}

bool TDrawingDocument::WriteDrawingFile(const QString& fileName)
{
    QByteArray bytes;
    SaveToStream(bytes);
    QString error;
    if (WriteFileSafely(fileName, bytes, &error))
        return true;
    Prompts().ShowError(texts::kCannotSave.arg(fileName, error));
    return false;
}

void TDrawingDocument::WriteDocumentSection(QByteArray& payload) const
{
    const TPageSettings s = GetPageSettings();
    TRecordWriter writer(payload);
    writer.WriteIntTag(dtBackGround, s.BackGround);
    writer.WriteIntTag(dtGridColor, s.GridColor);
    writer.WriteDoubleTag(dtGridStep, s.GridStep);
    writer.WriteIntTag(dtGuideColor, s.GuideColor);
    writer.WriteDoubleTag(dtWorkWidth, s.WorkWidth);
    writer.WriteDoubleTag(dtWorkHeight, s.WorkHeight);
    writer.WriteIntTag(dtScale, s.Scale);
    writer.WriteIntTag(dtMapScale, FMapScale);
    writer.WriteIntTag(dtPageColor, s.PageColor);
    writer.WriteByteTag(dtPageLayout, static_cast<std::uint8_t>(s.PageLayout));
    writer.WriteByteTag(dtPageOrient, static_cast<std::uint8_t>(s.PageOrient));
    writer.WriteByteTag(dtVerticalZero, static_cast<std::uint8_t>(s.VerticalZero));
    writer.WriteByteTag(dtHorizontalZero, static_cast<std::uint8_t>(s.HorizontalZero));
    writer.WriteByteTag(dtRulerSystem, static_cast<std::uint8_t>(s.RulerSystem));
    if (s.Guides.empty())
        return;
    const qsizetype mark = writer.BeginBlobTag(dtGuides);
    for (const TGuideLine& guide : s.Guides) {
        writer.WriteByte(guide.Kind);
        writer.WriteDouble(guide.Position);
    }
    writer.EndBlobTag(mark);
}

void TDrawingDocument::WriteLayersSection(QByteArray& payload) const
{
    TRecordWriter writer(payload);
    writer.WriteInt32(static_cast<std::int32_t>(FLayers.size()));
    for (const auto& layer : FLayers) {
        const qsizetype mark = writer.BeginLength();
        layer->SaveToStream(writer);
        writer.EndLength(mark);
    }
}

void TDrawingDocument::WriteFiguresSection(QByteArray& payload) const
{
    TRecordWriter writer(payload);
    writer.WriteInt32(static_cast<std::int32_t>(FFigures.size()));
    for (const TFigurePtr& figure : FFigures) {
        const qsizetype mark = writer.BeginLength();
        figure->SaveToStream(writer);
        writer.EndLength(mark);
    }
}

// Per line or polyline in drawing order, its bound start before its bound end. A join is written
// only to a figure of the figure list, the one place the reader looks for it.
void TDrawingDocument::WriteJoinsSection(QByteArray& payload) const
{
    TRecordWriter writer(payload);
    std::unordered_set<const TFigure*> inFile;
    for (const TFigurePtr& figure : FFigures)
        inFile.insert(figure.get());
    const auto write = [&](std::uint8_t tag, const TFigure& line, const TFigure* bound) {
        if (bound && inFile.contains(bound))
            writer.WriteStringTag(tag, line.Name() + QLatin1Char(',') + bound->Name());
    };
    for (const TFigurePtr& figure : FFigures) {
        if (const auto* line = dynamic_cast<const TLine*>(figure.get())) {
            write(kJoinLineStart, *line, line->GetStartFigure());
            write(kJoinLineEnd, *line, line->GetEndFigure());
        } else if (const auto* polyline = dynamic_cast<const TPolyline*>(figure.get())) {
            write(kJoinPolylineStart, *polyline, polyline->GetStartFigure());
            write(kJoinPolylineEnd, *polyline, polyline->GetEndFigure());
        }
    }
}

// --- Reading ---------------------------------------------------------------------------------------

bool TDrawingDocument::LoadFromFile(const QString& fileName, TLoadMode mode)
{
    if (!QFileInfo::exists(fileName))
        return true;
    std::optional<TWholeDrawingFile> file = ReadWholeDrawingFile(fileName, mode);
    if (file)
        MergeWholeDrawing(std::move(*file));
    Refresh();
    return file.has_value();
}

bool TDrawingDocument::MergeStream(QByteArrayView stream, TLoadMode mode)
{
    TWholeDrawingFile file{QByteArray(stream.data(), stream.size()), mode,
                           std::unique_ptr<TDrawingDocument>(new TDrawingDocument(TScratch{}))};
    qsizetype unread = 0;
    const bool whole = file.Read->ReadStream(file.Bytes, mode, unread) == TStreamRead::srWhole;
    if (whole)
        MergeWholeDrawing(std::move(file));
    else
        ReportBadData();
    Refresh();
    return whole;
}

// Opening applies the file's page values and guides again from the bytes, through this drawing's
// view, as TakeWholeDrawing does; the layers come as one step and the figures as another, inside
// one command.
void TDrawingDocument::MergeWholeDrawing(TWholeDrawingFile&& file)
{
    const TUndoCommand command(*this);
    if (file.Mode == TLoadMode::lmOpen) {
        ClearGuides();
        ApplyDocumentSections(file.Bytes);
    }
    TDrawingDocument& read = *file.Read;
    ReplaceLayersWithUndo(std::exchange(read.FLayers, {}));
    read.ForEachFigureDeep([this](TFigure& figure) { figure.SetDrawing(this); });
    const std::vector<TFigurePtr> figures = std::exchange(read.FFigures, {});
    InsertFigures(figures, {.Select = false, .RecordUndo = true, .Announce = false});
    if (file.Mode == TLoadMode::lmOpen)
        SetModified(true);
    else
        MarkChangedWithUndo();
}

std::optional<TDrawingDocument::TWholeDrawingFile> TDrawingDocument::ReadWholeDrawingFile(const QString& fileName,
                                                                                          TLoadMode mode)
{
    return ReadDrawingFile(fileName, mode, false);
}

std::optional<TDrawingDocument::TWholeDrawingFile> TDrawingDocument::ReadDrawingFileToOpen(const QString& fileName)
{
    return ReadDrawingFile(fileName, TLoadMode::lmOpen, true);
}

// The file is read once, into a document of its own. What lies behind the last section is not
// kept.
std::optional<TDrawingDocument::TWholeDrawingFile>
TDrawingDocument::ReadDrawingFile(const QString& fileName, TLoadMode mode, bool offerReadablePart)
{
    TWholeDrawingFile file{{}, mode, std::unique_ptr<TDrawingDocument>(new TDrawingDocument(TScratch{}))};
    QString reason;
    if (!ReadFileSafely(fileName, file.Bytes, &reason)) {
        Prompts().ShowError(CannotReadFileMessage(fileName, reason));
        return std::nullopt;
    }
    qsizetype unread = 0;
    const TStreamRead read = file.Read->ReadStream(file.Bytes, mode, unread);
    if (read == TStreamRead::srWhole) {
        file.Bytes.chop(unread);
        if (unread > 0)
            Prompts().ShowMessage(texts::kBytesBehindSections.arg(fileName).arg(unread));
        return file;
    }
    Prompts().ShowError(CannotReadFileMessage(fileName, texts::kReasonBadData));
    if (read == TStreamRead::srDamaged && offerReadablePart && OfferReadablePart(file)) {
        file.Whole = false;
        return file;
    }
    return std::nullopt;
}

// Only a part that holds figures is offered.
bool TDrawingDocument::OfferReadablePart(const TWholeDrawingFile& file)
{
    return !file.Read->FFigures.empty()
           && Prompts().MessageDlg(texts::kOpenReadablePart, TMsgDlgType::mtConfirmation, mbYesNo)
                  == TModalResult::mrYes;
}

// Does what reading the same bytes here would do: opening applies the file's page settings and
// guides again from the bytes (they go through this drawing's view); the layers and figures the
// reading made move over, their joins already bound among themselves.
void TDrawingDocument::TakeWholeDrawing(TWholeDrawingFile&& file)
{
    if (file.Mode == TLoadMode::lmOpen) {
        ClearGuides();
        ApplyDocumentSections(file.Bytes);
    }
    TDrawingDocument& read = *file.Read;
    ReplaceLayers(std::exchange(read.FLayers, {}));
    read.ForEachFigureDeep([this](TFigure& figure) { figure.SetDrawing(this); });
    FFigures.insert(FFigures.end(), std::make_move_iterator(read.FFigures.begin()),
                    std::make_move_iterator(read.FFigures.end()));
    read.FFigures.clear();
    SetModified(false);
}

void TDrawingDocument::ApplyDocumentSections(QByteArrayView stream)
{
    TRecordReader reader(stream);
    std::uint8_t count = 0;
    if (!ReadFileHeader(reader, count))
        return;
    TSectionWalker walker;
    walker.Section = [this](const QByteArray& name, QByteArrayView payload) {
        if (name == kDocumentSectionName)
            ReadDocumentSection(payload);
    };
    walker.StrayFigure = [](QByteArrayView, bool) {};
    walker.ReadsWholeAs = &ReadsWholeAsSection;
    WalkSectionTable(stream, reader.Position(), count, walker);
}

// Magic, word version (not compared), byte section count.
bool TDrawingDocument::ReadFileHeader(TRecordReader& reader, std::uint8_t& count)
{
    QByteArrayView magic, version;
    const QByteArrayView expected(reinterpret_cast<const char*>(kDrawingFileMagic.data()), kDrawingFileMagic.size());
    return reader.ReadBytes(expected.size(), magic) && magic == expected && reader.ReadBytes(2, version)
           && reader.ReadByte(count);
}

// Then the sections. A file whose start is not that changes nothing.
bool TDrawingDocument::LoadFromStream(QByteArrayView stream, TLoadMode mode)
{
    qsizetype unread = 0;
    const bool whole = ReadStream(stream, mode, unread) == TStreamRead::srWhole;
    if (!whole)
        ReportBadData();
    return whole;
}

TDrawingDocument::TStreamRead TDrawingDocument::ReadStream(QByteArrayView stream, TLoadMode mode, qsizetype& unread)
{
    TRecordReader reader(stream);
    std::uint8_t count = 0;
    if (!ReadFileHeader(reader, count))
        return TStreamRead::srNoDrawing;
    if (mode == TLoadMode::lmOpen)
        ClearGuides();
    ReplaceLayers({});
    qsizetype end = 0;
    const bool whole = ReadSections(stream, reader.Position(), count, mode, end);
    unread = stream.size() - end;
    SetModified(!whole);
    return whole ? TStreamRead::srWhole : TStreamRead::srDamaged;
}

// The sections as the table walk finds them (WalkSectionTable), and the figure records it finds
// outside them after damage. A fault inside one payload ends only that section, since the next
// one starts where the checked length says. The joins are bound once every section was read, to
// the figures this file brought, so a file whose "Joins" comes before its "Figures" keeps them and
// the figures already in the drawing are never bound by a file's names. A file without layers
// counts as not read whole.
bool TDrawingDocument::ReadSections(QByteArrayView stream, qsizetype at, int count, TLoadMode mode, qsizetype& end)
{
    const std::size_t firstFigure = FFigures.size();
    std::vector<QByteArrayView> joins;
    bool whole = true;
    bool layers = false;
    TSectionWalker walker;
    walker.Section = [&](const QByteArray& name, QByteArrayView payload) {
        layers = layers || name == kLayersSectionName;
        if (name == kJoinsSectionName)
            joins.push_back(payload);
        else
            whole = ReadSection(name, payload, mode) && whole;
    };
    walker.StrayFigure = [this](QByteArrayView record, bool cut) {
        TakeGuarded([&] { return TakeFigureRecord(record, cut, FLayers.front().get()); });
    };
    walker.ReadsWholeAs = &ReadsWholeAsSection;
    const TSectionTable table = WalkSectionTable(stream, at, count, walker);
    end = table.End;
    for (QByteArrayView payload : joins)
        whole = ReadJoinsSection(payload, firstFigure) && whole;
    return table.Whole && whole && layers;
}

// Read into a drawing of its own, so that nothing here changes.
bool TDrawingDocument::ReadsWholeAsSection(const QByteArray& name, QByteArrayView payload)
{
    TDrawingDocument scratch{TScratch{}};
    scratch.ReplaceLayers({});
    if (name == kJoinsSectionName)
        return scratch.ReadJoinsSection(payload, 0);
    const bool read = name == kDocumentSectionName || name == kLayersSectionName || name == kFiguresSectionName;
    return read && scratch.ReadSection(name, payload, TLoadMode::lmOpen);
}

bool TDrawingDocument::ReadSection(const QByteArray& name, QByteArrayView payload, TLoadMode mode)
{
    if (name == kDocumentSectionName)
        return mode == TLoadMode::lmImport || ReadDocumentSection(payload);
    if (name == kLayersSectionName)
        return ReadLayersSection(payload);
    if (name == kFiguresSectionName)
        return ReadFiguresSection(payload);
    return true;
}

// Tagged fields to the end. A tag outside the defined ranges has no known payload: it ends the
// section, which then was not read whole.
bool TDrawingDocument::ReadDocumentSection(QByteArrayView payload)
{
    TRecordReader reader(payload);
    TRecordField field;
    while (reader.Next(field)) {
        if (reader.Truncated())
            return false;
        switch (field.Payload) {
        case TTagPayload::None: return false;
        case TTagPayload::Int32: ApplyDocumentValue(field.Tag, field.AsInt()); break;
        case TTagPayload::Byte: ApplyDocumentValue(field.Tag, field.AsByte()); break;
        case TTagPayload::Double: ApplyDocumentDouble(field.Tag, field.AsDouble()); break;
        case TTagPayload::Blob:
            if (!ApplyDocumentBlob(field.Tag, field.AsBlob()))
                return false;
            break;
        case TTagPayload::Int16:
        case TTagPayload::String: break;
        }
    }
    return !reader.Truncated();
}

void TDrawingDocument::ApplyDocumentValue(std::uint8_t tag, std::int32_t value)
{
    switch (tag) {
    case dtBackGround: SetPageField(TPageField::BackGround, value); break;
    case dtGridColor: SetPageField(TPageField::GridColor, value); break;
    case dtGuideColor: SetPageField(TPageField::GuideColor, value); break;
    case dtPageColor: SetPageField(TPageField::PageColor, value); break;
    case dtOldGridStep: SetPageField(TPageField::GridStep, value / 10.0); break;
    case dtOldWorkWidth: SetPageField(TPageField::WorkWidth, value / 10.0); break;
    case dtOldWorkHeight: SetPageField(TPageField::WorkHeight, value / 10.0); break;
    case dtScale: SetPageField(TPageField::Scale, value); break;
    case dtMapScale:
        if (value > 0)
            SetMapScale(value);
        break;
    case dtPageLayout: SetPageField(TPageField::PageLayout, value); break;
    case dtPageOrient: SetPageField(TPageField::PageOrient, value); break;
    case dtVerticalZero: SetPageField(TPageField::VerticalZero, value); break;
    case dtHorizontalZero: SetPageField(TPageField::HorizontalZero, value); break;
    case dtRulerSystem: SetPageField(TPageField::RulerSystem, value); break;
    default: break;
    }
}

void TDrawingDocument::ApplyDocumentDouble(std::uint8_t tag, double value)
{
    switch (tag) {
    case dtGridStep: SetPageField(TPageField::GridStep, value); break;
    case dtWorkWidth: SetPageField(TPageField::WorkWidth, value); break;
    case dtWorkHeight: SetPageField(TPageField::WorkHeight, value); break;
    default: break;
    }
}

bool TDrawingDocument::ApplyDocumentBlob(std::uint8_t tag, QByteArrayView data)
{
    if (tag == dtGuides)
        return ReadGuides(data, false);
    if (tag == dtOldGuides)
        return ReadGuides(data, true);
    return true;
}

// Whole entries only; a guide at a position that is no number is left out.
bool TDrawingDocument::ReadGuides(QByteArrayView data, bool tenths)
{
    const qsizetype size = tenths ? kOldGuideSize : kGuideSize;
    if (data.size() % size != 0)
        return false;
    for (qsizetype at = 0; at < data.size(); at += size) {
        const char* entry = data.data() + at;
        const double position = tenths ? LittleEndianInt(entry + 1) / 10.0 : LittleEndianDouble(entry + 1);
        if (std::isfinite(position))
            AddGuide({GuideKind(entry[0]), position});
    }
    return true;
}

// dword count, then per record a dword length and the record (WalkCountedRecords): every record
// must be there and none empty; bytes after them are no part of the data (the clipboard's may be
// padded). The records before a fault are taken; a record cut short by the end is not. A record
// whose reader raises (an embedded object whose stored form is none) is skipped, and the records
// were then not read whole.
bool TDrawingDocument::ReadCountedRecords(TRecordReader& reader, const std::function<bool(QByteArrayView)>& take)
{
    QByteArrayView run;
    reader.ReadBytes(reader.Remaining(), run);
    TCountedRecordRules rules{[](QByteArrayView) { return true; }, {}};
    rules.Padded = true;
    return WalkCountedRecords(
        run, rules, [&](QByteArrayView record, bool cut) { return !cut && TakeGuarded([&] { return take(record); }); });
}

// Counted layer records, nothing after them. The layers read replace the list; without any, the
// drawing gets a new base layer. A damaged layer record still gives its layer, with what it read,
// so that the figures after it keep their layers in the readable part; the section then was not
// read whole.
bool TDrawingDocument::ReadLayersSection(QByteArrayView payload)
{
    std::vector<std::unique_ptr<TLayer>> layers;
    const TCountedRecordRules rules{[](QByteArrayView) { return true; }, {}};
    const bool read = WalkCountedRecords(payload, rules, [&](QByteArrayView record, bool cut) {
        if (!cut)
            layers.push_back(TLayer::CreateFromStream(record, &FEngine));
        return !cut && TLayer::IsWholeRecord(record);
    });
    ReplaceLayers(std::move(layers));
    return read;
}

// Counted figure records. A record that starts with no class name a writer writes is damage, and
// the walk goes on from the next record of a registered class, so the figures after a run of
// damaged bytes are read too; a record of a class that is not registered is skipped.
bool TDrawingDocument::ReadFiguresSection(QByteArrayView payload)
{
    TLayer* base = FLayers.front().get();
    return WalkCountedRecords(payload, FigureRecordRules(), [&](QByteArrayView record, bool cut) {
        return TakeGuarded([&] { return TakeFigureRecord(record, cut, base); });
    });
}

// A figure whose record names no layer of the list lands on the base layer. A damaged record
// (TFigure::ReadWhole) is left out, and so is one cut short by the end of the bytes, however much
// of it reads; a group keeps the members whose records were whole (TFigure::KeepsReadablePart).
// True when the record read whole.
bool TDrawingDocument::TakeFigureRecord(QByteArrayView record, bool cut, TLayer* base)
{
    TFigurePtr figure = CreateFigureFromStream(record, base, this, 1);
    if (!figure)
        return !cut;
    const bool whole = !cut && figure->ReadWhole();
    if (whole || figure->KeepsReadablePart())
        FFigures.push_back(std::move(figure));
    return whole;
}

// What take answers, or false when its reader raised.
bool TDrawingDocument::TakeGuarded(const std::function<bool()>& take)
{
    try {
        return take();
    } catch (const Exception&) {
        return false;
    }
}

// Tag byte and zero-terminated text to the end; a tag 0 (what zeroed bytes read as) is a fault,
// other tags than the four joins are skipped. The texts are read first; then one pass over the
// figures from firstFigure on finds the figures they name (the first of a name wins), so a
// drawing of many figures and many joins is read in linear time.
bool TDrawingDocument::ReadJoinsSection(QByteArrayView payload, std::size_t firstFigure)
{
    struct TJoin {
        bool Polyline = false;
        int End = 0;
        QString Names[2];
    };
    TRecordReader reader(payload);
    std::vector<TJoin> joins;
    QHash<QString, TFigure*> named;
    while (!reader.AtEnd()) {
        std::uint8_t tag = 0;
        QString text;
        if (!reader.ReadByte(tag) || tag == 0 || !reader.ReadTagString(text) || reader.Truncated())
            return false;
        TJoin join;
        const bool line = tag == kJoinLineStart || tag == kJoinLineEnd;
        const bool polyline = tag == kJoinPolylineStart || tag == kJoinPolylineEnd;
        if ((!line && !polyline) || SplitCommaList(text, join.Names) != 2)
            continue;
        join.Polyline = polyline;
        join.End = tag - (line ? kJoinLineStart : kJoinPolylineStart) + 1;
        named.insert(join.Names[0], nullptr);
        named.insert(join.Names[1], nullptr);
        joins.push_back(std::move(join));
    }
    if (joins.empty())
        return true;
    for (std::size_t i = firstFigure; i < FFigures.size(); ++i)
        if (const auto found = named.find(FFigures[i]->Name()); found != named.end() && !found.value())
            found.value() = FFigures[i].get();
    for (const TJoin& join : joins)
        BindJoin(join.Polyline, named.value(join.Names[0]), named.value(join.Names[1]), join.End);
    return true;
}

TFigure* TDrawingDocument::FindFigureByName(const QString& name) const
{
    for (const TFigurePtr& figure : FFigures)
        if (figure->Name() == name)
            return figure.get();
    return nullptr;
}

void TDrawingDocument::RestoreLineJoin(const QString& text, int end)
{
    RestoreJoin(false, text, end);
}

void TDrawingDocument::RestorePolylineJoin(const QString& text, int end)
{
    RestoreJoin(true, text, end);
}

void TDrawingDocument::RestoreJoin(bool polyline, const QString& text, int end)
{
    QString names[2];
    if (SplitCommaList(text, names) == 2)
        BindJoin(polyline, FindFigureByName(names[0]), FindFigureByName(names[1]), end);
}

void TDrawingDocument::BindJoin(bool polyline, TFigure* owner, TFigure* bound, int end)
{
    if (!owner || !bound)
        return;
    if (auto* line = dynamic_cast<TLine*>(owner); line && !polyline)
        end == 1 ? line->BindStart(bound) : line->BindEnd(bound);
    else if (auto* poly = dynamic_cast<TPolyline*>(owner); poly && polyline)
        end == 1 ? poly->BindStart(bound) : poly->BindEnd(bound);
}

} // namespace kredix

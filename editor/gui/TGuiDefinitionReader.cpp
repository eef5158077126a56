#include "editor/gui/TGuiDefinitionReader.h"

#include "editor/gui/EGuiDefinitionError.h"
#include "editor/gui/TGuiTexts.h"
#include "platform/canvas/DibImage.h"
#include "platform/canvas/TPixelArena.h"
#include "platform/system/QuotedText.h"
#include "platform/system/TTextCodec.h"

#include <QtEndian>

#include <algorithm>
#include <bit>
#include <cstring>
#include <limits>

namespace kredix {

namespace {

// The fewest bytes each record can take, to check a count against what remains.
constexpr qsizetype kMinGroupSize = 1 + 4;
constexpr qsizetype kMinCommandSize = 1 + 1 + 4 + 4 + 4 + 1 + 1;
constexpr qsizetype kMinToolbarSize = 1 + 4 + 1;
constexpr qsizetype kMinItemSize = 4 + 1 + 1 + 3;
// A bitmap's file header: "BM", the size of the whole bitmap, two reserved words, the offset of
// its pixel rows; then at least a 12-byte information header.
constexpr qsizetype kBmpFileHeaderSize = 14;
constexpr qsizetype kMinBitmapSize = kBmpFileHeaderSize + 12;

// An item as read, before its command's name is resolved: the names are views of the file's bytes.
struct TPendingItem {
    QByteArrayView CommandName;
    QByteArrayView Caption;
    TGuiItem Item; // all but Command and Caption
    qsizetype Offset = 0;
    int FileIndex = 0;
};

// Where a resolved list item came from, to name it when it closes a ring of lists.
struct TItemOrigin {
    qsizetype Offset = 0;
    int FileIndex = 0;
};

// Splits a text list into its lines: a line ends at CR LF, CR or LF; a last line without an
// ending counts when it is not empty.
QStringList SplitTextList(QByteArrayView text)
{
    QStringList lines;
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] != '\r' && text[i] != '\n')
            continue;
        lines.append(FromCp1250(text.sliced(start, i - start)));
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
            ++i;
        start = i + 1;
    }
    if (start < text.size())
        lines.append(FromCp1250(text.sliced(start)));
    return lines;
}

// Finds the first of a list of names equal to a given one (case matters), both as the file's
// Windows-1250 bytes, compared as the text they decode to. The top bits of a fast hash of each
// name pick its bucket (at least as many buckets as names); within its bucket the entries are
// sorted by the hash, the name and the record's index, so that a search usually looks at one
// entry, and building and finding stay within n log n comparisons whatever names a file holds.
// Among equal names the search meets the first record's entry first. The names' bytes must
// outlive the index.
class TNameIndex {
public:
    void Build(const std::vector<QByteArrayView>& names)
    {
        constexpr int hashBits = std::numeric_limits<std::size_t>::digits;
        const int bucketBits = std::max(1, static_cast<int>(std::bit_width(names.size())));
        FShift = hashBits - bucketBits;
        FBucketStarts.assign((std::size_t(1) << bucketBits) + 1, 0);
        std::vector<TEntry> hashed;
        hashed.reserve(names.size());
        for (std::size_t i = 0; i < names.size(); ++i) {
            hashed.push_back({HashCp1250(names[i]), names[i], static_cast<int>(i)});
            ++FBucketStarts[(hashed.back().Hash >> FShift) + 1];
        }
        for (std::size_t bucket = 1; bucket < FBucketStarts.size(); ++bucket)
            FBucketStarts[bucket] += FBucketStarts[bucket - 1];
        std::vector<int> next(FBucketStarts.begin(), FBucketStarts.end() - 1);
        FEntries.resize(hashed.size());
        for (const TEntry& entry : hashed)
            FEntries[std::size_t(next[entry.Hash >> FShift]++)] = entry;
        for (std::size_t bucket = 0; bucket + 1 < FBucketStarts.size(); ++bucket)
            if (FBucketStarts[bucket + 1] - FBucketStarts[bucket] > 1)
                std::sort(FEntries.begin() + FBucketStarts[bucket], FEntries.begin() + FBucketStarts[bucket + 1],
                          [](const TEntry& a, const TEntry& b) {
                              const int order = Order(a, b.Hash, b.Name);
                              return order != 0 ? order < 0 : a.Index < b.Index;
                          });
    }

    // The index of the first record with this name; -1 when none has it.
    int Find(QByteArrayView name) const
    {
        const std::size_t hash = HashCp1250(name);
        const std::size_t bucket = hash >> FShift;
        const auto end = FEntries.begin() + FBucketStarts[bucket + 1];
        const auto at = std::lower_bound(FEntries.begin() + FBucketStarts[bucket], end, name,
                                         [hash](const TEntry& e, QByteArrayView n) { return Order(e, hash, n) < 0; });
        return at != end && Order(*at, hash, name) == 0 ? at->Index : -1;
    }

private:
    struct TEntry {
        std::size_t Hash;
        QByteArrayView Name;
        int Index;
    };

    static int Order(const TEntry& entry, std::size_t hash, QByteArrayView name)
    {
        if (entry.Hash != hash)
            return entry.Hash < hash ? -1 : 1;
        return CompareCp1250(entry.Name, name);
    }

    std::vector<TEntry> FEntries;
    std::vector<int> FBucketStarts = std::vector<int>(3, 0); // two empty buckets until built
    int FShift = std::numeric_limits<std::size_t>::digits - 1;
};

class TReader {
public:
    explicit TReader(QByteArrayView bytes) : FBytes(bytes) {}

    TGuiDefinition Read();

private:
    qsizetype Remaining() const { return FBytes.size() - FPos; }
    [[noreturn]] void Fail(TGuiFault fault, const char* field, qsizetype offset, const QString& detail = {}) const;

    void Need(qsizetype count, const char* field) const;
    std::uint8_t ReadByte(const char* field);
    bool ReadFlag(const char* field);
    std::uint16_t ReadU16(const char* field);
    std::uint32_t ReadU32(const char* field);
    std::int32_t ReadI32(const char* field) { return static_cast<std::int32_t>(ReadU32(field)); }
    QByteArrayView ReadStringBytes(const char* field);
    QString ReadString(const char* field) { return FromCp1250(ReadStringBytes(field)); }
    QStringList ReadTextList(const char* field) { return SplitTextList(ReadStringBytes(field)); }
    QImage ReadBitmap(const char* field);
    void CheckCount(std::uint64_t count, qsizetype minSize, const char* field, qsizetype offset) const;

    void ReadGroups(TGuiDefinition& definition);
    void ReadCommands(TGuiDefinition& definition);
    void ReadCommand(int index, TGuiCommand& command);
    void ReadToolFields(TGuiToolFields& tool);
    void ReadOptionsFields(TGuiOptionsFields& options);
    std::vector<TPendingItem> ReadListItems();
    TPendingItem ReadItem(int fileIndex);
    bool ResolveItem(TPendingItem& pending, const TGuiDefinition& definition) const;
    void ResolveLists(TGuiDefinition& definition);
    void RefuseListCycles(const TGuiDefinition& definition);
    void ReadToolbars(TGuiDefinition& definition);
    TGuiToolbar ReadToolbar(const TGuiDefinition& definition);

    QByteArrayView FBytes;
    qsizetype FPos = 0;
    TGuiFieldPlace FPlace; // where reading is, for naming a field in an error
    TNameIndex FGroupByName;
    TNameIndex FCommandByName;
    std::vector<QByteArrayView> FGroupNames;                // as the file holds them
    std::vector<QByteArrayView> FCommandNames;              // as the file holds them
    TPixelArena FGlyphPixels;                               // the bitmaps' pixels, in few allocations
    std::vector<std::vector<TPendingItem>> FPendingItems;   // per command, lists only
    std::vector<std::vector<TItemOrigin>> FResolvedOrigins; // per command, parallel to its Items
};

void TReader::Fail(TGuiFault fault, const char* field, qsizetype offset, const QString& detail) const
{
    const QString where = FPlace.Name(field);
    const QString at = QString::number(offset);
    const QString quoted = QuotedText(detail);
    QString message;
    switch (fault) {
    case TGuiFault::gfCut: message = texts::kGuiCut.arg(where, at); break;
    case TGuiFault::gfPastEnd: message = texts::kGuiPastEnd.arg(where, at); break;
    case TGuiFault::gfBadBitmap: message = texts::kGuiBadBitmap.arg(where, at); break;
    case TGuiFault::gfUnknownClass: message = texts::kGuiUnknownClass.arg(where, at, quoted); break;
    case TGuiFault::gfListCycle: message = texts::kGuiListCycle.arg(where, at, quoted); break;
    default: message = texts::kGuiBadFlag.arg(where, at, quoted); break;
    }
    throw EGuiDefinitionError(fault, where, offset, message);
}

void TReader::Need(qsizetype count, const char* field) const
{
    if (Remaining() < count)
        Fail(TGuiFault::gfCut, field, FPos);
}

std::uint8_t TReader::ReadByte(const char* field)
{
    Need(1, field);
    return static_cast<std::uint8_t>(FBytes[FPos++]);
}

bool TReader::ReadFlag(const char* field)
{
    const qsizetype offset = FPos;
    const std::uint8_t value = ReadByte(field);
    if (value > 1)
        Fail(TGuiFault::gfBadFlag, field, offset, QString::number(value));
    return value == 1;
}

std::uint16_t TReader::ReadU16(const char* field)
{
    Need(2, field);
    const auto value = qFromLittleEndian<std::uint16_t>(FBytes.data() + FPos);
    FPos += 2;
    return value;
}

std::uint32_t TReader::ReadU32(const char* field)
{
    Need(4, field);
    const auto value = qFromLittleEndian<std::uint32_t>(FBytes.data() + FPos);
    FPos += 4;
    return value;
}

QByteArrayView TReader::ReadStringBytes(const char* field)
{
    if (Remaining() == 0)
        Fail(TGuiFault::gfCut, field, FPos);
    const char* start = FBytes.data() + FPos;
    const auto* end = static_cast<const char*>(std::memchr(start, '\0', static_cast<std::size_t>(Remaining())));
    if (!end)
        Fail(TGuiFault::gfCut, field, FPos);
    const QByteArrayView text(start, end - start);
    FPos += text.size() + 1;
    return text;
}

// bitmap = "BM" size:u32 reserved:u32 pixeloffset:u32 DIB, size bytes in all
QImage TReader::ReadBitmap(const char* field)
{
    const qsizetype offset = FPos;
    Need(kBmpFileHeaderSize, field);
    if (FBytes[FPos] != 'B' || FBytes[FPos + 1] != 'M')
        Fail(TGuiFault::gfBadBitmap, field, offset);
    const auto size = qFromLittleEndian<std::uint32_t>(FBytes.data() + FPos + 2);
    if (size > std::uint64_t(Remaining()))
        Fail(TGuiFault::gfPastEnd, field, offset);
    QImage image = BmpFileToImage(FBytes.sliced(FPos, size), FGlyphPixels);
    if (image.isNull())
        Fail(TGuiFault::gfBadBitmap, field, offset);
    FPos += size;
    return image;
}

void TReader::CheckCount(std::uint64_t count, qsizetype minSize, const char* field, qsizetype offset) const
{
    if (count * std::uint64_t(minSize) > std::uint64_t(Remaining()))
        Fail(TGuiFault::gfPastEnd, field, offset);
}

TGuiDefinition TReader::Read()
{
    TGuiDefinition definition;
    definition.SetEnabled(ReadFlag("Enabled"));
    if (!definition.Enabled)
        return definition;
    definition.Customizable = ReadFlag("Customizable");
    definition.Categories = ReadTextList("Categories");
    ReadGroups(definition);
    ReadCommands(definition);
    ResolveLists(definition);
    RefuseListCycles(definition);
    ReadToolbars(definition);
    return definition;
}

// groups = groupcount:u32 (low 16 bits used) { name:string EventId:i32 }
void TReader::ReadGroups(TGuiDefinition& definition)
{
    const qsizetype offset = FPos;
    const std::uint16_t count = static_cast<std::uint16_t>(ReadU32("group count") & 0xFFFF);
    CheckCount(count, kMinGroupSize, "group count", offset);
    definition.Groups.resize(count);
    FGroupNames.reserve(count);
    for (FPlace.Group = 0; FPlace.Group < count; ++FPlace.Group) {
        TGuiGroup& group = definition.Groups[FPlace.Group];
        FGroupNames.push_back(ReadStringBytes("name"));
        group.Name = FromCp1250(FGroupNames.back());
        group.EventId = ReadI32("EventId");
    }
    FPlace.Group = -1;
    FGroupByName.Build(FGroupNames);
}

// commands = commandcount:u16 { classname:string command }
void TReader::ReadCommands(TGuiDefinition& definition)
{
    const qsizetype offset = FPos;
    const std::uint16_t count = ReadU16("command count");
    CheckCount(count, kMinCommandSize, "command count", offset);
    definition.Commands.reserve(count);
    FCommandNames.reserve(count);
    FPendingItems.resize(count);
    for (FPlace.Command = 0; FPlace.Command < count; ++FPlace.Command)
        ReadCommand(FPlace.Command, definition.Commands.emplace_back());
    FPlace.Command = -1;
    FCommandByName.Build(FCommandNames);
}

// command = name:string code:i32 Category:i32 EventId:i32 groupname:string glyphflag:flag
//           [glyph:bitmap] extension
void TReader::ReadCommand(int index, TGuiCommand& command)
{
    const qsizetype classOffset = FPos;
    const QByteArrayView className = ReadStringBytes("class name");
    const std::optional<TGuiCommandClass> commandClass = FindGuiCommandClass(className);
    if (!commandClass)
        Fail(TGuiFault::gfUnknownClass, "class name", classOffset, FromCp1250(className));
    command.Class = *commandClass;
    FCommandNames.push_back(ReadStringBytes("name"));
    command.Name = FromCp1250(FCommandNames.back());
    command.Code = ReadI32("code");
    command.Category = ReadI32("Category");
    command.EventId = ReadI32("EventId");
    const QByteArrayView groupName = ReadStringBytes("group name");
    if (!groupName.isEmpty())
        command.Group = FGroupByName.Find(groupName);
    if (ReadFlag("glyph flag"))
        command.Glyph = ReadBitmap("glyph");
    switch (command.Class) {
    case TGuiCommandClass::ccToolCommand: ReadToolFields(command.Tool); break;
    case TGuiCommandClass::ccOptionsCommand: ReadOptionsFields(command.Options); break;
    case TGuiCommandClass::ccCommandList: FPendingItems[index] = ReadListItems(); break;
    default: break;
    }
}

// tool = ToolKind:u8 Down:flag ToolArgument:string
void TReader::ReadToolFields(TGuiToolFields& tool)
{
    tool.ToolKind = ReadByte("ToolKind");
    tool.Down = ReadFlag("Down");
    tool.ToolArgument = ReadString("ToolArgument");
}

// options = n:u32 texts:textlist ShowText:flag picture:bitmap{n}
void TReader::ReadOptionsFields(TGuiOptionsFields& options)
{
    const qsizetype offset = FPos;
    const std::uint32_t count = ReadU32("option count");
    CheckCount(count, kMinBitmapSize, "option count", offset);
    options.Texts = ReadTextList("option texts");
    options.ShowText = ReadFlag("ShowText");
    options.Pictures.reserve(count);
    for (FPlace.Picture = 0; FPlace.Picture < static_cast<qint64>(count); ++FPlace.Picture)
        options.Pictures.push_back(ReadBitmap(""));
    FPlace.Picture = -1;
}

// list = n:u32 item{n}
std::vector<TPendingItem> TReader::ReadListItems()
{
    const qsizetype offset = FPos;
    const std::uint32_t count = ReadU32("item count");
    CheckCount(count, kMinItemSize, "item count", offset);
    std::vector<TPendingItem> items;
    items.reserve(count);
    for (FPlace.Item = 0; FPlace.Item < static_cast<qint64>(count); ++FPlace.Item)
        items.push_back(ReadItem(FPlace.Item));
    FPlace.Item = -1;
    return items;
}

// item = code:i32 commandname:string caption:string BeginGroup:flag CustomGlyph:flag
//        HasGlyph:flag [glyph:bitmap]
TPendingItem TReader::ReadItem(int fileIndex)
{
    TPendingItem pending;
    pending.Offset = FPos;
    pending.FileIndex = fileIndex;
    ReadI32("code");
    pending.CommandName = ReadStringBytes("command name");
    pending.Caption = ReadStringBytes("caption");
    TGuiItem& item = pending.Item;
    item.BeginGroup = ReadFlag("BeginGroup");
    item.CustomGlyph = ReadFlag("CustomGlyph");
    if (ReadFlag("HasGlyph"))
        item.Glyph = ReadBitmap("glyph");
    return pending;
}

// Finds the item's command and gives it its caption; false when it names no command. A caption
// of the same bytes as the name the item gives, as items are mostly captioned, is the found
// command's name and shares its text.
bool TReader::ResolveItem(TPendingItem& pending, const TGuiDefinition& definition) const
{
    const int command = FCommandByName.Find(pending.CommandName);
    if (command < 0)
        return false;
    pending.Item.Command = command;
    pending.Item.Caption =
        pending.Caption == pending.CommandName ? definition.Commands[command].Name : FromCp1250(pending.Caption);
    return true;
}

// Once every command is read, each list's items find their commands; those naming none drop.
void TReader::ResolveLists(TGuiDefinition& definition)
{
    FResolvedOrigins.resize(definition.Commands.size());
    for (std::size_t list = 0; list < FPendingItems.size(); ++list) {
        std::vector<TGuiItem>& items = definition.Commands[list].Items;
        items.reserve(FPendingItems[list].size());
        for (TPendingItem& pending : FPendingItems[list]) {
            if (!ResolveItem(pending, definition))
                continue;
            items.push_back(std::move(pending.Item));
            FResolvedOrigins[list].push_back({pending.Offset, pending.FileIndex});
        }
    }
    FPendingItems.clear();
}

void TReader::RefuseListCycles(const TGuiDefinition& definition)
{
    const std::optional<TGuiListItemRef> ring = definition.FindListCycle();
    if (!ring)
        return;
    const TItemOrigin& origin = FResolvedOrigins[ring->List][ring->Item];
    FPlace.Command = ring->List;
    FPlace.Item = origin.FileIndex;
    Fail(TGuiFault::gfListCycle, "command name", origin.Offset, definition.Commands[ring->List].Name);
}

// toolbars = toolbarcount:u8 toolbar*
void TReader::ReadToolbars(TGuiDefinition& definition)
{
    const qsizetype offset = FPos;
    const std::uint8_t count = ReadByte("toolbar count");
    CheckCount(count, kMinToolbarSize, "toolbar count", offset);
    definition.Toolbars.reserve(count);
    for (FPlace.Toolbar = 0; FPlace.Toolbar < count; ++FPlace.Toolbar)
        definition.Toolbars.push_back(ReadToolbar(definition));
    FPlace.Toolbar = -1;
}

// toolbar = Name:string Visible:flag MainMenu:flag EmbedLeft:flag EmbedRight:flag itemcount:u8 item*
TGuiToolbar TReader::ReadToolbar(const TGuiDefinition& definition)
{
    TGuiToolbar toolbar;
    toolbar.Name = ReadString("Name");
    toolbar.Visible = ReadFlag("Visible");
    toolbar.MainMenu = ReadFlag("MainMenu");
    toolbar.EmbedLeft = ReadFlag("EmbedLeft");
    toolbar.EmbedRight = ReadFlag("EmbedRight");
    const qsizetype offset = FPos;
    const std::uint8_t count = ReadByte("item count");
    CheckCount(count, kMinItemSize, "item count", offset);
    toolbar.Items.reserve(count);
    for (FPlace.Item = 0; FPlace.Item < count; ++FPlace.Item) {
        TPendingItem pending = ReadItem(FPlace.Item);
        if (ResolveItem(pending, definition))
            toolbar.Items.push_back(std::move(pending.Item));
    }
    FPlace.Item = -1;
    return toolbar;
}

} // namespace

TGuiDefinition ReadGuiDefinition(QByteArrayView bytes)
{
    return TReader(bytes).Read();
}

} // namespace kredix

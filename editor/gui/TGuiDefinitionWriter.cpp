#include "editor/gui/TGuiDefinitionWriter.h"

#include "editor/gui/EGuiDefinitionError.h"
#include "editor/gui/TGuiTexts.h"
#include "platform/canvas/DibImage.h"
#include "platform/system/TTextCodec.h"

#include <QtEndian>

#include <cstring>
#include <limits>

namespace kredix {

namespace {

constexpr qsizetype kMaxGroups = std::numeric_limits<std::uint16_t>::max();
constexpr qsizetype kMaxCommands = std::numeric_limits<std::uint16_t>::max();
constexpr qsizetype kMaxToolbars = std::numeric_limits<std::uint8_t>::max();
constexpr qsizetype kMaxToolbarItems = std::numeric_limits<std::uint8_t>::max();
constexpr int kBlankPictureSize = 16;

class TWriter {
public:
    explicit TWriter(const TGuiDefinition& definition) : FDefinition(definition) {}

    QByteArray Write();

private:
    [[noreturn]] void Fail(TGuiFault fault, const char* field, const QString& message) const;
    void CheckCount(qsizetype count, qsizetype limit, const char* field) const;
    void CheckCommandIndex(int index, const char* field) const;
    void RefuseListCycles();

    char* Extend(qsizetype count);
    void PutByte(std::uint8_t value) { *Extend(1) = static_cast<char>(value); }
    void PutFlag(bool value) { PutByte(value ? 1 : 0); }
    void PutU16(std::uint16_t value) { qToLittleEndian(value, Extend(2)); }
    void PutU32(std::uint32_t value) { qToLittleEndian(value, Extend(4)); }
    void PutI32(std::int32_t value) { qToLittleEndian(value, Extend(4)); }
    void PutString(const QString& text, const char* field);
    void PutTextList(const QStringList& lines, const char* field);
    void PutBitmap(const QImage& image, const char* field);

    void WriteDisabled();
    void WriteGroups();
    void WriteCommands();
    void WriteCommand(const TGuiCommand& command);
    void WriteOptionsFields(const TGuiOptionsFields& options);
    void WriteListItems(const std::vector<TGuiItem>& items);
    void WriteItem(const TGuiItem& item);
    void WriteToolbars();

    const TGuiDefinition& FDefinition;
    QByteArray FOut;
    TGuiFieldPlace FPlace; // where writing is, for naming a field in an error
};

void TWriter::Fail(TGuiFault fault, const char* field, const QString& message) const
{
    throw EGuiDefinitionError(fault, FPlace.Name(field), -1, message);
}

void TWriter::CheckCount(qsizetype count, qsizetype limit, const char* field) const
{
    if (count > limit)
        Fail(TGuiFault::gfTooMany, field,
             texts::kGuiTooMany.arg(FPlace.Name(field), QString::number(count), QString::number(limit)));
}

void TWriter::CheckCommandIndex(int index, const char* field) const
{
    if (index < 0 || static_cast<std::size_t>(index) >= FDefinition.Commands.size())
        Fail(TGuiFault::gfBadReference, field, texts::kGuiBadReference.arg(FPlace.Name(field)));
}

void TWriter::RefuseListCycles()
{
    const std::optional<TGuiListItemRef> ring = FDefinition.FindListCycle();
    if (!ring)
        return;
    FPlace.Command = ring->List;
    FPlace.Item = ring->Item;
    Fail(TGuiFault::gfListCycle, "command name",
         texts::kGuiWriteListCycle.arg(FPlace.Name("command name"), FDefinition.Commands[ring->List].Name));
}

char* TWriter::Extend(qsizetype count)
{
    const qsizetype at = FOut.size();
    FOut.resize(at + count);
    return FOut.data() + at;
}

void TWriter::PutString(const QString& text, const char* field)
{
    if (text.contains(QChar(u'\0')))
        Fail(TGuiFault::gfUnstorableText, field, texts::kGuiUnstorableText.arg(FPlace.Name(field)));
    char* out = Extend(text.size() + 1);
    ToCp1250(QStringView(text), out);
    out[text.size()] = '\0';
}

void TWriter::PutTextList(const QStringList& lines, const char* field)
{
    QString text;
    for (const QString& line : lines) {
        if (line.contains(u'\r') || line.contains(u'\n'))
            Fail(TGuiFault::gfUnstorableText, field, texts::kGuiUnstorableText.arg(FPlace.Name(field)));
        text += line;
        text += QLatin1String("\r\n");
    }
    PutString(text, field);
}

void TWriter::PutBitmap(const QImage& image, const char* field)
{
    const qint64 pixels = qint64(image.width()) * image.height();
    CheckCount(pixels, kMaxDibPixels, field);
    const QByteArray bmp = ImageToBmpFile(image);
    std::memcpy(Extend(bmp.size()), bmp.constData(), bmp.size());
}

QByteArray TWriter::Write()
{
    if (!FDefinition.Enabled) {
        WriteDisabled();
        return FOut;
    }
    RefuseListCycles();
    PutFlag(true);
    PutFlag(FDefinition.Customizable);
    PutTextList(FDefinition.Categories, "Categories");
    WriteGroups();
    WriteCommands();
    WriteToolbars();
    return FOut;
}

void TWriter::WriteDisabled()
{
    PutFlag(false);
    PutFlag(false);
    PutString(QString(), "Categories");
    PutU32(0);
    PutU16(0);
    PutByte(0);
}

void TWriter::WriteGroups()
{
    CheckCount(qsizetype(FDefinition.Groups.size()), kMaxGroups, "group count");
    PutU32(static_cast<std::uint32_t>(FDefinition.Groups.size()));
    for (FPlace.Group = 0; FPlace.Group < int(FDefinition.Groups.size()); ++FPlace.Group) {
        const TGuiGroup& group = FDefinition.Groups[FPlace.Group];
        PutString(group.Name, "name");
        PutI32(group.EventId);
    }
    FPlace.Group = -1;
}

void TWriter::WriteCommands()
{
    CheckCount(qsizetype(FDefinition.Commands.size()), kMaxCommands, "command count");
    PutU16(static_cast<std::uint16_t>(FDefinition.Commands.size()));
    for (FPlace.Command = 0; FPlace.Command < int(FDefinition.Commands.size()); ++FPlace.Command)
        WriteCommand(FDefinition.Commands[FPlace.Command]);
    FPlace.Command = -1;
}

void TWriter::WriteCommand(const TGuiCommand& command)
{
    const QByteArrayView className = GuiCommandClassName(command.Class);
    std::memcpy(Extend(className.size()), className.data(), className.size());
    PutByte(0);
    PutString(command.Name, "name");
    PutI32(command.Code);
    PutI32(command.Category);
    PutI32(command.EventId);
    if (command.Group >= int(FDefinition.Groups.size()) || command.Group < -1)
        Fail(TGuiFault::gfBadReference, "group name", texts::kGuiBadReference.arg(FPlace.Name("group name")));
    PutString(command.Group < 0 ? QString() : FDefinition.Groups[command.Group].Name, "group name");
    PutFlag(!command.Glyph.isNull());
    if (!command.Glyph.isNull())
        PutBitmap(command.Glyph, "glyph");
    if (command.Class != TGuiCommandClass::ccCommandList && !command.Items.empty())
        Fail(TGuiFault::gfBadReference, "item count", texts::kGuiBadReference.arg(FPlace.Name("item count")));
    switch (command.Class) {
    case TGuiCommandClass::ccToolCommand:
        PutByte(command.Tool.ToolKind);
        PutFlag(command.Tool.Down);
        PutString(command.Tool.ToolArgument, "ToolArgument");
        break;
    case TGuiCommandClass::ccOptionsCommand: WriteOptionsFields(command.Options); break;
    case TGuiCommandClass::ccCommandList: WriteListItems(command.Items); break;
    default: break;
    }
}

void TWriter::WriteOptionsFields(const TGuiOptionsFields& options)
{
    const auto count = static_cast<std::uint32_t>(options.Texts.size());
    PutU32(count);
    PutTextList(options.Texts, "option texts");
    PutFlag(options.ShowText);
    QImage blank;
    for (FPlace.Picture = 0; FPlace.Picture < int(count); ++FPlace.Picture) {
        if (std::size_t(FPlace.Picture) < options.Pictures.size() && !options.Pictures[FPlace.Picture].isNull()) {
            PutBitmap(options.Pictures[FPlace.Picture], "");
            continue;
        }
        if (blank.isNull()) {
            const bool hasLast = !options.Pictures.empty() && !options.Pictures.back().isNull();
            blank = QImage(hasLast ? options.Pictures.back().size() : QSize(kBlankPictureSize, kBlankPictureSize),
                           QImage::Format_RGB32);
            blank.fill(Qt::white);
        }
        PutBitmap(blank, "");
    }
    FPlace.Picture = -1;
}

void TWriter::WriteListItems(const std::vector<TGuiItem>& items)
{
    PutU32(static_cast<std::uint32_t>(items.size()));
    for (FPlace.Item = 0; FPlace.Item < int(items.size()); ++FPlace.Item)
        WriteItem(items[FPlace.Item]);
    FPlace.Item = -1;
}

// The item's code and command name come from its command; its glyph is stored only when the
// item's own glyph replaces the command's.
void TWriter::WriteItem(const TGuiItem& item)
{
    CheckCommandIndex(item.Command, "command name");
    const TGuiCommand& command = FDefinition.Commands[item.Command];
    PutI32(command.Code);
    PutString(command.Name, "command name");
    PutString(item.Caption, "caption");
    PutFlag(item.BeginGroup);
    PutFlag(item.CustomGlyph);
    const bool hasGlyph = item.CustomGlyph && !item.Glyph.isNull();
    PutFlag(hasGlyph);
    if (hasGlyph)
        PutBitmap(item.Glyph, "glyph");
}

void TWriter::WriteToolbars()
{
    CheckCount(qsizetype(FDefinition.Toolbars.size()), kMaxToolbars, "toolbar count");
    PutByte(static_cast<std::uint8_t>(FDefinition.Toolbars.size()));
    for (FPlace.Toolbar = 0; FPlace.Toolbar < int(FDefinition.Toolbars.size()); ++FPlace.Toolbar) {
        const TGuiToolbar& toolbar = FDefinition.Toolbars[FPlace.Toolbar];
        PutString(toolbar.Name, "Name");
        PutFlag(toolbar.Visible);
        PutFlag(toolbar.MainMenu);
        PutFlag(toolbar.EmbedLeft);
        PutFlag(toolbar.EmbedRight);
        CheckCount(qsizetype(toolbar.Items.size()), kMaxToolbarItems, "item count");
        PutByte(static_cast<std::uint8_t>(toolbar.Items.size()));
        for (FPlace.Item = 0; FPlace.Item < int(toolbar.Items.size()); ++FPlace.Item)
            WriteItem(toolbar.Items[FPlace.Item]);
        FPlace.Item = -1;
    }
    FPlace.Toolbar = -1;
}

} // namespace

QByteArray WriteGuiDefinition(const TGuiDefinition& definition)
{
    return TWriter(definition).Write();
}

} // namespace kredix

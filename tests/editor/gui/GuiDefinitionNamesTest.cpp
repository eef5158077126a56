// How the reader finds the commands and groups that items and commands name: by the text the
// names' bytes decode to, the first of equal names winning, among many names as among few.

#include "editor/gui/TGuiDefinitionReader.h"
#include "tests/editor/gui/GuiFileBytes.h"

#include <gtest/gtest.h>

using namespace kredix;
using namespace kredix::test;

namespace {

// A string's raw bytes and its NUL, for bytes that no text encodes to.
QByteArray RawString(const QByteArray& bytes)
{
    return bytes + QByteArray(1, '\0');
}

TGuiBytes& RawItem(TGuiBytes& b, const QByteArray& command, const QByteArray& caption)
{
    return b.I32(1).Raw(RawString(command)).Raw(RawString(caption)).Flag(false).Flag(false).Flag(false);
}

} // namespace

// Bytes that stand for no character all decode to U+FFFD: names written with different ones of
// them are the same text and find each other. A caption of the same bytes as its item's name
// reads as the command's name; another caption keeps its own text.
TEST(GuiDefinitionNames, NamesMatchByTheTextTheyDecodeTo)
{
    TGuiBytes b;
    b.Head(1).Raw(RawString("G\x83")).I32(0);
    b.U16(2);
    b.Str(QStringLiteral("TVantraCommand")).Raw(RawString("Linia\x81")).I32(7).I32(0).I32(0);
    b.Raw(RawString("G\x90")).Flag(false);
    b.Str(QStringLiteral("TCommandList")).Str(QStringLiteral("Lista")).I32(0).I32(0).I32(0).Str(QString()).Flag(false);
    b.U32(2);
    RawItem(b, "Linia\x98", "Linia\x98");
    RawItem(b, "Linia\x81", "Inny podpis");
    b.Byte(1).Str(QStringLiteral("Pasek")).Flag(true).Flag(false).Flag(false).Flag(false).Byte(1);
    RawItem(b, "Linia\x88", "Linia\x88");

    const TGuiDefinition d = ReadGuiDefinition(b.Bytes());
    const QString line = QStringLiteral("Linia") + QChar(0xFFFD);
    ASSERT_EQ(d.Commands.size(), 2u);
    EXPECT_EQ(d.Commands[0].Name, line);
    EXPECT_EQ(d.Commands[0].Group, 0);
    ASSERT_EQ(d.Commands[1].Items.size(), 2u);
    EXPECT_EQ(d.Commands[1].Items[0].Command, 0);
    EXPECT_EQ(d.Commands[1].Items[0].Caption, line);
    EXPECT_EQ(d.Commands[1].Items[1].Command, 0);
    EXPECT_EQ(d.Commands[1].Items[1].Caption, QStringLiteral("Inny podpis"));
    ASSERT_EQ(d.Toolbars.size(), 1u);
    ASSERT_EQ(d.Toolbars[0].Items.size(), 1u);
    EXPECT_EQ(d.Toolbars[0].Items[0].Command, 0);
    EXPECT_EQ(d.Toolbars[0].Items[0].Caption, line);
}

// Many commands, each name given twice (the second copy must never be found), some differing
// only in case or length, and a list naming every name in reverse order plus names that none has.
TEST(GuiDefinitionNames, AmongManyNamesEachFindsTheFirstOfItsName)
{
    constexpr int kNames = 600;
    const auto name = [](int i) {
        return i % 3 == 0 ? QStringLiteral("Polecenie %1").arg(i) : QStringLiteral("p%1").arg(i);
    };
    TGuiBytes b;
    b.Head(0).U16(2 * kNames + 1);
    for (int copy = 0; copy < 2; ++copy)
        for (int i = 0; i < kNames; ++i)
            b.Command("TVantraCommand", name(i), copy * kNames + i);
    b.Str(QStringLiteral("TCommandList")).Str(QStringLiteral("Lista")).I32(0).I32(0).I32(0).Str(QString()).Flag(false);
    b.U32(kNames + 2);
    for (int i = kNames - 1; i >= 0; --i)
        b.Item(name(i));
    b.Item(QStringLiteral("P0")).Item(QStringLiteral("Polecenie"));
    b.Byte(0);

    const TGuiDefinition d = ReadGuiDefinition(b.Bytes());
    const std::vector<TGuiItem>& items = d.Commands.back().Items;
    ASSERT_EQ(items.size(), std::size_t(kNames));
    for (int i = 0; i < kNames; ++i) {
        const TGuiItem& item = items[kNames - 1 - i];
        EXPECT_EQ(item.Command, i) << qPrintable(name(i));
        EXPECT_EQ(item.Caption, name(i));
    }
}

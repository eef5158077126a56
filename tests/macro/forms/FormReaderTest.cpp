// The form-file reader: a stream the Free Pascal class library wrote, every value kind, and a
// table of damaged and hostile streams that must all end in "Invalid stream format".

#include "macro/forms/FormTexts.h"
#include "macro/forms/TComponentStream.h"
#include "platform/system/Exception.h"
#include "tests/macro/forms/FormStreamBytes.h"

#include <QFile>

#include <gtest/gtest.h>

#include <cmath>

using namespace kredix;
using namespace kredix::forms;
using kredix::test::TFormBytes;
using K = TStreamValue::TKind;

namespace {

QByteArray Fixture(const char* name)
{
    QFile file(QStringLiteral(KREDIX_FIXTURES_DIR "/forms/") + QLatin1String(name));
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return file.readAll();
}

const TStreamValue* Find(const std::vector<TStreamProperty>& list, const char* name)
{
    for (const TStreamProperty& p : list)
        if (p.Name == name)
            return &p.Value;
    return nullptr;
}

QString ReadError(const QByteArray& bytes)
{
    try {
        ReadFormResource(bytes);
    } catch (const Exception& e) {
        return e.Message();
    }
    return QString();
}

} // namespace

TEST(FormReader, ReadsTheFormAndComponentsTheClassLibraryWrote)
{
    const QByteArray bytes = Fixture("form1.frm");
    ASSERT_FALSE(bytes.isEmpty());
    const TStreamObject form = ReadFormResource(bytes);
    EXPECT_EQ(form.ClassName, "TForm1");
    EXPECT_EQ(form.Name, "Form1");
    ASSERT_NE(Find(form.Properties, "Caption"), nullptr);
    EXPECT_EQ(Find(form.Properties, "Caption")->Text, QStringLiteral("Okno skryptu"));
    EXPECT_EQ(Find(form.Properties, "Width")->Integer, 320);
    EXPECT_EQ(Find(form.Properties, "OnClick")->Kind, K::vkIdent);
    EXPECT_EQ(Find(form.Properties, "OnClick")->Ident, "Form1Click");
    ASSERT_EQ(form.Children.size(), 2u);
    const TStreamObject& comp = form.Children[0];
    EXPECT_EQ(comp.ClassName, "TLMComp");
    EXPECT_EQ(comp.Name, "LMComp1");
    const TStreamValue* script = Find(comp.Properties, "Script.Strings");
    ASSERT_NE(script, nullptr);
    ASSERT_EQ(script->Kind, K::vkList);
    ASSERT_EQ(script->Items.size(), 1u);
    EXPECT_EQ(script->Items[0].Text, QStringLiteral("begin Result := 42; end."));
    EXPECT_EQ(Find(comp.Properties, "Options")->Kind, K::vkSet);
    EXPECT_EQ(Find(comp.Properties, "ControlLink")->Ident, "Owner");
    EXPECT_EQ(Find(form.Children[1].Properties, "VarNameTOID")->Ident, "Form1VarName");
}

TEST(FormReader, ReadsEveryValueKind)
{
    const double half = 1.5;
    const float quarter = 0.25f;
    // 1.5 as an 80-bit extended value: mantissa 0xC000000000000000, exponent 16383.
    const unsigned char extended[10] = {0, 0, 0, 0, 0, 0, 0, 0xC0, 0xFF, 0x3F};
    const std::int64_t currency = 123456; // 12.3456
    const char16_t wide[2] = {u'Ż', u'a'};
    TFormBytes b;
    b.Header().Object("TForm1", "Form1");
    b.Prop("I8").Int8(-5).Prop("I16").Int16(-300).Prop("I32").Int32(70000).Prop("I64").Int64(1LL << 40);
    b.Prop("Ext").Byte(5).Bytes(extended, 10).Prop("Sgl").Byte(15).Bytes(&quarter, 4);
    b.Prop("Dbl").Byte(21).Bytes(&half, 8).Prop("Cur").Byte(16).Bytes(&currency, 8);
    b.Prop("S")
        .Str("\xaf\xf3\xb3w")
        .Prop("L")
        .LStr("long")
        .Prop("U")
        .Utf8("\xc5\xbc")
        .Prop("W")
        .Byte(18)
        .Dword(2)
        .Bytes(wide, 4);
    b.Prop("Id").Ident("clRed").Prop("F").Bool(false).Prop("T").Bool(true).Prop("N").Nil();
    b.Prop("Bin").Byte(10).Dword(3).Raw("abc");
    b.Prop("Set").SetOf({"pouseparams", "poautoload"});
    b.Prop("List").ListBegin().Str("a").Int8(1).End();
    b.Prop("Coll").Byte(14).Byte(1).Prop("Name").Str("x").End().Int8(7).Byte(1).End().End();
    b.End().End();
    const TStreamObject form = ReadFormResource(b.Data());
    const auto& p = form.Properties;
    EXPECT_EQ(Find(p, "I8")->Integer, -5);
    EXPECT_EQ(Find(p, "I16")->Integer, -300);
    EXPECT_EQ(Find(p, "I32")->Integer, 70000);
    EXPECT_EQ(Find(p, "I64")->Integer, 1LL << 40);
    EXPECT_EQ(Find(p, "Ext")->Float, 1.5);
    EXPECT_EQ(Find(p, "Sgl")->Float, 0.25);
    EXPECT_EQ(Find(p, "Dbl")->Float, 1.5);
    EXPECT_DOUBLE_EQ(Find(p, "Cur")->Float, 12.3456);
    EXPECT_EQ(Find(p, "S")->Text, QStringLiteral("Żół") + QLatin1Char('w'));
    EXPECT_EQ(Find(p, "L")->Text, QStringLiteral("long"));
    EXPECT_EQ(Find(p, "U")->Text, QStringLiteral("ż"));
    EXPECT_EQ(Find(p, "W")->Text, QStringLiteral("Ża"));
    EXPECT_EQ(Find(p, "Id")->Ident, "clRed");
    EXPECT_EQ(Find(p, "F")->Integer, 0);
    EXPECT_EQ(Find(p, "T")->Integer, 1);
    EXPECT_EQ(Find(p, "N")->Kind, K::vkNil);
    EXPECT_EQ(Find(p, "Bin")->Ident, "abc");
    ASSERT_EQ(Find(p, "Set")->Items.size(), 2u);
    EXPECT_EQ(Find(p, "Set")->Items[1].Ident, "poautoload");
    ASSERT_EQ(Find(p, "List")->Items.size(), 2u);
    EXPECT_EQ(Find(p, "List")->Items[1].Integer, 1);
    ASSERT_EQ(Find(p, "Coll")->Collection.size(), 2u);
    EXPECT_EQ(Find(p, "Coll")->Collection[0][0].Value.Text, QStringLiteral("x"));
    EXPECT_TRUE(Find(p, "Coll")->Collection[1].empty());
}

TEST(FormReader, EveryCutOfAGoodFileIsRefused)
{
    const QByteArray bytes = Fixture("form1.frm");
    ASSERT_FALSE(bytes.isEmpty());
    for (qsizetype n = 0; n < bytes.size(); ++n)
        EXPECT_EQ(ReadError(bytes.first(n)), texts::kInvalidStreamFormat) << "cut at " << n;
}

struct THostileStream {
    const char* Name;
    QByteArray Bytes;
};

class HostileFormStream : public ::testing::TestWithParam<THostileStream> {};

TEST_P(HostileFormStream, IsAnInvalidStreamFormat)
{
    EXPECT_EQ(ReadError(GetParam().Bytes), texts::kInvalidStreamFormat);
}

namespace {

QByteArray Nested(int depth, bool objects)
{
    TFormBytes b;
    b.Header();
    if (objects) {
        for (int i = 0; i < depth; ++i)
            b.Object("TLMComp", "C").End();
        for (int i = 0; i < depth; ++i)
            b.End();
        return b.Data();
    }
    b.Object("TForm1", "Form1").Prop("P");
    for (int i = 0; i < depth; ++i)
        b.ListBegin();
    for (int i = 0; i < depth; ++i)
        b.End();
    return b.End().End().Data();
}

std::vector<THostileStream> HostileStreams()
{
    const auto form = [] { return TFormBytes().Header().Object("TForm1", "Form1"); };
    return {
        {"NotAResource", TFormBytes().Byte(0xFE).Word(10).Raw("N").Byte(0).Word(0).Dword(0).Raw("TPF0").Data()},
        {"NotRawData", TFormBytes().Byte(0xFF).Word(11).Raw("N").Byte(0).Word(0).Dword(0).Raw("TPF0").Data()},
        {"NameNeverEnds", TFormBytes().Byte(0xFF).Word(10).Raw("TFORM1").Data()},
        {"NoSignature", TFormBytes().Byte(0xFF).Word(10).Byte(0).Word(0).Dword(0).Raw("TPF1").Data()},
        {"LongStringPastTheEnd", form().Prop("Caption").Byte(12).Dword(0xFFFFFFFFu).Raw("abc").Data()},
        {"WideStringPastTheEnd", form().Prop("Caption").Byte(18).Dword(0x7FFFFFFFu).Raw("ab").Data()},
        {"Utf8PastTheEnd", form().Prop("Caption").Byte(20).Dword(100).Raw("ab").Data()},
        {"BinaryPastTheEnd", form().Prop("Data").Byte(10).Dword(0x80000000u).Data()},
        {"ShortStringPastTheEnd", form().Prop("Caption").Byte(6).Byte(200).Raw("ab").Data()},
        {"UnknownValueTag", form().Prop("Caption").Byte(22).End().End().Data()},
        {"EmptyClassName", TFormBytes().Header().Object("", "Form1").End().End().Data()},
        {"ListNeverEnds", form().Prop("Lines").ListBegin().Str("a").Data()},
        {"SetNeverEnds", form().Prop("Options").Byte(11).Short("pouseparams").Data()},
        {"CollectionItemWithoutList", form().Prop("Params").Byte(14).Int8(1).Str("x").Data()},
        {"ChildPositionNotANumber", TFormBytes().Header().Byte(0xF2).Str("x").Object("TForm1", "F").End().End().Data()},
        {"ValuesNestedTooDeep", Nested(kMaxStreamDepth + 2, false)},
        {"ObjectsNestedTooDeep", Nested(kMaxStreamDepth + 2, true)},
    };
}

} // namespace

INSTANTIATE_TEST_SUITE_P(Forms, HostileFormStream, ::testing::ValuesIn(HostileStreams()),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST(FormReader, NestingUpToTheLimitIsRead)
{
    EXPECT_EQ(ReadError(Nested(kMaxStreamDepth - 2, false)), QString());
    EXPECT_EQ(ReadError(Nested(kMaxStreamDepth - 2, true)), QString());
}

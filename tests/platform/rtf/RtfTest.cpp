#include "platform/rtf/TRtfReader.h"
#include "platform/rtf/TRtfWriter.h"
#include "platform/system/TPlatformTexts.h"
#include "tests/TestSupport.h"
#include "tests/TextDocumentTestSupport.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFragment>
#include <QTextList>
#include <gtest/gtest.h>

using namespace kredix;

namespace {

using test::FormatOfText;

QStringList BlockTexts(const QTextDocument& document)
{
    QStringList texts;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        texts.append(block.text());
    return texts;
}

QString Family(const QTextCharFormat& format)
{
    return format.fontFamilies().toStringList().value(0);
}

struct TRun {
    QString Text;
    QString Family;
    double Points;
    bool Bold, Italic, Underline, Strike;
    QColor Color, Background;
    QTextCharFormat::VerticalAlignment Vertical;
};

QTextCharFormat FormatOf(const TRun& run)
{
    QTextCharFormat f;
    f.setFontFamilies(QStringList{run.Family});
    f.setFontPointSize(run.Points);
    f.setFontWeight(run.Bold ? QFont::Bold : QFont::Normal);
    f.setFontItalic(run.Italic);
    f.setFontUnderline(run.Underline);
    f.setFontStrikeOut(run.Strike);
    if (run.Color.isValid())
        f.setForeground(run.Color);
    if (run.Background.isValid())
        f.setBackground(run.Background);
    f.setVerticalAlignment(run.Vertical);
    return f;
}

} // namespace

TEST(Rtf, StyledDocumentSurvivesWriteAndRead)
{
    using V = QTextCharFormat;
    const TRun runs[] = {
        {QStringLiteral("Zażółć gęślą jaźń"), QStringLiteral("Liberation Sans"), 14, true, false, false, false,
         QColor(), QColor(), V::AlignNormal},
        {QStringLiteral(" kursywa {klamry} \\ukośnik"), QStringLiteral("DejaVu Serif"), 9.5, false, true, true, false,
         QColor(255, 0, 0), QColor(), V::AlignNormal},
        {QStringLiteral("x\u00B2 €\u03B1\u4E2D\U0001F600"), QStringLiteral("Font; z {nawiasem}"), 12, false, false,
         false, true, QColor(0, 128, 255), QColor(255, 255, 0), V::AlignSuperScript},
        {QStringLiteral("H2O\tkoniec\u2028linia"), QStringLiteral("Liberation Sans"), 30, true, true, false, false,
         QColor(1, 2, 3), QColor(), V::AlignSubScript},
    };
    const Qt::Alignment alignments[] = {Qt::AlignLeft, Qt::AlignHCenter, Qt::AlignRight, Qt::AlignJustify};

    QTextDocument original;
    QTextCursor cursor(&original);
    for (int i = 0; i < 4; ++i) {
        if (i > 0)
            cursor.insertBlock();
        QTextBlockFormat block;
        block.setAlignment(alignments[i]);
        cursor.setBlockFormat(block);
        cursor.insertText(runs[i].Text, FormatOf(runs[i]));
    }

    const QByteArray rtf = TRtfWriter::Write(original);
    EXPECT_TRUE(rtf.contains("\\ansicpg1250"));
    QTextDocument copy;
    QString error;
    ASSERT_TRUE(TRtfReader::Read(rtf, copy, &error)) << error.toStdString();
    EXPECT_EQ(BlockTexts(copy), BlockTexts(original));
    for (int i = 0; i < 4; ++i) {
        const QTextCharFormat f = FormatOfText(copy, runs[i].Text);
        EXPECT_EQ(Family(f), runs[i].Family) << i;
        EXPECT_EQ(f.fontPointSize(), runs[i].Points) << i;
        EXPECT_EQ(f.fontWeight() == QFont::Bold, runs[i].Bold) << i;
        EXPECT_EQ(f.fontItalic(), runs[i].Italic) << i;
        EXPECT_EQ(f.fontUnderline(), runs[i].Underline) << i;
        EXPECT_EQ(f.fontStrikeOut(), runs[i].Strike) << i;
        EXPECT_EQ(f.foreground().style() == Qt::NoBrush ? QColor() : f.foreground().color(), runs[i].Color) << i;
        EXPECT_EQ(f.background().style() == Qt::NoBrush ? QColor() : f.background().color(), runs[i].Background) << i;
        EXPECT_EQ(f.verticalAlignment(), runs[i].Vertical) << i;
        EXPECT_EQ(copy.findBlockByNumber(i).blockFormat().alignment() & Qt::AlignHorizontal_Mask, alignments[i]) << i;
    }
    EXPECT_EQ(TRtfWriter::Write(copy), rtf);
}

TEST(Rtf, HandWrittenFileReadsTextStylesAndSkipsWhatItDoesNotShow)
{
    const QByteArray rtf = test::ReadFixture(QStringLiteral("rtf/polski.rtf"));
    ASSERT_FALSE(rtf.isEmpty());
    QTextDocument document;
    QString error;
    ASSERT_TRUE(TRtfReader::Read(rtf, document, &error)) << error.toStdString();

    EXPECT_EQ(BlockTexts(document), (QStringList{
                                        QStringLiteral("Zajęty żółw"),
                                        QStringLiteral("Zwykły czerwony i kursywa, podkreślenie, skreślenie."),
                                        QStringLiteral("x2 H2O\tkoniec\u2028druga linia"),
                                        QStringLiteral("Znak € i \u03B1 alfa."),
                                    }));
    const QString all = document.toPlainText();
    for (const char* hidden : {"Normal", "heading", "Notatnik", "0100090000", "ukryty", "020b06"})
        EXPECT_FALSE(all.contains(QLatin1String(hidden))) << hidden;

    const QTextCharFormat title = FormatOfText(document, QStringLiteral("żółw"));
    EXPECT_EQ(Family(title), QStringLiteral("Arial"));
    EXPECT_EQ(title.fontPointSize(), 16);
    EXPECT_EQ(title.fontWeight(), QFont::Bold);
    EXPECT_EQ(document.firstBlock().blockFormat().alignment(), Qt::AlignHCenter);

    EXPECT_EQ(Family(FormatOfText(document, QStringLiteral("Zwykły"))), QStringLiteral("Times New Roman"));
    EXPECT_EQ(FormatOfText(document, QStringLiteral("Zwykły")).fontPointSize(), 10);
    EXPECT_EQ(FormatOfText(document, QStringLiteral("czerwony")).foreground().color(), QColor(255, 0, 0));
    EXPECT_TRUE(FormatOfText(document, QStringLiteral("kursywa")).fontItalic());
    EXPECT_TRUE(FormatOfText(document, QStringLiteral("podkreślenie")).fontUnderline());
    EXPECT_TRUE(FormatOfText(document, QStringLiteral("skreślenie")).fontStrikeOut());
    EXPECT_FALSE(FormatOfText(document, QStringLiteral("Zwykły")).fontUnderline());

    const QTextBlock formulas = document.findBlockByNumber(2);
    EXPECT_EQ(formulas.blockFormat().alignment(), Qt::AlignRight);
    auto it = formulas.begin();
    ++it;
    EXPECT_EQ(it.fragment().text(), QStringLiteral("2"));
    EXPECT_EQ(it.fragment().charFormat().verticalAlignment(), QTextCharFormat::AlignSuperScript);
    EXPECT_EQ(document.lastBlock().blockFormat().alignment(), Qt::AlignJustify);
    EXPECT_EQ(FormatOfText(document, QStringLiteral("alfa")).foreground().color(), QColor(0, 0, 255));
}

TEST(Rtf, UnicodeEscapesHonourTheFallbackCount)
{
    const std::pair<const char*, QString> cases[] = {
        {"{\\rtf1 a\\u261?b}", QStringLiteral("aąb")},  // default: one fallback char
        {"{\\rtf1 a\\u261 bc}", QStringLiteral("aąc")}, // the space only ends the word
        {"{\\rtf1\\uc0 a\\u261 b}", QStringLiteral("aąb")},
        {"{\\rtf1\\uc2 a\\u261\\'b9\\'b9b}", QStringLiteral("aąb")},
        {"{\\rtf1 a{\\uc3\\u261 x}b}", QStringLiteral("aąb")}, // a group end stops skipping
        {"{\\rtf1 \\u-3929?}", QString(QChar(0xF0A7))},        // negative means above 32767
        {"{\\rtf1 \\'a5\\'b9\\'8c\\'9f}", QStringLiteral("ĄąŚź")},
        {"{\\rtf1 a\\~b\\emdash c\\{\\}\\\\}", QStringLiteral("a\u00A0b\u2014c{}\\")},
    };
    for (const auto& [rtf, text] : cases) {
        QTextDocument document;
        EXPECT_TRUE(TRtfReader::Read(QByteArray(rtf), document)) << rtf;
        EXPECT_EQ(document.toRawText(), text) << rtf;
    }
}

TEST(Rtf, MalformedInputFailsCleanly)
{
    const QByteArray deep = "{\\rtf1 " + QByteArray(100000, '{') + "x";
    const QByteArray manyClosings = "{\\rtf1 a}" + QByteArray(1000, '}');
    const std::pair<QByteArray, QString> cases[] = {
        {QByteArray(), texts::RtfNotRtf},
        {"zwykły tekst", texts::RtfNotRtf},
        {"{\\rtf", texts::RtfUnbalanced},
        {"{\\rtf1 tekst", texts::RtfUnbalanced},
        {"{\\rtf1 {\\b pogrubiony", texts::RtfUnbalanced},
        {"{\\rtf1 a\\", texts::RtfUnbalanced},
        {"{\\rtf1 a\\'", texts::RtfUnbalanced},
        {"{\\rtf1 a\\'4", texts::RtfUnbalanced},
        {"{\\rtf1 a\\'zz}", QString()},
        {"{\\rtf1\\fs99999999999999999999 a\\u99999999999999 b}", QString()},
        {"{\\rtf1\\uc2147483647\\u65 abc}", QString()},
        {"{\\rtf1\\bin999999999 abc}", texts::RtfUnbalanced},
        {"{\\rtf1\\bin-5 abc}", QString()},
        {"{\\rtf1\\cf-7\\cb99 \\f-3 a}", QString()},
        {"{\\rtf1 " + QByteArray(5000, 'x') + "word}", QString()},
        {"{\\rtf1 \\" + QByteArray(5000, 'a') + " b}", QString()},
        {"{\\rtf1{\\colortbl\\red999;\\red-5\\green300;}\\cf2 a}", QString()},
        {"{\\rtf1{\\fonttbl{\\f0 A", texts::RtfUnbalanced},
        {"{\\rtf1{\\*", texts::RtfUnbalanced},
        {QByteArray("{\\rtf1 a\0b}", 11), QString()},
        {deep, texts::RtfTooDeep},
        {manyClosings, QString()},
    };
    for (const auto& [rtf, expected] : cases) {
        QTextDocument document;
        QString error;
        EXPECT_EQ(TRtfReader::Read(rtf, document, &error), expected.isEmpty()) << rtf.left(60).toStdString();
        EXPECT_EQ(error, expected) << rtf.left(60).toStdString();
    }
}

// Found by fuzzing: control characters in the text (raw, escaped or as \uN) were kept in the
// document, which the writer leaves out, so a written document read back with other text.
TEST(Rtf, ControlCharactersAreLeftOutSoWrittenTextReadsBack)
{
    const std::pair<QByteArray, QString> cases[] = {
        {QByteArray("{\\rtf1 Ostat\x1eni}"), QStringLiteral("Ostatni")},
        {QByteArray("{\\rtf1 a\\'1eb\\'07c}"), QStringLiteral("abc")},
        {QByteArray("{\\rtf1 a\\u30?b\\u65532?c}"), QStringLiteral("abc")},
        {QByteArray("{\\rtf1 a\tb}"), QStringLiteral("a\tb")},
    };
    for (const auto& [rtf, expected] : cases) {
        QTextDocument document;
        EXPECT_TRUE(TRtfReader::Read(rtf, document)) << rtf.toStdString();
        EXPECT_EQ(document.toPlainText(), expected) << rtf.toStdString();
        QTextDocument again;
        EXPECT_TRUE(TRtfReader::Read(TRtfWriter::Write(document), again)) << rtf.toStdString();
        EXPECT_EQ(again.toPlainText(), expected) << rtf.toStdString();
    }
}

TEST(Rtf, BestEffortKeepsTheTextBeforeTheFault)
{
    QTextDocument document;
    EXPECT_FALSE(TRtfReader::Read(QByteArray("{\\rtf1 {\\b Pogrubiony} zwykly\\par dalej"), document));
    EXPECT_EQ(BlockTexts(document), (QStringList{QStringLiteral("Pogrubiony zwykly"), QStringLiteral("dalej")}));
    EXPECT_EQ(FormatOfText(document, QStringLiteral("Pogrubiony")).fontWeight(), QFont::Bold);
    EXPECT_NE(FormatOfText(document, QStringLiteral("zwykly")).fontWeight(), QFont::Bold);
}

namespace {

// Each paragraph's list style (ListStyleUndefined outside a list) and first number.
struct TListInfo {
    QTextListFormat::Style Style;
    int Start;
    bool operator==(const TListInfo&) const = default;
};

std::vector<TListInfo> ListsOf(const QTextDocument& document)
{
    std::vector<TListInfo> lists;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        const QTextList* list = block.textList();
        lists.push_back(
            list ? TListInfo{list->format().style(), list->format().intProperty(TRtfReader::kListStartProperty)}
                 : TListInfo{QTextListFormat::ListStyleUndefined, 0});
    }
    return lists;
}

} // namespace

TEST(RtfNumbering, ParagraphNumberingGroupsBecomeListsAndSurviveTheWriter)
{
    // In the shape a rich-text control saves numbered paragraphs: a visible {\pntext} that is
    // not text, then the {\*\pn} description.
    const QByteArray rtf =
        "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}{\\f1 Symbol;}}"
        "\\pard{\\pntext\\f1\\'b7\\tab}{\\*\\pn\\pnlvlblt\\pnf1\\pnindent0{\\pntxtb\\'b7}}\\f0 kropka\\par"
        "{\\pntext\\f1\\'b7\\tab}druga kropka\\par"
        "\\pard{\\pntext 3.\\tab}{\\*\\pn\\pnlvlbody\\pnindent0\\pnstart3\\pndec{\\pntxta.}}trzy\\par"
        "\\pard{\\*\\pn\\pnlvlbody\\pnstart2\\pnucltr}B\\par"
        "\\pard{\\*\\pn\\pnlvlbody\\pnstart99999\\pnlcltr}za duzy\\par"
        "\\pard zwykly\\par"
        "{\\*\\pn\\pnlvlblt}{\\*\\unknown {\\*\\pn\\pnlvlbody\\pndec}}bez listy}";
    QTextDocument document;
    ASSERT_TRUE(TRtfReader::Read(rtf, document));
    EXPECT_EQ(document.toPlainText(), QStringLiteral("kropka\ndruga kropka\ntrzy\nB\nza duzy\nzwykly\nbez listy"));
    const std::vector<TListInfo> expected = {{QTextListFormat::ListDisc, 1},
                                             {QTextListFormat::ListDisc, 1},
                                             {QTextListFormat::ListDecimal, 3},
                                             {QTextListFormat::ListUpperAlpha, 2},
                                             {QTextListFormat::ListLowerAlpha, TRtfReader::kMaxListStart},
                                             {QTextListFormat::ListStyleUndefined, 0},
                                             {QTextListFormat::ListDisc, 1}};
    EXPECT_EQ(ListsOf(document), expected);
    EXPECT_EQ(document.firstBlock().textList(), document.firstBlock().next().textList());

    QTextDocument again;
    ASSERT_TRUE(TRtfReader::Read(TRtfWriter::Write(document), again));
    EXPECT_EQ(again.toPlainText(), document.toPlainText());
    EXPECT_EQ(ListsOf(again), expected);
    EXPECT_EQ(TRtfWriter::Write(again), TRtfWriter::Write(document));
}

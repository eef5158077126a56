#include "platform/rtf/TRtfReader.h"

#include "platform/system/TPlatformTexts.h"
#include "platform/system/TTextCodec.h"

#include <QColor>
#include <QHash>
#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextList>
#include <QTextListFormat>
#include <algorithm>
#include <cstdint>
#include <vector>

namespace kredix {

static_assert(TRtfReader::kListStartProperty > QTextFormat::UserProperty);

namespace {

constexpr int kMaxWordLength = 32;
constexpr int kMaxDigits = 10;
constexpr int kDefaultHalfPoints = 24;
constexpr int kMaxHalfPoints = 3276;
constexpr int kMaxUcSkip = 16;

enum class TDest : std::uint8_t { Text, FontTable, ColorTable, Numbering, Skip };

// Character properties of a group; the reader starts a new text run when they change.
struct TCharProps {
    int Font = -1; // font number; -1: the default font
    int HalfPoints = kDefaultHalfPoints;
    bool Bold = false;
    bool Italic = false;
    bool Underline = false;
    bool Strike = false;
    int Color = 0;      // colour table index; 0: automatic
    int Background = 0; // colour table index; 0: none
    QTextCharFormat::VerticalAlignment Vertical = QTextCharFormat::AlignNormal;
    bool operator==(const TCharProps&) const = default;
};

struct TGroupState {
    TDest Dest = TDest::Text;
    TCharProps Char;
    Qt::Alignment Align = Qt::AlignLeft;
    // Paragraph numbering: no list, or a list of this style starting at NumberStart.
    QTextListFormat::Style Numbering = QTextListFormat::ListStyleUndefined;
    int NumberStart = 1;
    int UcSkip = 1;
};

enum class TWord : std::uint8_t {
    SkipDest,
    FontTable,
    ColorTable,
    DefaultFont,
    Font,
    FontSize,
    Bold,
    Italic,
    Underline,
    UnderlineOff,
    Strike,
    Color,
    Background,
    Red,
    Green,
    Blue,
    Super,
    Sub,
    NoSuperSub,
    AlignLeft,
    AlignCenter,
    AlignRight,
    AlignJustify,
    Pard,
    Plain,
    Par,
    Line,
    Tab,
    Unicode,
    UcSkip,
    Bin,
    Special,
    Numbering,
    NumberBullet,
    NumberBody,
    NumberDecimal,
    NumberLower,
    NumberUpper,
    NumberStart
};

const QHash<QByteArray, TWord>& WordTable()
{
    static const QHash<QByteArray, TWord> table = [] {
        QHash<QByteArray, TWord> t;
        for (const char* dest : {"stylesheet",
                                 "info",
                                 "pict",
                                 "object",
                                 "header",
                                 "headerl",
                                 "headerr",
                                 "headerf",
                                 "footer",
                                 "footerl",
                                 "footerr",
                                 "footerf",
                                 "footnote",
                                 "listtable",
                                 "listoverridetable",
                                 "revtbl",
                                 "rsidtbl",
                                 "generator",
                                 "xmlnstbl",
                                 "fldinst",
                                 "themedata",
                                 "colorschememapping",
                                 "latentstyles",
                                 "datastore",
                                 "filetbl",
                                 "pntext",
                                 "pntxta",
                                 "pntxtb",
                                 "nonshppict",
                                 "shppict",
                                 "userprops",
                                 "template",
                                 "falt",
                                 "panose",
                                 "bkmkstart",
                                 "bkmkend",
                                 "annotation",
                                 "atnid",
                                 "xe",
                                 "tc"})
            t.insert(dest, TWord::SkipDest);
        const std::pair<const char*, TWord> words[] = {{"fonttbl", TWord::FontTable},
                                                       {"colortbl", TWord::ColorTable},
                                                       {"deff", TWord::DefaultFont},
                                                       {"f", TWord::Font},
                                                       {"fs", TWord::FontSize},
                                                       {"b", TWord::Bold},
                                                       {"i", TWord::Italic},
                                                       {"ul", TWord::Underline},
                                                       {"ulw", TWord::Underline},
                                                       {"uld", TWord::Underline},
                                                       {"uldb", TWord::Underline},
                                                       {"ulth", TWord::Underline},
                                                       {"ulwave", TWord::Underline},
                                                       {"uldash", TWord::Underline},
                                                       {"ulnone", TWord::UnderlineOff},
                                                       {"strike", TWord::Strike},
                                                       {"striked", TWord::Strike},
                                                       {"cf", TWord::Color},
                                                       {"highlight", TWord::Background},
                                                       {"cb", TWord::Background},
                                                       {"red", TWord::Red},
                                                       {"green", TWord::Green},
                                                       {"blue", TWord::Blue},
                                                       {"super", TWord::Super},
                                                       {"sub", TWord::Sub},
                                                       {"nosupersub", TWord::NoSuperSub},
                                                       {"ql", TWord::AlignLeft},
                                                       {"qc", TWord::AlignCenter},
                                                       {"qr", TWord::AlignRight},
                                                       {"qj", TWord::AlignJustify},
                                                       {"pard", TWord::Pard},
                                                       {"plain", TWord::Plain},
                                                       {"par", TWord::Par},
                                                       {"line", TWord::Line},
                                                       {"tab", TWord::Tab},
                                                       {"u", TWord::Unicode},
                                                       {"uc", TWord::UcSkip},
                                                       {"bin", TWord::Bin},
                                                       {"emdash", TWord::Special},
                                                       {"endash", TWord::Special},
                                                       {"lquote", TWord::Special},
                                                       {"rquote", TWord::Special},
                                                       {"ldblquote", TWord::Special},
                                                       {"rdblquote", TWord::Special},
                                                       {"bullet", TWord::Special},
                                                       {"pn", TWord::Numbering},
                                                       {"pnlvlblt", TWord::NumberBullet},
                                                       {"pnlvlbody", TWord::NumberBody},
                                                       {"pndec", TWord::NumberDecimal},
                                                       {"pnlcltr", TWord::NumberLower},
                                                       {"pnucltr", TWord::NumberUpper},
                                                       {"pnstart", TWord::NumberStart}};
        for (const auto& [name, word] : words)
            t.insert(name, word);
        return t;
    }();
    return table;
}

QChar SpecialChar(const QByteArray& word)
{
    static const QHash<QByteArray, char16_t> chars = {
        {"emdash", u'\u2014'},    {"endash", u'\u2013'},    {"lquote", u'\u2018'}, {"rquote", u'\u2019'},
        {"ldblquote", u'\u201C'}, {"rdblquote", u'\u201D'}, {"bullet", u'\u2022'}};
    return QChar(chars.value(word, u'?'));
}

bool IsLetter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Control characters other than the tab and the object replacement character carry nothing a
// reader shows; kept in the text they would not survive writing.
QString PrintableText(const QString& text)
{
    QString kept = text;
    kept.removeIf([](QChar c) {
        return (c.unicode() < 0x20 && c != QLatin1Char('\t')) || c == QChar::ObjectReplacementCharacter;
    });
    return kept;
}

int HexValue(char c)
{
    if (IsDigit(c))
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// One pass over the RTF bytes. The group stack holds the state of each open group; text is
// collected in a run while the character properties stay the same and then inserted at once.
class TRtfParser {
public:
    TRtfParser(QByteArrayView data, QTextDocument& document) : FData(data), FCursor(&document) {}

    QString Parse();

private:
    TGroupState& State() { return FStack.back(); }
    bool AtEnd() const { return FPos >= FData.size(); }

    void OpenGroup();
    void CloseGroup();
    void ReadControl();
    void ReadControlWord();
    void ReadHexEscape();
    void ReadControlSymbol(char c);
    void ReadPlainText();
    void DoWord(const QByteArray& word, bool hasParam, int param);
    void DoTableWord(TWord word, int param);
    void DoCharWord(TWord word, bool hasParam, int param);
    void DoNumberingWord(TWord word, int param);
    void ApplyNumbering();

    void AppendText(const QString& text);
    void AppendChar(QChar c) { AppendText(QString(c)); }
    void FlushRun();
    void EndParagraph();
    void FinishDocument();
    void CommitFont();
    void CommitColor();
    QTextCharFormat FormatOf(const TCharProps& props) const;
    QColor TableColor(int index) const;

    QByteArrayView FData;
    qsizetype FPos = 0;
    QTextCursor FCursor;
    std::vector<TGroupState> FStack;
    QString FError;
    bool FDone = false;
    int FPendingSkip = 0; // fallback characters still to drop after \uN

    QString FRun;
    TCharProps FRunProps;

    int FDefaultFont = 0;
    QHash<int, QString> FFonts;
    int FTableFont = 0;
    QString FFontName;
    std::vector<QColor> FColors;
    int FRed = -1, FGreen = -1, FBlue = -1;

    // The list the last numbered paragraph joined, with its style and first number; a
    // following paragraph with the same numbering joins it too.
    QTextList* FList = nullptr;
    QTextListFormat::Style FListStyle = QTextListFormat::ListStyleUndefined;
    int FListStart = 1;
};

QString TRtfParser::Parse()
{
    FPos = FData.indexOf('{');
    while (!AtEnd() && !FDone) {
        const char c = FData[FPos];
        if (c == '{') {
            ++FPos;
            OpenGroup();
        } else if (c == '}') {
            ++FPos;
            CloseGroup();
        } else if (c == '\\') {
            ReadControl();
        } else if (c == '\r' || c == '\n' || c == '\0') {
            ++FPos;
        } else {
            ReadPlainText();
        }
    }
    if (!FDone && FError.isEmpty())
        FError = texts::RtfUnbalanced;
    FinishDocument();
    return FError;
}

void TRtfParser::OpenGroup()
{
    FPendingSkip = 0;
    if (FStack.size() >= std::size_t(TRtfReader::kMaxDepth)) {
        FError = texts::RtfTooDeep;
        FDone = true;
        return;
    }
    FStack.push_back(FStack.empty() ? TGroupState() : State());
}

void TRtfParser::CloseGroup()
{
    FPendingSkip = 0;
    if (State().Dest == TDest::FontTable)
        CommitFont();
    if (FStack.size() == 1) {
        FinishDocument();
        FDone = true;
    }
    FStack.pop_back();
}

// control := '\' letters [ '-' ] [ digits ] [ ' ' ] | '\' '\'' hex hex | '\' symbol
void TRtfParser::ReadControl()
{
    ++FPos;
    if (AtEnd())
        return;
    const char c = FData[FPos];
    if (IsLetter(c))
        ReadControlWord();
    else if (c == '\'')
        ReadHexEscape();
    else {
        ++FPos;
        ReadControlSymbol(c);
    }
}

void TRtfParser::ReadControlWord()
{
    const qsizetype start = FPos;
    while (!AtEnd() && IsLetter(FData[FPos]))
        ++FPos;
    const bool overlong = FPos - start > kMaxWordLength;
    const QByteArray word = overlong ? QByteArray() : FData.sliced(start, FPos - start).toByteArray();
    bool negative = false;
    if (FPos + 1 < FData.size() && FData[FPos] == '-' && IsDigit(FData[FPos + 1])) {
        negative = true;
        ++FPos;
    }
    bool hasParam = false;
    std::int64_t value = 0;
    for (int digits = 0; !AtEnd() && IsDigit(FData[FPos]); ++FPos, ++digits) {
        hasParam = true;
        if (digits < kMaxDigits)
            value = value * 10 + (FData[FPos] - '0');
    }
    if (!AtEnd() && FData[FPos] == ' ')
        ++FPos;
    value = std::clamp<std::int64_t>(negative ? -value : value, INT32_MIN, INT32_MAX);
    if (!overlong)
        DoWord(word, hasParam, int(value));
}

void TRtfParser::ReadHexEscape()
{
    ++FPos;
    int byte = 0;
    for (int i = 0; i < 2; ++i) {
        const int digit = AtEnd() ? -1 : HexValue(FData[FPos]);
        if (digit < 0)
            return;
        byte = byte * 16 + digit;
        ++FPos;
    }
    const char raw = char(byte);
    AppendText(FromCp1250(QByteArrayView(&raw, 1)));
}

void TRtfParser::ReadControlSymbol(char c)
{
    switch (c) {
    case '*': State().Dest = TDest::Skip; break;
    case '\\':
    case '{':
    case '}': AppendChar(QLatin1Char(c)); break;
    case '~': AppendChar(QChar(0x00A0)); break;
    case '_': AppendChar(QChar(0x2011)); break;
    case '\r':
    case '\n': DoWord("par", false, 0); break;
    default: break;
    }
}

// Plain bytes up to the next special byte; in the tables a ';' ends an entry.
void TRtfParser::ReadPlainText()
{
    const TDest dest = State().Dest;
    if (FData[FPos] == ';' && (dest == TDest::FontTable || dest == TDest::ColorTable) && FPendingSkip == 0) {
        ++FPos;
        dest == TDest::FontTable ? CommitFont() : CommitColor();
        return;
    }
    const qsizetype start = FPos;
    ++FPos;
    if (FPendingSkip == 0) {
        while (!AtEnd()) {
            const char c = FData[FPos];
            if (c == '{' || c == '}' || c == '\\' || c == '\r' || c == '\n' || c == ';' || c == '\0')
                break;
            ++FPos;
        }
    }
    AppendText(FromCp1250(FData.sliced(start, FPos - start)));
}

void TRtfParser::DoWord(const QByteArray& word, bool hasParam, int param)
{
    const auto found = WordTable().constFind(word);
    if (found == WordTable().constEnd()) {
        if (FPendingSkip > 0)
            --FPendingSkip;
        return;
    }
    const TWord w = found.value();
    if (w == TWord::Bin) {
        FPos += std::clamp<qsizetype>(param, 0, FData.size() - FPos);
        return;
    }
    if (FPendingSkip > 0 && w != TWord::SkipDest) {
        --FPendingSkip;
        return;
    }
    switch (w) {
    case TWord::SkipDest: State().Dest = TDest::Skip; break;
    case TWord::FontTable: State().Dest = TDest::FontTable; break;
    case TWord::ColorTable: State().Dest = TDest::ColorTable; break;
    case TWord::DefaultFont: FDefaultFont = param; break;
    case TWord::Par: EndParagraph(); break;
    case TWord::Line: AppendChar(QChar(0x2028)); break;
    case TWord::Tab: AppendChar(QLatin1Char('\t')); break;
    case TWord::Special: AppendChar(SpecialChar(word)); break;
    case TWord::Unicode: {
        AppendChar(QChar(char16_t(param < 0 ? param + 65536 : param)));
        FPendingSkip = State().UcSkip;
        break;
    }
    case TWord::UcSkip: State().UcSkip = std::clamp(param, 0, kMaxUcSkip); break;
    case TWord::AlignLeft: State().Align = Qt::AlignLeft; break;
    case TWord::AlignCenter: State().Align = Qt::AlignHCenter; break;
    case TWord::AlignRight: State().Align = Qt::AlignRight; break;
    case TWord::AlignJustify: State().Align = Qt::AlignJustify; break;
    case TWord::Pard:
        State().Align = Qt::AlignLeft;
        State().Numbering = QTextListFormat::ListStyleUndefined;
        State().NumberStart = 1;
        break;
    case TWord::Numbering:
        // {\*\pn ...} read only where it describes a paragraph of the text.
        if (FStack.size() >= 2 && FStack[FStack.size() - 2].Dest == TDest::Text)
            State().Dest = TDest::Numbering;
        break;
    case TWord::NumberBullet:
    case TWord::NumberBody:
    case TWord::NumberDecimal:
    case TWord::NumberLower:
    case TWord::NumberUpper:
    case TWord::NumberStart: DoNumberingWord(w, param); break;
    case TWord::Red:
    case TWord::Green:
    case TWord::Blue: DoTableWord(w, param); break;
    default: DoCharWord(w, hasParam, param); break;
    }
}

// The words of a numbering group describe the paragraph of the group around it.
void TRtfParser::DoNumberingWord(TWord word, int param)
{
    if (State().Dest != TDest::Numbering)
        return;
    TGroupState& paragraph = FStack[FStack.size() - 2];
    switch (word) {
    case TWord::NumberBullet: paragraph.Numbering = QTextListFormat::ListDisc; break;
    case TWord::NumberBody:
        if (paragraph.Numbering == QTextListFormat::ListStyleUndefined
            || paragraph.Numbering == QTextListFormat::ListDisc)
            paragraph.Numbering = QTextListFormat::ListDecimal;
        break;
    case TWord::NumberDecimal: paragraph.Numbering = QTextListFormat::ListDecimal; break;
    case TWord::NumberLower: paragraph.Numbering = QTextListFormat::ListLowerAlpha; break;
    case TWord::NumberUpper: paragraph.Numbering = QTextListFormat::ListUpperAlpha; break;
    case TWord::NumberStart: paragraph.NumberStart = std::clamp(param, 0, TRtfReader::kMaxListStart); break;
    default: break;
    }
}

void TRtfParser::DoTableWord(TWord word, int param)
{
    const int component = std::clamp(param, 0, 255);
    if (word == TWord::Red)
        FRed = component;
    else if (word == TWord::Green)
        FGreen = component;
    else
        FBlue = component;
}

void TRtfParser::DoCharWord(TWord word, bool hasParam, int param)
{
    TCharProps& c = State().Char;
    const bool on = !hasParam || param != 0;
    switch (word) {
    case TWord::Font:
        if (State().Dest == TDest::FontTable)
            FTableFont = param;
        else
            c.Font = param;
        break;
    case TWord::FontSize: c.HalfPoints = param > 0 ? std::min(param, kMaxHalfPoints) : kDefaultHalfPoints; break;
    case TWord::Bold: c.Bold = on; break;
    case TWord::Italic: c.Italic = on; break;
    case TWord::Underline: c.Underline = on; break;
    case TWord::UnderlineOff: c.Underline = false; break;
    case TWord::Strike: c.Strike = on; break;
    case TWord::Color: c.Color = param; break;
    case TWord::Background: c.Background = param; break;
    case TWord::Super: c.Vertical = QTextCharFormat::AlignSuperScript; break;
    case TWord::Sub: c.Vertical = QTextCharFormat::AlignSubScript; break;
    case TWord::NoSuperSub: c.Vertical = QTextCharFormat::AlignNormal; break;
    case TWord::Plain: c = TCharProps(); break;
    default: break;
    }
}

void TRtfParser::AppendText(const QString& text)
{
    if (FPendingSkip > 0) {
        FPendingSkip = std::max(0, FPendingSkip - int(text.size()));
        return;
    }
    switch (State().Dest) {
    case TDest::Text:
        if (!FRun.isEmpty() && !(FRunProps == State().Char))
            FlushRun();
        if (FRun.isEmpty())
            FRunProps = State().Char;
        FRun += PrintableText(text);
        break;
    case TDest::FontTable: FFontName += text; break;
    case TDest::ColorTable:
    case TDest::Numbering:
    case TDest::Skip: break;
    }
}

void TRtfParser::FlushRun()
{
    if (FRun.isEmpty())
        return;
    FCursor.insertText(FRun, FormatOf(FRunProps));
    FRun.clear();
}

void TRtfParser::EndParagraph()
{
    if (State().Dest != TDest::Text)
        return;
    FinishDocument();
    FCursor.insertBlock();
}

// Inserts the pending text and gives the current paragraph the alignment in effect.
void TRtfParser::FinishDocument()
{
    FlushRun();
    if (FStack.empty())
        return;
    QTextBlockFormat block = FCursor.blockFormat();
    block.setAlignment(State().Align);
    FCursor.setBlockFormat(block);
    ApplyNumbering();
}

// Puts the current paragraph in the list its numbering asks for. A new paragraph starts in the
// list of the one before it, so it only leaves that list when its numbering differs.
void TRtfParser::ApplyNumbering()
{
    const TGroupState& state = State();
    QTextList* current = FCursor.currentList();
    const bool numbered = state.Numbering != QTextListFormat::ListStyleUndefined;
    if (numbered && current && current == FList && FListStyle == state.Numbering && FListStart == state.NumberStart)
        return;
    if (current)
        current->remove(FCursor.block());
    if (!numbered) {
        FList = nullptr;
        return;
    }
    QTextListFormat format;
    format.setStyle(state.Numbering);
    format.setProperty(TRtfReader::kListStartProperty, state.NumberStart);
    FList = FCursor.createList(format);
    FListStyle = state.Numbering;
    FListStart = state.NumberStart;
}

void TRtfParser::CommitFont()
{
    const QString name = FFontName.trimmed();
    if (!name.isEmpty())
        FFonts.insert(FTableFont, name);
    FFontName.clear();
}

void TRtfParser::CommitColor()
{
    const bool automatic = FRed < 0 && FGreen < 0 && FBlue < 0;
    FColors.push_back(automatic ? QColor() : QColor(std::max(FRed, 0), std::max(FGreen, 0), std::max(FBlue, 0)));
    FRed = FGreen = FBlue = -1;
}

QColor TRtfParser::TableColor(int index) const
{
    return index > 0 && std::size_t(index) < FColors.size() ? FColors[std::size_t(index)] : QColor();
}

QTextCharFormat TRtfParser::FormatOf(const TCharProps& props) const
{
    QTextCharFormat format;
    const QString family = FFonts.value(props.Font < 0 ? FDefaultFont : props.Font);
    if (!family.isEmpty())
        format.setFontFamilies(QStringList{family});
    format.setFontPointSize(props.HalfPoints / 2.0);
    format.setFontWeight(props.Bold ? QFont::Bold : QFont::Normal);
    format.setFontItalic(props.Italic);
    format.setFontUnderline(props.Underline);
    format.setFontStrikeOut(props.Strike);
    format.setVerticalAlignment(props.Vertical);
    if (const QColor color = TableColor(props.Color); color.isValid())
        format.setForeground(color);
    if (const QColor color = TableColor(props.Background); color.isValid())
        format.setBackground(color);
    return format;
}

} // namespace

bool TRtfReader::LooksLikeRtf(QByteArrayView data)
{
    qsizetype i = 0;
    while (i < data.size() && (data[i] == ' ' || data[i] == '\t' || data[i] == '\r' || data[i] == '\n'))
        ++i;
    return data.sliced(i).startsWith("{\\rtf");
}

bool TRtfReader::Read(QByteArrayView rtf, QTextDocument& document, QString* error)
{
    document.clear();
    QString fault;
    if (!LooksLikeRtf(rtf))
        fault = texts::RtfNotRtf;
    else
        fault = TRtfParser(rtf, document).Parse();
    if (error)
        *error = fault;
    return fault.isEmpty();
}

} // namespace kredix

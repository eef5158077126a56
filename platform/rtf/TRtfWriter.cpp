#include "platform/rtf/TRtfWriter.h"

#include "platform/rtf/TRtfReader.h"
#include "platform/system/TRounding.h"
#include "platform/system/TTextCodec.h"

#include <QColor>
#include <QTextBlock>
#include <QTextCharFormat>
#include <QTextDocument>
#include <QTextFragment>
#include <QTextList>
#include <algorithm>
#include <vector>

namespace kredix {

namespace {

constexpr char16_t kLineSeparator = 0x2028;

QString FamilyOf(const QTextCharFormat& format, const QTextDocument& document)
{
    const QString family = format.fontFamilies().toStringList().value(0);
    return family.isEmpty() ? document.defaultFont().family() : family;
}

int HalfPointsOf(const QTextCharFormat& format, const QTextDocument& document)
{
    double points = format.fontPointSize();
    if (points <= 0)
        points = document.defaultFont().pointSizeF();
    if (points <= 0)
        points = 12;
    return std::clamp(RoundHalfEven(points * 2), 1, 3276);
}

QColor ColorOf(const QBrush& brush)
{
    return brush.style() == Qt::NoBrush ? QColor() : brush.color();
}

// The document's fonts and colours in order of first use; colour 0 is "automatic".
class TRtfTables {
public:
    int FontIndex(const QString& family) { return IndexIn(FFonts, family); }
    int ColorIndex(const QColor& color) { return color.isValid() ? IndexIn(FColors, color.rgb()) + 1 : 0; }
    const std::vector<QString>& Fonts() const { return FFonts; }
    const std::vector<QRgb>& Colors() const { return FColors; }

private:
    template <typename T>
    static int IndexIn(std::vector<T>& list, const T& value)
    {
        const auto found = std::find(list.begin(), list.end(), value);
        if (found != list.end())
            return int(found - list.begin());
        list.push_back(value);
        return int(list.size()) - 1;
    }

    std::vector<QString> FFonts;
    std::vector<QRgb> FColors;
};

// Appends text with RTF escapes. In a font name ';' would end the entry, so it is escaped too.
void AppendEscaped(QByteArray& out, const QString& text, bool inFontName = false)
{
    const QByteArray bytes = ToCp1250(text);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t ch = text[i].unicode();
        const auto byte = static_cast<unsigned char>(bytes[i]);
        if (ch == '\\' || ch == '{' || ch == '}') {
            out += '\\';
            out += char(ch);
        } else if (ch == '\t') {
            out += "\\tab ";
        } else if (ch == kLineSeparator) {
            out += "\\line ";
        } else if (ch < 0x20 || ch == QChar::ObjectReplacementCharacter) {
            continue;
        } else if (ch < 0x80 && !(inFontName && ch == ';')) {
            out += char(ch);
        } else if (byte != '?' || ch == '?') {
            out += "\\'" + QByteArray::number(byte, 16).rightJustified(2, '0');
        } else {
            out += "\\u" + QByteArray::number(int(static_cast<short>(ch))) + '?';
        }
    }
}

QByteArray AlignmentWord(Qt::Alignment alignment)
{
    if (alignment & Qt::AlignHCenter)
        return "\\qc";
    if (alignment & Qt::AlignJustify)
        return "\\qj";
    if (alignment & (Qt::AlignRight | Qt::AlignTrailing))
        return "\\qr";
    return "\\ql";
}

// The paragraph numbering group of a paragraph in a list: bullets, or numbers or letters from
// the list's first number.
QByteArray NumberingGroup(const QTextList& list)
{
    const QTextListFormat format = list.format();
    switch (format.style()) {
    case QTextListFormat::ListDisc:
    case QTextListFormat::ListCircle:
    case QTextListFormat::ListSquare: return "{\\*\\pn\\pnlvlblt\\pnindent0{\\pntxtb\\'b7}}";
    default: break;
    }
    QByteArray kind = "\\pndec";
    if (format.style() == QTextListFormat::ListLowerAlpha)
        kind = "\\pnlcltr";
    else if (format.style() == QTextListFormat::ListUpperAlpha)
        kind = "\\pnucltr";
    const int start = format.hasProperty(TRtfReader::kListStartProperty)
                          ? std::clamp(format.intProperty(TRtfReader::kListStartProperty), 0, TRtfReader::kMaxListStart)
                          : 1;
    return "{\\*\\pn\\pnlvlbody\\pnindent0\\pnstart" + QByteArray::number(start) + kind + "{\\pntxta.}}";
}

QByteArray VerticalWord(QTextCharFormat::VerticalAlignment vertical)
{
    if (vertical == QTextCharFormat::AlignSuperScript)
        return "\\super";
    if (vertical == QTextCharFormat::AlignSubScript)
        return "\\sub";
    return QByteArray();
}

QByteArray RunWords(const QTextCharFormat& format, const QTextDocument& document, TRtfTables& tables)
{
    QByteArray words = "\\plain\\f" + QByteArray::number(tables.FontIndex(FamilyOf(format, document)));
    words += "\\fs" + QByteArray::number(HalfPointsOf(format, document));
    if (format.fontWeight() > QFont::Medium)
        words += "\\b";
    if (format.fontItalic())
        words += "\\i";
    if (format.fontUnderline())
        words += "\\ul";
    if (format.fontStrikeOut())
        words += "\\strike";
    if (const int color = tables.ColorIndex(ColorOf(format.foreground())))
        words += "\\cf" + QByteArray::number(color);
    if (const int background = tables.ColorIndex(ColorOf(format.background())))
        words += "\\highlight" + QByteArray::number(background);
    words += VerticalWord(format.verticalAlignment());
    return words + ' ';
}

QByteArray Body(const QTextDocument& document, TRtfTables& tables)
{
    QByteArray body;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        if (block != document.begin())
            body += "\\par\n";
        body += "\\pard" + AlignmentWord(block.blockFormat().alignment()) + ' ';
        if (const QTextList* list = block.textList())
            body += NumberingGroup(*list);
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (!fragment.isValid())
                continue;
            body += RunWords(fragment.charFormat(), document, tables);
            AppendEscaped(body, fragment.text());
        }
    }
    return body;
}

QByteArray Header(const TRtfTables& tables)
{
    QByteArray header = "{\\rtf1\\ansi\\ansicpg1250\\deff0\\uc1{\\fonttbl";
    for (std::size_t i = 0; i < tables.Fonts().size(); ++i) {
        header += "{\\f" + QByteArray::number(qulonglong(i)) + "\\fnil\\fcharset238 ";
        AppendEscaped(header, tables.Fonts()[i], true);
        header += ";}";
    }
    header += "}{\\colortbl;";
    for (QRgb rgb : tables.Colors())
        header += "\\red" + QByteArray::number(qRed(rgb)) + "\\green" + QByteArray::number(qGreen(rgb)) + "\\blue"
                  + QByteArray::number(qBlue(rgb)) + ';';
    return header + "}\n";
}

} // namespace

QByteArray TRtfWriter::Write(const QTextDocument& document)
{
    TRtfTables tables;
    tables.FontIndex(document.defaultFont().family());
    const QByteArray body = Body(document, tables);
    return Header(tables) + body + "}\n";
}

} // namespace kredix

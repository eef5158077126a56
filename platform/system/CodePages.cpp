#include "platform/system/CodePages.h"

#include "platform/system/TTextCodec.h"

#include <QStringDecoder>
#include <QStringEncoder>

#include <optional>

namespace kredix {

namespace {

constexpr int kDefaultCharset = 1;

struct LanguageCodePage {
    int primaryLanguage;
    int codePage;
};

// Primary language ids (the low ten bits of a locale identifier) whose code page is not 1252.
constexpr LanguageCodePage kLanguageCodePages[] = {
    {0x01, 1256}, {0x02, 1251}, {0x05, 1250}, {0x08, 1253}, {0x0D, 1255}, {0x0E, 1250}, {0x11, 932},  {0x12, 949},
    {0x15, 1250}, {0x18, 1250}, {0x19, 1251}, {0x1A, 1250}, {0x1B, 1250}, {0x1C, 1250}, {0x1E, 874},  {0x1F, 1254},
    {0x20, 1256}, {0x22, 1251}, {0x23, 1251}, {0x24, 1250}, {0x25, 1257}, {0x26, 1257}, {0x27, 1257}, {0x29, 1256},
    {0x2A, 1258}, {0x2F, 1251}, {0x3F, 1251}, {0x40, 1251}, {0x43, 1254}, {0x44, 1251}, {0x50, 1251},
};

// Primary language ids whose code page is 1252.
constexpr int kWesternLanguages[] = {0x03, 0x06, 0x07, 0x09, 0x0A, 0x0B, 0x0C, 0x0F, 0x10, 0x13,
                                     0x14, 0x16, 0x1D, 0x21, 0x2D, 0x36, 0x38, 0x3E, 0x41, 0x56};

struct CodePageCharset {
    int codePage;
    int charset;
};

constexpr CodePageCharset kCharsets[] = {
    {1250, 238}, {1251, 204}, {1252, 0},  {1253, 161}, {1254, 162}, {1255, 177}, {1256, 178},
    {1257, 186}, {1258, 163}, {874, 222}, {932, 128},  {936, 134},  {949, 129},  {950, 136},
};

int ChineseCodePage(TLanguage language)
{
    const int subLanguage = language >> 10;
    return subLanguage == 2 || subLanguage == 4 ? 936 : 950;
}

std::optional<int> SerbianCyrillic(TLanguage language)
{
    // Serbian and Bosnian in Cyrillic script share the primary id of Croatian.
    const int subLanguage = language >> 10;
    if (subLanguage == 3 || subLanguage == 7 || subLanguage == 8)
        return 1251;
    return std::nullopt;
}

QByteArray CodecName(int codePage)
{
    switch (codePage) {
    case 932: return "Shift_JIS";
    case 936: return "GBK";
    case 949: return "windows-949";
    case 950: return "Big5";
    default: return "windows-" + QByteArray::number(codePage);
    }
}

} // namespace

int CodePageOfLocale(TLanguage language)
{
    const int primary = language & 0x3FF;
    if (primary == 0x04)
        return ChineseCodePage(language);
    if (primary == 0x1A) {
        if (const auto cyrillic = SerbianCyrillic(language))
            return *cyrillic;
    }
    for (const auto& entry : kLanguageCodePages)
        if (entry.primaryLanguage == primary)
            return entry.codePage;
    for (int western : kWesternLanguages)
        if (western == primary)
            return 1252;
    return kProgramCodePage;
}

int CharsetOfLocale(TLanguage language)
{
    const int codePage = CodePageOfLocale(language);
    for (const auto& entry : kCharsets)
        if (entry.codePage == codePage)
            return entry.charset;
    return kDefaultCharset;
}

QString AnsiToWideCP(const QByteArray& text, int codePage)
{
    if (text.isEmpty())
        return {};
    if (codePage == kProgramCodePage)
        return FromCp1250(text);
    QStringDecoder decoder(CodecName(codePage).constData());
    return decoder.isValid() ? QString(decoder.decode(text)) : FromCp1250(text);
}

QByteArray WideToAnsiCP(const QString& wide, int codePage)
{
    if (wide.isEmpty())
        return {};
    if (codePage == kProgramCodePage)
        return ToCp1250(wide);
    QStringEncoder encoder(CodecName(codePage).constData());
    return encoder.isValid() ? QByteArray(encoder.encode(wide)) : ToCp1250(wide);
}

} // namespace kredix

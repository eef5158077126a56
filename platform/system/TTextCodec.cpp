#include "platform/system/TTextCodec.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace kredix {

namespace {

constexpr char16_t kHighHalf[128] = {
    0x20AC, 0xFFFD, 0x201A, 0xFFFD, 0x201E, 0x2026, 0x2020, 0x2021, 0xFFFD, 0x2030, 0x0160, 0x2039, 0x015A,
    0x0164, 0x017D, 0x0179, 0xFFFD, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0xFFFD, 0x2122,
    0x0161, 0x203A, 0x015B, 0x0165, 0x017E, 0x017A, 0x00A0, 0x02C7, 0x02D8, 0x0141, 0x00A4, 0x0104, 0x00A6,
    0x00A7, 0x00A8, 0x00A9, 0x015E, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x017B, 0x00B0, 0x00B1, 0x02DB, 0x0142,
    0x00B4, 0x00B5, 0x00B6, 0x00B7, 0x00B8, 0x0105, 0x015F, 0x00BB, 0x013D, 0x02DD, 0x013E, 0x017C, 0x0154,
    0x00C1, 0x00C2, 0x0102, 0x00C4, 0x0139, 0x0106, 0x00C7, 0x010C, 0x00C9, 0x0118, 0x00CB, 0x011A, 0x00CD,
    0x00CE, 0x010E, 0x0110, 0x0143, 0x0147, 0x00D3, 0x00D4, 0x0150, 0x00D6, 0x00D7, 0x0158, 0x016E, 0x00DA,
    0x0170, 0x00DC, 0x00DD, 0x0162, 0x00DF, 0x0155, 0x00E1, 0x00E2, 0x0103, 0x00E4, 0x013A, 0x0107, 0x00E7,
    0x010D, 0x00E9, 0x0119, 0x00EB, 0x011B, 0x00ED, 0x00EE, 0x010F, 0x0111, 0x0144, 0x0148, 0x00F3, 0x00F4,
    0x0151, 0x00F6, 0x00F7, 0x0159, 0x016F, 0x00FA, 0x0171, 0x00FC, 0x00FD, 0x0163, 0x02D9,
};

// Reverse of kHighHalf over the code points it uses (all below U+2200); '?' elsewhere.
constexpr char16_t kReverseLimit = 0x2200;

const std::array<char, kReverseLimit>& ReverseTable()
{
    static const auto table = [] {
        std::array<char, kReverseLimit> t;
        t.fill('?');
        for (int i = 0; i < 0x80; ++i)
            t[i] = static_cast<char>(i);
        for (int i = 0; i < 128; ++i)
            if (kHighHalf[i] != 0xFFFD)
                t[kHighHalf[i]] = static_cast<char>(0x80 + i);
        return t;
    }();
    return table;
}

// For each byte, the byte that stands for its character when comparing texts: the bytes that
// stand for no character all decode to U+FFFD, so the first of them stands for all.
constexpr std::array<unsigned char, 256> kSameText = [] {
    std::array<unsigned char, 256> table{};
    for (int i = 0; i < 256; ++i)
        table[i] = static_cast<unsigned char>(i >= 0x80 && kHighHalf[i - 0x80] == 0xFFFD ? 0x81 : i);
    return table;
}();

char EncodeChar(char16_t ch)
{
    return ch < kReverseLimit ? ReverseTable()[ch] : '?';
}

} // namespace

// Written straight into the string's storage: appending character by character costs a
// capacity check per character, and figure records decode a few strings each.
QString FromCp1250(QByteArrayView bytes)
{
    QString text(bytes.size(), Qt::Uninitialized);
    QChar* out = text.data();
    for (char b : bytes) {
        const auto u = static_cast<unsigned char>(b);
        *out++ = QChar(u < 0x80 ? char16_t(u) : kHighHalf[u - 0x80]);
    }
    return text;
}

int CompareCp1250(QByteArrayView a, QByteArrayView b)
{
    if (a == b)
        return 0;
    const qsizetype common = std::min(a.size(), b.size());
    for (qsizetype i = 0; i < common; ++i) {
        const unsigned char x = kSameText[static_cast<unsigned char>(a[i])];
        const unsigned char y = kSameText[static_cast<unsigned char>(b[i])];
        if (x != y)
            return x < y ? -1 : 1;
    }
    return a.size() == b.size() ? 0 : a.size() < b.size() ? -1 : 1;
}

// FNV-1a over the bytes that stand for the characters, then a final mix that carries the low
// bits into the top ones.
std::size_t HashCp1250(QByteArrayView bytes)
{
    std::uint64_t hash = 14695981039346656037ull;
    for (const char b : bytes) {
        hash ^= kSameText[static_cast<unsigned char>(b)];
        hash *= 1099511628211ull;
    }
    hash ^= hash >> 33;
    hash *= 0xFF51AFD7ED558CCDull;
    hash ^= hash >> 33;
    return static_cast<std::size_t>(hash);
}

QByteArray ToCp1250(const QString& text)
{
    QByteArray bytes(text.size(), Qt::Uninitialized);
    ToCp1250(text, bytes.data());
    return bytes;
}

void ToCp1250(QStringView text, char* out)
{
    for (QChar ch : text)
        *out++ = EncodeChar(ch.unicode());
}

} // namespace kredix

#include "platform/glyph/FontFileLookup.h"

#include <fontconfig/fontconfig.h>

#include <memory>

namespace kredix::glyph {

namespace {

struct TFace {
    const char* Windows;
    const char* Installed;
};

// Metric twins of the Windows faces from the Liberation fonts, and DejaVu Sans for Tahoma.
constexpr TFace kStandIns[] = {
    {"Arial", "Liberation Sans"},
    {"Times New Roman", "Liberation Serif"},
    {"Courier New", "Liberation Mono"},
    {"Tahoma", "DejaVu Sans"},
};

struct TPatternDeleter {
    void operator()(FcPattern* pattern) const { FcPatternDestroy(pattern); }
};
using TPatternPtr = std::unique_ptr<FcPattern, TPatternDeleter>;

TPatternPtr PatternFor(const QString& family, bool bold, bool italic)
{
    TPatternPtr pattern(FcPatternCreate());
    const QByteArray name = family.toUtf8();
    FcPatternAddString(pattern.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(name.constData()));
    FcPatternAddInteger(pattern.get(), FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    FcPatternAddInteger(pattern.get(), FC_SLANT, italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
    FcPatternAddBool(pattern.get(), FC_SCALABLE, FcTrue);
    FcConfigSubstitute(nullptr, pattern.get(), FcMatchPattern);
    FcDefaultSubstitute(pattern.get());
    return pattern;
}

// The family of the matched font that equals the one asked for (fonts carry several names, some
// of them translated), or an empty string.
QString MatchingFamily(FcPattern* match, const QString& family)
{
    FcChar8* value = nullptr;
    for (int n = 0; FcPatternGetString(match, FC_FAMILY, n, &value) == FcResultMatch; ++n) {
        const QString name = QString::fromUtf8(reinterpret_cast<const char*>(value));
        if (name.compare(family, Qt::CaseInsensitive) == 0)
            return name;
    }
    return {};
}

} // namespace

QString InstalledFamilyFor(const QString& face)
{
    for (const TFace& standIn : kStandIns)
        if (face.compare(QLatin1String(standIn.Windows), Qt::CaseInsensitive) == 0)
            return QString::fromLatin1(standIn.Installed);
    return face;
}

std::optional<TFontFile> FindFontFile(const QString& face, bool bold, bool italic)
{
    const QString family = InstalledFamilyFor(face.trimmed());
    if (family.isEmpty())
        return std::nullopt;
    TPatternPtr pattern = PatternFor(family, bold, italic);
    FcResult result = FcResultNoMatch;
    const TPatternPtr match(FcFontMatch(nullptr, pattern.get(), &result));
    if (!match || result != FcResultMatch)
        return std::nullopt;
    TFontFile file;
    file.Family = MatchingFamily(match.get(), family);
    FcChar8* path = nullptr;
    if (file.Family.isEmpty() || FcPatternGetString(match.get(), FC_FILE, 0, &path) != FcResultMatch)
        return std::nullopt;
    file.Path = QByteArray(reinterpret_cast<const char*>(path));
    if (FcPatternGetInteger(match.get(), FC_INDEX, 0, &file.Index) != FcResultMatch)
        file.Index = 0;
    return file;
}

} // namespace kredix::glyph

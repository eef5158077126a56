#pragma once
// Finds the font file that stands for a font face name, bold and italic, through fontconfig.
// Windows face names that the drawings use are looked up as their installed stand-ins (Arial as
// Liberation Sans, Tahoma as DejaVu Sans, ...). A face that is not installed gives nothing:
// fontconfig always offers some fallback font, and a fallback is not the font asked for.

#include <QByteArray>
#include <QString>

#include <optional>

namespace kredix::glyph {

struct TFontFile {
    QByteArray Path; // in the file system's encoding
    int Index = 0;   // face index inside a font collection
    QString Family;  // the family the file belongs to
};

// The family name looked up for face: its stand-in, or face itself.
QString InstalledFamilyFor(const QString& face);

std::optional<TFontFile> FindFontFile(const QString& face, bool bold, bool italic);

} // namespace kredix::glyph

#pragma once
// IGES text of the entity store: start, global, directory, parameter and terminate sections in
// 80-column records ending in CR LF. Start and global text wrap at column 72 and parameter data at
// column 64 onto continuation records, so no record ever runs into the sequence columns and no
// number is cut. Each point, line and arc becomes entity 116, 110 or 100 (form 0) on the IGES
// level of its layer, after the transformation entity 124.

#include "converter/core/TEntityStore.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace frezik {

class TIgesWriter {
public:
    TIgesWriter(const TEntityStore& store, bool metric);

    // The whole file; `startText` is what the start section holds (the file name).
    QByteArray Text(const QString& startText);

    // One 80-column record: the text, blanks, then the sequence field at the right edge.
    static QByteArray Record(const QByteArray& text, const QByteArray& sequence);
    // Splits parameter or global data into pieces of at most `width` characters, breaking after a
    // ',' or ';' where one lies within the width.
    static QList<QByteArray> WrapData(const QByteArray& data, int width);

private:
    static void AddTextRecords(QByteArray& out, const QByteArray& text, char section, int& count);
    void WriteEntity(const EntityRecord& record);
    QByteArray GlobalText() const;

    const TEntityStore& FStore;
    bool FMetric;
    QByteArray FDirectory;
    QByteArray FParameters;
    int FDirectoryCount = 0;
    int FParameterCount = 0;
};

} // namespace frezik

#pragma once
// Runs a conversion and collects everything its batches deliver, for the conversion tests.

#include "converter/core/HpglConversion.h"

#include <QString>
#include <QStringList>
#include <string>
#include <vector>

namespace frezik::test {

struct TCollected {
    TConversionResult Result;
    QStringList GCode;                     // G-code lines as delivered
    std::vector<TPreviewSegment> Segments; // preview segments as delivered
    int Batches = 0;
    int LastLinesRead = 0;
};

inline TCollected Convert(const QString& hpgl, const TConversionOptions& options = {}, std::stop_token stop = {},
                          int batchLines = 8192)
{
    TCollected collected;
    std::string text;
    collected.Result = ConvertHpgl(
        hpgl, options, stop,
        [&](const TConversionBatch& batch) {
            text.append(batch.GCode);
            collected.Segments.insert(collected.Segments.end(), batch.Segments.begin(), batch.Segments.end());
            ++collected.Batches;
            collected.LastLinesRead = batch.LinesRead;
        },
        batchLines);
    collected.GCode = QString::fromStdString(text).split(u'\n', Qt::SkipEmptyParts);
    return collected;
}

inline TCollected Convert(const QStringList& lines, const TConversionOptions& options = {})
{
    return Convert(lines.join(u'\n'), options);
}

} // namespace frezik::test

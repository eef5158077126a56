// Figure records one after another, each behind its length (32 bits, little-endian) as a drawing
// file's figures section holds them: how the figure benchmarks save a list of figures into one
// buffer and read it back by class name.

#pragma once

#include "model/figures/TFigure.h"
#include "model/figures/TFigureRegistry.h"
#include "model/records/TRecordWriter.h"

#include <QByteArray>
#include <QtEndian>

#include <cstdint>
#include <memory>
#include <vector>

namespace kredix::bench {

// The figures' records, each behind its length; reserve bytes are set aside first.
inline QByteArray SaveFramedRecords(const std::vector<std::unique_ptr<TFigure>>& figures, qsizetype reserve = 0)
{
    QByteArray bytes;
    bytes.reserve(reserve);
    TRecordWriter writer(bytes);
    for (const auto& figure : figures) {
        const qsizetype mark = bytes.size();
        bytes.append(4, '\0');
        figure->SaveToStream(writer);
        qToLittleEndian(static_cast<std::uint32_t>(bytes.size() - mark - 4), bytes.data() + mark);
    }
    return bytes;
}

// The figures of the framed records, up to the first length that runs past the end.
inline std::vector<std::unique_ptr<TFigure>> ReadFramedRecords(const QByteArray& bytes, std::size_t expected)
{
    std::vector<std::unique_ptr<TFigure>> figures;
    figures.reserve(expected);
    for (qsizetype at = 0; at + 4 <= bytes.size();) {
        const auto length = qFromLittleEndian<std::uint32_t>(bytes.constData() + at);
        at += 4;
        if (length > static_cast<std::uint32_t>(bytes.size() - at))
            break;
        if (auto figure = CreateFigureFromStream(QByteArrayView(bytes).sliced(at, length), nullptr, nullptr, 1))
            figures.push_back(std::move(figure));
        at += length;
    }
    return figures;
}

} // namespace kredix::bench

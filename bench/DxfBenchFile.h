#pragma once
// The DXF file the DXF benchmarks read: 100,000 entities, or as many as asked for (lines, circles,
// arcs, texts, polylines with bulges and block insertions, laid out as a release 12 file from
// ezdxf), and the floor that only splits its bytes into code/value pairs and parses the numbers.

#include <QByteArray>

#include <charconv>
#include <cstring>

namespace kredix::bench {

constexpr int kEntities = 100000;

inline void Group(QByteArray& out, int code, const QByteArray& value)
{
    out += QByteArray::number(code).rightJustified(3, ' ');
    out += '\n';
    out += value;
    out += '\n';
}

inline void Group(QByteArray& out, int code, double value)
{
    Group(out, code, QByteArray::number(value, 'f', 6));
}

inline void Entity(QByteArray& out, int i)
{
    const double x = (i % 1000) * 0.5;
    const double y = (i / 1000) * 0.5;
    const QByteArray layer = "WARSTWA" + QByteArray::number(i % 8);
    switch (i % 6) {
    case 0:
    case 1:
        Group(out, 0, "LINE");
        Group(out, 8, layer);
        Group(out, 10, x), Group(out, 20, y), Group(out, 30, 0.0);
        Group(out, 11, x + 3), Group(out, 21, y + 1), Group(out, 31, 0.0);
        break;
    case 2:
        Group(out, 0, "CIRCLE");
        Group(out, 8, layer);
        Group(out, 62, "3");
        Group(out, 10, x), Group(out, 20, y), Group(out, 30, 0.0), Group(out, 40, 1.25);
        break;
    case 3:
        Group(out, 0, "ARC");
        Group(out, 8, layer);
        Group(out, 10, x), Group(out, 20, y), Group(out, 30, 0.0), Group(out, 40, 2.0);
        Group(out, 50, 30.0), Group(out, 51, 300.0);
        Group(out, 210, 0.0), Group(out, 220, 0.0), Group(out, 230, -1.0);
        break;
    case 4:
        Group(out, 0, "POLYLINE");
        Group(out, 8, layer);
        Group(out, 66, "1");
        Group(out, 70, "1");
        for (int v = 0; v < 4; ++v) {
            Group(out, 0, "VERTEX");
            Group(out, 8, layer);
            Group(out, 10, x + (v & 1)), Group(out, 20, y + (v >> 1)), Group(out, 30, 0.0);
            Group(out, 42, v == 1 ? 0.5 : 0.0);
        }
        Group(out, 0, "SEQEND");
        Group(out, 8, layer);
        break;
    default:
        if (i % 12 == 5) {
            Group(out, 0, "TEXT");
            Group(out, 8, layer);
            Group(out, 10, x), Group(out, 20, y), Group(out, 30, 0.0), Group(out, 40, 2.5);
            Group(out, 1, "Napis " + QByteArray::number(i));
            Group(out, 50, 15.0);
        } else {
            Group(out, 0, "INSERT");
            Group(out, 8, layer);
            Group(out, 2, "ZNAK");
            Group(out, 10, x), Group(out, 20, y), Group(out, 30, 0.0);
            Group(out, 41, 2.0), Group(out, 42, 2.0), Group(out, 50, 45.0);
        }
    }
}

inline QByteArray MakeFile(int entities = kEntities)
{
    QByteArray out;
    out.reserve(qsizetype(entities) * 170);
    Group(out, 0, "SECTION"), Group(out, 2, "HEADER");
    Group(out, 9, "$ACADVER"), Group(out, 1, "AC1009");
    Group(out, 9, "$EXTMIN"), Group(out, 10, 1e20), Group(out, 20, 1e20), Group(out, 30, 1e20);
    Group(out, 9, "$EXTMAX"), Group(out, 10, -1e20), Group(out, 20, -1e20), Group(out, 30, -1e20);
    Group(out, 0, "ENDSEC");
    Group(out, 0, "SECTION"), Group(out, 2, "TABLES"), Group(out, 0, "TABLE"), Group(out, 2, "LAYER");
    for (int l = 0; l < 8; ++l)
        Group(out, 0, "LAYER"), Group(out, 2, "WARSTWA" + QByteArray::number(l)), Group(out, 62, QByteArray::number(l));
    Group(out, 0, "ENDTAB"), Group(out, 0, "ENDSEC");
    Group(out, 0, "SECTION"), Group(out, 2, "BLOCKS");
    Group(out, 0, "BLOCK"), Group(out, 8, "0"), Group(out, 2, "ZNAK"), Group(out, 70, "0");
    Group(out, 10, 0.0), Group(out, 20, 0.0), Group(out, 30, 0.0);
    Entity(out, 0), Entity(out, 2), Entity(out, 3);
    Group(out, 0, "ENDBLK"), Group(out, 8, "0"), Group(out, 0, "ENDSEC");
    Group(out, 0, "SECTION"), Group(out, 2, "ENTITIES");
    for (int i = 0; i < entities; ++i)
        Entity(out, i);
    Group(out, 0, "ENDSEC"), Group(out, 0, "EOF");
    return out;
}

inline const QByteArray& File()
{
    static const QByteArray file = MakeFile();
    return file;
}

// The floor: lines split at LF, the code parsed, the value parsed as a number where the code says
// it is one.
inline double SplitAndParse(const QByteArray& bytes)
{
    const char* p = bytes.constData();
    const char* end = p + bytes.size();
    double sum = 0;
    while (p < end) {
        const char* codeEnd = static_cast<const char*>(std::memchr(p, '\n', end - p));
        if (!codeEnd)
            break;
        const char* value = codeEnd + 1;
        const char* valueEnd = static_cast<const char*>(std::memchr(value, '\n', end - value));
        if (!valueEnd)
            valueEnd = end;
        while (*p == ' ')
            ++p;
        int code = 0;
        std::from_chars(p, codeEnd, code);
        if ((code >= 10 && code < 60) || (code >= 210 && code < 240)) {
            double v = 0;
            std::from_chars(value, valueEnd, v);
            sum += v;
        } else if (code >= 60 && code < 100) {
            int v = 0;
            std::from_chars(value, valueEnd, v);
            sum += v;
        } else {
            sum += static_cast<double>(valueEnd - value);
        }
        p = valueEnd + 1;
    }
    return sum;
}

} // namespace kredix::bench

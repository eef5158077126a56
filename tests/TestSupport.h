#pragma once
// Small helpers shared by the tests.

#include <QByteArray>
#include <QFile>
#include <QString>

namespace kredix::test {

// Absolute path of a file under tests/fixtures.
inline QString FixturePath(const QString& relative)
{
    return QStringLiteral(KREDIX_FIXTURES_DIR "/") + relative;
}

// Whole contents of a fixture; empty when it cannot be read.
inline QByteArray ReadFixture(const QString& relative)
{
    QFile file(FixturePath(relative));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace kredix::test

#pragma once
// Small helpers shared by the tests.

#include <QByteArray>
#include <QByteArrayView>
#include <QFile>
#include <QString>

#include <algorithm>
#include <memory>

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

// Bytes copied into a heap block of exactly their size, so that the sanitizer reports any read
// past their end (a QByteArray keeps a NUL behind its data).
class ExactRecord {
public:
    explicit ExactRecord(QByteArrayView bytes) : FSize(bytes.size()), FData(new char[bytes.size()])
    {
        std::copy(bytes.begin(), bytes.end(), FData.get());
    }
    QByteArrayView View() const { return QByteArrayView(FData.get(), FSize); }

private:
    qsizetype FSize;
    std::unique_ptr<char[]> FData;
};

} // namespace kredix::test

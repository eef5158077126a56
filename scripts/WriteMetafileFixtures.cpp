// Writes the self-made metafile fixtures, tests/fixtures/metafile/sample.emf and sample.wmf, from
// the pictures the tests compare them with. Run it after a deliberate change of the writers:
//   cmake --build build/test --target write_metafile_fixtures
//   build/test/bin/write_metafile_fixtures tests/fixtures

#include "tests/platform/metafile/MetafileSamples.h"

#include <QDir>
#include <QFile>
#include <cstdio>

namespace {

bool WriteFile(const QString& name, const QByteArray& bytes)
{
    QFile file(name);
    if (file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size())
        return true;
    std::fprintf(stderr, "cannot write %s\n", qPrintable(name));
    return false;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FIXTURES_FOLDER\n", argv[0]);
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]) + QStringLiteral("/metafile"));
    const bool written = WriteFile(folder.filePath(QStringLiteral("sample.emf")), kredix::test::SampleEmf())
                         && WriteFile(folder.filePath(QStringLiteral("sample.wmf")), kredix::test::SampleWmf());
    return written ? 0 : 1;
}

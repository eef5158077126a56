// The settings file reader. Any bytes, as a file, read without fault; every key it holds is
// found again by the name the file gives it (comment lines aside), and reading a number never fails.
// links: kredix_platform
// seeds: ini

#include "platform/system/TIniFile.h"
#include "platform/system/TTextCodec.h"
#include "tests/fuzz/FuzzSupport.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

using namespace kredix;
using namespace kredix::fuzz;

namespace {

QString ScratchFile()
{
    static const QString name =
        QDir::temp().filePath(QStringLiteral("kredix-fuzz-%1.ini").arg(QCoreApplication::applicationPid()));
    return name;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArrayView input = InputBytes(data, size);
    QFile file(ScratchFile());
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)
        || file.write(input.data(), input.size()) != input.size())
        return 0;
    file.close();
    const TIniFile ini(ScratchFile());
    QString section;
    for (const QString& line : FromCp1250(input).split(QLatin1Char('\n'))) {
        const QString trimmed = line.trimmed();
        if (trimmed.startsWith(QLatin1Char('[')) && trimmed.endsWith(QLatin1Char(']'))) {
            section = trimmed.mid(1, trimmed.size() - 2).trimmed();
            continue;
        }
        if (trimmed.startsWith(QLatin1Char(';')))
            continue;
        const QString key = trimmed.section(QLatin1Char('='), 0, 0).trimmed();
        if (!trimmed.contains(QLatin1Char('=')) || key.isEmpty())
            continue;
        const QString sentinel = QStringLiteral("\x01missing");
        ini.ReadInteger(section, key, 0);
        Require(ini.ReadString(section, key, sentinel) != sentinel || size > TIniFile::MaxFileSize,
                "every key of the file is found");
    }
    return 0;
}

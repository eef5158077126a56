#include "platform/system/SafeFileRead.h"
#include "platform/system/TPlatformTexts.h"
#include "tests/TestFifo.h"

#include <QFile>
#include <gtest/gtest.h>

#include <cerrno>
#include <functional>
#include <unistd.h>

using namespace kredix;

namespace {

const QByteArray kContent = QByteArray("KREDIX\0\x01\x02", 9) + "tre\xC5\x9B\xC4\x87";

using TScene = test::TFileScene;

struct TRefusalCase {
    const char* Name;
    std::function<QString(TScene&)> Make;
    const QString& Reason;
};

class RefusalTest : public ::testing::TestWithParam<TRefusalCase> {};

// Neither the reader nor the check opens what is no regular file; both give the same reason.
TEST_P(RefusalTest, NothingIsReadAndTheReasonIsGiven)
{
    TScene scene;
    const QString path = GetParam().Make(scene);
    QByteArray bytes("left over");
    QString reason;
    EXPECT_FALSE(ReadFileSafely(path, bytes, &reason));
    EXPECT_TRUE(bytes.isEmpty());
    EXPECT_EQ(reason, GetParam().Reason);
    QString checked;
    EXPECT_FALSE(CheckReadableFile(path, &checked));
    EXPECT_EQ(checked, GetParam().Reason);
    EXPECT_EQ(CannotReadFileMessage(path, reason), texts::ReadCannotRead.arg(path, GetParam().Reason));
    EXPECT_FALSE(scene.Fifo && scene.Fifo->WaitedOn());
}

QString Fifo(TScene& scene)
{
    return scene.MakeFifo(QStringLiteral("rysunek.lmd"));
}

QString LinkToFifo(TScene& scene)
{
    const QString link = scene.Dir.filePath(QStringLiteral("link.lmd"));
    QFile::link(Fifo(scene), link);
    return link;
}

QString Folder(TScene& scene)
{
    return scene.MakeFolder(QStringLiteral("blok.lmb"));
}

INSTANTIATE_TEST_SUITE_P(
    Paths, RefusalTest,
    ::testing::Values(
        TRefusalCase{"Fifo", &Fifo, texts::ReadReasonNotRegular},
        TRefusalCase{"LinkToFifo", &LinkToFifo, texts::ReadReasonNotRegular},
        TRefusalCase{"Device", [](TScene&) { return QStringLiteral("/dev/null"); }, texts::ReadReasonNotRegular},
        TRefusalCase{"Folder", &Folder, texts::ReadReasonFolder},
        TRefusalCase{"Missing", [](TScene& scene) { return scene.Dir.filePath(QStringLiteral("brak.lmd")); },
                     texts::ReadReasonMissing},
        TRefusalCase{"UnderAFile",
                     [](TScene& scene) { return scene.Write(QStringLiteral("plik"), kContent) + QStringLiteral("/x"); },
                     texts::ReadReasonMissing},
        TRefusalCase{"NoName", [](TScene&) { return QString(); }, texts::ReadReasonMissing}),
    [](const ::testing::TestParamInfo<TRefusalCase>& info) { return info.param.Name; });

TEST(SafeFileReadTest, ARegularFileIsReadWholeThroughALinkToo)
{
    TScene scene;
    const QString path = scene.Write(QStringLiteral("rysunek.lmd"), kContent);
    const QString link = scene.Dir.filePath(QStringLiteral("link.lmd"));
    QFile::link(path, link);
    QByteArray bytes;
    QString reason;
    EXPECT_TRUE(ReadFileSafely(path, bytes, &reason));
    EXPECT_EQ(bytes, kContent);
    EXPECT_TRUE(reason.isEmpty());
    EXPECT_TRUE(ReadFileSafely(link, bytes));
    EXPECT_EQ(bytes, kContent);
    EXPECT_TRUE(CheckReadableFile(link));
    EXPECT_TRUE(ReadFileSafely(scene.Write(QStringLiteral("pusty"), QByteArray()), bytes));
    EXPECT_TRUE(bytes.isEmpty());
}

// A file past the limit is refused whole; one byte less is read, across several chunks.
TEST(SafeFileReadTest, AFileAboveTheLimitIsRefused)
{
    const TScene scene;
    const QByteArray big(200000, 'x');
    const QString path = scene.Write(QStringLiteral("duzy.plt"), big);
    QByteArray bytes;
    QString reason;
    EXPECT_TRUE(ReadFileSafely(path, bytes, &reason, big.size()));
    EXPECT_EQ(bytes, big);
    EXPECT_FALSE(ReadFileSafely(path, bytes, &reason, big.size() - 1));
    EXPECT_TRUE(bytes.isEmpty());
    EXPECT_EQ(reason, texts::ReadReasonTooLarge.arg(1));
}

// The reasons for what the system refuses; a permission fault cannot be made for a test that runs
// as root, so the reason is checked for its error number and, when not root, for a real file.
TEST(SafeFileReadTest, EachSystemFaultHasItsReason)
{
    EXPECT_EQ(ReadFailureReason(EACCES), texts::ReadReasonNoPermission);
    EXPECT_EQ(ReadFailureReason(EPERM), texts::ReadReasonNoPermission);
    EXPECT_EQ(ReadFailureReason(ENOENT), texts::ReadReasonMissing);
    EXPECT_EQ(ReadFailureReason(EISDIR), texts::ReadReasonFolder);
    EXPECT_EQ(ReadFailureReason(EIO), texts::ReadReasonInputOutput);
    EXPECT_EQ(ReadFailureReason(ENAMETOOLONG), texts::SystemNameTooLong);
    EXPECT_EQ(ReadFailureReason(EHWPOISON), texts::SystemOther.arg(EHWPOISON));
    if (::geteuid() == 0)
        return;
    const TScene scene;
    const QString path = scene.Write(QStringLiteral("zamkniety.lmd"), kContent);
    QFile::setPermissions(path, QFileDevice::Permissions());
    QByteArray bytes;
    QString reason;
    EXPECT_FALSE(ReadFileSafely(path, bytes, &reason));
    EXPECT_EQ(reason, texts::ReadReasonNoPermission);
}

} // namespace

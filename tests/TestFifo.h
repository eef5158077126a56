#pragma once
// A named pipe for tests of readers that must refuse it. A reader that opened it the old way
// would wait for a writer for ever; a helper thread keeps trying to open the pipe's writing end
// without waiting, which only succeeds once a reader is waiting, and then closes it at once, so
// such a reader sees an empty file and the test fails instead of hanging. WaitedOn tells whether
// that happened.

#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <atomic>
#include <chrono>
#include <fcntl.h>
#include <memory>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace kredix::test {

class TFifo {
public:
    explicit TFifo(const QString& path) : FPath(QFile::encodeName(path))
    {
        FMade = ::mkfifo(FPath.constData(), 0600) == 0;
        if (FMade)
            FReleaser = std::jthread([this](std::stop_token stop) { ReleaseWaitingReaders(stop); });
    }
    TFifo(const TFifo&) = delete;
    TFifo& operator=(const TFifo&) = delete;

    bool Made() const { return FMade; }
    // True when a reader opened the pipe and waited for a writer.
    bool WaitedOn() const { return FWaitedOn.load(); }

private:
    void ReleaseWaitingReaders(std::stop_token stop)
    {
        while (!stop.stop_requested()) {
            const int fd = ::open(FPath.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
            if (fd >= 0) {
                FWaitedOn = true;
                ::close(fd);
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    }

    QByteArray FPath;
    bool FMade = false;
    std::atomic<bool> FWaitedOn{false};
    std::jthread FReleaser;
};

// A temporary folder in which a test makes what a reader must refuse, named like the file the
// reader expects: a pipe (kept until the scene goes), a folder, or a file of given bytes.
struct TFileScene {
    QTemporaryDir Dir;
    std::unique_ptr<TFifo> Fifo;

    QString MakeFifo(const QString& name)
    {
        const QString path = Dir.filePath(name);
        Fifo = std::make_unique<TFifo>(path);
        return Fifo->Made() ? path : QString();
    }
    QString MakeFolder(const QString& name) const
    {
        QDir(Dir.path()).mkdir(name);
        return Dir.filePath(name);
    }
    QString Write(const QString& name, const QByteArray& bytes) const
    {
        const QString path = Dir.filePath(name);
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write(bytes);
        return path;
    }
};

} // namespace kredix::test

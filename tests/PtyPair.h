#pragma once
// Two linked pseudo-terminals made by socat for serial-port tests: what is written to one end is
// read at the other. The links are made in a folder the test owns; socat ends with the object.

#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QTest>

namespace kredix::test {

class TPtyPair {
public:
    explicit TPtyPair(const QString& folder)
        : First(folder + QStringLiteral("/x1")), Second(folder + QStringLiteral("/x2"))
    {
        FSocat.start(QStringLiteral("socat"),
                     {QStringLiteral("-d"), QStringLiteral("-d"), QStringLiteral("pty,raw,echo=0,link=") + First,
                      QStringLiteral("pty,raw,echo=0,link=") + Second});
        for (int i = 0; i < 200 && !Ready(); ++i)
            QTest::qWait(25);
    }
    ~TPtyPair() { Kill(); }
    TPtyPair(const TPtyPair&) = delete;
    TPtyPair& operator=(const TPtyPair&) = delete;

    static bool Available() { return !QStandardPaths::findExecutable(QStringLiteral("socat")).isEmpty(); }
    bool Ready() const { return QFileInfo::exists(First) && QFileInfo::exists(Second); }
    // Ends socat, which hangs up both ends.
    void Kill()
    {
        if (FSocat.state() == QProcess::NotRunning)
            return;
        FSocat.kill();
        FSocat.waitForFinished(5000);
    }

    const QString First;
    const QString Second;

private:
    QProcess FSocat;
};

} // namespace kredix::test

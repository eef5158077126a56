#pragma once
// Reads an HPGL file and splits it into commands on a worker thread, so that a large file leaves
// the window responsive. The window owns it; one load runs at a time, and its end reaches the
// window thread as a queued call. Destroying it waits for the worker and drops what it had not
// delivered.

#include <QByteArray>
#include <QObject>
#include <QString>

#include <thread>

namespace frezik {

class TPltLoad : public QObject {
    Q_OBJECT
public:
    explicit TPltLoad(QObject* parent = nullptr);
    ~TPltLoad() override;

    // Starts reading `fileName`; false, doing nothing, while a load runs.
    bool Start(const QString& fileName);
    bool IsRunning() const { return FRunning; }

signals:
    // The file's commands as the HPGL pane takes them, or, when it could not be read, an empty
    // text and the Polish message saying why.
    void Ended(const QByteArray& commands, const QString& error);

private:
    void Finish(const QByteArray& commands, const QString& error);

    std::thread FWorker;
    bool FRunning = false;
};

} // namespace frezik

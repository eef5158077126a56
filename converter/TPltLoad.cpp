#include "converter/TPltLoad.h"

#include "converter/core/PltFileText.h"

#include <QMetaObject>

namespace frezik {

TPltLoad::TPltLoad(QObject* parent) : QObject(parent) {}

TPltLoad::~TPltLoad()
{
    if (FWorker.joinable())
        FWorker.join();
}

bool TPltLoad::Start(const QString& fileName)
{
    if (FRunning)
        return false;
    if (FWorker.joinable())
        FWorker.join();
    FRunning = true;
    FWorker = std::thread([this, fileName] {
        QByteArray commands;
        QString error;
        ReadPltFile(fileName, commands, error);
        QMetaObject::invokeMethod(
            this, [this, commands = std::move(commands), error] { Finish(commands, error); }, Qt::QueuedConnection);
    });
    return true;
}

void TPltLoad::Finish(const QByteArray& commands, const QString& error)
{
    if (FWorker.joinable())
        FWorker.join();
    FRunning = false;
    emit Ended(commands, error);
}

} // namespace frezik

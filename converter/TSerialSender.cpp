#include "converter/TSerialSender.h"

#include "platform/system/TRounding.h"
#include "platform/system/TTextCodec.h"

#include <QMetaObject>
#include <QSerialPort>
#include <QThread>

namespace frezik {

namespace {

constexpr int WriteTimeoutMs = 30000;

QSerialPort::DataBits ToDataBits(int bits)
{
    switch (bits) {
    case 5: return QSerialPort::Data5;
    case 6: return QSerialPort::Data6;
    case 7: return QSerialPort::Data7;
    default: return QSerialPort::Data8;
    }
}

// Opens and sets up the port; an empty string on success, else the reason.
QString OpenPort(QSerialPort& port, const TSerialSettings& settings)
{
    port.setPortName(settings.DevicePath);
    if (!port.open(QIODevice::WriteOnly))
        return port.errorString();
    const bool configured = port.setBaudRate(settings.BaudRate) && port.setDataBits(ToDataBits(settings.DataBits))
                            && port.setParity(QSerialPort::NoParity) && port.setStopBits(QSerialPort::OneStop);
    return configured ? QString() : port.errorString();
}

bool WriteAll(QSerialPort& port, const QByteArray& bytes)
{
    if (port.write(bytes) != bytes.size())
        return false;
    while (port.bytesToWrite() > 0)
        if (!port.waitForBytesWritten(WriteTimeoutMs))
            return false;
    return true;
}

} // namespace

TSerialSender::TSerialSender(QObject* parent) : QObject(parent) {}

TSerialSender::~TSerialSender()
{
    FStop.request_stop();
    Join();
}

void TSerialSender::Join()
{
    if (FWorker) {
        FWorker->wait();
        FWorker.reset();
    }
}

bool TSerialSender::Start(const TSerialSettings& settings, QStringList lines)
{
    if (FRunning)
        return false;
    Join();
    FRunning = true;
    FStop = std::stop_source();
    FWorker.reset(QThread::create(
        [this, settings, text = std::move(lines), stop = FStop.get_token()] { Work(settings, text, stop); }));
    FWorker->start();
    return true;
}

void TSerialSender::Work(const TSerialSettings& settings, const QStringList& lines, std::stop_token stop)
{
    QSerialPort port;
    QString error = OpenPort(port, settings);
    const qsizetype count = lines.size();
    for (qsizetype start = 0; error.isEmpty() && start < count && !stop.stop_requested(); start += ProgressStep) {
        const int percent = int(kredix::RoundHalfEven(double(start) / double(count) * 100.0));
        QMetaObject::invokeMethod(
            this, [this, percent] { emit Progress(percent); }, Qt::QueuedConnection);
        QByteArray chunk;
        for (qsizetype i = start; i < std::min(count, start + ProgressStep); ++i)
            chunk += kredix::ToCp1250(lines[i]) + "\r\n";
        if (!WriteAll(port, chunk))
            error = port.errorString();
    }
    if (port.isOpen())
        port.close();
    QMetaObject::invokeMethod(
        this, [this, error] { Finish(error); }, Qt::QueuedConnection);
}

void TSerialSender::Finish(const QString& error)
{
    Join();
    FRunning = false;
    emit Ended(error);
}

} // namespace frezik

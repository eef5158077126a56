#include "converter/TSerialSender.h"

#include "converter/FrezikTexts.h"
#include "platform/system/TRounding.h"
#include "platform/system/TTextCodec.h"

#include <QMetaObject>
#include <QSerialPort>
#include <QThread>

namespace frezik {

namespace {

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

QByteArray LinesBytes(const QStringList& lines, qsizetype from, qsizetype to)
{
    QByteArray bytes;
    for (qsizetype i = from; i < to; ++i)
        bytes += kredix::ToCp1250(lines[i]) + "\r\n";
    return bytes;
}

qint64 TotalBytes(const QStringList& lines)
{
    qint64 total = 0;
    for (const QString& line : lines)
        total += kredix::ToCp1250(line).size() + 2;
    return total;
}

// Queues the bytes and waits until they have left; an empty string then, else why not. The
// device counts as stalled when it takes no byte for StallMs; `sent` counts the bytes that left.
QString WriteAll(QSerialPort& port, const QByteArray& bytes, qint64& sent, qint64 total)
{
    if (port.write(bytes) != bytes.size())
        return port.errorString();
    const qint64 before = sent;
    while (port.bytesToWrite() > 0) {
        const bool moved = port.waitForBytesWritten(TSerialSender::StallMs);
        sent = before + bytes.size() - port.bytesToWrite();
        if (!moved)
            return port.error() == QSerialPort::TimeoutError || port.error() == QSerialPort::NoError
                       ? texts::kPortStalled.arg(sent).arg(total)
                       : port.errorString();
    }
    sent = before + bytes.size();
    return {};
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
    const qint64 total = TotalBytes(lines);
    qint64 sent = 0;
    for (qsizetype start = 0; error.isEmpty() && start < count && !stop.stop_requested(); start += ProgressStep) {
        const int percent = int(kredix::RoundHalfEven(double(start) / double(count) * 100.0));
        QMetaObject::invokeMethod(
            this, [this, percent] { emit Progress(percent); }, Qt::QueuedConnection);
        error = WriteAll(port, LinesBytes(lines, start, std::min(count, start + ProgressStep)), sent, total);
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

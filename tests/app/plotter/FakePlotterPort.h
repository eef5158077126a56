#pragma once
// A plotter port for tests: it opens or refuses as told, reports the modem lines the test sets,
// records every write and takes the bytes at once unless told to hold them (then the test lets it
// take them a few at a time).

#include "app/plotter/TPlotterPort.h"

#include <QByteArrayList>

#include <algorithm>

namespace kdraw::test {

class TFakePlotterPort : public TPlotterPort {
public:
    TPortOpenResult OpenResult = TPortOpenResult::poOpened;
    int Lines = 0;         // the modem lines while open
    bool Accepting = true; // the device takes what is written
    TPortSettings Settings;
    QByteArrayList Writes;
    int OpenCount = 0;
    int Discards = 0;

    TPortOpenResult Open(const TPortSettings& settings) override
    {
        Settings = settings;
        ++OpenCount;
        FOpen = OpenResult == TPortOpenResult::poOpened;
        return OpenResult;
    }
    void Close() override { FOpen = false; }
    bool IsOpen() const override { return FOpen; }
    int ModemLines() const override { return FOpen ? Lines : 0; }
    bool Write(const QByteArray& bytes) override
    {
        if (!FOpen)
            return false;
        Writes << bytes;
        FPending += bytes.size();
        return true;
    }
    qint64 BytesToWrite() const override
    {
        if (Accepting)
            FPending = 0;
        return FPending;
    }
    qint32 BaudRate() const override { return Settings.BaudRate; }
    void DiscardOutput() override
    {
        FPending = 0;
        ++Discards;
    }
    QString ErrorText() const override { return QStringLiteral("urządzenie odłączone"); }

    // The device takes `count` of the bytes it holds back.
    void Take(qint64 count) { FPending -= std::min(count, FPending); }

    // The device goes away.
    void Break() { emit Failed(); }
    QByteArray AllWritten() const { return Writes.join(); }

private:
    bool FOpen = false;
    mutable qint64 FPending = 0;
};

} // namespace kdraw::test

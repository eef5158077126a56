#pragma once
// What the tests under a window manager share: X events sent with xdotool through the window
// manager, as a user's, and a watchdog for a program that no longer runs its timers.

#include <QPoint>
#include <QProcess>
#include <QStringList>
#include <QWidget>

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <thread>

namespace kdraw {

// How long the harness waits for a window or a prompt before it gives up.
constexpr int kWindowWait = 20000;

// Runs xdotool with the arguments and returns what it printed.
inline QString Xdotool(const QStringList& arguments)
{
    QProcess process;
    process.start(QStringLiteral("xdotool"), arguments);
    if (!process.waitForFinished(kWindowWait))
        return QString();
    return QString::fromLocal8Bit(process.readAllStandardOutput()).trimmed();
}

inline void ClickAt(QPoint global)
{
    Xdotool({QStringLiteral("mousemove"), QString::number(global.x()), QString::number(global.y()),
             QStringLiteral("click"), QStringLiteral("1")});
}

inline QPoint CentreOf(const QWidget& widget)
{
    return widget.mapToGlobal(widget.rect().center());
}

inline void ClickOn(const QWidget& widget)
{
    ClickAt(CentreOf(widget));
}

// Ends the test program with the message unless stopped in time. While the window manager and the
// program pass the focus to and fro, the X events never stop coming and no timer of the program
// runs, so no harness inside the event loop could close the prompt.
class TWatchdog {
public:
    TWatchdog(const char* message, std::chrono::milliseconds wait)
        : FThread([this, message, wait] {
            std::unique_lock lock(FMutex);
            if (!FStopped.wait_for(lock, wait, [this] { return FStop; })) {
                std::fprintf(stderr, "%s\n", message);
                std::_Exit(1);
            }
        })
    {}
    ~TWatchdog()
    {
        {
            std::lock_guard lock(FMutex);
            FStop = true;
        }
        FStopped.notify_one();
        FThread.join();
    }

private:
    std::mutex FMutex;
    std::condition_variable FStopped;
    bool FStop = false;
    std::thread FThread;
};

} // namespace kdraw

#pragma once

#include <chrono>
#include <thread>

#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

namespace strakel::test {

// Whether the wait runs the event loop. Tests that drive the scheduler's
// passes themselves wait for a job's thread with the events left alone, so
// that no completion is shown behind their back.
enum class Events { Processed, Left };

// Waits until `done` holds; the limit only keeps a broken build from hanging.
// Processing, it never sleeps between rounds: the web engine relays its work
// through this thread, and a nap per round makes a page load last seconds.
template <typename Predicate>
bool waitUntil(Predicate done, int limitMs = 20000, Events events = Events::Processed)
{
    if (events == Events::Left) {
        QElapsedTimer clock;
        clock.start();
        while (!done() && clock.elapsed() < limitMs)
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        return done();
    }
    QEventLoop loop;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (done())
            loop.quit();
    });
    QTimer::singleShot(limitMs, &loop, &QEventLoop::quit);
    poll.start(1);
    if (!done())
        loop.exec();
    return done();
}

} // namespace strakel::test

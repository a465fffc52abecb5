#pragma once

#include <chrono>
#include <memory>
#include <thread>

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

namespace strakel::test {

// The QApplication of a widget test executable, on the offscreen platform
// unless the environment names another. Its argument vector lives as long as
// the process, as Qt requires. Call once per process.
std::unique_ptr<QApplication> makeTestApplication(const char* name);
// The same, first giving the process a home of its own (HOME, and
// XDG_CONFIG_HOME, XDG_DATA_HOME and XDG_CACHE_HOME under ownHome()): nothing
// reads or writes the user's settings, data or caches.
std::unique_ptr<QApplication> makeTestApplicationWithOwnHome(const char* name);
QTemporaryDir& ownHome();

// Runs the event loop until something shows; the limit only keeps a broken build from hanging.
template <typename Predicate>
bool processUntil(Predicate done, int limitMs = 20000)
{
    QElapsedTimer clock;
    clock.start();
    while (!done() && clock.elapsed() < limitMs) {
        QApplication::processEvents();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return done();
}

} // namespace strakel::test

/*
 * Measures start-up and response times on a steady clock and passes each figure to a log line, an
 * observer, or both. One function-local state holds the launch instant, the log switch, the
 * observer and the names already reported. Each public function first makes sure that the launch
 * instant exists, so whichever is called first fixes the zero point for later marks.
 */
#include "platform/TimingLog.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <set>
#include <string>

#include "platform/Log.h"

namespace strakel::timing {

namespace {

struct State {
    std::once_flag launchOnce;
    Clock::time_point launch;
    bool logging = false;
    std::function<void(std::string_view, double)> observer;
    std::set<std::string, std::less<>> marked;
};

State& state()
{
    static State s;
    return s;
}

void ensureLaunch()
{
    State& s = state();
    std::call_once(s.launchOnce, [&s] {
        s.launch = Clock::now();
        const char* flag = std::getenv("STRAKEL_TIMING");
        s.logging = flag && std::strcmp(flag, "1") == 0;
    });
}

void report(std::string_view what, double ms)
{
    State& s = state();
    if (s.logging) {
        char figure[32];
        std::snprintf(figure, sizeof figure, " %.1f", ms);
        logLine("strakel-timing: " + std::string(what) + figure);
    }
    if (s.observer)
        s.observer(what, ms);
}

} // namespace

void markLaunch()
{
    ensureLaunch();
    report("launch", 0.0);
}

void mark(std::string_view what)
{
    ensureLaunch();
    // The insertion doubles as the check: a second mark with the same name finds it in the set and
    // reports nothing.
    if (!state().marked.emplace(what).second)
        return;
    report(what, std::chrono::duration<double, std::milli>(Clock::now() - state().launch).count());
}

void markSince(std::string_view what, Clock::time_point since)
{
    ensureLaunch();
    report(what, std::chrono::duration<double, std::milli>(Clock::now() - since).count());
}

void setObserver(std::function<void(std::string_view, double)> observer)
{
    ensureLaunch();
    state().observer = std::move(observer);
}

} // namespace strakel::timing

#pragma once

#include <chrono>
#include <functional>
#include <string_view>

namespace strakel::timing {

// Start-up and response figures. With STRAKEL_TIMING=1 in the environment
// every mark is one line on stderr:
//   strakel-timing: <what> <ms>
// where <ms> counts from launch for the start-up marks (launch, window shown,
// photo decoded, engine ready, first drawing shown) and from the change
// request for "change -> drawing shown". Main thread only.

using Clock = std::chrono::steady_clock;

// The reference point of the start-up marks; the first thing main does.
void markLaunch();
// A start-up mark: milliseconds since markLaunch (or since the first mark).
// Only the first mark of each name counts: later photos are not start-up.
void mark(std::string_view what);
// A response: milliseconds from `since` to now.
void markSince(std::string_view what, Clock::time_point since);

// Receives every mark as well (the benchmark listens here); null to stop.
// Set and called on the main thread.
void setObserver(std::function<void(std::string_view what, double ms)> observer);

} // namespace strakel::timing

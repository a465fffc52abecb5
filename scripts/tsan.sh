#!/usr/bin/env bash
# Builds the controller tests with ThreadSanitizer into build-tsan/ and runs
# them: the background jobs, their flags and the document core they share
# with the main thread.
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build_dir=${STRAKEL_TSAN_BUILD_DIR:-$here/build-tsan}
jobs=${STRAKEL_TSAN_JOBS:-$(nproc)}

cmake -S "$here" -B "$build_dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSTRAKEL_SANITIZE=thread \
    -DSTRAKEL_BUILD_BENCH=OFF
cmake --build "$build_dir" -j "$jobs" --target controller_tests session_tests \
    app_controller_tests window_settings_tests window_session_tests window_export_tests batch_tests

export QT_QPA_PLATFORM=offscreen
# Races reported in Qt's or the system's own libraries are not ours to fix;
# anything in our code fails the run.
export TSAN_OPTIONS="halt_on_error=1 second_deadlock_stack=1 suppressions=$here/scripts/tsan.supp ${TSAN_OPTIONS:-}"
cd "$build_dir/tests"
"$build_dir/bin/controller_tests"
# Leave out the tests that compare the session's or the window's drawing
# with strakel-render's: Qt starts a process with a clone the sanitizer does
# not see, and from then on it reports the session's later jobs as racing
# (any QProcess::start before two renders does it). The plain and ASan runs
# keep them.
"$build_dir/bin/session_tests" --gtest_filter=-DrawingSession.ASeedAndASettingsFileDrawWhatStrakelRenderDraws
# A test that starts a helper program (the desktop's opener) runs alone: the
# sanitizer cannot start threads after such a start, so the tests after it
# would die.
opener=Website.WithNoBrowserTheWindowNamesTheAddress
"$build_dir/bin/app_controller_tests"
"$build_dir/bin/window_session_tests"
"$build_dir/bin/window_settings_tests" --gtest_filter=-Remembered.StrakelRenderDrawsTheWindowsDrawingFromItsSettingsFile
"$build_dir/bin/window_export_tests" --gtest_filter=-$opener
"$build_dir/bin/window_export_tests" --gtest_filter=$opener
# The window's batch: several drawings at once, progress and the report.
"$build_dir/bin/batch_tests"

#pragma once

namespace strakel::promotion {

// Call before the first web engine object of the process exists. The
// engine's sandbox refuses to start in a process running as root and then
// ends the whole process, so as root the engine is switched to its
// no-sandbox mode here (QTWEBENGINE_DISABLE_SANDBOX, which the engine reads
// when it starts) and one line says so. An environment that already chose
// (the variable set, or --no-sandbox among QTWEBENGINE_CHROMIUM_FLAGS) is
// left as it is. Later calls do nothing.
void prepareWebEngine();

} // namespace strakel::promotion

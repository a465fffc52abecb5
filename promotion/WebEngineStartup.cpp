/*
 * Settles once per process, through the environment, whether the web engine runs without its
 * sandbox.
 */
#include "promotion/WebEngineStartup.h"

#include "platform/Log.h"

#include <QByteArray>
#include <QtGlobal>

#include <unistd.h>

namespace strakel::promotion {

void prepareWebEngine()
{
    static bool prepared = false;
    if (prepared)
        return;
    // Set before the checks, so an early return also counts as done.
    prepared = true;
    // The engine's own check looks at the real user.
    if (::getuid() != 0)
        return;
    // Being set is enough: even a value of 0 counts.
    if (qEnvironmentVariableIsSet("QTWEBENGINE_DISABLE_SANDBOX")
        || qgetenv("QTWEBENGINE_CHROMIUM_FLAGS").contains("--no-sandbox"))
        return;
    qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    logLine("*** Promotion panel: running as root, so the web engine starts without its sandbox "
            "(QTWEBENGINE_DISABLE_SANDBOX=1)");
}

} // namespace strakel::promotion

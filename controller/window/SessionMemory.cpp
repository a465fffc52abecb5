/*
 * Carries the drawing settings and the window's layout from one run to the next. The constructor
 * reads and applies them before it connects to settingsChanged, so that restoring does not itself
 * schedule a write. From then on each change restarts a timer whose timeout writes the drawing
 * settings, and the window's Close event writes settings and layout at once.
 */
#include "controller/window/SessionMemory.h"

#include <QEvent>
#include <QMainWindow>

#include "controller/document/RememberedSettings.h"
#include "controller/session/DrawingSession.h"
#include "controller/window/SettingChanges.h"
#include "platform/Log.h"

namespace strakel {

SessionMemory::SessionMemory(QMainWindow* window, AppSettings& settings, const DrawingSession& session,
                             SettingChanges& changes)
    : QObject(window)
    , window_(window)
    , windowObject_(window)
    , settings_(settings)
    , session_(session)
{
    changes.applySettings(readDrawingSettings(settings_));
    // An empty value is skipped silently; a damaged one is logged and startup goes on.
    if (const QByteArray geometry = settings_.windowGeometry();
        !geometry.isEmpty() && !window->restoreGeometry(geometry))
        logLine("*** settings - the window's stored geometry is damaged; ignored");
    if (const QByteArray state = settings_.windowState(); !state.isEmpty() && !window->restoreState(state))
        logLine("*** settings - the window's stored toolbar state is damaged; ignored");

    // A slider drag changes a setting many times: written once it rests.
    pendingWrite_.setSingleShot(true);
    // Each change restarts the wait: changes at 0, 400 and 800 ms lead to one write at 1800 ms.
    pendingWrite_.setInterval(1000);
    connect(&pendingWrite_, &QTimer::timeout, this, &SessionMemory::saveDrawingSettings);
    connect(&session_, &DrawingSession::settingsChanged, this, [this] { pendingWrite_.start(); });
    window->installEventFilter(this);
}

SessionMemory::~SessionMemory() = default;

void SessionMemory::saveDrawingSettings()
{
    // Stopped first, so that a direct save is not followed by a second write of the same values.
    pendingWrite_.stop();
    writeDrawingSettings(settings_, session_.settings());
    settings_.sync();
}

void SessionMemory::save()
{
    if (window_)
        settings_.setWindow(window_->saveGeometry(), window_->saveState());
    saveDrawingSettings();
}

bool SessionMemory::eventFilter(QObject* watched, QEvent* event)
{
    // windowObject_ is only compared, never dereferenced.
    if (watched == windowObject_ && event->type() == QEvent::Close)
        save();
    return QObject::eventFilter(watched, event);
}

} // namespace strakel

#pragma once

#include <QObject>
#include <QPointer>
#include <QTimer>

#include "platform/AppSettings.h"

class QMainWindow;

namespace strakel {

class Controller;

// What the application remembers between runs: the drawing settings
// (restored at once, after the defaults; written a moment after each change
// and at close) and the window's geometry and toolbars (restored here,
// before the window shows; written at close), in the controller's settings
// store.
class SessionMemory : public QObject {
    Q_OBJECT
public:
    SessionMemory(QMainWindow* window, Controller* controller);
    ~SessionMemory() override;

    // Writes the drawing settings and the window now.
    void save();
    AppSettings& settings() { return settings_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void saveDrawingSettings();

    QPointer<QMainWindow> window_;
    const QObject* windowObject_; // for the event filter, as in DesktopCommands
    QPointer<Controller> controller_;
    AppSettings& settings_; // the controller's, which outlives the window
    QTimer pendingWrite_;
};

} // namespace strakel

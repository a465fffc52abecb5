#pragma once

#include <QObject>
#include <QPointer>
#include <QTimer>

#include "platform/AppSettings.h"

class QMainWindow;

namespace strakel {

class DrawingSession;
class SettingChanges;

// What the application remembers between runs: the drawing settings
// (restored at once, after the defaults; written a moment after each change
// and at close) and the window's geometry and toolbars (restored here,
// before the window shows; written at close), in the settings store.
class SessionMemory : public QObject {
    Q_OBJECT
public:
    SessionMemory(QMainWindow* window, AppSettings& settings, const DrawingSession& session, SettingChanges& changes);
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
    // The window's parts, which outlive the window.
    AppSettings& settings_;
    const DrawingSession& session_;
    QTimer pendingWrite_;
};

} // namespace strakel

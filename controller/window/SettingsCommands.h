#pragma once

#include <QObject>
#include <QPointer>

#include "platform/AppSettings.h"

class QAction;
class QMainWindow;

namespace Ui {
class MainWindow;
}

namespace strakel {

class DrawingSession;
class SettingChanges;
class ShownDrawing;

// The drawing settings' commands made in code: Edit ▸ Reset Drawing
// Settings, File ▸ Save and Load Drawing Settings (a settings file
// strakel-render --settings reads too; the dialogs remember their folder)
// and Image ▸ Keep This Frame. A failure comes out as message(), a file
// written or read as notice().
class SettingsCommands : public QObject {
    Q_OBJECT
public:
    SettingsCommands(QMainWindow* window, Ui::MainWindow& ui, AppSettings& settings, const DrawingSession& session,
                     SettingChanges& changes, const ShownDrawing& shown);

    QAction* resetAction() const { return reset_; }
    QAction* saveSettingsAction() const { return saveSettings_; }
    QAction* loadSettingsAction() const { return loadSettings_; }
    QAction* keepFrameAction() const { return keepFrame_; }

signals:
    void message(const QString& text);
    void notice(const QString& text);

private:
    void showSettingsDialog(bool saving);
    void saveSettingsTo(const QString& path);
    void loadSettingsFrom(const QString& path);

    // The window's parts, which outlive the window.
    AppSettings& settings_;
    const DrawingSession& session_;
    SettingChanges& changes_;
    QPointer<QMainWindow> window_;
    QAction* reset_ = nullptr;
    QAction* saveSettings_ = nullptr;
    QAction* loadSettings_ = nullptr;
    QAction* keepFrame_ = nullptr;
};

} // namespace strakel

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

class Controller;

// The drawing settings' commands made in code: Edit ▸ Reset Drawing
// Settings, File ▸ Save and Load Drawing Settings (a settings file
// strakel-render --settings reads too; the dialogs remember their folder)
// and Image ▸ Keep This Frame.
class SettingsCommands : public QObject {
    Q_OBJECT
public:
    SettingsCommands(QMainWindow* window, Ui::MainWindow& ui, Controller* controller);

    QAction* resetAction() const { return reset_; }
    QAction* saveSettingsAction() const { return saveSettings_; }
    QAction* loadSettingsAction() const { return loadSettings_; }
    QAction* keepFrameAction() const { return keepFrame_; }

private:
    void showSettingsDialog(bool saving);
    void saveSettingsTo(const QString& path);
    void loadSettingsFrom(const QString& path);

    AppSettings& settings_; // the controller's, which outlives the window
    QPointer<QMainWindow> window_;
    QPointer<Controller> controller_;
    QAction* reset_ = nullptr;
    QAction* saveSettings_ = nullptr;
    QAction* loadSettings_ = nullptr;
    QAction* keepFrame_ = nullptr;
};

} // namespace strakel

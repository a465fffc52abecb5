#pragma once

#include <QObject>

class QMainWindow;

namespace Ui {
class MainWindow;
}

namespace strakel {

class AppSettings;
class DrawingSession;
class DrawManyPhotos;
class FullScreen;
class PhotoComparison;
class PhotoIntake;
class RecentPhotos;
class SettingChanges;
class SettingsCommands;
class ShownDrawing;

// The window's commands beyond the layout, made in code and put into its
// menus and toolbar: the settings commands, File ▸ Open Recent, File ▸ Draw
// Many Photos…, View ▸ Compare with Photo and View ▸ Enter Full Screen. Each
// is a part of its own; this only makes them, in their menus' order.
class DesktopCommands : public QObject {
    Q_OBJECT
public:
    // What it gets are the window's parts, which outlive the window.
    DesktopCommands(QMainWindow* window, Ui::MainWindow& ui, AppSettings& settings, const DrawingSession& session,
                    SettingChanges& changes, PhotoIntake& intake, const ShownDrawing& shown);

    SettingsCommands& settingsCommands() const { return *settingsCommands_; }
    RecentPhotos& recentPhotos() const { return *recentPhotos_; }
    DrawManyPhotos& drawMany() const { return *drawMany_; }
    PhotoComparison& comparison() const { return *comparison_; }
    FullScreen& fullScreen() const { return *fullScreen_; }

private:
    // Children of the window, as their actions are.
    SettingsCommands* settingsCommands_ = nullptr;
    RecentPhotos* recentPhotos_ = nullptr;
    DrawManyPhotos* drawMany_ = nullptr;
    PhotoComparison* comparison_ = nullptr;
    FullScreen* fullScreen_ = nullptr;
};

} // namespace strakel

#pragma once

#include <QObject>
#include <QString>

#include "platform/AppSettings.h"

class QAction;
class QMainWindow;
class QMenu;

namespace Ui {
class MainWindow;
}

namespace strakel {

class PhotoIntake;

// File ▸ Open Recent: the photos opened from files, newest first, kept in
// the settings store; a file gone since is shown, not offered.
class RecentPhotos : public QObject {
    Q_OBJECT
public:
    RecentPhotos(QMainWindow* window, Ui::MainWindow& ui, AppSettings& settings, PhotoIntake& intake);

    QMenu* menu() const { return menu_; }
    QAction* clearAction() const { return clear_; }
    // Fills the menu from the store (missing files disabled).
    void rebuildMenu();

private:
    void noteOpenedFile(const QString& path);
    void openRecent(const QString& path);

    // The window's parts, which outlive the window.
    AppSettings& settings_;
    PhotoIntake& intake_;
    QMenu* menu_ = nullptr;
    QAction* clear_ = nullptr;
};

} // namespace strakel

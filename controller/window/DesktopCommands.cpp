/*
 * Fills the menus and the toolbar in a single constructor, making each command as an object that
 * is handed the window. The order of the steps matters: the batch command's place in the File menu
 * is worked out from the Open Recent menu, so the recent photos must be made first.
 */
#include "controller/window/DesktopCommands.h"

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QToolBar>

#include "controller/window/ControllerRules.h"
#include "controller/window/DrawManyPhotos.h"
#include "controller/window/FullScreen.h"
#include "controller/window/PhotoComparison.h"
#include "controller/window/RecentPhotos.h"
#include "controller/window/SettingsCommands.h"
#include "ui_MainWindow.h"

namespace strakel {

DesktopCommands::DesktopCommands(QMainWindow* window, Ui::MainWindow& ui, AppSettings& settings,
                                 const DrawingSession& session, SettingChanges& changes, PhotoIntake& intake,
                                 const ShownDrawing& shown)
    : QObject(window)
{
    settingsCommands_ = new SettingsCommands(window, ui, settings, session, changes, shown);
    recentPhotos_ = new RecentPhotos(window, ui, settings, intake);
    drawMany_ = new DrawManyPhotos(window, ui.menuFile, actionAfter(ui.menuFile, recentPhotos_->menu()->menuAction()),
                                   settings, session);

    comparison_ = new PhotoComparison(window, ui.imageView, session);
    // One action serves both the View menu and the toolbar, so its enabled and checked state is
    // the same in both.
    ui.menuView->insertAction(actionAfter(ui.menuView, ui.actionRotate), comparison_->action());
    ui.mainToolBar->addAction(comparison_->action());

    fullScreen_ = new FullScreen(window, ui.imageView);
    ui.menuView->addSeparator();
    ui.menuView->addAction(fullScreen_->action());
}

} // namespace strakel

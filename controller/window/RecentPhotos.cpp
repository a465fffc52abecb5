/*
 * Keeps the recent-photos submenu in step with the list in the settings store. A photoOpened
 * signal with a path adds that file to the store and rebuilds the menu; choosing an item sends its
 * path through the intake, whose success raises the same signal again. The menu holds no list of
 * its own: each rebuild reads the store afresh and makes new items, while the one clear action is
 * put back at the end.
 */
#include "controller/window/RecentPhotos.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QMainWindow>
#include <QMenu>

#include "controller/document/RememberedSettings.h"
#include "controller/window/ControllerRules.h"
#include "controller/window/PhotoIntake.h"
#include "platform/FileAccess.h"
#include "ui_MainWindow.h"

namespace strakel {

RecentPhotos::RecentPhotos(QMainWindow* window, Ui::MainWindow& ui, AppSettings& settings, PhotoIntake& intake)
    : QObject(window)
    , settings_(settings)
    , intake_(intake)
{
    menu_ = new QMenu(tr("Open &Recent"), window);
    menu_->setObjectName(QStringLiteral("recentMenu"));
    ui.menuFile->insertMenu(actionAfter(ui.menuFile, ui.actionOpen), menu_);
    clear_ = new QAction(tr("Clear Menu"), this); // not the menu's: clear() deletes those
    clear_->setObjectName(QStringLiteral("actionClearRecent"));
    connect(clear_, &QAction::triggered, this, [this] {
        settings_.setRecentFiles({});
        rebuildMenu();
    });
    // Files come and go while the program runs: looked at each time.
    connect(menu_, &QMenu::aboutToShow, this, &RecentPhotos::rebuildMenu);
    connect(&intake_, &PhotoIntake::photoOpened, this, [this](const QString& path) {
        if (!path.isEmpty()) // image data has no file
            noteOpenedFile(path);
    });
    rebuildMenu();
}

void RecentPhotos::noteOpenedFile(const QString& path)
{
    RecentFiles recent(settings_.recentFiles());
    // Stored as an absolute path, so that an entry first given relative to the working directory
    // still finds its file in a later run.
    recent.add(QFileInfo(path).absoluteFilePath());
    settings_.setRecentFiles(recent.paths());
    // The Open dialog starts in this folder next time.
    settings_.setLastOpenFolder(QFileInfo(path).absolutePath());
    rebuildMenu();
}

void RecentPhotos::rebuildMenu()
{
    menu_->clear();
    const RecentFiles recent(settings_.recentFiles());
    int number = 0;
    for (const QString& path : recent.paths()) {
        const QFileInfo file(path);
        ++number;
        // The first nine items get their digit as a keyboard mnemonic, so the third reads "&3
        // name"; from the tenth on there is only the name. The name is filled in last, so a "%1"
        // inside it is not taken for a placeholder.
        const QString title = number < 10 ? QStringLiteral("&%1 %2").arg(number).arg(displayName(file.filePath())) : displayName(file.filePath());
        QAction* item = menu_->addAction(title);
        item->setToolTip(QDir::toNativeSeparators(path));
        item->setStatusTip(QDir::toNativeSeparators(path));
        item->setEnabled(file.isFile()); // gone (or on a drive not there now): shown, not offered
        // The path is captured by value, because the item is triggered long after this loop and
        // its list are gone.
        connect(item, &QAction::triggered, this, [this, path] { openRecent(path); });
    }
    menu_->addSeparator();
    menu_->addAction(clear_);
    clear_->setEnabled(!recent.paths().isEmpty());
}

void RecentPhotos::openRecent(const QString& path)
{
    intake_.openFile(path); // success moves it to the top; a failure says why
}

} // namespace strakel

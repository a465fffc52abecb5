#include "controller/window/DesktopCommands.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QKeyEvent>
#include <QMainWindow>
#include <QMenu>
#include <QToolBar>

#include "platform/FileAccess.h"
#include "controller/window/batch/BatchDialog.h"
#include "controller/window/Controller.h"
#include "controller/document/DrawingSettingsFile.h"
#include "controller/document/RasterImage.h"
#include "mask/MaskedImageView.h"
#include "platform/Log.h"
#include "ui_MainWindow.h"

namespace strakel {

namespace {

// The action after `item` in `menu`, null when it is the last.
QAction* actionAfter(QMenu* menu, QAction* item)
{
    const QList<QAction*> items = menu->actions();
    const qsizetype at = items.indexOf(item);
    return at >= 0 && at + 1 < items.size() ? items[at + 1] : nullptr;
}

} // namespace

DesktopCommands::DesktopCommands(QMainWindow* window, Ui::MainWindow& ui, Controller* controller)
    : QObject(window)
    , settings_(controller->appSettings())
    , window_(window)
    , windowObject_(window)
    , controller_(controller)
{
    reset_ = new QAction(tr("&Reset Drawing Settings"), window);
    reset_->setObjectName(QStringLiteral("actionResetDrawingSettings"));
    ui.menuEdit->addSeparator();
    ui.menuEdit->addAction(reset_);
    connect(reset_, &QAction::triggered, this, [this] {
        if (controller_)
            controller_->applySettings(DrawingSettings{}, tr("Reset Drawing Settings"));
    });

    // Settings files: after Save, before Share.
    saveSettings_ = new QAction(tr("Save Drawing Se&ttings…"), window);
    saveSettings_->setObjectName(QStringLiteral("actionSaveDrawingSettings"));
    saveSettings_->setStatusTip(tr("Save the drawing settings to a file, for later or for strakel-render --settings"));
    loadSettings_ = new QAction(tr("&Load Drawing Settings…"), window);
    loadSettings_->setObjectName(QStringLiteral("actionLoadDrawingSettings"));
    loadSettings_->setStatusTip(tr("Take the drawing settings from a file saved before"));
    QAction* afterSave = actionAfter(ui.menuFile, ui.actionSave);
    ui.menuFile->insertSeparator(afterSave);
    ui.menuFile->insertAction(afterSave, saveSettings_);
    ui.menuFile->insertAction(afterSave, loadSettings_);
    ui.menuFile->insertSeparator(afterSave);
    connect(saveSettings_, &QAction::triggered, this, [this] { showSettingsDialog(true); });
    connect(loadSettings_, &QAction::triggered, this, [this] { showSettingsDialog(false); });

    // The random frame changes at every change of the drawing; this keeps
    // the one shown by choosing it by name (the drawing stays as it is).
    keepFrame_ = new QAction(tr("&Keep This Frame"), window);
    keepFrame_->setObjectName(QStringLiteral("actionKeepFrame"));
    keepFrame_->setStatusTip(tr("Random Frame draws a new frame at every change; this keeps the one shown"));
    ui.menuImage->insertAction(actionAfter(ui.menuImage, ui.actionFrameRandom), keepFrame_);
    connect(keepFrame_, &QAction::triggered, this, [this] {
        if (!controller_)
            return;
        if (const std::optional<int> shown = controller_->core().shownRandomFrame()) {
            DrawingSettings kept = controller_->settings();
            kept.frameType = *shown;
            controller_->applySettings(kept, tr("Keep This Frame"));
        }
    });
    auto updateKeepFrame = [this] {
        keepFrame_->setEnabled(controller_ && controller_->frameType() == kRandomFrame && controller_->drawingMatchesPhoto());
    };
    connect(controller, &Controller::settingsChanged, this, updateKeepFrame);
    connect(&controller->session(), &DrawingSession::drawingReady, this, updateKeepFrame);
    updateKeepFrame();
    ui.frameCombo->setItemData(2, tr("A new frame at every change; Image ▸ Keep This Frame keeps the one shown"),
                               Qt::ToolTipRole);
    ui.actionFrameRandom->setStatusTip(ui.frameCombo->itemData(2, Qt::ToolTipRole).toString());

    recentMenu_ = new QMenu(tr("Open &Recent"), window);
    recentMenu_->setObjectName(QStringLiteral("recentMenu"));
    ui.menuFile->insertMenu(actionAfter(ui.menuFile, ui.actionOpen), recentMenu_);
    clearRecent_ = new QAction(tr("Clear Menu"), this); // not the menu's: clear() deletes those
    clearRecent_->setObjectName(QStringLiteral("actionClearRecent"));
    connect(clearRecent_, &QAction::triggered, this, [this] {
        settings_.setRecentFiles({});
        rebuildRecentMenu();
    });
    // Files come and go while the program runs: looked at each time.
    connect(recentMenu_, &QMenu::aboutToShow, this, &DesktopCommands::rebuildRecentMenu);
    connect(controller, &Controller::didOpenFile, this, &DesktopCommands::noteOpenedFile);
    rebuildRecentMenu();

    drawMany_ = new QAction(tr("Draw &Many Photos…"), window);
    drawMany_->setObjectName(QStringLiteral("actionDrawManyPhotos"));
    drawMany_->setStatusTip(tr("Draw a folder or a choice of photos into drawing files, in the background"));
    ui.menuFile->insertAction(actionAfter(ui.menuFile, recentMenu_->menuAction()), drawMany_);
    connect(drawMany_, &QAction::triggered, this, [this] {
        BatchDialog* dialog = batchDialog();
        dialog->show();
        dialog->raise();
        dialog->activateWindow();
    });

    compare_ = new QAction(tr("Compare with &Photo"), window);
    compare_->setObjectName(QStringLiteral("actionCompare"));
    compare_->setCheckable(true);
    compare_->setToolTip(tr("Show the photo in place of the drawing (or hold \\)"));
    ui.menuView->insertAction(actionAfter(ui.menuView, ui.actionRotate), compare_);
    ui.mainToolBar->addAction(compare_);
    connect(compare_, &QAction::toggled, this, &DesktopCommands::updateComparison);

    fullScreen_ = new QAction(tr("Enter &Full Screen"), window);
    fullScreen_->setObjectName(QStringLiteral("actionFullScreen"));
    QList<QKeySequence> keys{QKeySequence(Qt::Key_F11)};
    for (const QKeySequence& key : QKeySequence::keyBindings(QKeySequence::FullScreen)) {
        if (!keys.contains(key))
            keys << key;
    }
    fullScreen_->setShortcuts(keys);
    ui.menuView->addSeparator();
    ui.menuView->addAction(fullScreen_);
    connect(fullScreen_, &QAction::triggered, this, [this] { setFullScreen(!window_->isFullScreen()); });

    MaskedImageView* viewer = ui.imageView;
    viewer_ = viewer;
    connect(viewer, &ImageViewer::imageChanged, this, &DesktopCommands::updateComparison);
    compare_->setEnabled(false);
    window->installEventFilter(this);
    qApp->installEventFilter(this);
}

DesktopCommands::~DesktopCommands() { qApp->removeEventFilter(this); }

// ------------------------------------------------------------ settings files

void DesktopCommands::showSettingsDialog(bool saving)
{
    auto* dialog = new QFileDialog(window_, saving ? tr("Save Drawing Settings") : tr("Load Drawing Settings"));
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setAcceptMode(saving ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog->setFileMode(saving ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    const QString extension = QLatin1String(kSettingsFileExtension);
    dialog->setNameFilters({tr("Drawing settings (*.%1)").arg(extension), tr("All files (*)")});
    dialog->setDefaultSuffix(extension);
    dialog->setWindowModality(Qt::WindowModal);
    if (const QString folder = settings_.lastSettingsFolder(); !folder.isEmpty() && QFileInfo(folder).isDir())
        dialog->setDirectory(folder);
    if (saving)
        dialog->selectFile(tr("drawing") + QLatin1Char('.') + extension);
    connect(dialog, &QFileDialog::fileSelected, this, [this, saving](const QString& path) {
        if (saving)
            saveSettingsTo(path);
        else
            loadSettingsFrom(path);
    });
    dialog->open();
}

void DesktopCommands::saveSettingsTo(const QString& path)
{
    if (!controller_)
        return;
    // With what made the drawing shown, so that strakel-render --settings
    // draws it again byte for byte.
    const DrawingChoices choices{controller_->core().variantSeed(), controller_->core().shownRandomFrame()};
    if (const Status written = writeDrawingSettingsFile(path, controller_->settings(), choices); !written) {
        controller_->raiseMessage(written.message());
        return;
    }
    settings_.setLastSettingsFolder(QFileInfo(path).absolutePath());
    controller_->showNotice(tr("The drawing settings were saved to “%1”.").arg(QFileInfo(path).fileName()));
}

// All or nothing, as one step of the history.
void DesktopCommands::loadSettingsFrom(const QString& path)
{
    if (!controller_)
        return;
    const ParsedSettings parsed = readDrawingSettingsFile(path);
    if (!parsed.status) {
        controller_->raiseMessage(parsed.status.message());
        return;
    }
    settings_.setLastSettingsFolder(QFileInfo(path).absolutePath());
    if (!controller_->applySettings(parsed.settings, tr("Load Drawing Settings")))
        return;
    controller_->showNotice(Status::joinSentences(
        tr("The drawing settings of “%1” were loaded.").arg(QFileInfo(path).fileName()), parsed.status.message()));
}

// ------------------------------------------------------------ open recent

void DesktopCommands::noteOpenedFile(const QString& path)
{
    RecentFiles recent(settings_.recentFiles());
    recent.add(QFileInfo(path).absoluteFilePath());
    settings_.setRecentFiles(recent.paths());
    settings_.setLastOpenFolder(QFileInfo(path).absolutePath());
    rebuildRecentMenu();
}

void DesktopCommands::rebuildRecentMenu()
{
    recentMenu_->clear();
    const RecentFiles recent(settings_.recentFiles());
    int number = 0;
    for (const QString& path : recent.paths()) {
        const QFileInfo file(path);
        ++number;
        const QString title = number < 10 ? QStringLiteral("&%1 %2").arg(number).arg(displayName(file.filePath())) : displayName(file.filePath());
        QAction* item = recentMenu_->addAction(title);
        item->setToolTip(QDir::toNativeSeparators(path));
        item->setStatusTip(QDir::toNativeSeparators(path));
        item->setEnabled(file.isFile()); // gone (or on a drive not there now): shown, not offered
        connect(item, &QAction::triggered, this, [this, path] { openRecent(path); });
    }
    recentMenu_->addSeparator();
    recentMenu_->addAction(clearRecent_);
    clearRecent_->setEnabled(!recent.paths().isEmpty());
}

void DesktopCommands::openRecent(const QString& path)
{
    if (controller_)
        controller_->openImageURL(path); // success moves it to the top; a failure says why
}

// ------------------------------------------------------- draw many photos

BatchDialog* DesktopCommands::batchDialog()
{
    if (!batchDialog_) {
        batchDialog_ = new BatchDialog(
            settings_, [controller = controller_] { return controller ? controller->settings() : DrawingSettings{}; },
            window_);
    }
    return batchDialog_;
}

bool DesktopCommands::mayCloseDuringBatch() { return !batchDialog_ || batchDialog_->mayClose(); }

// ---------------------------------------------------------------- compare

bool DesktopCommands::isComparing() const { return compare_->isChecked() || keyHeld_; }

void DesktopCommands::setCompareKeyHeld(bool held)
{
    if (held == keyHeld_)
        return;
    keyHeld_ = held;
    updateComparison();
}

// The photo at the working size is what the drawing was made from, so both
// share every pixel's place. It is read from the document only while no job
// runs; a job in progress leaves the drawing and its photo as they are.
void DesktopCommands::refreshComparisonPhoto()
{
    MaskedImageView* viewer = viewer_;
    const QImage drawing = viewer->sourceImage();
    const DocumentCore& core = controller_->core();
    if (drawing.isNull() || !core.hasBuffers())
        return;
    // Turned and cut as the drawing shown is, before its frame.
    DrawingEdits shape;
    shape.rotation = controller_->session().shownEdits().rotation;
    shape.crop = controller_->session().shownEdits().crop;
    const cv::Mat& photo = core.sourceRaster();
    // The working photo changes only with a rebuild: one copy for each
    // photo, size and shape, however many drawings are made from it.
    if (core.rastersPhoto() == comparedPhoto_ && QSize(photo.cols, photo.rows) == comparedSize_
        && shape == comparedShape_)
        return;
    const cv::Mat shaped = shapeDrawing(photo, shape);
    if (shaped.cols != drawing.width() || shaped.rows != drawing.height())
        return;
    viewer->setComparisonImage(imageFromMat(shaped));
    comparedPhoto_ = core.rastersPhoto();
    comparedSize_ = QSize(photo.cols, photo.rows);
    comparedShape_ = shape;
}

void DesktopCommands::updateComparison()
{
    if (!viewer_ || !controller_)
        return;
    MaskedImageView* viewer = viewer_;
    const bool hasImage = !viewer->sourceImage().isNull();
    compare_->setEnabled(hasImage);
    if (hasImage)
        refreshComparisonPhoto();
    viewer->setComparing(hasImage && isComparing());
}

// ------------------------------------------------------------ full screen

void DesktopCommands::setFullScreen(bool on)
{
    if (!window_ || on == window_->isFullScreen())
        return;
    if (on)
        window_->showFullScreen();
    else
        window_->showNormal();
}

void DesktopCommands::windowStateChanged()
{
    const bool fullScreen = window_->isFullScreen();
    if (fullScreen == wasFullScreen_)
        return;
    wasFullScreen_ = fullScreen;
    fullScreen_->setText(fullScreen ? tr("Leave &Full Screen") : tr("Enter &Full Screen"));
    // A drawing shown whole fills the screen; back in the window it is
    // shrunk to fit, as a new photo's drawing is (never enlarged past
    // 100 %). Both are modes of the viewer, so the resize that follows
    // refits. A zoom the user chose stays as it is.
    MaskedImageView* viewer = viewer_;
    if (!viewer || viewer->sourceImage().isNull() || !viewer->viewportModel().fitMode())
        return;
    if (fullScreen)
        viewer->zoomImageToFit();
    else
        viewer->shrinkImageToFit();
}

bool DesktopCommands::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (watched == windowObject_) {
        if (type == QEvent::WindowStateChange)
            windowStateChanged();
        else if (type == QEvent::WindowDeactivate)
            setCompareKeyHeld(false); // the key's release goes elsewhere
    }
    if (type != QEvent::KeyPress && type != QEvent::KeyRelease && type != QEvent::ShortcutOverride)
        return QObject::eventFilter(watched, event);
    auto* widget = qobject_cast<QWidget*>(watched);
    if (!widget || widget->window() != windowObject_)
        return QObject::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() == Qt::Key_Backslash && (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        // Held, not typed: auto-repeat sends release and press pairs.
        if (type == QEvent::ShortcutOverride)
            return false;
        if (!key->isAutoRepeat())
            setCompareKeyHeld(type == QEvent::KeyPress);
        return true;
    }
    // Esc leaves full screen wherever the keyboard is (a control that takes
    // Esc itself, like an open list, keeps it); a crop or selection in
    // progress is cancelled first, by the viewer.
    if (type == QEvent::KeyPress && key->key() == Qt::Key_Escape && window_->isFullScreen()) {
        const bool viewerCancels = viewer_ && widget == viewer_.data()
                                   && (!viewer_->selection().isEmpty() || !viewer_->pendingCrop().isEmpty());
        if (!viewerCancels) {
            setFullScreen(false);
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

} // namespace strakel

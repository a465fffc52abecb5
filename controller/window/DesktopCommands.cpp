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
#include <QMessageBox>
#include <QPushButton>
#include <QToolBar>

#include "controller/document/RasterImage.h"
#include "controller/session/DrawingSession.h"
#include "controller/window/ControllerRules.h"
#include "controller/window/OpenedPhotos.h"
#include "controller/window/RecentPhotos.h"
#include "controller/window/SettingsCommands.h"
#include "controller/window/batch/BatchDialog.h"
#include "mask/MaskedImageView.h"
#include "platform/FileAccess.h"
#include "platform/Log.h"
#include "ui_MainWindow.h"

namespace strakel {

DesktopCommands::DesktopCommands(QMainWindow* window, Ui::MainWindow& ui, AppSettings& settings,
                                 const DrawingSession& session, SettingChanges& changes, PhotoIntake& intake,
                                 const ShownDrawing& shown)
    : QObject(window)
    , settings_(settings)
    , session_(session)
    , window_(window)
    , windowObject_(window)
{
    settingsCommands_ = new SettingsCommands(window, ui, settings, session, changes, shown);

    recentPhotos_ = new RecentPhotos(window, ui, settings, intake);

    drawMany_ = new QAction(tr("Draw &Many Photos…"), window);
    drawMany_->setObjectName(QStringLiteral("actionDrawManyPhotos"));
    drawMany_->setStatusTip(tr("Draw a folder or a choice of photos into drawing files, in the background"));
    ui.menuFile->insertAction(actionAfter(ui.menuFile, recentPhotos_->menu()->menuAction()), drawMany_);
    connect(drawMany_, &QAction::triggered, this, [this] {
        BatchDialog* dialog = batchDialog();
        dialog->show();
        dialog->raise();
        dialog->activateWindow();
    });

    compare_ = new QAction(tr("Compare wit&h Photo"), window);
    compare_->setObjectName(QStringLiteral("actionCompare"));
    compare_->setCheckable(true);
    compare_->setToolTip(tr("Show the photo in place of the drawing (or hold \\)"));
    ui.menuView->insertAction(actionAfter(ui.menuView, ui.actionRotate), compare_);
    ui.mainToolBar->addAction(compare_);
    connect(compare_, &QAction::toggled, this, &DesktopCommands::updateComparison);

    fullScreen_ = new QAction(tr("Enter F&ull Screen"), window);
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

// ------------------------------------------------------- draw many photos

BatchDialog* DesktopCommands::batchDialog()
{
    if (!batchDialog_) {
        batchDialog_ = new BatchDialog(
            settings_, [&session = session_] { return session.settings(); }, window_);
    }
    return batchDialog_;
}

bool DesktopCommands::mayCloseDuringBatch() { return !batchDialog_ || batchDialog_->mayClose(); }

void DesktopCommands::offerToDrawMany(const QStringList& photos, const QString& shownName)
{
    if (photos.isEmpty() || !manyPhotosPrompt_(window_, int(photos.size()), shownName))
        return;
    BatchDialog* dialog = batchDialog();
    if (dialog->isRunning())
        return; // its choices are the running batch's
    BatchChoices choices = dialog->choices(); // the output folder and format stay
    choices.inputs = photos;
    dialog->setChoices(choices);
    drawMany_->trigger();
}

bool DesktopCommands::askToDrawMany(QWidget* parent, int count, const QString& shownName)
{
    // Application-modal with a title of its own: a window-modal box has
    // neither a title bar nor a way to move it on some desktops.
    QMessageBox box(QMessageBox::Question, tr("Several Photos"), drawManyQuestion(count), QMessageBox::NoButton,
                    parent);
    box.setInformativeText(drawManyDetails(count, shownName));
    QPushButton* draw = box.addButton(tr("Draw Many Photos…"), QMessageBox::AcceptRole);
    box.addButton(tr("Not Now"), QMessageBox::RejectRole);
    box.setDefaultButton(draw);
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
    return box.clickedButton() == draw;
}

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
    const DocumentCore& core = session_.document();
    if (drawing.isNull() || !core.hasBuffers())
        return;
    // Turned and cut as the drawing shown is, before its frame.
    DrawingEdits shape;
    shape.rotation = session_.shownEdits().rotation;
    shape.crop = session_.shownEdits().crop;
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
    if (!viewer_)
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
    fullScreen_->setText(fullScreen ? tr("Leave F&ull Screen") : tr("Enter F&ull Screen"));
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

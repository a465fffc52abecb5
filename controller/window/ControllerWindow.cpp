#include "controller/window/ControllerWindow.h"

#include <cmath>

#include <QAction>
#include <QActionGroup>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QGuiApplication>
#include <QLocale>
#include <QMessageBox>
#include <QMimeData>
#include <QScreen>
#include <QSignalBlocker>
#include <QStatusBar>
#include <QTimer>
#include <QToolButton>

#include "controller/print/PaperSize.h"
#include "controller/window/AboutDialog.h"
#include "controller/window/Controller.h"
#include "controller/window/ControllerRules.h"
#include "controller/window/DesktopCommands.h"
#include "controller/window/DrawManyPhotos.h"
#include "controller/window/PhotoComparison.h"
#include "controller/window/SettingsCommands.h"
#include "controller/window/MenuCommands.h"
#include "controller/window/ToolbarLook.h"
#include "controller/window/WindowParts.h"
#include "skin/JSTexturalView.h"
#include "ui_MainWindow.h"

namespace strakel {

ControllerWindow::ControllerWindow(WindowParts& parts, Controller& controller, QWidget* parent)
    : JSTexturalWindow(parent)
    , ui_(std::make_unique<Ui::MainWindow>())
    , controller_(controller)
    , intake_(parts.intake)
    , unsavedWork_(parts.unsavedWork)
    , tools_(parts.tools)
    , commands_(parts.commands)
{
    ui_->setupUi(this);
    buildFrameChoices(parts);
    buildOutlineChoices(parts);
    buildStrokeChoices(parts);
    buildToolRail();
    // The band behind menu bar and toolbar. No main view: the central
    // widget's layout already sizes it, full screen or not.
    setTitleView(new ImageToolbarView);
    JSTexturalWindow::awakeFromNib();

    // The bar under the picture holds the view commands; an item the main
    // toolbar has already is not shown twice unless the layout's button
    // says "repeatsToolbar".
    const std::pair<QToolButton*, QAction*> footButtons[] = {
        {ui_->footZoomOut, ui_->toolZoomOut}, {ui_->footZoomIn, ui_->toolZoomIn},
        {ui_->footFit, ui_->toolZoomToFit},   {ui_->footActualSize, ui_->actionActualSize},
        {ui_->footRotate, ui_->toolRotate},
    };
    // Outside a desktop that names an icon theme, the toolbars' icons come
    // from the theme the package recommends.
    if (QIcon::fallbackThemeName().isEmpty() || QIcon::fallbackThemeName() == QLatin1String("hicolor"))
        QIcon::setFallbackThemeName(QStringLiteral("Adwaita"));
    QStringList toolbarItems;
    for (const QAction* action : ui_->mainToolBar->actions())
        toolbarItems << action->objectName();
    for (const auto& [button, action] : footButtons) {
        applyToolbarIcon(action, style());
        button->setDefaultAction(action);
        button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        // The themes' zoom pictures leave wide margins: at the small size
        // of a plain button they shrink to specks.
        button->setIconSize(QSize(20, 20));
        button->setVisible(
            footShowsItem(action->objectName(), toolbarItems, button->property("repeatsToolbar").toBool()));
    }
    for (QAction* action : ui_->mainToolBar->actions())
        applyToolbarIcon(action, style());
    // The well's dark skin shows around the viewer, not a frame of its own.
    ui_->imageView->setFrameShape(QFrame::NoFrame);
    ui_->imageView->setStyleSheet(QStringLiteral("background: transparent;"));

    Controller::Outlets outlets;
    outlets.window = this;
    outlets.imageView = ui_->imageView;
    outlets.resultArea = ui_->resultArea;
    outlets.resultView = ui_->resultView;
    outlets.progressBar = ui_->progressBar;
    outlets.progressImageView = ui_->progressImageView;
    outlets.guideView = ui_->guideView;
    outlets.messageView = ui_->messageView;
    outlets.shareMenu = ui_->shareMenu;
    outlets.selectSeg = ui_->selectSeg;
    controller_.setOutlets(outlets);
    controller_.setUpViews();

    // Before the first result there is nothing to show but the guide.
    ui_->resultView->hide();

    bindControls(parts);
    connectActions(parts);
    connect(&controller_, &Controller::messageRaised, this, &ControllerWindow::showMessage);

    zoomLabel_ = new QLabel(this);
    zoomLabel_->setObjectName(QStringLiteral("zoomLabel"));
    zoomLabel_->setToolTip(tr("Zoom in screen pixels: at 100 % one pixel of the drawing is one pixel of the screen"));
    statusBar()->addPermanentWidget(zoomLabel_);
    connect(ui_->imageView, &ImageViewer::zoomChanged, this, &ControllerWindow::showZoom);
    connect(ui_->imageView, &ImageViewer::imageChanged, this, &ControllerWindow::showZoom);
    connect(ui_->imageView, &ImageViewer::toolModeChanged, this, &ControllerWindow::showToolMode);
    showZoom();
    showToolMode();
    desktopCommands_ = new DesktopCommands(this, *ui_, parts.appSettings, parts.session, parts.settingChanges,
                                           parts.intake, parts.shown);
    SettingsCommands& settingsCommands = desktopCommands_->settingsCommands();
    connect(&settingsCommands, &SettingsCommands::message, &controller_, &Controller::raiseMessage);
    connect(&settingsCommands, &SettingsCommands::notice, &controller_, &Controller::showNotice);
    applyToolbarIcon(desktopCommands_->comparison().action(), style());
    // The title strip and the desktop's window list name the program until
    // a photo names the window.
    if (windowTitle().isEmpty())
        setWindowTitle(QGuiApplication::applicationDisplayName());
}

void ControllerWindow::showZoom()
{
    const ImageViewer* viewer = ui_->imageView;
    if (viewer->sourceImage().isNull()) {
        zoomLabel_->clear();
        return;
    }
    zoomLabel_->setText(zoomLabelText(viewer->zoomFactor(), viewer->viewportModel().showsFitted()));
}

// At the first start the window fits the screen's available area, frame included.
void ControllerWindow::fitIntoScreen()
{
    const QScreen* shown = screen() ? screen() : QGuiApplication::primaryScreen();
    if (!shown)
        return;
    const QSize decoration = frameGeometry().size() - geometry().size();
    const InitialWindowGeometry placed =
        initialWindowGeometry(size(), minimumSize(), decoration, shown->availableGeometry());
    setMinimumSize(placed.minimumSize);
    resize(placed.geometry.size());
    move(placed.geometry.topLeft());
}

void ControllerWindow::showEvent(QShowEvent* event)
{
    JSTexturalWindow::showEvent(event);
    if (placed_)
        return;
    placed_ = true;
    // Again once the window manager has added its frame, which a
    // reparenting window manager does a moment after the window maps.
    for (const int delay : {0, 500}) {
        QTimer::singleShot(delay, this, [this] {
            const QScreen* shown = screen();
            if (shown && !isMaximized() && !isFullScreen() && !shown->availableGeometry().contains(frameGeometry()))
                fitIntoScreen();
        });
    }
}

ControllerWindow::~ControllerWindow() = default;

// Controls set the settings, and the settings move the controls; a change
// the session refuses comes back and puts the control where it was.
void ControllerWindow::bindControls(WindowParts& parts)
{
    Ui::MainWindow& ui = *ui_;
    SettingChanges* changes = &parts.settingChanges;
    DrawingSession* session = &parts.session;

    // The sliders' ranges are the settings' ranges (strakel-render's too).
    ui.sizeSlider->setRange(DrawingSettings::kSizeRange.minimum, DrawingSettings::kSizeRange.maximum);
    // The brightness slider steps evenly through what the drawing shows.
    ui.brightnessSlider->setRange(-DrawingSettings::kBrightnessSliderReach, DrawingSettings::kBrightnessSliderReach);
    ui.brightnessSlider->setPageStep(DrawingSettings::kBrightnessMenuStep);
    ui.outlineSlider->setRange(DrawingSettings::kOutlineRange.minimum, DrawingSettings::kOutlineRange.maximum);
    // Every control shows the settings value; one change of a control is one
    // change of the settings.
    auto show = [&ui](const DrawingSettings& settings) {
        const QSignalBlocker blockBrightness(ui.brightnessSlider), blockOutline(ui.outlineSlider),
            blockSize(ui.sizeSlider), blockFrame(ui.frameCombo), blockColour(ui.colorCheck),
            blockStrokes(ui.followFormCheck), blockBackground(ui.transparentCheck);
        ui.brightnessSlider->setValue(brightnessSliderPosition(settings.brightness));
        ui.brightnessValue->setText(brightnessText(settings.brightness));
        ui.outlineSlider->setValue(settings.outline);
        ui.outlineValue->setText(percentText(settings.outline));
        ui.sizeSlider->setValue(settings.sizeTenths);
        // The combo's rows are the frame types 0 to 10.
        const int frame = settings.frameType;
        ui.frameCombo->setCurrentIndex(frame >= 0 && frame < ui.frameCombo->count() ? frame : 0);
        ui.colorCheck->setChecked(settings.color);
        ui.followFormCheck->setChecked(settings.followForm);
        ui.transparentCheck->setChecked(settings.transparent);
    };
    show(changes->settings());
    connect(session, &DrawingSession::settingsChanged, this, show);
    connect(ui.brightnessSlider, &QSlider::valueChanged, changes,
            [changes](int position) { changes->setBrightness(brightnessAtSliderPosition(position)); });
    connect(ui.outlineSlider, &QSlider::valueChanged, changes, &SettingChanges::setOutline);
    connect(ui.sizeSlider, &QSlider::valueChanged, changes, &SettingChanges::setSizeTenths);
    // A drag of a slider is one step of the history, however far it went.
    for (QSlider* slider : {ui.brightnessSlider, ui.outlineSlider}) {
        connect(slider, &QSlider::sliderPressed, changes, [session] { session->history().beginGesture(); });
        connect(slider, &QSlider::sliderReleased, changes, [session] { session->history().endGesture(); });
    }
    connect(ui.frameCombo, &QComboBox::activated, changes, [changes](int index) {
        // Random Frame chosen again draws a new one, as its menu item does.
        if (index == changes->frameType())
            changes->didChangeFrame(nullptr);
        else
            changes->setFrameType(index);
    });
    connect(ui.colorCheck, &QAbstractButton::toggled, changes, &SettingChanges::setColor);
    connect(ui.followFormCheck, &QAbstractButton::toggled, changes, &SettingChanges::setFollowForm);
    connect(ui.transparentCheck, &QAbstractButton::toggled, changes, &SettingChanges::setTransparent);

    // The factor beside "Size"; below the slider the drawing's pixels and
    // the dpi and print size its file will state. While the slider is
    // dragged (it draws on release), both already show the size the drawing
    // will have.
    auto showSize = [&ui, session](int sizeTenths) {
        ui.sizeValue->setText(sizeFactorText(sizeTenths));
        const DocumentCore& core = session->document();
        if (core.photo().isNull()) {
            ui.resolutionLabel->setText(tr("No photo open"));
            return;
        }
        const bool inches = measuresInInches(QLocale());
        ui.resolutionLabel->setText(drawingSizeText(drawingPixels(core.photoPixels(), sizeTenths, session->edits()),
                                                    core.savedDpi(sizeTenths), inches));
    };
    showSize(changes->sizeTenths());
    connect(&controller_, &Controller::sizeLabelChanged, this,
            [changes, showSize] { showSize(changes->sizeTenths()); });
    connect(ui.sizeSlider, &QSlider::sliderMoved, this, showSize);
    connect(ui.sizeSlider, &QSlider::sliderReleased, this, [changes, showSize] { showSize(changes->sizeTenths()); });

    // The select button (the selection tool's segment) shows the Select
    // Tool command, like the other tools of the rail.
}

void ControllerWindow::connectActions(WindowParts& parts)
{
    Ui::MainWindow& ui = *ui_;
    FileMenuCommands::wire(ui, parts, controller_);
    EditMenuCommands::wire(ui, parts, controller_);
    ImageMenuCommands::wire(ui, parts, controller_);
    ViewMenuCommands::wire(ui, parts, controller_);
    HelpMenuCommands::wire(ui, parts, controller_);
    ToolbarCommands::wire(ui, parts, controller_);
    // Quit is for every window of the program, the promotion panel's too.
    ui.actionQuit->setShortcutContext(Qt::ApplicationShortcut);
    connect(ui.actionQuit, &QAction::triggered, this, &QWidget::close);
    connect(ui.actionPaste, &QAction::triggered, &controller_, [&intake = parts.intake] { intake.paste(); });
    connect(ui.actionMaskErase, &QAction::toggled, &parts.tools, &ViewerTools::setMaskErasing);
    connect(ui.actionClearMask, &QAction::triggered, &parts.edits, &EditCommands::clearMask);
    parts.edits.addMenuItems(ui.menuEdit);
    parts.edits.addPenMenu(ui.menuView, ui.actionToolAnnotate);
    connect(ui.actionZoomWindow, &QAction::triggered, this, &ControllerWindow::zoomWindow);
    connect(ui.actionAbout, &QAction::triggered, this, [this] { showAboutDialog(this); });
    connect(ui.actionShortcuts, &QAction::triggered, this, [this] { showShortcutsDialog(this); });
    // Ctrl+= is Ctrl++ without Shift on most keyboards.
    ui.actionZoomIn->setShortcuts({QKeySequence(QStringLiteral("Ctrl++")), QKeySequence(QStringLiteral("Ctrl+="))});
    for (QMenu* menu : findChildren<QMenu*>())
        connect(menu, &QMenu::aboutToShow, &controller_, &Controller::validateActions);
}

void ControllerWindow::addToolbarItem(QAction* action)
{
    applyToolbarIcon(action, style());
    ui_->mainToolBar->addAction(action);
    ToolbarCommands::wireOwnItem(action, commands_, controller_);
    controller_.validateAction(action);
}

void ControllerWindow::showMessage(const QString& text)
{
    statusBar()->showMessage(text, 10000);
    if (!messageBox_) {
        messageBox_ =
            new QMessageBox(QMessageBox::Warning, QCoreApplication::applicationName(), text, QMessageBox::Ok, this);
        messageBox_->setAttribute(Qt::WA_DeleteOnClose);
        messageBox_->setWindowModality(Qt::WindowModal);
        // A message may name an address or a file to copy.
        messageBox_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    }
    messageBox_->setText(text);
    messageBox_->open();
}

void ControllerWindow::zoomWindow()
{
    const QRectF proposed = screen() ? QRectF(screen()->availableGeometry()) : QRectF(frameGeometry());
    const QRect frame = tools_.zoomedWindowFrame(this, proposed).toRect();
    // The rule speaks of the outer frame; the window is sized by its inside.
    const QSize decoration = frameGeometry().size() - geometry().size();
    setWindowState(Qt::WindowNoState);
    resize(frame.size() - decoration);
    move(frame.topLeft());
}

void ControllerWindow::dragEnterEvent(QDragEnterEvent* event)
{
    if (PhotoIntake::acceptsDrag(event->mimeData())) {
        event->setDropAction(Qt::CopyAction);
        event->accept();
    }
}

void ControllerWindow::dragMoveEvent(QDragMoveEvent* event)
{
    event->setDropAction(Qt::CopyAction);
    event->accept();
}

void ControllerWindow::dropEvent(QDropEvent* event)
{
    event->setDropAction(Qt::CopyAction);
    if (intake_.openDropped(event->mimeData()))
        event->accept();
    else
        event->ignore();
}

void ControllerWindow::closeEvent(QCloseEvent* event)
{
    if (!unsavedWork_.mayDiscard()) {
        event->ignore(); // the user chose to keep working, or the save did not happen
        return;
    }
    if (desktopCommands_ && !desktopCommands_->drawMany().mayCloseDuringBatch()) {
        event->ignore(); // the batch keeps running, and the window with it
        return;
    }
    event->accept();
    if (Controller::applicationShouldTerminateAfterLastWindowClosed())
        QTimer::singleShot(0, qApp, &QCoreApplication::quit); // other panels may still be open
}

} // namespace strakel

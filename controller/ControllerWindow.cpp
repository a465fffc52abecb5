#include "controller/ControllerWindow.h"

#include <cmath>

#include <QAction>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QGuiApplication>
#include <QMessageBox>
#include <QMimeData>
#include <QScreen>
#include <QSignalBlocker>
#include <QStatusBar>
#include <QTimer>
#include <QToolButton>

#include "controller/Controller.h"
#include "skin/JSTexturalView.h"
#include "ui_MainWindow.h"

namespace strakel {

ControllerWindow::ControllerWindow(Controller* controller, QWidget* parent)
    : JSTexturalWindow(parent)
    , ui_(std::make_unique<Ui::MainWindow>())
    , controller_(controller)
{
    ui_->setupUi(this);
    // The band behind menu bar and toolbar. No main view: the central
    // widget's layout already sizes it, full screen or not.
    setTitleView(new ImageToolbarView);
    JSTexturalWindow::awakeFromNib();

    // The bar under the picture repeats the view commands at hand.
    const std::pair<QToolButton*, QAction*> footButtons[] = {
        {ui_->footZoomOut, ui_->toolZoomOut}, {ui_->footZoomIn, ui_->toolZoomIn},
        {ui_->footFit, ui_->toolZoomToFit},   {ui_->footActualSize, ui_->actionActualSize},
        {ui_->footRotate, ui_->toolRotate},
    };
    for (const auto& [button, action] : footButtons)
        button->setDefaultAction(action);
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
    controller_->setOutlets(outlets);
    controller_->awakeFromNib();

    // Before the first result there is nothing to show but the guide.
    ui_->resultView->hide();

    bindControls();
    connectActions();
    connect(controller_, &Controller::messageRaised, this, &ControllerWindow::showMessage);
}

ControllerWindow::~ControllerWindow() = default;

// Controls set the settings, and the settings move the controls; a change
// the controller refuses comes back and puts the control where it was.
void ControllerWindow::bindControls()
{
    Ui::MainWindow& ui = *ui_;
    Controller* c = controller_;

    // The slider counts tenths over the one brightness range.
    constexpr auto range = DrawingSettings::kBrightnessRange;
    constexpr double ticks = DrawingSettings::kBrightnessSliderTicks;
    ui.brightnessSlider->setRange(static_cast<int>(std::lround(range.minimum * ticks)),
                                  static_cast<int>(std::lround(range.maximum * ticks)));
    auto showSigmar = [&ui](double sigmar) {
        const QSignalBlocker block(ui.brightnessSlider);
        ui.brightnessSlider->setValue(static_cast<int>(std::lround(sigmar * ticks)));
    };
    showSigmar(c->sigmar());
    connect(c, &Controller::sigmarChanged, this, showSigmar);
    connect(ui.brightnessSlider, &QSlider::valueChanged, this, [c](int value) {
        c->setSigmar(value / ticks);
        c->didChangeParameter(nullptr);
    });

    auto showSize = [&ui](int sizePos) {
        const QSignalBlocker block(ui.sizeSlider);
        ui.sizeSlider->setValue(sizePos);
    };
    showSize(c->sizePos());
    connect(c, &Controller::sizePosChanged, this, showSize);
    connect(ui.sizeSlider, &QSlider::valueChanged, this, [c](int value) {
        const int before = c->sizePos();
        c->setSizePos(value);
        if (c->sizePos() != before)
            c->didChangeSize(nullptr);
    });

    ui.resolutionLabel->setText(c->resText());
    connect(c, &Controller::resTextChanged, ui.resolutionLabel, &QLabel::setText);

    // The combo's rows are the frame types 0, 1 and 2.
    auto showFrame = [&ui](int frameType) {
        const QSignalBlocker block(ui.frameCombo);
        ui.frameCombo->setCurrentIndex(frameType >= 0 && frameType <= 2 ? frameType : 0);
    };
    showFrame(c->frameType());
    connect(c, &Controller::frameTypeChanged, this, showFrame);
    connect(ui.frameCombo, &QComboBox::activated, this, [c](int index) {
        c->setFrameType(index);
        c->didChangeFrame(nullptr);
    });

    // The inner lambda captures the controller itself, not `this`: GCC 12
    // hands a nested lambda of a generic lambda a wrong `this`.
    auto bindCheck = [this, c](QAbstractButton* box, bool value, auto changed, auto set, auto action) {
        box->setChecked(value);
        connect(c, changed, box, [box](bool on) {
            const QSignalBlocker block(box);
            box->setChecked(on);
        });
        connect(box, &QAbstractButton::toggled, this, [c, set, action](bool on) {
            (c->*set)(on);
            (c->*action)(nullptr);
        });
    };
    bindCheck(ui.colorCheck, c->color(), &Controller::colorChanged, &Controller::setColor, &Controller::enableColor);
    bindCheck(ui.transparentCheck, c->transparent(), &Controller::transparentChanged, &Controller::setTransparent,
              &Controller::didChangeBackground);

    // The select button is the selection tool's segment: the controller
    // checks it; a click toggles the tool.
    connect(ui.selectSeg, &QAbstractButton::clicked, this, [c] { c->enableSelectTool(nullptr); });
}

void ControllerWindow::connectActions()
{
    for (QAction* action : findChildren<QAction*>()) {
        if (action->property("action").isValid())
            connect(action, &QAction::triggered, controller_, [this, action] { controller_->perform(action); });
    }
    Ui::MainWindow& ui = *ui_;
    connect(ui.actionQuit, &QAction::triggered, this, &QWidget::close);
    connect(ui.actionCopy, &QAction::triggered, controller_, [this] { controller_->copy(); });
    connect(ui.actionPaste, &QAction::triggered, controller_, [this] { controller_->pasteImage(); });
    connect(ui.actionMaskErase, &QAction::toggled, controller_, &Controller::setMaskErasing);
    connect(ui.actionClearMask, &QAction::triggered, controller_, [this] { controller_->clearMask(); });
    connect(ui.actionZoomWindow, &QAction::triggered, this, &ControllerWindow::zoomWindow);
    for (QMenu* menu : findChildren<QMenu*>())
        connect(menu, &QMenu::aboutToShow, controller_, &Controller::validateActions);
}

void ControllerWindow::addToolbarItem(QAction* action)
{
    action->setProperty("toolbarItem", true);
    ui_->mainToolBar->addAction(action);
    controller_->validateAction(action);
}

void ControllerWindow::showMessage(const QString& text)
{
    statusBar()->showMessage(text, 10000);
    if (!messageBox_) {
        messageBox_ = new QMessageBox(QMessageBox::Warning, QCoreApplication::applicationName(), text, QMessageBox::Ok, this);
        messageBox_->setAttribute(Qt::WA_DeleteOnClose);
        messageBox_->setWindowModality(Qt::WindowModal);
    }
    messageBox_->setText(text);
    messageBox_->open();
}

void ControllerWindow::zoomWindow()
{
    const QRectF proposed = screen() ? QRectF(screen()->availableGeometry()) : QRectF(frameGeometry());
    const QRect frame = controller_->windowWillUseStandardFrame(this, proposed).toRect();
    // The rule speaks of the outer frame; the window is sized by its inside.
    const QSize decoration = frameGeometry().size() - geometry().size();
    zooming_ = true;
    setWindowState(Qt::WindowNoState);
    resize(frame.size() - decoration);
    move(frame.topLeft());
    zooming_ = false;
}

void ControllerWindow::dragEnterEvent(QDragEnterEvent* event)
{
    if (controller_->draggingEntered(event->mimeData())) {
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
    if (controller_->performDragOperation(event->mimeData()))
        event->accept();
    else
        event->ignore();
}

void ControllerWindow::closeEvent(QCloseEvent* event)
{
    event->accept();
    if (Controller::applicationShouldTerminateAfterLastWindowClosed())
        QTimer::singleShot(0, qApp, &QCoreApplication::quit); // other panels may still be open
}

// The title bar's maximise asks for the window that just shows the whole
// drawing, not for the whole screen.
void ControllerWindow::changeEvent(QEvent* event)
{
    JSTexturalWindow::changeEvent(event);
    if (event->type() != QEvent::WindowStateChange || zooming_)
        return;
    const auto* change = static_cast<QWindowStateChangeEvent*>(event);
    if ((windowState() & Qt::WindowMaximized) && !(change->oldState() & Qt::WindowMaximized)
        && controller_->viewerHasImage())
        QTimer::singleShot(0, this, &ControllerWindow::zoomWindow);
}

} // namespace strakel

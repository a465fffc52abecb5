#include "controller/window/FullScreen.h"

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QMainWindow>

#include "mask/MaskedImageView.h"

namespace strakel {

FullScreen::FullScreen(QMainWindow* window, MaskedImageView* viewer)
    : QObject(window)
    , window_(window)
    , windowObject_(window)
    , viewer_(viewer)
{
    action_ = new QAction(tr("Enter F&ull Screen"), window);
    action_->setObjectName(QStringLiteral("actionFullScreen"));
    QList<QKeySequence> keys{QKeySequence(Qt::Key_F11)};
    for (const QKeySequence& key : QKeySequence::keyBindings(QKeySequence::FullScreen)) {
        if (!keys.contains(key))
            keys << key;
    }
    action_->setShortcuts(keys);
    connect(action_, &QAction::triggered, this, [this] { setFullScreen(!window_->isFullScreen()); });
    window->installEventFilter(this);
    qApp->installEventFilter(this);
}

FullScreen::~FullScreen() { qApp->removeEventFilter(this); }

void FullScreen::setFullScreen(bool on)
{
    if (!window_ || on == window_->isFullScreen())
        return;
    if (on)
        window_->showFullScreen();
    else
        window_->showNormal();
}

void FullScreen::windowStateChanged()
{
    const bool fullScreen = window_->isFullScreen();
    if (fullScreen == wasFullScreen_)
        return;
    wasFullScreen_ = fullScreen;
    action_->setText(fullScreen ? tr("Leave F&ull Screen") : tr("Enter F&ull Screen"));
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

bool FullScreen::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (watched == windowObject_ && type == QEvent::WindowStateChange)
        windowStateChanged();
    // Esc leaves full screen wherever the keyboard is (a control that takes
    // Esc itself, like an open list, keeps it); a crop or selection in
    // progress is cancelled first, by the viewer.
    if (type != QEvent::KeyPress)
        return QObject::eventFilter(watched, event);
    auto* widget = qobject_cast<QWidget*>(watched);
    if (!widget || widget->window() != windowObject_)
        return QObject::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() == Qt::Key_Escape && window_->isFullScreen()) {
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

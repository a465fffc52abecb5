#pragma once

#include <QObject>
#include <QPointer>

class QAction;
class QMainWindow;

namespace strakel {

class MaskedImageView;

// View ▸ Enter Full Screen (F11 and the desktop's full-screen key; F11 or
// Esc leave it): a drawing shown whole fills the screen, and is shrunk to
// fit again back in the window.
class FullScreen : public QObject {
    Q_OBJECT
public:
    FullScreen(QMainWindow* window, MaskedImageView* viewer);
    ~FullScreen() override;

    QAction* action() const { return action_; }
    void setFullScreen(bool on);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void windowStateChanged();

    QPointer<QMainWindow> window_;
    // The window as a plain object, for the event filter: it also sees the
    // window's last events while ~QWidget runs, when the window no longer is
    // a main window and the guarded pointer must not be read as one.
    const QObject* windowObject_;
    QPointer<MaskedImageView> viewer_;
    QAction* action_ = nullptr;
    bool wasFullScreen_ = false;
};

} // namespace strakel

#pragma once

#include <QObject>
#include <QPointer>
#include <QSize>

#include "controller/document/DrawingEdits.h"

class QAction;
class QMainWindow;

namespace strakel {

class DrawingSession;
class MaskedImageView;

// View ▸ Compare with Photo, also a toolbar toggle, and held with the
// backslash key: the viewer shows the photo the drawing was made from in
// its place, turned and cut as the drawing is.
class PhotoComparison : public QObject {
    Q_OBJECT
public:
    // The action goes into the menu after `after` and onto the toolbar by
    // the caller. The session is the window's part, which outlives the window.
    PhotoComparison(QMainWindow* window, MaskedImageView* viewer, const DrawingSession& session);
    ~PhotoComparison() override;

    QAction* action() const { return action_; }
    // Comparing: the toggle is on or the backslash key is held.
    bool isComparing() const;
    void setKeyHeld(bool held);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void update();
    void refreshPhoto();

    const DrawingSession& session_;
    // The window as a plain object, for the event filter: it also sees the
    // window's last events while ~QWidget runs, when the window no longer is
    // a main window and a guarded pointer must not be read as one.
    const QObject* windowObject_;
    QPointer<MaskedImageView> viewer_;
    QAction* action_ = nullptr;
    bool keyHeld_ = false;
    qint64 comparedPhoto_ = 0; // the photo (cache key) and working size the comparison image shows
    QSize comparedSize_;
    DrawingEdits comparedShape_; // its turn and cut
};

} // namespace strakel
